// MoonLight: no target, three phases. Light arrows sweep up to six diagonals of the
// board (three each way, drawn by the battle generator) and every cell on them
// explodes. Once the board has settled, every item of the opponent's colour that can
// be recoloured turns into the acting player's colour. Then, until the acting player's
// next swap has resolved or the turn or round changes, items of the opponent's colour
// that drop in are marked and turned each time the board comes to rest; a move that
// matches nothing in that time is undone. Only the flying lights' paths use the free
// generator.
#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "board/board_types.h"
#include "engine/render/particle_system.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"
#include "heroes/base_skill_view.h"

namespace Pelorin::Match3::Views {

class ItemView;

/// The marker on an item of the opponent's colour: a circle, smoke and stars drawn
/// round the item, the circle and smoke just behind it and the stars just in front.
class MoonLightItemEffect : public engine::Component {
 public:
  ZIN_SERIALIZED engine::Ref<engine::ParticleSystem> _circleParticle;
  ZIN_SERIALIZED engine::Ref<engine::ParticleSystem> _smokeParticle;
  ZIN_SERIALIZED engine::Ref<engine::ParticleSystem> _starParticle;

  void Awake() override;
  /// Puts the three on the item's sorting layer round `itemOrder` and plays them.
  void ChangeOrder(std::string itemOrderName, std::int32_t itemOrder);
};

class MoonLightView : public BaseSkillView {
 public:
  ZIN_SERIALIZED std::int32_t _slantLineCount = 3;       ///< diagonals drawn each way
  ZIN_SERIALIZED float _arrowLightInitialLength = 6.0f;  ///< world length of an arrow at x scale 1
  ZIN_SERIALIZED float _arrowLightShowDelay = 2.5f;      ///< seconds after the portrait
  ZIN_SERIALIZED float _arrowLightShowInterval = 0.25f;
  ZIN_SERIALIZED float _arrowLightWaitRemoveTime = 1.0f;  ///< seconds an arrow lives
  ZIN_SERIALIZED float _skill2StageWaitTime = 1.0f;       ///< shortest highlight before the first recolouring
  ZIN_SERIALIZED float _shiningBallShowWaitTime = 0.0f;   ///< seconds after the last arrow
  ZIN_SERIALIZED float _shiningBallHideWaitTime = 2.0f;
  ZIN_SERIALIZED float _skill3StageWaitTime = 1.0f;  ///< marker time before a follow-up recolouring
  ZIN_SERIALIZED float _flyBoomDuration = 0.5f;
  ZIN_SERIALIZED engine::Ease _flyBoomEase = engine::Ease::OutQuad;
  ZIN_SERIALIZED float _flyBoomBackDuration = 0.3f;
  ZIN_SERIALIZED engine::Ease _flyBoomBackEase = engine::Ease::OutQuad;
  ZIN_SERIALIZED float _flyBackWaitToCellDuration = 0.1f;  ///< seconds, times the light's index
  ZIN_SERIALIZED float _flyBackToCellDuration = 0.6f;
  ZIN_SERIALIZED engine::Ease _flyBackToCellEase = engine::Ease::OutQuad;
  ZIN_SERIALIZED glm::vec2 _selectItemScale{1.25f, 1.25f};
  ZIN_SERIALIZED float _selectItemScaleDuration = 0.2f;
  ZIN_SERIALIZED engine::Ease _selectItemScaleEase = engine::Ease::OutQuad;
  ZIN_SERIALIZED float _selectItemScaleInterval = 0.1f;
  ZIN_SERIALIZED float _selectItemChangeColorDelay = 0.5f;
  /// Swaps of the acting player that the effect outlives.
  ZIN_SERIALIZED std::int32_t MaxSwapCount = 1;

  /// Where the flying lights start; shown between the arrows and the first recolouring.
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _fixedLightPoint;
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _arrowLightLeftTemplate;
  /// Serves lines whose last cell lies left of their first.
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _arrowLightRightTemplate;
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _flyFXTemplate;
  /// The markers: the second on the own turn, the first on the opponent's.
  ZIN_SERIALIZED engine::Ref<MoonLightItemEffect> _itemChangeColorEffect1;
  ZIN_SERIALIZED engine::Ref<MoonLightItemEffect> _itemChangeColorEffect2;

  std::int32_t _playerSwapCount = 0;

  void FindParts() override;
  void Init(std::int32_t cardId, std::int32_t skinId) override;
  void ExecuteCard() override;
  /// Hands the board back with a match check at once and keeps the follow-up parked.
  void FinishCard() override;
  void CancelCard() override;
  void QuitCard() override;

  void OnSwapCellSuccess();
  void OnDropNoneMatched();
  void OnPreItemInited(engine::Ref<ItemView> item);
  /// The teardown: every handler let go, the slot emptied, the markers gone.
  void OnRoundOrTurnChange();
  void ContinueSkill();
  void ContinueSkillExtra();

  Types::ColorType GetSelectColor();
  Types::ColorType GetTargetColor();
  engine::Ref<MoonLightItemEffect> GetSelectColorItemEffect();
  /// Items of `color` without a cover that are plain, bombs, rockets or lightnings, in board order.
  CellList FindAllNormalColorItem(Types::ColorType color);
  ZIN_HIDDEN std::vector<CellList> GetRightTopToLeftBottomCellViews(std::int32_t startIdx,
                                                                    Types::Direction direction);
  ZIN_HIDDEN std::vector<CellList> GetLeftTopToRightBottomCellViews(std::int32_t startIdx,
                                                                    Types::Direction direction);
  CellList GetSlantCellViews(CellRef startCell, Types::Direction slantDir);
  /// Switches a light "Off" and destroys it 0.2 s later.
  void DestroyLight(engine::Ref<engine::SceneObject> fx);

  engine::Routine IEExecuteCard();
  engine::Routine IEHighLightItemAmdChangeColor();
  engine::Routine IEHighLightItemAmdChangeColorExtra();
  engine::Routine IEFinishAnim();

  /// The diagonals the arrows sweep, in the order they are shown, from the battle generator.
  ZIN_HIDDEN std::vector<CellList> DrawLines();

 private:
  void Teardown();
  void ShowFixedPoint(bool shown);
  void OnExplosionDone();
  void Highlight(const std::vector<CellRef>& cells, bool withMarkers);
  void Recolour(const CellRef& cell, Types::ColorType color);
  void FlyLight(int index, int count, const CellRef& cell, Types::ColorType color,
                std::shared_ptr<int> arrived);
  void ShowArrow(const CellList& line);
  void Mark(const engine::Ref<ItemView>& item, const engine::Ref<engine::Transform>& parent, glm::vec3 at);
  void RemoveMarkers();
  void UndoUnmatchedMove();
};

}  // namespace Pelorin::Match3::Views

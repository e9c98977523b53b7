// Hat: no target. Up to four plain items, drawn by the battle generator, turn into
// specials in a fixed order (horizontal rocket, bomb, lightning, vertical rocket);
// each new special flies out of the hat onto its cell, spinning and growing, while
// the plain item there fades. The specials last one turn: unused, the battle turns
// them back into the items they replaced.
#pragma once

#include <vector>

#include "board/board_types.h"
#include "engine/tween/ease.h"
#include "heroes/base_skill_view.h"

namespace Pelorin::Match3::Views {

class ItemView;

class HatView : public BaseSkillView {
 public:
  ZIN_SERIALIZED float _backAnimDelay = 1.4f;     ///< seconds after the back animation shows
  ZIN_SERIALIZED float _shootStartDelay = 0.85f;  ///< seconds of idling before the first shot
  ZIN_SERIALIZED float _exchangeCount = 4.0f;     ///< items to change
  ZIN_SERIALIZED float _flyInterval = 0.3f;       ///< seconds between two shots
  ZIN_SERIALIZED float _flyDuration = 1.0f;       ///< seconds, one special's flight
  ZIN_SERIALIZED engine::Ease _flyEase = engine::Ease::InOutSine;
  ZIN_SERIALIZED float _flyAngle = 720.0f;  ///< degrees about the screen axis over the flight
  ZIN_SERIALIZED float _flyItemStartScale = 0.2f;
  ZIN_SERIALIZED float _oriItemDisappearDelay = 0.5f;  ///< seconds after a shot before the old item fades
  ZIN_SERIALIZED float _backSAnimHideDelay = 1.0f;     ///< seconds after the last shot's routine
  /// Where the specials fly from.
  ZIN_SERIALIZED engine::Ref<engine::Transform> _shootPoint;
  /// The trail behind a flying special and the glow it shows once landed.
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _ballFXTemplate;
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _lightFXTemplate;

  void FindParts() override;
  void Init(std::int32_t cardId, std::int32_t skinId) override;
  void ExecuteCard() override;
  void FinishCard() override;
  void CancelCard() override;
  /// The battle ended mid-skill: the items still fading leave the board with it.
  void QuitCard() override;

  engine::Routine IEExecuteCard();
  engine::Routine StartShootingBall();

  /// Plain items without a cover, column by column and top down: what the hat may change.
  CellList ExchangeCandidates();
  /// The cells to change, drawn one by one from the candidates (no draw once none is left).
  CellList ChooseCells();
  /// The special the i-th chosen cell becomes: the fixed order, then drawn kinds.
  static Types::ItemType ExchangeType(int index);

 private:
  void Shoot(const CellRef& cell, Types::ItemType type);
  void FadeOut(const engine::Ref<ItemView>& replaced);
  void RemoveReplacedItems();
  /// Old items whose fade has not finished; they go at once when the skill is quit.
  std::vector<engine::Ref<ItemView>> _replaced;
};

}  // namespace Pelorin::Match3::Views

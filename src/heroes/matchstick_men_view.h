// MatchstickMen: no target. Up to six cells on one colour of a checkerboard laid over
// the board (the colour, the order and the pick all drawn by the battle generator),
// each holding an uncovered plain item that is not the acting player's colour, get a
// spore that flies down from the hero and bursts there; the item under it explodes.
// The board then drops and refills. The spore template plays "Default" as it falls
// and "Idle" where it lands.
#pragma once

#include "engine/tween/ease.h"
#include "heroes/spore_skill_view.h"

namespace Pelorin::Match3::Views {

class MatchstickMenView : public SporeSkillView {
 public:
  ZIN_SERIALIZED float _flyBackToCellDuration = 0.6f;
  ZIN_SERIALIZED engine::Ease _flyBackToCellEase = engine::Ease::OutQuad;
  ZIN_SERIALIZED engine::Ease _flyBoomBackEase = engine::Ease::OutQuad;  ///< the spore's shrink on its way
  ZIN_SERIALIZED float _flyOnItemWaitToScaleDuration = 0.3f;
  ZIN_SERIALIZED float _mushroomClearAroundsItemsInterval = 0.1f;  ///< seconds between two targets' bursts
  ZIN_SERIALIZED float _waitCircleCreateDuration = 0.1f;
  ZIN_SERIALIZED float _itemDelayToScaleDuration = 0.35f;
  ZIN_SERIALIZED float _itemInCircleDelayToScaleIn = 0.15f;
  /// An animator state "Default".
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _bulleTemplate;

  void FindParts() override;
  void Init(std::int32_t cardId, std::int32_t skinId) override;
  void ExecuteCard() override;
  void FinishCard() override;
  void QuitCard() override;
  void FinishAnim();

  /// An uncovered plain item of any colour but the acting player's.
  bool CanBeSelectedToChange(CellRef cell);
  /// The qualifying cells of the drawn checkerboard colour (one draw), column by column.
  CellList GetAllValidCells();
  /// Shuffled, then picked, then put in board order.
  CellList ChooseTargets();
  /// Nothing explodes round a target but the target.
  CellList GetAroundsCells(CellRef cell);

  engine::Routine IEExecuteCard();
  engine::Routine SporeGrowUp(engine::Ref<engine::SceneObject> spore, CellRef targetCell, Action onComplete);
  engine::Routine CompositeMushroom(CellRef targetCell, Action zoomIn);

 private:
  engine::Ref<engine::SceneObject> LaunchSpore(const CellRef& cell, std::shared_ptr<int> landed);
  void DestroyLater(float seconds, engine::Ref<engine::SceneObject> object);
};

}  // namespace Pelorin::Match3::Views

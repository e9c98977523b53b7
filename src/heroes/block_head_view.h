// BlockHead: up to six spores leave cells of one colour of a checkerboard laid over
// the board (never the acting player's own colour), land back one after another, and
// each landing explodes its cell with the cells touching it; one drop and refill
// follows. The cells come from the battle generator; the flights' shapes do not.
#pragma once

#include "engine/tween/ease.h"
#include "heroes/spore_skill_view.h"

namespace Pelorin::Match3::Views {

class BlockHeadView : public SporeSkillView {
 public:
  ZIN_SERIALIZED engine::Ref<engine::Transform> _handLight;
  /// The burst where a spore vanishes; its animator has a state "Default".
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _bulleTemplate;
  /// Arm length of each explosion: 1 takes the four neighbours, each more unit one more cell upwards from
  /// each.
  ZIN_SERIALIZED std::int32_t _compositeCircleCount = 1;
  ZIN_SERIALIZED float _waitFlySporeDuration = 1.4f;
  ZIN_SERIALIZED float _flyBoomDuration = 0.5f;
  ZIN_SERIALIZED engine::Ease _flyBoomEase = engine::Ease::OutQuad;
  ZIN_SERIALIZED float _flyBoomBackDuration = 0.3f;
  ZIN_SERIALIZED engine::Ease _flyBoomBackEase = engine::Ease::OutQuad;
  ZIN_SERIALIZED float _flyBackWaitToCellDuration = 0.1f;  ///< seconds, times the spore's index
  ZIN_SERIALIZED float _flyBackToCellDuration = 0.6f;
  ZIN_SERIALIZED engine::Ease _flyBackToCellEase = engine::Ease::OutQuad;
  ZIN_SERIALIZED float _flyOnItemWaitToScaleDuration = 0.3f;
  ZIN_SERIALIZED float _waitCircleCreateDuration = 0.1f;
  ZIN_SERIALIZED float _itemDelayToScaleDuration = 0.35f;
  ZIN_SERIALIZED float _itemInMushroomScaleDuration = 0.7f;
  ZIN_SERIALIZED float _itemInCircleDelayToScaleIn = 0.15f;
  ZIN_SERIALIZED float _mushroomClearAroundsItemsInterval = 0.5f;

  void FindParts() override;
  void Init(std::int32_t cardId, std::int32_t skinId) override;
  void ExecuteCard() override;
  void FinishCard() override;
  void QuitCard() override;
  void FinishAnim();

  /// A normal item without a cover, not of the acting player's colour.
  bool CanBeSelectedToChange(CellRef cell);
  /// The cells of the drawn checkerboard colour that qualify (one draw).
  CellList GetAllValidCells();
  /// Up to `_sporesCount` targets, by column then row.
  CellList ChooseTargets();
  /// What explodes with a target: its unclaimed neighbours and their arms, then itself.
  CellList GetAroundsCells(CellRef targetCell);
  static void DistinctAdd(CellRef cell, CellList& cells);

  engine::Routine IEExecuteCard();
  engine::Routine SporeGrowUp(engine::Ref<engine::SceneObject> spore, CellRef targetCell, Action onComplete);
  engine::Routine CompositeMushroom(CellRef targetCell, Action burstAction);

 private:
  /// Takes `cell` for this explosion when its item may still go.
  bool Claim(const CellRef& cell, CellList& cells);
  engine::Ref<engine::Tween> FlySpore(const engine::Ref<engine::SceneObject>& spore, const CellRef& cell,
                                      int index, int count, Action onLanded);
  void Burst(const engine::Ref<engine::SceneObject>& spore);
};

}  // namespace Pelorin::Match3::Views

// Cupid: up to six spores leave the hero's hand for cells on one colour of a
// checkerboard (plain items not of the acting player's colour). Each landing draws
// the four touching items into its cell, where they burst, sets touching specials
// aside, and turns the target into a mushroom of its colour that stands in for the
// replaced item until the turn ends. The specials set aside explode together at the
// end. Cells are chosen by the battle generator; only the spores' flight is free.
#pragma once

#include <memory>

#include "board/board_types.h"
#include "engine/tween/ease.h"
#include "heroes/spore_skill_view.h"

namespace Pelorin::Match3::Views {

class ItemView;

class CupidView : public SporeSkillView {
 public:
  ZIN_SERIALIZED engine::Ref<engine::Transform> _handLight;
  /// Circles round a target by colour; each has "Default" and the children "U", "R", "L", "D".
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _circleLight1;
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _circleLight2;
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _circleLight3;
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _circleLight4;
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _circleLight5;
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _circleLight6;
  ZIN_SERIALIZED float _waitFlySporeDuration = 1.4f;  ///< seconds; all timings are seconds
  ZIN_SERIALIZED float _flyBoomDuration = 0.5f;
  ZIN_SERIALIZED engine::Ease _flyBoomEase = engine::Ease::OutQuad;
  ZIN_SERIALIZED float _flyBoomBackDuration = 0.3f;
  ZIN_SERIALIZED engine::Ease _flyBoomBackEase = engine::Ease::OutQuad;
  ZIN_SERIALIZED float _flyBackWaitToCellDuration = 0.1f;
  ZIN_SERIALIZED float _flyBackToCellDuration = 0.6f;
  ZIN_SERIALIZED engine::Ease _flyBackToCellEase = engine::Ease::OutQuad;
  ZIN_SERIALIZED float _flyOnItemWaitToScaleDuration = 0.3f;
  ZIN_SERIALIZED float _targetCellScaleDuration = 0.15f;
  ZIN_SERIALIZED float _waitCircleCreateDuration = 0.1f;
  ZIN_SERIALIZED float _circleToDelayComposite = 0.25f;
  ZIN_SERIALIZED float _itemMoveToMushroomDuraiton = 0.7f;
  ZIN_SERIALIZED engine::Ease _itemMoveToMushroomEase = engine::Ease::OutQuad;
  ZIN_SERIALIZED float _itemDelayToScaleDuration = 0.35f;
  ZIN_SERIALIZED float _itemScaleMushroomDuraiton = 0.35f;
  ZIN_SERIALIZED engine::Ease _itemScaleMushroomEase = engine::Ease::OutQuad;
  ZIN_SERIALIZED float _itemInMushroomScaleDuration = 0.7f;
  ZIN_SERIALIZED float _itemInCircleDelayToScaleIn = 0.15f;
  ZIN_SERIALIZED float _mushroomClearAroundsItemsInterval = 0.5f;

  /// Also finds the hero's own templates by name.
  void FindParts() override;
  void Init(std::int32_t cardId, std::int32_t skinId) override;
  void ExecuteCard() override;
  void FinishCard() override;
  /// Also puts the items it was drawing in back on their cells.
  void QuitCard() override;
  void FinishAnim();

  /// The checkerboard cells of a drawn parity that may become mushrooms, column by column.
  CellList GetAllValidCells();
  /// A plain uncovered item not of the acting player's colour.
  bool CanBeSelectedToChange(CellRef cell);
  /// The unclaimed neighbours (up, down, left, right) a target takes, claiming them.
  CellList GetAroundsCells(CellRef targetCell);
  void DistinctAdd(CellRef cell, CellList cells);
  /// Set aside for the final explosion instead of being drawn in.
  bool IsSpecialItem(CellRef cell);
  engine::Ref<engine::SceneObject> GetCircleSimpleAnimation(Types::ColorType colorType);
  /// Up to `_sporesCount` candidates drawn by the battle generator, by column then row.
  CellList ChooseTargets();

  engine::Routine IEExecuteCard();
  engine::Routine SporeGrowUp(engine::Ref<engine::SceneObject> spore, CellRef targetCell,
                              CellList specialCells, Action onComplete);
  engine::Routine CompositeMushroom(CellRef targetCell, CellList specialCells, Action removeSpore);

 private:
  void ScaleHandNeighbours(float scale, float duration, float delay);
  engine::Ref<engine::Tween> FlySpore(const engine::Ref<engine::SceneObject>& spore, const CellRef& target,
                                      int index, int count, std::shared_ptr<int> landing);
  void DrawIn(const CellRef& neighbour, glm::vec3 into);
  void ShowCircle(const engine::Ref<engine::SceneObject>& circle, const CellRef& target,
                  const CellList& taken);
  // The steps of one target's mushroom, in their order.
  /// The circle of the target's colour round the neighbours it takes; none when it takes none.
  engine::Ref<engine::SceneObject> OpenCircle(const CellRef& target, const CellList& taken,
                                              Types::ColorType color, glm::vec3 at);
  /// Sets the taken specials aside for the end and draws the others into the target.
  void TakeNeighbours(const CellList& taken, CellList specialCells, glm::vec3 into);
  /// The target's item shrinks away; its spore goes at the same moment.
  void ShrinkTarget(const engine::Ref<ItemView>& old, Action removeSpore);
  /// The mushroom that stands in for the target's item until the turn ends.
  engine::Ref<ItemView> PlaceMushroom(const CellRef& target, const engine::Ref<ItemView>& old,
                                      Types::ColorType color);
  /// The target's item scores and leaves; its cell is unlocked.
  void RetireTarget(const CellRef& target, const engine::Ref<ItemView>& old);
};

}  // namespace Pelorin::Match3::Views

// Witch: the player picks a cell; from it a spill of 8 to 10 connected cells grows
// step by step, each new cell a side neighbour of one already spilled. Puddles and
// dirt show on the spilled cells one after another, then all of them explode. The
// pick travels as a cell click and the spill's size and shape come from the battle
// generator, so both clients spill the same cells; the dirt marks are decoration and
// use the unsynchronised generator.
#pragma once

#include <vector>

#include "heroes/base_skill_view.h"

namespace Pelorin::Match3::Views {

/// One step of the spill: the spilled cell it grew from and the cell it spills onto.
class WaterCell : public engine::Object {
 public:
  engine::Ref<CellView> OriginalCell;
  engine::Ref<CellView> TargetCell;
};

class WitchView : public BaseSkillView {
 public:
  using WaterCells = engine::List<engine::Ref<WaterCell>>;

  ZIN_SERIALIZED float _bottleShowDelay = 0.2f;     ///< seconds before the intro
  ZIN_SERIALIZED float _waterShowDelay = 1.0f;      ///< seconds between the pick and the first puddle
  ZIN_SERIALIZED float _waterShowInterval = 0.4f;   ///< seconds after each puddle
  ZIN_SERIALIZED std::int32_t _waterCountMin = 8;   ///< smallest spill
  ZIN_SERIALIZED std::int32_t _waterCountMax = 11;  ///< spills are drawn below this size
  ZIN_SERIALIZED float _dirtyOffsetMax = 0.5f;      ///< world units a dirt mark strays from its cell
  ZIN_SERIALIZED float _dirtyDotOffsetScaleMax = 2.5f;
  ZIN_SERIALIZED float _waterDisappearDelay = 0.5f;  ///< seconds after the last puddle
  ZIN_SERIALIZED float _explodeDelay = 0.3f;         ///< seconds between the puddles' going and the blast
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _water1Template;  ///< the puddle on the picked cell
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _water2Template;  ///< the puddle on every later cell
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _dirtyMark1Template;
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _dirtyMark2Template;
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _dirtyDot1Template;
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _dirtyDot2Template;
  /// Mark 1, mark 2, dot 1, dot 2.
  engine::List<engine::Ref<engine::SceneObject>> _dirtyTemplates =
      engine::List<engine::Ref<engine::SceneObject>>::New();
  /// The puddles and dirt of the running use.
  engine::List<engine::Ref<engine::SceneObject>> _createdGos =
      engine::List<engine::Ref<engine::SceneObject>>::New();
  engine::RoutineHandle _ctExecuteCard;
  CellList _availableDirCells = CellList::New();

  /// Also the six templates by name ("Water1Template", ..., "DirtyDot2Template").
  void FindParts() override;
  void Init(std::int32_t cardId, std::int32_t skinId) override;
  void ExecuteCard() override;
  void FinishCard() override;
  void CancelCard() override;
  /// The battle ended: the spill stops where it is and its puddles go.
  void QuitCard() override;
  engine::Routine IEShowTip() override;
  void OnClickCell(engine::Ref<engine::Transform> tsfm) override;
  engine::Routine IEContinueCard(CellRef cell) override;

  engine::Routine IEExecuteCard();
  engine::Routine IEShowBottle();
  /// One growth step from `cell`: a free neighbour drawn by the battle generator, if any.
  WaterCells Add2Cells(WaterCells waterCells, CellRef cell);
  /// The spill from `cell`, its size drawn, capped at the cells connected to it.
  WaterCells GrowSpill(CellRef cell);
  void StrikeCells(CellList cells);
  /// How many existing cells the neighbour links join to `cell`, itself included.
  static std::int32_t ConnectedCount(const CellRef& cell);

 private:
  void ShowPuddle(const engine::Ref<WaterCell>& step, bool first);
  engine::Ref<engine::SceneObject> Spawn(const engine::Ref<engine::SceneObject>& prefab, glm::vec3 position,
                                         float degrees);
};

}  // namespace Pelorin::Match3::Views

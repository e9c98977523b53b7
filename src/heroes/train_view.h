// Train: no target. Every item of one colour (Color3 by default) launches a flyer
// that fires a beam along its row to the left or the right edge, as a coin toss of
// the battle generator decides, one toss per item in board order; every cell a beam
// sweeps explodes at once. With no item of the colour the skill cancels itself.
#pragma once

#include <glm/gtc/quaternion.hpp>

#include "board/board_types.h"
#include "engine/anim/clip_player.h"
#include "heroes/base_skill_view.h"

namespace Pelorin::Match3::Views {

class TrainView : public BaseSkillView {
 public:
  /// One firing item: its flyer, its beam, where the beam ends and the cells it sweeps.
  class TrainMoveData : public engine::Object {
   public:
    float EndX = 0.0f;  ///< world X of the beam's end
    engine::Ref<engine::ClipPlayer> FlyerSAnim;
    engine::Ref<engine::ClipPlayer> LazerSAnim;
    /// Starting with the firing item's own cell.
    CellList Cells = CellList::New();
  };

  ZIN_SERIALIZED Types::ColorType _colorType = Types::ColorType::Color3;
  ZIN_SERIALIZED float _lazerSpeed = 5.0f;  ///< scale units per second
  ZIN_SERIALIZED float _endDelay = 1.0f;    ///< seconds after the explosion starts
  /// Turns a flyer to face right: half a turn about the vertical axis.
  ZIN_SERIALIZED glm::quat _rightQuaternion{0.0f, 0.0f, 1.0f, 0.0f};
  /// "Idle", "Fire", "Explode", "Hide"; its child `kFlyerPartName` has an animator with "Hide".
  ZIN_SERIALIZED engine::Ref<engine::ClipPlayer> _flyerSAnimTemplate;
  /// "Hide".
  ZIN_SERIALIZED engine::Ref<engine::ClipPlayer> _lazerSAnimTemplate;
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _boomFX;

  /// The flyer's part whose animator hides with it.
  ZIN_HIDDEN static constexpr const char* kFlyerPartName = "Wheels";

  std::int32_t _xindex = 0;  ///< the last column
  engine::List<engine::Ref<TrainMoveData>> _trainMoveDatas = engine::List<engine::Ref<TrainMoveData>>::New();
  CellList _boomCells = CellList::New();

  void FindParts() override;
  void Init(std::int32_t cardId, std::int32_t skinId) override;
  void ExecuteCard() override;
  void FinishCard() override;
  void CancelCard() override;
  /// The battle ended mid-skill: flyers, beams and the blast go with it.
  void QuitCard() override;

  engine::Routine IEExecuteCard();
  engine::Routine IEFinishAnim();

  /// The cells whose item has the firing colour, column by column, top down.
  CellList Targets();
  CellRef FindIndexCell(std::int32_t x, std::int32_t y);
  /// Lists a cell once by its item (cells without an item count as one).
  void AddExplodeCells(CellRef cell);
  /// Explodes them, then raises "Finish".
  void StrikeLineCells(CellList bombCells);

 private:
  engine::Ref<TrainMoveData> Launch(const CellRef& target);
  void Fire(const engine::Ref<TrainMoveData>& data);
  void Land(const engine::Ref<TrainMoveData>& data);
  void RemoveFlyers();
};

}  // namespace Pelorin::Match3::Views

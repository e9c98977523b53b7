// Doctor: three waves recolour the board. A chain of four spare colours (never the
// players' two) is drawn; each wave turns every plain or special item of one colour
// of the chain into the next, row by row from the top, and between waves the board
// goes back to the battle so the matches made are resolved first. The colours come
// from the battle generator; the robot, on its own turn, takes the fullest colours.
#pragma once

#include "board/board_types.h"
#include "engine/anim/clip_player.h"
#include "engine/core/list.h"
#include "heroes/base_skill_view.h"

namespace Pelorin::Match3::Views {

class DoctorView : public BaseSkillView {
 public:
  using ColorList = engine::List<Types::ColorType>;

  /// Shown while a wave recolours; each wave's colour effect starts at its position.
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _boomFX;
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _color3FX;
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _color4FX;
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _color5FX;
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _color6FX;
  /// The ball above the hero by colour: "Default", "Idle", "Skill", "Out".
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _ball3Obj;
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _ball4Obj;
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _ball5Obj;
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _ball6Obj;
  ZIN_SERIALIZED float _endDelay = 0.0f;  ///< seconds; all timings are seconds
  ZIN_SERIALIZED float _chooseColorToChangeDelay = 1.0f;
  ZIN_SERIALIZED float _particleChangeColorRowWait = 0.15f;
  ZIN_SERIALIZED float _nextChangeColorDelay = 1.5f;
  ZIN_SERIALIZED float _changeColorParticleStartDelay = 0.2f;
  ColorList _colors = ColorList::New();
  /// The drawn chain of four colours.
  ColorList _randColors = ColorList::New();
  /// The light recorded on each highlighted cell, by the cell's key (`CellKey`).
  engine::Map<std::int32_t, engine::Ref<engine::ClipPlayer>> _lightDict =
      engine::Map<std::int32_t, engine::Ref<engine::ClipPlayer>>::New();
  std::int32_t _colorChangeMax = 3;
  std::int32_t _colorChangeCount = 1;
  engine::Ref<engine::SceneObject> _lastBall;
  engine::RoutineHandle _continueCH;
  std::int32_t _preIndex = 0;

  /// Also finds the hero's own templates by name.
  void FindParts() override;
  void Init(std::int32_t cardId, std::int32_t skinId) override;
  void ExecuteCard() override;
  void FinishCard() override;
  void CancelCard() override;
  /// Also switches off the lights and the ball the waves left.
  void QuitCard() override;
  void ContinueSkill();

  /// Draws the chain of four colours into `_randColors`.
  void SetTargetColors();
  void SetSelectedColor();
  /// The remaining spare colour with the most items on the board; ties to the earlier.
  std::int32_t FindMaxColorIndex(ColorList colors);
  /// Uncovered plain or special items of `color`.
  CellList FindAllNormalColorItem(Types::ColorType color);
  /// The cells grouped by row, top row first.
  engine::List<CellList> OrderCellViewDesc(CellList cells);
  void SpawnStartTriggerBall(Types::ColorType oriColor);
  engine::Routine SpawnTriggerBall(Types::ColorType oriColor, Types::ColorType targetColor);
  engine::Routine IEHighLightFXBgColor(Types::ColorType color);
  engine::Routine IEChangeColorTopToBottom(Types::ColorType color, Types::ColorType targetColor);
  void DestroyLight(engine::Ref<engine::ClipPlayer> light);
  engine::Ref<engine::SceneObject> GetBallTemplate(Types::ColorType color);
  engine::Ref<engine::SceneObject> GetColorTemplate(Types::ColorType color);

  engine::Routine IEExecuteCard();
  engine::Routine IEContinueSkill();
  engine::Routine IEFinishAnim();

 private:
  static std::int32_t CellKey(const CellRef& cell);
  /// The chain's colour at `index`, or None when the battle had too few colours.
  Types::ColorType ChainColor(int index) const;
  void SetBoomFX(bool active);
  void ParkNextWave();
  void PlaceBall(Types::ColorType color);
  void RecordLight(const CellRef& cell, const engine::Ref<engine::ClipPlayer>& light);
  void RecolourCell(const CellRef& cell, Types::ColorType targetColor);
  void DropBall();
  /// Takes the waves' lights, glow and ball off the board (a cancel or a quit).
  void ClearWaves();
};

}  // namespace Pelorin::Match3::Views

/*
 * Moves two balls along paths with an accelerating, capped speed, driven by three buttons. Start
 * measures the stage, places the balls and starts a routine that never ends by itself; the buttons
 * only add, redirect or remove entries in DropMovers, and the routine advances whatever it finds
 * there each frame. Points and speeds are written in board units and converted with _origin and
 * _unit, so MeasureStage has to run before anything is placed.
 */
#include "debug/tests/drop_motion_test.h"

#include <algorithm>

#include "core/pl_debug.h"
#include "debug/debug_parts.h"
#include "engine/core/time.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widgets/button.h"

using Pelorin::Tools::PLDebug;

void TestSpeed::Awake() {
  Pelorin::Test::DebugParts::Take(*this, _ball0, "Ball0");
  Pelorin::Test::DebugParts::Take(*this, _ball1, "Ball1");
  using Handler = void (TestSpeed::*)();
  const std::pair<const char*, Handler> buttons[] = {{"Buttons/StartMoving", &TestSpeed::StartMoving},
                                                     {"Buttons/ChangeMoving", &TestSpeed::ChangeMoving},
                                                     {"Buttons/StopMoving", &TestSpeed::StopMoving}};
  // A button that the layout lacks is skipped, and the others still work.
  for (const auto& [path, handler] : buttons)
    if (const auto found = GetTransform()->Find(path))
      if (const auto button = found->Owner().GetComponent<engine::Button>())
        button->onClick.Add(this, handler);
}

void TestSpeed::Start() {
  PATCHABLE(Start);
  MeasureStage();
  if (_ball0) _ball0->SetPosition(ToWorld({-3, 0, 0}));
  if (_ball1) _ball1->SetPosition(ToWorld({-3, -1, 0}));
  _moving = engine::StartRoutine(*this, IEAcceleratedMove());
}

void TestSpeed::MeasureStage() {
  // On a screen canvas a world unit is a canvas pixel (times the canvas's scale): a
  // board unit spans as many pixels as on the board. In a world scene units are units.
  constexpr float kPixelsPerUnit = 100.0f;
  // Measured once, from Start: a canvas scaled by 0.5 gives a unit of 50 pixels. Moving or
  // rescaling the stage later is not followed.
  const auto stage = GetTransform();
  _origin = stage->Position();
  _unit = GetSceneObject()->GetComponentInParent<engine::Canvas>() ? kPixelsPerUnit * stage->LossyScale().x
                                                                   : 1.0f;
}

// With the origin at (500, 300, 0) and a unit of 100, the point (-3, -1, 0) lands on (200, 200,
// 0).
glm::vec3 TestSpeed::ToWorld(glm::vec3 point) const { return _origin + point * _unit; }

// The returned callback keeps the bare pointer `what`, so pass a string literal or other text that
// outlives the move. The ball is held weakly and is not kept alive by its pending log.
std::function<void()> TestSpeed::LogWhenDone(const engine::Ref<engine::Transform>& object,
                                             const char* what) const {
  engine::Weak<engine::Transform> weak(object.Get());
  return [weak, what] {
    if (auto ball = weak.Lock()) PLDebug::Log(ball->Owner().Name() + what);
  };
}

void TestSpeed::StartMoving() {
  PATCHABLE(StartMoving);
  Add2DropMovers(_ball0, LogWhenDone(_ball0, " drop complete"), {{3, 0, 0}, {3, 2, 0}, {0, 2, 0}});
  Add2DropMovers(_ball1, LogWhenDone(_ball1, " drop complete"), {{6, -1, 0}, {-6, -2, 0}});
}

void TestSpeed::ChangeMoving() {
  PATCHABLE(ChangeMoving);
  ChangeDropMovers(_ball0, LogWhenDone(_ball0, " drop change complete"), {{4, -3, 0}, {4, 3, 0}});
}

void TestSpeed::StopMoving() {
  PATCHABLE(StopMoving);
  RemoveFromDropMovers(_ball0);
  RemoveFromDropMovers(_ball1);
}

void TestSpeed::Add2DropMovers(engine::Ref<engine::Transform> object, std::function<void()> onComplete,
                               std::vector<glm::vec3> targetPoss) {
  PATCHABLE(Add2DropMovers, object, onComplete, targetPoss);
  if (!object) return;
  // Acceleration and both speeds are scaled like the points, so a move takes the same time
  // whatever the canvas scale.
  DropMovers.Add(engine::MakeRef<DropMover>(std::move(object), _gravityG * _unit, _startSpeed * _unit,
                                            _maxSpeed * _unit, std::move(onComplete), Placed(targetPoss)));
}

void TestSpeed::ChangeDropMovers(engine::Ref<engine::Transform> object, std::function<void()> onComplete,
                                 std::vector<glm::vec3> targetPoss) {
  PATCHABLE(ChangeDropMovers, object, onComplete, targetPoss);
  if (auto mover = FirstMoverOf(object)) {
    // The current speed goes in where a new mover gets _startSpeed, so the ball changes path
    // without slowing down. It is already in world units and must not be scaled again.
    mover->RefreshMover(_gravityG * _unit, mover->CurSpeed, _maxSpeed * _unit, std::move(onComplete),
                        Placed(targetPoss));
    return;
  }
  // The points are passed on unconverted, because Add2DropMovers places them itself; converting
  // here as well would apply origin and unit twice.
  Add2DropMovers(std::move(object), std::move(onComplete), std::move(targetPoss));
}

// The ball stops where it is, and its completion is not called.
void TestSpeed::RemoveFromDropMovers(engine::Ref<engine::Transform> object) {
  PATCHABLE(RemoveFromDropMovers, object);
  if (auto mover = FirstMoverOf(object)) DropMovers.Remove(mover);
}

std::vector<glm::vec3> TestSpeed::Placed(const std::vector<glm::vec3>& points) const {
  std::vector<glm::vec3> out;
  out.reserve(points.size());
  for (const auto& point : points) out.push_back(ToWorld(point));
  return out;
}

// Movers are matched by the transform they move; a null object matches none.
engine::Ref<DropMover> TestSpeed::FirstMoverOf(const engine::Ref<engine::Transform>& object) const {
  if (!object) return nullptr;
  for (const auto& mover : DropMovers)
    if (mover->Tsfm.Get() == object.Get()) return mover;
  return nullptr;
}

engine::Routine TestSpeed::IEAcceleratedMove() {
  PATCHABLE_ROUTINE(IEAcceleratedMove);
  while (true) {
    const auto now = static_cast<float>(engine::Time::TimeSinceStart());
    std::vector<engine::Ref<DropMover>> done;
    // A copy: a completion may add or redirect movers.
    for (const auto& mover : std::vector<engine::Ref<DropMover>>(DropMovers.begin(), DropMovers.end())) {
      // Speed follows from the time since the mover's start, not from the last frame: start 2,
      // acceleration 10 and 0.5 s give 7, or 6 under a cap of 6. The cap is read from _maxSpeed
      // each frame.
      mover->CurSpeed =
          std::min(mover->StartSpeed + mover->Acceleration * (now - mover->StartTime), _maxSpeed * _unit);
      // Distance is summed frame by frame, since the capped speed has no single formula over the
      // whole move.
      mover->PathMoving += mover->CurSpeed * engine::Time::DeltaTime();
      // The ball is placed before the length check, so a completion finds it at this frame's
      // position.
      mover->ApplyPath();
      if (mover->PathLength <= mover->PathMoving) {
        if (mover->OnComplete) mover->OnComplete();
        done.push_back(mover);
      }
    }
    for (const auto& mover : done) DropMovers.Remove(mover);
    // Gives control back until the next frame; without it the endless loop would never return.
    co_await engine::NextFrame();
  }
}

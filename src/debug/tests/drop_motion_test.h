// The drop-motion test scene: two balls follow polylines with the falling items'
// motion (a speed that grows with the time since the start, up to a cap), so a tester
// can watch the curve, redirect a ball in flight and stop both.
#pragma once

#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "board_view/drop/drop_mover.h"
#include "engine/core/list.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

/// The test scene's mover: the board's own motion model, kept apart from the board's
/// drop manager so the scene moves its balls on its own clock and cap.
class DropMover : public Pelorin::Match3::Managers::DropMover {
 public:
  using Pelorin::Match3::Managers::DropMover::DropMover;
};

/// The scene's points, speeds and acceleration are in board units, about the panel's
/// centre; the panel maps them onto its canvas, so the balls move as far as items do.
class TestSpeed : public engine::Component {
 public:
  engine::Ref<engine::Transform> _ball0;
  engine::Ref<engine::Transform> _ball1;
  engine::List<engine::Ref<DropMover>> DropMovers = engine::List<engine::Ref<DropMover>>::New();
  float _startSpeed = 0;
  float _maxSpeed = 100;
  /// The acceleration, units per second squared.
  float _gravityG = 30;

  /// Takes the balls and binds the scene's buttons, for the parts the layout left unset.
  void Awake() override;
  void Start() override;
  /// Sends `_ball0` round a corner and `_ball1` across the scene.
  void StartMoving();
  /// Sends `_ball0` on a new path from where it is, at its speed.
  void ChangeMoving();
  /// Stops both balls where they are.
  void StopMoving();
  void Add2DropMovers(engine::Ref<engine::Transform> object, std::function<void()> onComplete,
                      std::vector<glm::vec3> targetPoss);
  /// Redirects the object's first mover, keeping its speed; a new mover when it has none.
  void ChangeDropMovers(engine::Ref<engine::Transform> object, std::function<void()> onComplete,
                        std::vector<glm::vec3> targetPoss);
  void RemoveFromDropMovers(engine::Ref<engine::Transform> object);
  /// Every frame: each mover's speed and distance; finished ones call back, then leave.
  engine::Routine IEAcceleratedMove();

 private:
  /// Reads where the panel's centre is and how many world units a board unit spans.
  void MeasureStage();
  glm::vec3 ToWorld(glm::vec3 point) const;
  std::vector<glm::vec3> Placed(const std::vector<glm::vec3>& points) const;
  engine::Ref<DropMover> FirstMoverOf(const engine::Ref<engine::Transform>& object) const;
  std::function<void()> LogWhenDone(const engine::Ref<engine::Transform>& object, const char* what) const;
  engine::RoutineHandle _moving;
  glm::vec3 _origin{0.0f};
  float _unit = 1.0f;  ///< world units a board unit spans
};

// One falling object: it follows a polyline of points with a speed that grows
// linearly with the time since its (re)start, up to a cap. The drop manager moves it
// once a step and calls its completion when the path is used up.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/object.h"
#include "engine/core/script_marks.h"
#include "engine/scene/transform.h"

namespace Pelorin::Match3::Managers {

/// A point of a path and the path's length from the start up to it.
class PosPathLength : public engine::Object {
 public:
  glm::vec3 Pos{0.0f};
  float Length = 0;
};

class DropMover : public engine::Object {
 public:
  using Action = std::function<void()>;

  engine::Ref<engine::Transform> Tsfm;
  /// The path's points after the start, in world space.
  std::vector<glm::vec3> TargetPoss;
  glm::vec3 StartPos{0.0f};
  /// Game seconds at the (re)start, for display; the speed counts the mover's own steps.
  float StartTime = 0;
  float StartSpeed = 0;
  float CurSpeed = 0;
  float MaxSpeed = 0;
  float Acceleration = 0;
  Action OnComplete;
  float PathLength = 0;
  float PathMoving = 0;

  DropMover(engine::Ref<engine::Transform> tsfm, float acceleration, float startSpeed, float maxSpeed,
            Action onComplete, std::vector<glm::vec3> targetPoss);

  /// Starts again from where the object is, on a new path, with the given speed.
  void RefreshMover(float acceleration, float startSpeed, float maxSpeed, Action onComplete,
                    std::vector<glm::vec3> targetPoss);
  /// Rebuilds the point table and returns the path's length.
  float GetPathLength();
  /// Puts the object where `PathMoving` lies on the path.
  void ApplyPath();

  /// One step: the speed for the time since the (re)start, then the distance. True
  /// when the path is used up.
  ZIN_HIDDEN bool Advance(float deltaSeconds);

 private:
  /// Point number (0 the start, 1 to n the targets) to its point and length.
  std::map<int, engine::Ref<PosPathLength>> _pathPointDistance;
  std::int64_t _startStep = 0;
};

}  // namespace Pelorin::Match3::Managers

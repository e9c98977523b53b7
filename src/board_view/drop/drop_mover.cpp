/*
 * Carries an object along straight legs at a speed that builds up from step to step. RefreshMover
 * records the start, measures the path into a table of running lengths and resets the distance;
 * the constructor goes through it too. Advance then works out the speed, adds the distance covered
 * and has ApplyPath turn that distance into a position.
 */
#include "board_view/drop/drop_mover.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/time.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Managers {

DropMover::DropMover(engine::Ref<engine::Transform> tsfm, float acceleration, float startSpeed,
                     float maxSpeed, Action onComplete, std::vector<glm::vec3> targetPoss)
    : Tsfm(std::move(tsfm)) {
  PATCHABLE_CONSTRUCTOR(Tsfm, acceleration, startSpeed, maxSpeed, onComplete, targetPoss);
  RefreshMover(acceleration, startSpeed, maxSpeed, std::move(onComplete), std::move(targetPoss));
}

void DropMover::RefreshMover(float acceleration, float startSpeed, float maxSpeed, Action onComplete,
                             std::vector<glm::vec3> targetPoss) {
  PATCHABLE(RefreshMover, acceleration, startSpeed, maxSpeed, onComplete, targetPoss);
  OnComplete = std::move(onComplete);
  TargetPoss = std::move(targetPoss);
  StartPos = Tsfm ? Tsfm->Position() : glm::vec3(0.0f);
  MaxSpeed = maxSpeed;
  Acceleration = acceleration;
  StartTime = static_cast<float>(engine::Time::TimeSinceStart());
  _startStep = engine::Time::FrameCount();
  StartSpeed = CurSpeed = startSpeed;
  // StartPos and TargetPoss must be set by now, because the table is built from them.
  PathLength = GetPathLength();
  PathMoving = 0;
}

// Each entry adds its leg to the previous total. From (0,3) through (0,1) to (2,1) the lengths are
// 0, 2 and 4, and 4 is returned.
float DropMover::GetPathLength() {
  PATCHABLE(GetPathLength);
  _pathPointDistance.clear();
  auto entry = [](glm::vec3 pos, float length) {
    auto point = engine::MakeRef<PosPathLength>();
    point->Pos = pos;
    point->Length = length;
    return point;
  };
  _pathPointDistance[0] = entry(StartPos, 0);
  for (int k = 1; k <= static_cast<int>(TargetPoss.size()); ++k) {
    const auto& previous = _pathPointDistance[k - 1];
    const glm::vec3 point = TargetPoss[static_cast<std::size_t>(k - 1)];
    _pathPointDistance[k] = entry(point, previous->Length + glm::distance(previous->Pos, point));
  }
  // Without targets this is entry 0, so the length is 0 and the first Advance reports the end
  // without moving the object.
  return _pathPointDistance[static_cast<int>(TargetPoss.size())]->Length;
}

void DropMover::ApplyPath() {
  PATCHABLE(ApplyPath);
  if (!Tsfm) return;
  // Overshoot is cut off here, so the object lands exactly on the last target.
  if (PathMoving >= PathLength) {
    if (!TargetPoss.empty()) Tsfm->SetPosition(TargetPoss.back());
    return;
  }
  for (int k = 1; k <= static_cast<int>(TargetPoss.size()); ++k) {
    const auto& to = _pathPointDistance[k];
    // Finds the leg that holds the distance. With lengths 0, 2 and 4, a distance of 3 skips the
    // first leg and lies 1 unit into the second.
    if (PathMoving >= to->Length) continue;
    const auto& from = _pathPointDistance[k - 1];
    const glm::vec3 leg = to->Pos - from->Pos;
    const float legLength = glm::length(leg);
    const glm::vec3 unit = legLength > 0 ? leg / legLength : glm::vec3(0.0f);
    Tsfm->SetPosition(from->Pos + unit * (PathMoving - from->Length));
    return;
  }
}

bool DropMover::Advance(float deltaSeconds) {
  // The speed depends on the steps since the (re)start, never on a growing clock.
  const float elapsed = static_cast<float>(engine::Time::FrameCount() - _startStep) * engine::Time::kStep *
                        engine::Time::TimeScale();
  // Starting at 2 with acceleration 70, 0.1 seconds gives a speed of 9. In the frame of the
  // (re)start elapsed is 0, so the mover goes at StartSpeed.
  CurSpeed = std::min(StartSpeed + Acceleration * elapsed, MaxSpeed);
  PathMoving += CurSpeed * deltaSeconds;
  ApplyPath();
  return PathMoving >= PathLength;
}

}  // namespace Pelorin::Match3::Managers

/*
 * Runs circles round one closed loop and then opens them outwards. The manager collects the
 * circles among its direct children in Awake and gives them all the same points and scales, with
 * the child index as starting point. Each circle then drives itself: a looping path tween moves
 * it, and each waypoint starts the next scale tween. Stopping kills those tweens first, so the
 * opening move starts from wherever each circle has got to.
 */
#include "heroes/circle_manager.h"

#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_engine.h"

namespace Pelorin::Match3::Tools {

namespace {
constexpr float kOpenDistance = 0.65f;  ///< world units each circle moves out when the ring opens
constexpr int kPathResolution = 10;
}  // namespace

void CircleView::ScaleTowards(float scale, float seconds) {
  // The earlier scale tween goes first, so that two never pull at the same scale.
  if (_scaleTweener) _scaleTweener->Kill(false);
  _scaleTweener = engine::tweens::Scale(GetTransform(), glm::vec3(scale, scale, 1.0f), seconds);
  _scaleTweener->SetEase(engine::Ease::Linear);
}

void CircleView::SetPoints(std::vector<glm::vec3> points, std::vector<float> scales, std::int32_t startIndex,
                           float duration) {
  PATCHABLE(SetPoints, points, scales, startIndex, duration);
  const auto n = static_cast<int>(points.size());
  // Without a scale for each point nothing changes, and a loop already running goes on.
  if (n == 0 || static_cast<int>(scales.size()) < n) return;
  std::vector<glm::vec3> path;
  std::vector<float> targets;
  for (int j = 0; j < n; ++j) {
    path.push_back(points[static_cast<std::size_t>((startIndex + j) % n)]);
    // Targets run one point ahead of the path. With scales 1.2, 0.9, 0.6, 0.9 and startIndex 2 the
    // path begins at point 2 and the targets are 0.9, 1.2, 0.9, 0.6.
    targets.push_back(scales[static_cast<std::size_t>((startIndex + j + 1) % n)]);
  }
  // The loop closes on its first point.
  path.push_back(path.front());
  const float leg = duration / static_cast<float>(n);
  GetTransform()->SetLocalPosition(path.front());
  ScaleTowards(targets.front(), leg);
  if (_moveTweener) _moveTweener->Kill(false);
  auto loop = engine::tweens::Path(GetTransform(), std::vector<glm::vec3>(path.begin() + 1, path.end()),
                                   duration, engine::PathType::CatmullRom, kPathResolution, true);
  loop->SetEase(engine::Ease::Linear).SetLoops(-1);
  // Weak, because the view holds the tween and the tween holds this callback; a strong reference
  // would make them own each other.
  engine::Weak<CircleView> self(this);
  // Waypoint k is path point k + 1; from there the circle grows towards the point after it.
  loop->OnWaypoint([self, targets, leg](int index) {
    if (auto view = self.Lock())
      view->ScaleTowards(targets[static_cast<std::size_t>(index + 1) % targets.size()], leg);
  });
  _moveTweener = loop;
}

void CircleView::StopRotating() {
  PATCHABLE(StopRotating);
  for (auto* tween : {&_moveTweener, &_scaleTweener}) {
    if (*tween) (*tween)->Kill(false);
    *tween = nullptr;
  }
}

void CircleManager::Awake() {
  Circles.Clear();
  const auto root = Owner().GetTransform();
  for (int i = 0; i < root->ChildCount(); ++i)
    if (auto circle = root->GetChild(i)->Owner().GetComponent<CircleView>()) Circles.Add(circle);
}

void CircleManager::SetPos(glm::vec3 position) {
  PATCHABLE(SetPos, position);
  GetTransform()->SetPosition(position);
}

void CircleManager::StartRotating(float duration) {
  PATCHABLE(StartRotating, duration);
  for (int i = 0; i < Circles.Count(); ++i) {
    Circles[i]->Owner().SetActive(true);
    Circles[i]->SetPoints(_points, _scales, i, duration);
  }
}

float CircleManager::StopRotating(std::function<void()> onComplete) {
  PATCHABLE(StopRotating, onComplete);
  const glm::vec3 centre = GetTransform()->Position();
  for (int i = 0; i < Circles.Count(); ++i) {
    auto circle = Circles[i];
    circle->StopRotating();
    auto t = circle->GetTransform();
    const glm::vec3 out = t->Position() - centre;
    const float length = glm::length(out);
    // A circle exactly at the centre has no direction and stays put, which avoids dividing by
    // zero; one 2 units out ends at 2.65.
    const glm::vec3 step = length > 0.0f ? out / length * kOpenDistance : glm::vec3(0.0f);
    auto open = engine::tweens::Move(t, t->Position() + step, EachExpandDuration);
    // All moves last equally long, so only the last circle's reports the end and the callback runs
    // once.
    if (i == Circles.Count() - 1 && onComplete) open->OnComplete(onComplete);
  }
  if (Circles.IsEmpty() && onComplete) onComplete();
  return EachExpandDuration;
}

}  // namespace Pelorin::Match3::Tools

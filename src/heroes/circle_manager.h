// The ring of bones that Jojo's skill shows above the board: each `CircleView` runs a
// closed loop through four points, growing and shrinking towards the next point's scale
// as it goes, and the `CircleManager` starts them together and opens the ring outwards.
#pragma once

#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/list.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Pelorin::Match3::Tools {

class CircleView : public engine::Component {
 public:
  engine::Ref<engine::Tween> _moveTweener;
  engine::Ref<engine::Tween> _scaleTweener;

  /// Loops through `points` (local, closed) from `startIndex`, one lap in `duration` seconds.
  void SetPoints(std::vector<glm::vec3> points, std::vector<float> scales, std::int32_t startIndex,
                 float duration);
  void StopRotating();

 private:
  void ScaleTowards(float scale, float seconds);
};

class CircleManager : public engine::Component {
 public:
  engine::List<engine::Ref<CircleView>> Circles = engine::List<engine::Ref<CircleView>>::New();
  std::vector<glm::vec3> _points{
      {0.0f, -1.0f, 0.0f}, {2.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {-2.0f, 0.0f, 0.0f}};
  std::vector<float> _scales{1.2f, 0.9f, 0.6f, 0.9f};
  std::int32_t PointCount = 4;
  float EachExpandDuration = 0.25f;  ///< seconds the ring takes to open

  /// Gathers the circles below it, inactive ones too.
  void Awake() override;
  void SetPos(glm::vec3 position);
  void StartRotating(float duration);
  /// Stops the circles and moves each a little outwards; returns the seconds that takes.
  float StopRotating(std::function<void()> onComplete);
};

}  // namespace Pelorin::Match3::Tools

// The tutorial's dimming layer with a round hole over its target. The hole's radius
// follows its target radius with a damped smoothing; a touch inside the target's
// rectangle (not only inside the drawn circle) reaches the UI below.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/routine/routine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace Pelorin::Match3::Controllers {

class CircleShaderController : public engine::Graphic {
 public:
  engine::Weak<engine::RectTransform> target;
  /// The hole's centre, local units (x, y, 0, 0).
  glm::vec4 _center{0.0f};
  /// Target and drawn radius, local units.
  float _radius = 0.0f;
  float _currentRadius = 0.0f;
  /// The hole's size as a share of its target's.
  float _factor = 0.8f;
  /// Seconds of the radius smoothing.
  float _shrinkTime = 0.5f;
  bool SwallowTouchEvents = false;
  float _shrinkVelocity = 0.0f;

  CircleShaderController();
  void Update() override;

  void SetTarget(engine::Ref<engine::RectTransform> target);
  void RefreshMask();
  /// The hole's centre in local units: the target's centre scaled by `_factor` about its pivot.
  glm::vec2 GetCenter();
  /// Also stores it as the target and drawn radius.
  float GetRadius();

  bool IsRaycastLocationValid(glm::vec3 world) const override;

  /// The refresh's error when it has no target.
  ZIN_HIDDEN static constexpr const char* kNoTargetError = " Tutorial - CircleShader - No - Target ";

 private:
  ZIN_HIDDEN engine::Routine IERefreshMask();
  glm::vec2 ScaledSize(const engine::RectTransform& rect) const;
};

}  // namespace Pelorin::Match3::Controllers

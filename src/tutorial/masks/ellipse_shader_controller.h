// The tutorial's dimming layer with an elliptic hole over its target, for layouts and
// scripts that want one; the click overlay itself draws circles and rounded rectangles.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/routine/routine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace Pelorin::Match3::Controllers {

class EllipseShaderController : public engine::Graphic {
 public:
  engine::Weak<engine::RectTransform> target;
  /// The hole's centre, local units (x, y, 0, 0).
  glm::vec4 _center{0.0f};
  /// The hole's size as a share of its target's.
  float _factor = 0.6f;
  /// The shader's shape parameter: how soft the rim is, local units.
  float _ellipse = 10.0f;

  EllipseShaderController();

  void SetTarget(engine::Ref<engine::RectTransform> target);
  void RefreshMask();
  /// The target's rectangle centre in local units.
  glm::vec2 GetCenter();
  /// A hook at the start of each redraw, for layers that shape their corners.
  virtual void InitCorners();
  /// Draws no hole.
  void Close();

  bool IsRaycastLocationValid(glm::vec3 world) const override;

 private:
  ZIN_HIDDEN engine::Routine IERefreshMask();
};

}  // namespace Pelorin::Match3::Controllers

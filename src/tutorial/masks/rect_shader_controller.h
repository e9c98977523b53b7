// The tutorial's dimming layer with a rounded-rectangle hole over the one control to
// press. The hole opens 1.5 times too large on its target and shrinks onto it; a new
// target slides and resizes it from the previous one. The layer is also the touch
// filter of the step: only a touch inside the target's rectangle reaches the UI below.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/routine/routine.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace Pelorin::Match3::Controllers {

class RectShaderController : public engine::Graphic {
 public:
  /// Corner radius, local units.
  float _round = 100.0f;
  /// Moves the hole's centre, local units.
  glm::vec2 _centerOffset{0.0f};
  /// The control whose rectangle the hole is drawn around.
  engine::Weak<engine::RectTransform> _maskTarget;
  /// The control whose rectangle lets touches through; before `_maskTarget` when set.
  engine::Weak<engine::RectTransform> _clickTarget;
  /// Target and drawn centre, 0..1 of the layer from its left and bottom edges.
  glm::vec4 _center{0.0f}, _currentCenter{0.0f};
  /// Target and drawn size, both as fractions of the layer's width.
  float _width = 0.0f, _currentWidth = 0.0f, _height = 0.0f, _currentHeight = 0.0f;
  engine::Ref<engine::Tween> _centerTweener, _widthTweener, _heightTweener;
  engine::Ease centerEase = engine::Ease::Linear;
  engine::Ease sizeEase = engine::Ease::Linear;

  bool SwallowTouchEvents = false;
  /// The hole is this much larger than its target.
  glm::vec2 SizeScale{1.05f, 1.05f};
  /// Seconds of the slide and the shrink.
  float ShrinkTime = 0.25f;
  /// A freshly opened hole starts this many times its size.
  float SizeAnimMaxScale = 1.5f;

  RectShaderController();
  void OnDestroy() override;
  void OnTransformParentChanged() override;

  /// Closed and cleared: the whole layer dark.
  void Init();
  void SetTarget(engine::Ref<engine::RectTransform> target, glm::vec2 centerOffset);
  void SetTarget(engine::Ref<engine::RectTransform> target);
  void SetClickTarget(engine::Ref<engine::RectTransform> clickTarget);
  /// Moves the touch area to `target` and leaves the drawn hole where it is.
  void SetHandTarget(engine::Ref<engine::RectTransform> target);
  void RefreshMask(engine::Ref<engine::RectTransform> target);
  /// The layer's alpha set to `startAlpha`, then tweened to `endAlpha` in 0.15 s.
  void AlphaFade(float startAlpha, float endAlpha);
  /// Forgets the geometry and blanks the drawing.
  void Close();
  /// Blanks the drawing and keeps the geometry, so the next target slides from the old one.
  void ClearDraw();

  // ---- Geometry: M is the layer's rectangle, T the target.
  /// The world centre of T scaled by `SizeScale` about its pivot, in the layer's local space.
  glm::vec2 GetTargetCenter(engine::Ref<engine::RectTransform> target) const;
  /// A local point as 0..1 of the layer, after `_centerOffset`.
  glm::vec2 GetCenter(glm::vec2 center) const;
  float GetWidth(float width) const;
  /// Divided by the layer's width too: the shader works in widths on both axes.
  float GetHeight(float height) const;
  float GetRound(float round) const;
  float GetRatio() const;

  /// Caught unless the touch lies inside the click target (or the mask target).
  bool IsRaycastLocationValid(glm::vec3 world) const override;

 private:
  ZIN_HIDDEN engine::Routine IERefreshMask(engine::Ref<engine::RectTransform> target);
  void Write(glm::vec4 center, float width, float height, float round);
  void StartTweens();
  glm::vec2 LayerSize() const;
  engine::RoutineHandle _refresh;
};

}  // namespace Pelorin::Match3::Controllers

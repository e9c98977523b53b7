// A viewport that a finger drags its content through. Elastic content overshoots
// its edges with a rubber-band resistance and springs back; clamped content stops
// at them. Released content glides on and slows (inertia). The position reads and
// writes as fractions 0..1 per axis (0 at the left and the bottom). The drag and
// wheel handlers are virtual so a pager or a list can take them over.
#pragma once

#include <glm/vec2.hpp>

#include "engine/core/event.h"
#include "engine/core/rect.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_behaviour.h"
#include "engine/ui/widgets/scrollbar.h"

namespace engine {

class RectTransform;
class Scrollbar;

class ScrollRect : public UiBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Ref<RectTransform> content;
  /// The visible area; the scroll view's own rectangle when empty.
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  /// Seconds the spring takes to bring overshooting content back.
  float elasticity = 0.1f;
  bool inertia = true;
  /// Share of the speed kept after one second of gliding.
  float decelerationRate = 0.135f;
  /// Canvas pixels per wheel step.
  float scrollSensitivity = 40.0f;
  Ref<Scrollbar> horizontalScrollbar;
  Ref<Scrollbar> verticalScrollbar;

  /// Raised with the normalised position whenever the content moves.
  Event<void(glm::vec2)> onValueChanged;

  glm::vec2 Velocity() const noexcept { return _velocity; }
  void SetVelocity(glm::vec2 v) { _velocity = v; }
  void StopMovement() { _velocity = glm::vec2(0.0f); }
  bool IsDragging() const noexcept { return _dragging; }

  glm::vec2 NormalizedPosition() const;
  void SetNormalizedPosition(glm::vec2 v);
  float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float v) { SetNormalizedAxis(0, v); }
  void SetVerticalNormalizedPosition(float v) { SetNormalizedAxis(1, v); }

  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void OnScroll(PointerEventData& e) override;

  /// Springs back, glides and reports movement; one step of unscaled time.
  void LateUpdate() override;
  void OnDisable() override;

  /// The content's bounds and the viewport's, in the viewport's local space.
  Rect ContentBounds() const;
  Rect ViewBounds() const;
  /// How far the content, moved by `delta`, would lie past the edges it may not leave.
  glm::vec2 CalculateOffset(glm::vec2 delta) const;
  /// The rubber band: a drag of `overStretching` past an edge moves this far.
  static float RubberDelta(float overStretching, float viewSize);

 protected:
  Ref<RectTransform> View() const;
  void SetContentAnchoredPosition(glm::vec2 position);
  void SetNormalizedAxis(int axis, float value);
  /// The pointer in the viewport's local space; false when the pointer is off its plane.
  glm::vec2 PointerInView(const PointerEventData& e) const;

 private:
  void UpdateScrollbars();
  glm::vec2 _pointerStart{0.0f};
  glm::vec2 _contentStart{0.0f};
  glm::vec2 _velocity{0.0f};
  glm::vec2 _previousPosition{0.0f};
  glm::vec2 _lastReported{-1.0f};
  bool _dragging = false;
};

/// Moves `current` towards `target` like a critically damped spring reaching it
/// in about `smoothTime` seconds; `velocity` carries the state between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

}  // namespace engine

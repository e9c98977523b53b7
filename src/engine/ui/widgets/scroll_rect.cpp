/*
 * Moves a content rectangle behind a viewport by drag, wheel, glide and spring. Handlers and
 * LateUpdate measure the content in viewport space, ask CalculateOffset for the correction at the
 * edges and write the anchored position back. Velocity is sampled in LateUpdate during a drag and
 * spent there after release. LateUpdate also refreshes the scrollbars and raises the change event,
 * so listeners hear of a move on the next update rather than inside the call that caused it.
 */
#include "engine/ui/widgets/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/scrollbar.h"

namespace engine {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  // Approximates exp(-x) without calling it: a smooth time of 0.1 and a step of 0.02 give x = 0.4
  // and a decay of about 0.67.
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float result = target + (change + temp) * decay;
  // Never pass the target.
  if ((target - current > 0.0f) == (result > target)) {
    result = target;
    velocity = (result - target) / deltaTime;
  }
  return result;
}

// The result grows ever more slowly and stays below the view size: in a view of 500, a pull of 100
// gives about 49.5. The sign of the pull is kept.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  float a = std::abs(overStretching);
  return (1.0f - 1.0f / (a * 0.55f / viewSize + 1.0f)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

Ref<RectTransform> ScrollRect::View() const { return viewport ? viewport : GetRectTransform(); }

Rect ScrollRect::ViewBounds() const { return View()->GetRect(); }

Rect ScrollRect::ContentBounds() const {
  if (!content) return {};
  auto view = View();
  // Inverted extremes, so the first corner replaces both; taking all corners gives an upright box
  // even for rotated or scaled content.
  glm::vec2 lo{1e30f}, hi{-1e30f};
  for (const auto& c : content->GetWorldCorners()) {
    glm::vec2 p = view->WorldToLocalPoint(c);
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  // Content smaller than the view is kept in as if it were the view's size,
  // about its pivot, so it rests where its pivot says.
  Rect bounds = Rect::FromMinMax(lo, hi);
  Rect viewRect = ViewBounds();
  glm::vec2 size = bounds.Size(), center = bounds.Center(), pivot = content->Pivot();
  for (int i = 0; i < 2; ++i) {
    float excess = viewRect.Size()[i] - size[i];
    if (excess > 0) {
      // Content at 200..300 with pivot 1 in a view of 0..300 has an excess of 200: the centre goes
      // from 250 to 150 and the box becomes 0..300, its upper edge unmoved.
      center[i] -= excess * (pivot[i] - 0.5f);
      size[i] = viewRect.Size()[i];
    }
  }
  return Rect::FromMinSize(center - size * 0.5f, size);
}

glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
  glm::vec2 offset{0.0f};
  if (movementType == MovementType::Unrestricted || !content) return offset;
  Rect c = ContentBounds(), v = ViewBounds();
  bool axes[2] = {horizontal, vertical};
  for (int i = 0; i < 2; ++i) {
    if (!axes[i]) continue;
    float lo = c.Min()[i] + delta[i], hi = c.Max()[i] + delta[i];
    if (lo > v.Min()[i])
      offset[i] = v.Min()[i] - lo;
    else if (hi < v.Max()[i])
      offset[i] = v.Max()[i] - hi;
  }
  return offset;
}

// Axes that may not scroll keep their current coordinate, whatever the caller computed. Callers
// must have checked `content`.
void ScrollRect::SetContentAnchoredPosition(glm::vec2 position) {
  glm::vec2 now = content->AnchoredPosition();
  if (!horizontal) position.x = now.x;
  if (!vertical) position.y = now.y;
  if (position != now) content->SetAnchoredPosition(position);
}

// Not clamped: overshooting content reads below 0 or above 1. A view of 0..300 over content at
// -140..560 hides 400 and reads 140 / 400 = 0.35.
glm::vec2 ScrollRect::NormalizedPosition() const {
  glm::vec2 out{0.0f};
  if (!content) return out;
  Rect c = ContentBounds(), v = ViewBounds();
  for (int i = 0; i < 2; ++i) {
    float hidden = c.Size()[i] - v.Size()[i];
    // Nothing is hidden, so there is no range to divide by; the answer is just which side the
    // content has shifted to.
    if (hidden <= 0.0001f)
      out[i] = v.Min()[i] > c.Min()[i] ? 1.0f : 0.0f;
    else
      out[i] = (v.Min()[i] - c.Min()[i]) / hidden;
  }
  return out;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 v) {
  SetNormalizedAxis(0, v.x);
  SetNormalizedAxis(1, v.y);
}

// The inverse of NormalizedPosition. It writes the content directly, so it also moves an axis
// whose scrolling flag is off, and it doesn't limit `value` to 0..1.
void ScrollRect::SetNormalizedAxis(int axis, float value) {
  if (!content) return;
  Rect c = ContentBounds(), v = ViewBounds();
  float hidden = c.Size()[axis] - v.Size()[axis];
  float targetMin = v.Min()[axis] - value * hidden;
  float move = targetMin - c.Min()[axis];
  if (std::abs(move) < 0.001f) return;
  // Viewport units to the content's parent units (both usually unscaled).
  glm::vec3 a = View()->TransformPoint({0, 0, 0}), b = View()->TransformPoint({axis == 0 ? 1 : 0, axis, 0});
  glm::vec3 pa = content->Parent()->InverseTransformPoint(a),
            pb = content->Parent()->InverseTransformPoint(b);
  float scale = glm::length(glm::vec2(pb - pa));
  glm::vec2 pos = content->AnchoredPosition();
  pos[axis] += move * scale;
  content->SetAnchoredPosition(pos);
  // Otherwise an earlier glide would move the content off the position just set.
  _velocity[axis] = 0;
  UpdateScrollbars();
}

glm::vec2 ScrollRect::PointerInView(const PointerEventData& e) const {
  auto canvas = Owner().GetComponentInParent<Canvas>();
  glm::vec3 world = canvas ? canvas->ScreenToWorld(e.position) : glm::vec3(e.position, 0.0f);
  return View()->WorldToLocalPoint(world);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) { _velocity = glm::vec2(0.0f); }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  // OnDrag measures from this pair of starting points instead of adding up steps, so after
  // overshooting an edge the content follows the finger back without drift.
  if (!IsActiveAndEnabled() || !content) return;
  _pointerStart = PointerInView(e);
  _contentStart = content->AnchoredPosition();
  _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!_dragging || !IsActiveAndEnabled() || !content) return;
  glm::vec2 position = _contentStart + (PointerInView(e) - _pointerStart);
  glm::vec2 offset = CalculateOffset(position - content->AnchoredPosition());
  // Brings the content exactly to the edge; elastic movement then gives part of the overshoot
  // back. An offset of -50 in a view of 300 leaves the content about 25 past the edge.
  position += offset;
  if (movementType == MovementType::Elastic) {
    Rect v = ViewBounds();
    for (int i = 0; i < 2; ++i)
      if (offset[i] != 0) position[i] -= RubberDelta(offset[i], v.Size()[i]);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) { _dragging = false; }

void ScrollRect::OnScroll(PointerEventData& e) {
  if (!IsActiveAndEnabled() || !content) return;
  glm::vec2 delta = e.scrollDelta;
  // A wheel turned up shows what lies above: the content moves down.
  delta.y = -delta.y;
  // A view that scrolls one way takes the stronger of the two wheel axes, so either wheel
  // direction can drive it.
  if (vertical && !horizontal) {
    if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal && !vertical) {
    if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  glm::vec2 position = content->AnchoredPosition() + delta * scrollSensitivity;
  // Elastic content may pass the edge here; LateUpdate springs it back.
  if (movementType == MovementType::Clamped)
    position += CalculateOffset(position - content->AnchoredPosition());
  SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
  if (!content) return;
  float dt = Time::UnscaledDeltaTime();
  glm::vec2 offset = CalculateOffset(glm::vec2(0.0f));
  // The spring and the glide wait while a finger holds the content.
  if (!_dragging && (offset != glm::vec2(0.0f) || _velocity != glm::vec2(0.0f))) {
    glm::vec2 position = content->AnchoredPosition();
    for (int i = 0; i < 2; ++i) {
      if (movementType == MovementType::Elastic && offset[i] != 0) {
        float speed = _velocity[i];
        float smooth = elasticity;
        position[i] = SmoothDamp(position[i], position[i] + offset[i], speed, smooth, dt);
        // Speeds under one unit a second are cut to zero, so the motion ends instead of creeping
        // on.
        if (std::abs(speed) < 1) speed = 0;
        _velocity[i] = speed;
      } else if (inertia) {
        // The power makes the slowdown independent of the frame rate: at 0.135, a speed of 1000
        // falls to about 367 after half a second, however many frames that took.
        _velocity[i] *= std::pow(decelerationRate, dt);
        if (std::abs(_velocity[i]) < 1) _velocity[i] = 0;
        position[i] += _velocity[i] * dt;
      } else {
        _velocity[i] = 0;
      }
    }
    if (movementType == MovementType::Clamped)
      position += CalculateOffset(position - content->AnchoredPosition());
    SetContentAnchoredPosition(position);
  }
  if (_dragging && inertia) {
    glm::vec2 now = content->AnchoredPosition();
    glm::vec2 speed = (now - _previousPosition) / dt;
    // Blends a share of the newest speed in, 0.2 for a step of 0.02, which smooths jittery
    // fingers; the cap at 1 stops a long frame from overshooting the measured speed.
    _velocity = _velocity + (speed - _velocity) * std::min(dt * 10.0f, 1.0f);
  }
  // Must come after the speed sample above, which compares with the position of the previous
  // update.
  _previousPosition = content->AnchoredPosition();
  UpdateScrollbars();
  glm::vec2 normalized = NormalizedPosition();
  if (normalized != _lastReported) {
    _lastReported = normalized;
    onValueChanged(normalized);
  }
}

void ScrollRect::OnDisable() {
  // Later OnDrag calls are ignored until a new drag begins.
  _dragging = false;
  _velocity = glm::vec2(0.0f);
}

void ScrollRect::UpdateScrollbars() {
  if (!content) return;
  Rect c = ContentBounds(), v = ViewBounds();
  glm::vec2 normalized = NormalizedPosition();
  Ref<Scrollbar> bars[2] = {horizontalScrollbar, verticalScrollbar};
  for (int i = 0; i < 2; ++i) {
    if (!bars[i]) continue;
    bars[i]->SetSize(c.Size()[i] > 0 ? std::clamp(v.Size()[i] / c.Size()[i], 0.0f, 1.0f) : 1.0f);
    // Without notice, so that a listener that scrolls from the bar's event isn't called back by
    // the scrolling itself. The bar clamps overshoot.
    bars[i]->SetValueWithoutNotify(normalized[i]);
  }
}

}  // namespace engine

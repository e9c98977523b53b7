/*
 * Keeps a fractional item position that a drag moves directly and a glide moves in counted steps.
 * Releasing a drag picks a whole item and starts a glide through ScrollTo; LateUpdate advances it
 * and Settle reports the item reached. Beginning a drag cancels a running glide without reporting
 * a selection.
 */
#include "engine/ui/widgets/snap_carousel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/ui/pointer_event_data.h"

namespace engine {

float SnapCarousel::Clamp(float p) const {
  return std::clamp(p, 0.0f, static_cast<float>(std::max(0, _count - 1)));
}

void SnapCarousel::SetPosition(float p) {
  if (p == _position) return;
  _position = p;
  onPositionChanged(p);
}

void SnapCarousel::SetTotalCount(int count) {
  _count = std::max(0, count);
  SetPosition(Clamp(_position));
}

void SnapCarousel::ScrollTo(int index, float duration) {
  if (_count == 0) return;
  _from = _position;
  _to = Clamp(static_cast<float>(index));
  // At least one step, as LateUpdate divides by this count.
  _glideSteps = std::max<int>(1, static_cast<int>(Time::StepsFor(duration)));
  _glideStep = 0;
  _gliding = true;
}

void SnapCarousel::OnBeginDrag(PointerEventData& e) {
  _dragging = true;
  _gliding = false;
  _dragStartPosition = _position;
  _dragStartX = _lastDragX = e.position.x;
  _lastDragFrame = Time::FrameCount();
  _velocity = 0;
}

void SnapCarousel::OnDrag(PointerEventData& e) {
  if (!_dragging || cellInterval <= 0) return;
  // Dragging left brings the next item in.
  SetPosition(Clamp(_dragStartPosition - (e.position.x - _dragStartX) / cellInterval));
  // Two drag events in one frame count as one step, avoiding a division by zero.
  auto steps = std::max<std::int64_t>(1, Time::FrameCount() - _lastDragFrame);
  float speed = -(e.position.x - _lastDragX) / cellInterval / (static_cast<float>(steps) * Time::kStep);
  _velocity = _velocity * 0.5f + speed * 0.5f;
  _lastDragX = e.position.x;
  _lastDragFrame = Time::FrameCount();
}

void SnapCarousel::OnEndDrag(PointerEventData& e) {
  if (!_dragging) return;
  _dragging = false;
  // At position 2.3 and 2 items per second, a carry of 0.15 gives 2.6, which rounds to item 3.
  float target = std::round(_position + _velocity * flickCarry);
  ScrollTo(static_cast<int>(target), snapDuration);
}

void SnapCarousel::LateUpdate() {
  if (!_gliding) return;
  ++_glideStep;
  float t = static_cast<float>(_glideStep) / static_cast<float>(_glideSteps);
  float eased = 1.0f - std::pow(1.0f - t, 3.0f);
  // The last step takes `_to` itself, free of rounding. Halfway in time, the ease has covered
  // 0.875 of the way.
  SetPosition(_glideStep >= _glideSteps ? _to : _from + (_to - _from) * eased);
  if (_glideStep >= _glideSteps) Settle();
}

void SnapCarousel::Settle() {
  // Cleared before the event, so a listener can start a new glide.
  _gliding = false;
  int index = static_cast<int>(std::lround(_position));
  if (index == _selected) return;
  _selected = index;
  onSelectionChanged(index);
}

}  // namespace engine

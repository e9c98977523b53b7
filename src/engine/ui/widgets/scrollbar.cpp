/*
 * Turns a value and a size, both 0..1, into the anchors of a handle, and a pointer position back
 * into a value. Presses and drags go through ValueAt and Set, which clamps, ignores an unchanged
 * value, moves the handle and then notifies.
 */
#include "engine/ui/widgets/scrollbar.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"

namespace engine {

int Scrollbar::Axis() const {
  return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}
bool Scrollbar::Reversed() const {
  return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

void Scrollbar::SetSize(float size) {
  _size = std::clamp(size, 0.0f, 1.0f);
  UpdateHandle();
}

void Scrollbar::Set(float v, bool notify) {
  v = std::clamp(v, 0.0f, 1.0f);
  if (v == _value) return;
  _value = v;
  UpdateHandle();
  if (notify) {
    // Holds a reference to the bar until the event returns, in case a listener lets go of it.
    Ref<Scrollbar> keep(this);
    onValueChanged(v);
  }
}

void Scrollbar::UpdateHandle() {
  if (!handleRect) return;
  int axis = Axis();
  // Only the track left over by the handle is travelled: size 0.25 and value 0.5 span 0.375 to
  // 0.625.
  float start = (1.0f - _size) * (Reversed() ? 1.0f - _value : _value);
  glm::vec2 lo = handleRect->AnchorMin(), hi = handleRect->AnchorMax();
  lo[axis] = start;
  hi[axis] = start + _size;
  lo[1 - axis] = 0;
  hi[1 - axis] = 1;
  handleRect->SetAnchors(lo, hi);
}

float Scrollbar::ValueAt(const PointerEventData& e) const {
  // The handle's anchors are fractions of its parent, so that parent is the track to measure.
  auto track =
      handleRect && handleRect->Parent() ? RefCast<RectTransform>(handleRect->Parent()) : GetRectTransform();
  if (!track) return _value;
  auto canvas = Owner().GetComponentInParent<Canvas>();
  glm::vec3 world = canvas ? canvas->ScreenToWorld(e.position) : glm::vec3(e.position, 0.0f);
  Rect r = track->GetRect();
  int axis = Axis();
  float free = r.Size()[axis] * (1.0f - _size);
  if (free <= 0) return _value;
  // Half the handle is taken off to centre it on the pointer: on a track of 400 with size 0.25, a
  // press at 200 gives 150 / 300 = 0.5.
  float at = track->WorldToLocalPoint(world)[axis] - r.Min()[axis] - r.Size()[axis] * _size * 0.5f;
  float v = std::clamp(at / free, 0.0f, 1.0f);
  return Reversed() ? 1.0f - v : v;
}

void Scrollbar::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (IsInteractable()) SetValue(ValueAt(e));
}

void Scrollbar::OnBeginDrag(PointerEventData& e) {}

void Scrollbar::OnDrag(PointerEventData& e) {
  if (IsInteractable()) SetValue(ValueAt(e));
}

}  // namespace engine

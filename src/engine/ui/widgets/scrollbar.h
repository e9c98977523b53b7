// A bar with a handle: the handle's length shows how much of the content is in
// view (size), its place how far it is scrolled (value, 0..1). Dragging the handle
// or pressing the track changes the value.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/selectable.h"

namespace engine {

class RectTransform;

class Scrollbar : public Selectable, public IBeginDragHandler, public IDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  /// The handle's rectangle; its anchors are set along the bar.
  Ref<RectTransform> handleRect;
  Direction direction = Direction::LeftToRight;
  Event<void(float)> onValueChanged;

  float Value() const noexcept { return _value; }
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float Size() const noexcept { return _size; }
  void SetSize(float size);

  void OnPointerDown(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;

 private:
  int Axis() const;
  bool Reversed() const;
  void Set(float v, bool notify);
  void UpdateHandle();
  /// The value that puts the handle's centre under the pointer.
  float ValueAt(const PointerEventData& e) const;
  float _value = 0;
  float _size = 0.2f;
};

}  // namespace engine

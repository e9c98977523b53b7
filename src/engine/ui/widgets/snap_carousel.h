// A horizontal carousel that always comes to rest with one item in the middle.
// Its position counts in items (2.5 is halfway between the third and the fourth);
// a drag moves it, a release glides on and snaps to the nearest item in the
// direction of the flick, and `ScrollTo` glides to an item with an out-cubic
// ease. Cells are laid out by the owner from `onPositionChanged`; the carousel
// reports the item it settles on once through `onSelectionChanged`.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {

class SnapCarousel : public UiBehaviour,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
 public:
  /// Canvas pixels a drag must travel to move one item.
  float cellInterval = 400;
  /// Seconds of the glide to a snapped item.
  float snapDuration = 0.35f;
  /// Items a flick of one item per second carries on past the finger.
  float flickCarry = 0.15f;

  Event<void(float)> onPositionChanged;
  Event<void(int)> onSelectionChanged;

  int TotalCount() const noexcept { return _count; }
  void SetTotalCount(int count);
  float Position() const noexcept { return _position; }
  /// Glides to `index` in `duration` seconds (out-cubic), then reports it.
  void ScrollTo(int index, float duration);
  int Selected() const noexcept { return _selected; }
  bool IsMoving() const noexcept { return _gliding || _dragging; }

  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void LateUpdate() override;

 private:
  void SetPosition(float p);
  float Clamp(float p) const;
  void Settle();

  int _count = 0;
  float _position = 0;
  int _selected = -1;
  bool _dragging = false;
  float _dragStartPosition = 0;
  float _dragStartX = 0;
  float _velocity = 0;  // items per second while dragging
  float _lastDragX = 0;
  std::int64_t _lastDragFrame = 0;
  bool _gliding = false;
  float _from = 0, _to = 0;
  int _glideSteps = 0, _glideStep = 0;
};

}  // namespace engine

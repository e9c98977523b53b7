// The season pass's two nested vertical lists: the outer one holds the header and the
// inner list of levels, and one finger drag is shared between them. Dragging the
// levels upwards first lifts the outer list until its header has scrolled away;
// dragging them down past their top pulls the outer list back. A drag that has gone
// far below where it began no longer moves the outer list.
#pragma once

#include "engine/ui/pointer_event_data.h"
#include "engine/ui/widgets/scroll_rect.h"

namespace Pelorin::Match3::Views {

class UISeasonPassChildScrollRect;

class UISeasonPassParentScrollRect : public engine::ScrollRect {
 public:
  /// Canvas pixels below the drag's start past which the outer list ignores the drag.
  static constexpr float kMaxPullDown = 500.0f;
  /// Room the outer content has beyond the screen's height, canvas pixels.
  static constexpr float kContentMargin = 50.0f;

  // The two lists point at each other and at themselves, so they hold weakly: a
  // strong pair would keep both alive after the page is gone.
  engine::Weak<UISeasonPassChildScrollRect> uISeasonPassChildScrollRect;
  engine::Weak<engine::ScrollRect> rect;
  /// The pointer's height (y up) when the current drag began.
  float a = 0.0f;

  void Awake() override;
  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;
  void OnScroll(engine::PointerEventData& e) override;

  /// The height the outer content takes: the home canvas's, else the screen's.
  static float ScreenHeight();
};

class UISeasonPassChildScrollRect : public engine::ScrollRect {
 public:
  engine::Weak<UISeasonPassParentScrollRect> uISeasonPassParentScrollRect;
  float a = 0.0f;
  engine::Weak<engine::ScrollRect> rect;

  void Awake() override;
  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;
  void OnScroll(engine::PointerEventData& e) override;
};

/// A pointer's height with y growing upwards (events carry canvas pixels, y down).
inline float PointerUpY(const engine::PointerEventData& e) { return -e.position.y; }
/// How far the pointer moved up in this event.
inline float PointerUpDelta(const engine::PointerEventData& e) { return -e.delta.y; }

}  // namespace Pelorin::Match3::Views

/*
 * Splits one vertical drag between the outer list and the inner list of levels. The inner list
 * passes the start and end of its drag to the outer one, and for each move decides by direction
 * whether the outer list gets it too. The outer list then applies its own limits, measured from
 * the start it stored, so OnBeginDrag must reach it before any OnDrag. Wheel scrolling is not
 * shared.
 */
#include "ui/season/season_pass_scroll.h"

#include "engine/platform/device_info.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "home/main_page_controller.h"

namespace Pelorin::Match3::Views {

float UISeasonPassParentScrollRect::ScreenHeight() {
  if (auto home = ::MainPageController::Instance(); home && home->CanvasRtsfm)
    return home->CanvasRtsfm->Size().y;
  return static_cast<float>(engine::DeviceInfo::ScreenHeight());
}

namespace {
// The kit's lists keep their content under a viewport.
void TakeContent(engine::ScrollRect& list) {
  // Content set beforehand is kept, and the viewport is then not looked up either.
  if (list.content) return;
  auto at = list.Owner().GetTransform()->Find("Viewport/Content");
  if (!at) at = list.Owner().GetTransform()->Find("Content");
  if (at) list.content = engine::RefCast<engine::RectTransform>(at);
  if (!list.viewport)
    if (auto view = list.Owner().GetTransform()->Find("Viewport"))
      list.viewport = engine::RefCast<engine::RectTransform>(view);
}
}  // namespace

void UISeasonPassParentScrollRect::Awake() {
  ScrollRect::Awake();
  // Must come before the sizing below, which needs the content.
  TakeContent(*this);
  rect = static_cast<engine::ScrollRect*>(this);
  uISeasonPassChildScrollRect = Owner().GetComponentInChildren<UISeasonPassChildScrollRect>(true);
  SetEnabled(true);
  // Only the height changes: a canvas 1920 high gives content 1970 high.
  if (content) content->SetSizeDelta({content->SizeDelta().x, ScreenHeight() + kContentMargin});
}

void UISeasonPassParentScrollRect::OnBeginDrag(engine::PointerEventData& e) {
  a = PointerUpY(e);
  ScrollRect::OnBeginDrag(e);
}

void UISeasonPassParentScrollRect::OnDrag(engine::PointerEventData& e) {
  // Positive when the pointer is under its starting point. A drag begun at event y 800 stores
  // -800; at y 1300 the distance is 500 and still counts, at 1310 it is 510 and the move is
  // ignored.
  const float below = a - PointerUpY(e);
  if (below > kMaxPullDown) return;
  const float up = PointerUpDelta(e);
  // The content's y grows as it is lifted. Once it has risen by its full height, upward moves stop
  // here while downward ones still pass.
  if (up > 0 && content && content->AnchoredPosition().y >= content->SizeDelta().y) return;
  if (up != 0) ScrollRect::OnDrag(e);
}

void UISeasonPassParentScrollRect::OnEndDrag(engine::PointerEventData& e) { ScrollRect::OnEndDrag(e); }

void UISeasonPassParentScrollRect::OnScroll(engine::PointerEventData& e) { ScrollRect::OnScroll(e); }

void UISeasonPassChildScrollRect::Awake() {
  ScrollRect::Awake();
  TakeContent(*this);
  rect = static_cast<engine::ScrollRect*>(this);
  // The search starts at the parent object. With no outer list found, drags move the inner list
  // alone.
  if (auto parent = Owner().GetTransform()->Parent())
    uISeasonPassParentScrollRect = parent->Owner().GetComponentInParent<UISeasonPassParentScrollRect>(true);
}

void UISeasonPassChildScrollRect::OnBeginDrag(engine::PointerEventData& e) {
  a = PointerUpY(e);
  // Gives the outer list its own starting height, without which its pull-down limit would be
  // measured from an earlier drag.
  if (uISeasonPassParentScrollRect) uISeasonPassParentScrollRect->OnBeginDrag(e);
  ScrollRect::OnBeginDrag(e);
}

void UISeasonPassChildScrollRect::OnDrag(engine::PointerEventData& e) {
  const float up = PointerUpDelta(e);
  // A purely sideways move concerns neither list.
  if (up == 0) return;
  // Locked once, so the outer list stays alive until this event is handled.
  auto outer = uISeasonPassParentScrollRect.Lock();
  // Upward moves go to both lists, and the outer one stops by itself at its limit.
  if (up > 0) {
    if (outer) outer->OnDrag(e);
    ScrollRect::OnDrag(e);
    return;
  }
  // The inner list moves first, so the check below sees its position after this event.
  ScrollRect::OnDrag(e);
  // Only a list pulled past its top hands the downward drag to the outer list.
  if (outer && content && content->AnchoredPosition().y < 0) outer->OnDrag(e);
}

void UISeasonPassChildScrollRect::OnEndDrag(engine::PointerEventData& e) {
  if (uISeasonPassParentScrollRect) uISeasonPassParentScrollRect->OnEndDrag(e);
  ScrollRect::OnEndDrag(e);
}

void UISeasonPassChildScrollRect::OnScroll(engine::PointerEventData& e) { ScrollRect::OnScroll(e); }

}  // namespace Pelorin::Match3::Views

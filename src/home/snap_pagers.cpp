/*
 * Snaps scrolling content to pages and drives the page dots and the book's swipe. In the three
 * pagers Init measures the page positions, in the same normalized units as the scroll position;
 * the start of a drag notes where it began, its end picks a page and a target, and Update glides
 * there until stopMove is set. The positions must be measured before a page can be chosen, since
 * page indices are checked against that list. The book area has no scroll rect: it reads the touch
 * itself and reports a swipe through callbacks.
 */
#include "home/snap_pagers.h"

#include <algorithm>
#include <cmath>

#include "core/signal_bus.h"
#include "engine/core/time.h"
#include "engine/input/touch_input.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "home/page_view.h"

namespace Pelorin::Match3::Views {

namespace {

// Unscaled, so that a drag keeps its real length while game time is slowed or paused.
float Seconds() { return static_cast<float>(engine::Time::UnscaledTimeSinceStart()); }

// A missing scroll rect reads as 0, and SetPositionOf ignores it, so the pagers need no null
// checks of their own.
float PositionOf(const engine::Ref<engine::ScrollRect>& scroll) {
  return scroll ? scroll->HorizontalNormalizedPosition() : 0.0f;
}

void SetPositionOf(const engine::Ref<engine::ScrollRect>& scroll, float value) {
  if (scroll) scroll->SetHorizontalNormalizedPosition(value);
}

float WidthOf(const engine::Component& pager) {
  return engine::RefCast<engine::RectTransform>(pager.GetTransform())->Size().x;
}

bool Inside(const std::vector<float>& pages, std::int32_t index) {
  return index >= 0 && index < static_cast<std::int32_t>(pages.size());
}

// Has no range check: the index must have passed Inside or come from Nearest on a list that is not
// empty.
float At(const std::vector<float>& pages, std::int32_t index) {
  return pages[static_cast<std::size_t>(index)];
}

/// The page whose position is nearest `position`; ties keep the lower index.
std::int32_t Nearest(const std::vector<float>& pages, float position) {
  // With pages at 0, 0.5 and 1 and a position of 0.75, page 1 is taken first, and page 2, just as
  // far away, does not replace it. An empty list also gives 0, so callers must test for that
  // themselves.
  std::int32_t nearest = 0;
  for (std::size_t i = 1; i < pages.size(); ++i)
    if (std::abs(pages[i] - position) < std::abs(At(pages, nearest) - position))
      nearest = static_cast<std::int32_t>(i);
  return nearest;
}

/// Sizes `content` to pages of the pager's width and `height`, and gives their positions.
std::vector<float> Measure(const engine::Component& pager, const engine::Ref<engine::RectTransform>& content,
                           float height) {
  return PageView::FitPages(content, WidthOf(pager), height);
}

}  // namespace

// ---- Page dots.

void UIBottomToggle::Init() {
  PATCHABLE(Init);
  if (!toggles.empty() && toggles.front()) toggles.front()->SetIsOn(true);
  MonoBase::Init();
}

// Turns one dot on and does not touch the others; ResetToogleVal is what clears them. An index
// without a dot is ignored.
void UIBottomToggle::SetToogleVal(std::int32_t index) {
  PATCHABLE(SetToogleVal, index);
  if (index < 0 || index >= static_cast<std::int32_t>(toggles.size())) return;
  if (auto& toggle = toggles[static_cast<std::size_t>(index)]) toggle->SetIsOn(true);
}

void UIBottomToggle::ResetToogleVal() {
  PATCHABLE(ResetToogleVal);
  for (auto& toggle : toggles)
    if (toggle) toggle->SetIsOn(false);
}

// ---- The season information's pages.

void UIInfoPageController::Init() {
  PATCHABLE(Init);
  Canclick = true;
  if (_uIBottomToggle) _uIBottomToggle->Init();
  if (!rect) rect = Owner().GetComponent<engine::ScrollRect>();
  if (rect && !content) content = rect->content;
  posList = Measure(*this, content, 0.0f);
  pageIndex = PageView::PageAt(posList, PositionOf(rect), pageIndex);
  if (seaonInfoPanel) seaonInfoPanel->CallMethod("Init");
  if (!posList.empty()) SetPositionOf(rect, posList.front());
  pageTo(0);
  // Set after pageTo(0) on purpose: once it is true, SetPageIndex clears Canclick, and the first
  // Init would leave the next button blocked.
  isInited = true;
}

void UIInfoPageController::OnBeginDrag(engine::PointerEventData&) {
  // Holds the start time during the drag and its length afterwards: a drag from 12.0 to 12.2
  // seconds leaves 0.2 for GetPageIndex.
  leadTime = Seconds();
  isDrag = true;
  startDragHorizontal = PositionOf(rect);
}

void UIInfoPageController::OnEndDrag(engine::PointerEventData&) {
  leadTime = Seconds() - leadTime;
  // Asked before SetPageIndex, because the snap works from the page the drag started on, still
  // held in pageIndex.
  const std::int32_t index = GetPageIndex();
  SetPageIndex(index);
  isDrag = false;
  if (!Inside(posList, index)) return;
  targethorizontal = At(posList, index);
  startTime = 0.0f;
  stopMove = false;
  // The glide runs from this fixed start to the target, so each frame's place depends on the time
  // passed and not on the frame before.
  currentNormlizedValue = PositionOf(rect);
}

std::int32_t UIInfoPageController::GetPageIndex() {
  PATCHABLE(GetPageIndex);
  return PageView::Snap(posList, pageIndex, PositionOf(rect), startDragHorizontal, leadTime, sensitivity,
                        ratePeak);
}

void UIInfoPageController::SetPageIndex(std::int32_t index) {
  PATCHABLE(SetPageIndex, index);
  // Blocks ToNextPage while a page change is under way. Update lifts the block when a glide ends,
  // GoOnMoveEnd when the panel reports its move done.
  if (isInited) Canclick = false;
  if (index != currentPageIndex) {
    NowPage = currentPageIndex = index;
    if (OnPageChanged) OnPageChanged(index);
    // After a tap on the next button the panel makes the move itself and calls `done` at its end;
    // after a drag, Update does the moving.
    if (isClickGoOnBtn && seaonInfoPanel) {
      engine::Weak<UIInfoPageController> weak(this);
      std::function<void()> done = [weak] {
        if (auto self = weak.Lock()) self->GoOnMoveEnd();
      };
      seaonInfoPanel->CallMethod("MovePageController", index, done);
    }
  }
  pageIndex = index;
  if (_uIBottomToggle) _uIBottomToggle->SetToogleVal(index);
}

// Changes the page index and the dots but sets no target, so it starts no glide in Update.
void UIInfoPageController::pageTo(std::int32_t index) {
  PATCHABLE(pageTo, index);
  if (!Inside(posList, index)) return;
  SetPageIndex(index);
  if (_uIBottomToggle) _uIBottomToggle->SetToogleVal(index);
}

void UIInfoPageController::ToNextPage() {
  PATCHABLE(ToNextPage);
  if (!Canclick) return;
  // Must be set before pageTo, since SetPageIndex reads it to decide whether the panel is to move.
  isClickGoOnBtn = true;
  pageTo(NowPage + 1);
}

void UIInfoPageController::GoOnMoveEnd() {
  PATCHABLE(GoOnMoveEnd);
  isClickGoOnBtn = false;
  Canclick = true;
}

void UIInfoPageController::Update() {
  if (isDrag || stopMove) return;
  startTime += engine::Time::DeltaTime();
  // Reaches 1 after 1 / smooting seconds: a smooting of 4 makes the glide last a quarter of a
  // second.
  const float t = startTime * smooting;
  SetPositionOf(
      rect, currentNormlizedValue + (targethorizontal - currentNormlizedValue) * PageView::SettleFactor(t));
  if (t < 1.0f) return;
  Canclick = true;
  stopMove = true;
}

// ---- A ladder's pages.

void UILadderPageControll::Init() {
  PATCHABLE(Init);
  if (bottomToggle) bottomToggle->Init();
  if (!scrollRect) scrollRect = Owner().GetComponent<engine::ScrollRect>();
  if (!rect) rect = engine::RefCast<engine::RectTransform>(GetTransform());
  if (scrollRect && !content) content = scrollRect->content;
  maxPage = content ? content->ChildCount() : 0;
  pagePosList = Measure(*this, content, contentY);
}

void UILadderPageControll::OnBeginDrag(engine::PointerEventData&) {
  leadTime = Seconds();
  isDrag = true;
  startDragHorizontal = PositionOf(scrollRect);
}

void UILadderPageControll::OnEndDrag(engine::PointerEventData&) {
  leadTime = Seconds() - leadTime;
  isDrag = false;
  PageTo(GetPageIndex());
}

std::int32_t UILadderPageControll::GetPageIndex() {
  PATCHABLE(GetPageIndex);
  return PageView::Snap(pagePosList, pageIndex, PositionOf(scrollRect), startDragHorizontal, leadTime,
                        sensitivity, ratePeak);
}

void UILadderPageControll::SetPageIndex(std::int32_t index) {
  PATCHABLE(SetPageIndex, index);
  // A drag that ends on the same page raises no event, yet PageTo goes on to set the target, so
  // the content still glides back into place.
  if (index == currentPageIndex) return;
  currentPageIndex = index;
  if (OnPageChanged) OnPageChanged(index);
  pageIndex = index;
  if (bottomToggle) bottomToggle->SetToogleVal(index);
}

void UILadderPageControll::PageTo(std::int32_t index) {
  PATCHABLE(PageTo, index);
  if (!Inside(pagePosList, index)) return;
  SetPageIndex(index);
  targetHorizontal = At(pagePosList, index);
  currentHorizontal = PositionOf(scrollRect);
  startTime = 0.0f;
  stopMove = false;
}

void UILadderPageControll::ToNextPage() {
  PATCHABLE(ToNextPage);
  // On the last page this asks for an index past the end, which PageTo ignores: with three pages,
  // 2 + 1 = 3 does nothing.
  PageTo(currentPageIndex + 1);
}

void UILadderPageControll::ForcePageTo(std::int32_t index) {
  PATCHABLE(ForcePageTo, index);
  // No page has the index -1, so SetPageIndex cannot return early, and the event and the dot
  // follow even when the page is the current one.
  currentPageIndex = -1;
  if (bottomToggle) bottomToggle->ResetToogleVal();
  if (!Inside(pagePosList, index)) return;
  SetPositionOf(scrollRect, At(pagePosList, index));
  SetPageIndex(index);
}

void UILadderPageControll::Update() {
  if (isDrag || stopMove) return;
  startTime += engine::Time::DeltaTime();
  const float t = startTime * smooting;
  SetPositionOf(scrollRect, currentHorizontal + (targetHorizontal - currentHorizontal) * std::min(t, 1.0f));
  // Stops only once there: a target reached late still gets its last approach.
  if (t >= 1.0f && std::abs(PositionOf(scrollRect) - targetHorizontal) < 0.001f) stopMove = true;
}

// ---- The notification pages.

void NotificationPageView::Start() {
  rect = Owner().GetComponent<engine::ScrollRect>();
  if (rect && !content) content = rect->content;
}

// Does not look for the content itself: it must have been set before, by Start or from outside.
void NotificationPageView::Init() {
  PATCHABLE(Init);
  posList = Measure(*this, content, engine::RefCast<engine::RectTransform>(GetTransform())->Size().y);
}

void NotificationPageView::OnBeginDrag(engine::PointerEventData&) {
  isDrag = true;
  startDragHorizontal = PositionOf(rect);
}

void NotificationPageView::OnEndDrag(engine::PointerEventData&) {
  if (posList.empty()) return;
  // Only the position counts, not the speed of the drag. With pages at 0, 0.5 and 1, letting go at
  // 0.2 returns to page 0 and at 0.3 goes on to page 1.
  const std::int32_t index = Nearest(posList, PositionOf(rect));
  SetPageIndex(index);
  targethorizontal = At(posList, index);
  isDrag = false;
  startTime = 0.0f;
  stopMove = false;
}

void NotificationPageView::SetPageIndex(std::int32_t index) {
  PATCHABLE(SetPageIndex, index);
  if (index == currentPageIndex) return;
  // Stored before the callbacks, so a listener that asks for the same page again is stopped by the
  // test above.
  currentPageIndex = index;
  if (OnPageChanged) OnPageChanged(index);
  if (_canChangePage && Tools::SignalBus::ChangePageView) Tools::SignalBus::ChangePageView(index);
}

void NotificationPageView::pageTo(std::int32_t index) {
  PATCHABLE(pageTo, index);
  if (!Inside(posList, index)) return;
  // Jumps without a glide, and does so before SetPageIndex, so that listeners find the content
  // already in place.
  SetPositionOf(rect, At(posList, index));
  SetPageIndex(index);
}

void NotificationPageView::Update() {
  if (isDrag || stopMove) return;
  startTime += engine::Time::DeltaTime();
  const float t = startTime * smooting;
  // From this frame's position: a faster approach than the home pager's.
  const float now = PositionOf(rect);
  // Going from 0 to 1, frames with t at 0.25 and 0.5 give 0.25 and then 0.625, where a fixed start
  // would give 0.5. The cap at 1 makes the last step land on the target.
  SetPositionOf(rect, now + (targethorizontal - now) * std::min(t, 1.0f));
  if (t >= 1.0f) stopMove = true;
}

// ---- The sticker book's swipe.

void UIBookDrugArea::Update() {
  // Needs exactly one finger. A swipe that is reported clears CanMove, and nothing here sets it
  // again, so the next one waits until other code does.
  if (!CanMove || !CleanMask || engine::TouchInput::TouchCount() != 1) return;
  const auto& touch = engine::TouchInput::GetTouch(0);
  if (touch.phase == engine::TouchPhase::Began) {
    _startTouchPos = glm::vec3(touch.position, 0.0f);
    // Remembers that the touch began while swipes were allowed; the end of any other touch is
    // ignored.
    isMove = true;
    return;
  }
  if (touch.phase != engine::TouchPhase::Ended || !isMove) return;
  isMove = false;
  const float dx = touch.position.x - _startTouchPos.x;
  // A swipe to the right goes back and one to the left goes on, except at the first and last page.
  // If kSwipe were 100, a touch from x 300 to 420 would call OnLeftDrug. CanMove is cleared before
  // the callback, so the callback may set it again.
  if (dx >= kSwipe && CurretPage > 0) {
    CanMove = false;
    if (OnLeftDrug) OnLeftDrug();
  } else if (dx <= -kSwipe && CurretPage < kLastPage) {
    CanMove = false;
    if (OnRighrDrug) OnRighrDrug();
  }
}

}  // namespace Pelorin::Match3::Views

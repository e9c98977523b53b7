/*
 * Turns a drag on the home page's scroll view into a settled page and keeps the tab bar in step.
 * `Start` measures the page positions, which the later steps index into. A drag pauses `Update`;
 * its release picks a page through `Snap`, tells the bar at once, and sets up a motion that
 * `Update` then plays from the release point to the target. While that motion runs, the bar's
 * `IsBtnMoving` is held true.
 */
#include "home/page_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "engine/ui/pointer_event_data.h"
#include "home/ui_home_bottom_view.h"

namespace Pelorin::Match3::Views {

namespace {
constexpr float kHalfPi = 1.5707963267948966f;
}

void PageView::Start() {
  rect = Owner().GetComponent<engine::ScrollRect>();
  // Content assigned beforehand wins over the scroll view's own.
  if (rect && !content) content = rect->content;
  MeasurePages();
  if (!uIHomeBottomView) return;
  engine::Weak<PageView> weak(this);
  // A button-driven move scrolls the panel itself: the swipe waits until it is over.
  uIHomeBottomView->OnBtnMoving = [weak](bool moving) {
    if (auto self = weak.Lock(); self && self->rect) self->rect->SetEnabled(!moving);
  };
}

void PageView::OnDestroy() {
  // The bar can be destroyed before this pager, so it is checked for life before its handler is
  // cleared.
  if (uIHomeBottomView && uIHomeBottomView->engine::Object::IsAlive())
    uIHomeBottomView->OnBtnMoving = nullptr;
}

void PageView::MeasurePages() {
  // A page is as wide as the pager itself, so a change of its width or of the number of children
  // needs a new measurement.
  posList = FitPages(content, engine::RefCast<engine::RectTransform>(GetTransform())->Size().x, 0.0f);
  pageIndex = PageAt(posList, Position(), pageIndex);
}

std::vector<float> PageView::FitPages(const engine::Ref<engine::RectTransform>& content, float width,
                                      float height) {
  if (!content) return {};
  const int count = content->ChildCount();
  content->SetSizeDelta({width * static_cast<float>(count), height});
  return PagePositions(width, count);
}

std::int32_t PageView::PageAt(const std::vector<float>& pages, float position, std::int32_t current) {
  // The comparison is exact and the loop runs to the end, so a position between pages keeps
  // `current`, and of several equal positions the last one wins.
  for (std::size_t i = 0; i < pages.size(); ++i)
    if (pages[i] == position) current = static_cast<std::int32_t>(i);
  return current;
}

std::vector<float> PageView::PagePositions(float width, std::int32_t count) {
  std::vector<float> positions;
  // The scroll range is the content's width less one visible page. Five pages of 1080 give 4320,
  // so the positions are 0, 0.25, 0.5, 0.75 and 1.
  const float span = width * static_cast<float>(count) - width;
  // A single page (or a pager without width) has no span to divide: it sits at 0.
  for (std::int32_t i = 0; i < count; ++i)
    positions.push_back(span > 0.0f ? width * static_cast<float>(i) / span : 0.0f);
  return positions;
}

float PageView::SettleFactor(float t) { return std::clamp(std::sin(t * kHalfPi), 0.0f, 1.0f); }

float PageView::Position() const { return rect ? rect->HorizontalNormalizedPosition() : 0.0f; }

void PageView::SetPosition(float value) {
  if (rect) rect->SetHorizontalNormalizedPosition(value);
}

void PageView::OnBeginDrag(engine::PointerEventData& eventData) {
  // While one pointer owns the drag, a second finger is ignored, so it cannot reset the start
  // position or time.
  if (pointerId != 0) return;
  // Holds the start time for now; `OnEndDrag` turns the same field into the drag's length in
  // seconds.
  leadTime = static_cast<float>(engine::Time::UnscaledTimeSinceStart());
  pointerId = eventData.pointerId;
  isDrag = true;
  startDragHorizontal = Position();
}

void PageView::OnEndDrag(engine::PointerEventData& eventData) {
  if (eventData.pointerId != pointerId) return;
  leadTime = static_cast<float>(engine::Time::UnscaledTimeSinceStart()) - leadTime;
  pointerId = 0;
  // Must follow the `leadTime` update, because `GetPageIndex` reads that field as a duration.
  const std::int32_t index = GetPageIndex();
  if (uIHomeBottomView) uIHomeBottomView->IsBtnMoving = false;
  SetPageIndex(index);
  // Without measured pages `Snap` returns the current index, which lies outside the empty list;
  // the drag then ends with no settle motion.
  if (index < 0 || index >= static_cast<std::int32_t>(posList.size())) {
    isDrag = false;
    return;
  }
  targethorizontal = posList[static_cast<std::size_t>(index)];
  isDrag = false;
  startTime = 0.0f;
  stopMove = false;
  // The motion starts from where the finger let go, so the panel does not jump.
  currentNormlizedValue = Position();
}

std::int32_t PageView::Snap(const std::vector<float>& pages, std::int32_t current, float position,
                            float start, float seconds, float sensitivity, float ratePeak) {
  if (pages.empty()) return current;
  // At sensitivity 2, a swipe from 0.25 to 0.30 is judged as if it had reached 0.40; at 0 the
  // release point itself counts.
  const float projected = std::clamp(position + (position - start) * sensitivity, 0.0f, 1.0f);
  std::int32_t nearest = 0;
  float distance = std::abs(pages[0] - projected);
  for (std::size_t i = 1; i < pages.size(); ++i) {
    const float d = std::abs(pages[i] - projected);
    if (d < distance) {  // ties keep the lower index
      distance = d;
      nearest = static_cast<std::int32_t>(i);
    }
  }
  if (nearest != current) return nearest;
  // A quick flick that stayed near the current page still turns one page.
  if (seconds > 0.0f && distance / seconds > ratePeak) {
    const auto last = static_cast<std::int32_t>(pages.size()) - 1;
    return projected > pages[static_cast<std::size_t>(nearest)] ? std::min(current + 1, last)
                                                                : std::max(current - 1, 0);
  }
  return nearest;
}

std::int32_t PageView::GetPageIndex() {
  PATCHABLE(GetPageIndex);
  return Snap(posList, pageIndex, Position(), startDragHorizontal, leadTime, sensitivity, ratePeak);
}

void PageView::SetPageIndex(std::int32_t index) {
  PATCHABLE(SetPageIndex, index);
  // `OnPageChanged` fires only when a bar is attached and shows another page; `pageIndex` is
  // stored in either case.
  if (uIHomeBottomView && index != uIHomeBottomView->CurrentPage) {
    if (OnPageChanged) OnPageChanged(index);
    uIHomeBottomView->MoveController(index, false);
  }
  pageIndex = index;
}

void PageView::pageTo(std::int32_t index) {
  PATCHABLE(pageTo, index);
  if (index < 0 || index >= static_cast<std::int32_t>(posList.size())) return;
  SetPosition(posList[static_cast<std::size_t>(index)]);
  SetPageIndex(index);
}

void PageView::Update() {
  if (isDrag || stopMove) return;
  startTime += engine::Time::DeltaTime();
  const float t = startTime * smooting;
  SetPosition(currentNormlizedValue + (targethorizontal - currentNormlizedValue) * SettleFactor(t));
  if (t < 1.0f) {
    if (uIHomeBottomView) uIHomeBottomView->IsBtnMoving = true;
    return;
  }
  // A long frame can carry `t` past 1, where the sine falls again (about 0.95 at 1.2), so the
  // exact target is set here.
  SetPosition(targethorizontal);
  stopMove = true;
  if (uIHomeBottomView) uIHomeBottomView->IsBtnMoving = false;
  // `targethorizontal` was copied from `posList`, so an exact search finds it unless the pages
  // were measured anew in between.
  auto at = std::find(posList.begin(), posList.end(), targethorizontal);
  if (at != posList.end()) SetPageIndex(static_cast<std::int32_t>(at - posList.begin()));
}

}  // namespace Pelorin::Match3::Views

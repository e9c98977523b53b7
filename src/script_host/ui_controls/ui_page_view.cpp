/*
 * Makes a horizontal scroll rect settle on whole pages. Start sizes the content and records each
 * page's normalised position; the end of a drag picks a page and sets it as the target, and Update
 * glides there while neither isDrag nor stopMove holds it back. Page changes are reported through
 * SetPageIndex, whichever way they came about.
 */
#include "script_host/ui_controls/ui_page_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "engine/ui/pointer_event_data.h"

namespace OrlamEngine::UI {
namespace {

// The share of the way at which a glide settles on its page.
constexpr double kGlideEnd = 0.9;

}  // namespace

void UIPageView::Start() {
  rect = Owner().GetComponent<engine::ScrollRect>();
  auto own = engine::RefCast<engine::RectTransform>(Owner().GetTransform());
  if (!own || !content) return;
  const float width = own->Size().x;
  const float height = own->Size().y;
  const int pages = content->ChildCount();
  content->SetSizeDelta({width * static_cast<float>(pages), height});
  // Four pages 300 wide make content of 1200 with 900 free, so the pages sit at 0, 1/3, 2/3 and 1.
  const float free = content->Size().x - own->Size().x;
  // A single page has nowhere to scroll: it sits at 0.
  for (int i = 0; i < pages; ++i) posList.Add(free > 0 ? width * static_cast<float>(i) / free : 0.0f);
}

void UIPageView::Update() {
  if (isDrag || stopMove || !rect) return;
  startTime += engine::Time::DeltaTime();
  const float t = startTime * smooting;
  const float from = Horizontal();
  // The blend starts from the current position each frame, not from where the glide began, so the
  // movement is not linear in time.
  rect->SetHorizontalNormalizedPosition(from + (targethorizontal - from) * std::clamp(t, 0.0f, 1.0f));
  if (static_cast<double>(t) < kGlideEnd) return;
  rect->SetHorizontalNormalizedPosition(targethorizontal);
  stopMove = true;
  for (int i = 0; i < posList.Count(); ++i) {
    // Exact comparison works because the target set by OnEndDrag is a copy of an entry in this
    // list.
    if (posList[i] == targethorizontal) {
      SetPageIndex(i);
      return;
    }
  }
}

void UIPageView::OnBeginDrag(engine::PointerEventData& e) {
  // A nonzero id marks a drag in progress, so another pointer cannot replace its starting
  // position.
  if (pointerId != 0) return;
  isDrag = true;
  pointerId = e.pointerId;
  startDragHorizontal = Horizontal();
}

void UIPageView::OnEndDrag(engine::PointerEventData& e) {
  if (e.pointerId != pointerId || posList.Count() == 0) return;
  pointerId = 0;
  const std::int32_t index = GetPageIndex();
  // The page is reported before the glide starts, while isDrag still keeps Update from moving.
  SetPageIndex(index);
  targethorizontal = posList[index];
  isDrag = false;
  startTime = 0;
  stopMove = false;
}

void UIPageView::pageTo(std::int32_t index) {
  PATCHABLE(pageTo, index);
  if (index < 0 || index >= posList.Count() || !rect) return;
  rect->SetHorizontalNormalizedPosition(posList[index]);
  SetPageIndex(index);
}

void UIPageView::SetRectEnable(bool enabled) {
  PATCHABLE(SetRectEnable, enabled);
  if (rect) rect->SetEnabled(enabled);
}

void UIPageView::SetPageIndex(std::int32_t index) {
  PATCHABLE(SetPageIndex, index);
  if (index == currentPageIndex) return;
  // Stored before the callback, so a listener that reads the index sees the new page.
  currentPageIndex = index;
  if (OnPageChanged) OnPageChanged(index, _canChangePage);
}

std::int32_t UIPageView::GetPageIndex() {
  PATCHABLE(GetPageIndex);
  const float p = Horizontal();
  // Extends the drag in its own direction. With pages at 0 and 1/3 and a sensitivity of 0.5, a
  // drag from 0 to 0.15 counts as 0.225 and picks the second page, though 0.15 itself is nearer
  // the first. On a tie the lower page wins.
  const float pushed = std::clamp(p + (p - startDragHorizontal) * sensitivity, 0.0f, 1.0f);
  std::int32_t nearest = 0;
  for (int i = 1; i < posList.Count(); ++i)
    if (std::fabs(posList[i] - pushed) < std::fabs(posList[nearest] - pushed)) nearest = i;
  return nearest;
}

bool UIPageView::FindPosXIndex(float value) {
  PATCHABLE(FindPosXIndex, value);
  return value == targethorizontal;
}

}  // namespace OrlamEngine::UI

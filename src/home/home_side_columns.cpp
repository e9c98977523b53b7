/*
 * Fits the home page's side columns between two markers and scrolls them slot by slot. The gift
 * and activity views share all of this and differ in the signal that tells them an item was added.
 * That signal recounts the whole slots in view into `ChildNum`, which `Update` reads to decide on
 * the down arrow. Arrow clicks move the content through a single tween, `_move`, which is stopped
 * before a new move and on destruction.
 */
#include "home/home_side_columns.h"

#include <cmath>

#include "core/engine_extensions.h"
#include "core/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "engine/tween/ease.h"
#include "engine/tween/tweens.h"
#include "home/home_parts.h"
#include "home/main_page_controller.h"

namespace Pelorin::Match3::Views {
namespace {

using engine::RectTransform;
using ::Pelorin::Tools::RectTransformExtensions;

/// Where the up arrow starts to show: the content has moved this far down its list.
constexpr float kUpArrowFrom = 120.0f;
/// Room kept below a trimmed viewport for the down arrow.
constexpr float kTrimRoom = 60.0f;
constexpr float kJumpSeconds = 0.3f;

// Accepts null, so callers can pass an unset part and test only the result.
engine::Ref<RectTransform> RectOf(const engine::Component* part) {
  return part ? engine::RefCast<RectTransform>(part->Owner().GetTransform()) : nullptr;
}

// `Update` calls this continually, so the object is touched only when its state has to change.
void ShowArrow(const engine::Ref<engine::Button>& arrow, bool shown) {
  if (arrow && arrow->Owner().ActiveSelf() != shown) arrow->Owner().SetActive(shown);
}

// Hidden children take no slot and are not counted; missing content counts as 0.
std::int32_t ActiveChildren(const engine::Ref<RectTransform>& content) {
  std::int32_t n = 0;
  for (int i = 0; content && i < content->ChildCount(); ++i)
    if (content->GetChild(i)->Owner().ActiveSelf()) ++n;
  return n;
}

}  // namespace

void HomeSideColumnView::Awake() {
  if (!_notchRtsfm) _notchRtsfm = HomeParts::Find<PLNotchRtsfm>(*this, "Notch");
  if (!_scrollView) _scrollView = HomeParts::Find<engine::ScrollRect>(*this, "Scroll");
  if (!_btnTop) _btnTop = HomeParts::Find<engine::Button>(*this, "UpArrow");
  if (!_btnButtom) _btnButtom = HomeParts::Find<engine::Button>(*this, "DownArrow");
  auto marker = [this](std::string_view name) {
    auto object = HomeParts::Object(*this, name);
    return object ? engine::RefCast<RectTransform>(object->GetTransform()) : nullptr;
  };
  if (!_topLocateRtsfm) _topLocateRtsfm = marker("TopMarker");
  if (!_progressPosPoint) _progressPosPoint = marker("ProgressMarker");
}

engine::Ref<RectTransform> HomeSideColumnView::ScrollRect() const { return RectOf(_scrollView.Get()); }

void HomeSideColumnView::Init() {
  PATCHABLE(Init);
  // The notch is set before `FitBetweenMarkers` reads its `Bottom`.
  if (_notchRtsfm) _notchRtsfm->SetNotch();
  engine::Weak<HomeSideColumnView> weak(this);
  auto jump = [weak](std::int32_t idx) {
    return [weak, idx] {
      if (auto self = weak.Lock()) self->JumpToChooseIndex(idx);
    };
  };
  if (_btnTop) _btnTop->onClick.Add(jump(0));
  if (_btnButtom) _btnButtom->onClick.Add(jump(1));
  if (auto content = _scrollView ? _scrollView->content : nullptr) {
    const glm::vec2 at = content->AnchoredPosition();
    // Content 600 high with slots of 100 moves from y 0 to 0 - 300 - 100 = -400.
    content->SetAnchoredPosition({at.x, at.y - content->Size().y * 0.5f - static_cast<float>(itemHeight)});
  }
  FitBetweenMarkers();
  ShowArrow(_btnTop, false);
  ShowArrow(_btnButtom, false);
  // Listening starts last, when the column has been fitted and both arrows hidden.
  Listen(true);
}

// Needs both markers and the home canvas; without any one of them the column keeps the size its
// layout gave it.
void HomeSideColumnView::FitBetweenMarkers() {
  auto column = RectOf(this);
  auto home = ::MainPageController::Instance();
  if (!column || !_topLocateRtsfm || !_progressPosPoint || !home || !home->CanvasRtsfm) return;
  // A marker 80 high at y -40 gives a top inset of 80 + 40 = 120.
  const float top = _topLocateRtsfm->Size().y + std::abs(_topLocateRtsfm->AnchoredPosition().y);
  // On a canvas 1920 high, with the marker at y -600 and a notch `Bottom` of 30, this is 960 - 600
  // - 30 = 330.
  const float bottom = home->CanvasRtsfm->Size().y * 0.5f -
                       std::abs(_progressPosPoint->AnchoredPosition().y) -
                       (_notchRtsfm ? _notchRtsfm->Bottom : 0.0f);
  RectTransformExtensions::SetTop(column, top);
  RectTransformExtensions::SetBottom(column, bottom);
  // The space below the last whole slot is cut off.
  auto scroll = ScrollRect();
  // A slot height of 0 would make the remainder below a division by zero.
  if (!scroll || itemHeight <= 0) return;
  // Measured only now, because the viewport's height can depend on the column insets just set.
  const auto h = static_cast<std::int32_t>(std::lround(scroll->Size().y));
  // A viewport 730 high with slots of 200 leaves 730 % 200 = 130. Raising the bottom by 130 leaves
  // 600, three whole slots, when the viewport stretches with the column.
  RectTransformExtensions::SetBottom(column, bottom + static_cast<float>(h % itemHeight));
}

void HomeSideColumnView::OnAddGiftTrigger() {
  PATCHABLE(OnAddGiftTrigger);
  // A hidden column is not measured, and `ChildNum` keeps its earlier value.
  if (!Owner().ActiveInHierarchy() || !_scrollView || !_scrollView->Owner().ActiveInHierarchy()) return;
  auto scroll = ScrollRect();
  if (!scroll || itemHeight <= 0) return;
  const auto h = static_cast<std::int32_t>(std::lround(scroll->Size().y));
  const auto n = ActiveChildren(_scrollView->content);
  // Stored before the early returns, because `Update` needs the count even when nothing is
  // trimmed.
  ChildNum = h / itemHeight;
  // When all active items fit, there is nothing to scroll to and the viewport stays untrimmed.
  if (ChildNum >= n) return;
  const auto rest = h - itemHeight * ChildNum;
  if (rest <= 0) return;
  // For a height of 730, slots of 200 and five items, `ChildNum` is 3 and `rest` 130: the
  // viewport's bottom becomes 190 and the arrow moves up by 130.
  RectTransformExtensions::SetBottom(scroll, static_cast<float>(rest) + kTrimRoom);
  if (auto arrow = RectOf(_btnButtom.Get())) {
    const glm::vec2 at = arrow->AnchoredPosition();
    arrow->SetAnchoredPosition({at.x, at.y + static_cast<float>(rest)});
  }
}

void HomeSideColumnView::JumpToChooseIndex(std::int32_t idx) {
  PATCHABLE(JumpToChooseIndex, idx);
  auto content = _scrollView ? _scrollView->content : nullptr;
  if (!content) return;
  const float y = content->AnchoredPosition().y;
  const float step = static_cast<float>(itemHeight);
  // From y 400 with slots of 200, index 0 goes to 200 and any other index to 600. The target is
  // not clamped to the ends of the list here.
  LocateRenderItemAtIndex(idx == 0 ? y - step : y + step, kJumpSeconds);
}

void HomeSideColumnView::LocateRenderItemAtIndex(float moveY, float delay) {
  PATCHABLE(LocateRenderItemAtIndex, moveY, delay);
  auto content = _scrollView ? _scrollView->content : nullptr;
  if (!content) return;
  // Stops the running move first, so that two tweens never write the position at once.
  StopMove();
  const glm::vec2 target{content->AnchoredPosition().x, moveY};
  // `delay` is the length of the move, not a wait before it; zero or less places the content at
  // once.
  if (delay <= 0.0f) return content->SetAnchoredPosition(target);
  _move = engine::tweens::Property(content, &RectTransform::AnchoredPosition,
                                   &RectTransform::SetAnchoredPosition, target, delay);
  _move->SetEase(engine::Ease::InOutCubic);
}

void HomeSideColumnView::Update() {
  auto content = _scrollView ? _scrollView->content : nullptr;
  if (!content) return;
  const float y = content->AnchoredPosition().y;
  // With content 2000 high, four slots of 200 in view and a margin of 50, `end` is 2000 - 800 - 50
  // = 1150, and the down arrow hides once y reaches it.
  const float end = content->Size().y - static_cast<float>(ChildNum * itemHeight) - DownArrowMargin();
  // Three whole slots or fewer never show the down arrow, however long the list is.
  ShowArrow(_btnButtom, ChildNum > 3 && y < end);
  ShowArrow(_btnTop, y >= kUpArrowFrom);
}

// `Assign` and `Remove` name the same base pointer and method, so the removal matches what was
// registered.
void HomePageGiftView::Listen(bool on) {
  if (on)
    Tools::SignalBus::OnAddGiftTrigger.Assign(static_cast<HomeSideColumnView*>(this),
                                              &HomeSideColumnView::OnAddGiftTrigger);
  else
    Tools::SignalBus::OnAddGiftTrigger.Remove(static_cast<HomeSideColumnView*>(this),
                                              &HomeSideColumnView::OnAddGiftTrigger);
}

// The activity column reuses the gift handler; only the signal is its own.
void HomePageActivityView::Listen(bool on) {
  if (on)
    Tools::SignalBus::OnAddActiviityButon.Assign(static_cast<HomeSideColumnView*>(this),
                                                 &HomeSideColumnView::OnAddGiftTrigger);
  else
    Tools::SignalBus::OnAddActiviityButon.Remove(static_cast<HomeSideColumnView*>(this),
                                                 &HomeSideColumnView::OnAddGiftTrigger);
}

// The tween and the signal are let go before the base teardown, so neither can reach a destroyed
// column.
void HomePageActivityView::OnDestroy() {
  StopMove();
  Listen(false);
  MonoBase::OnDestroy();
}

// Can be called with no move running; clearing the field keeps a finished or killed tween from
// being killed again.
void HomeSideColumnView::StopMove() {
  if (_move) _move->Kill(false);
  _move = nullptr;
}

void HomePageGiftView::OnDestroy() {
  StopMove();
  Listen(false);
  MonoBase::OnDestroy();
}

}  // namespace Pelorin::Match3::Views

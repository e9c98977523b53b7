/*
 * Runs the tab change of the home page's bottom bar, together with the panels and the top band
 * that move with it. A button press or a hub event ends in `MoveController`, which records the
 * page, deselects the old button, lets `EnterPage` set the title, the top panel and the tab's own
 * hub calls, and starts `IELateMove`. That routine waits a frame, then slides the highlight and,
 * if asked, the page panel. `IsBtnMoving` is raised at the start and lowered once the highlight
 * arrives. `_lastBtnView` carries the selected button between the steps, so the old one must be
 * deselected before `EnterPage` replaces it.
 */
#include "home/ui_home_bottom_view.h"

#include <exception>

#include "core/lurvik_tools.h"
#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/script/patch.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_engine.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "home/home_parts.h"
#include "home/page_view.h"
#include "home/red_point_manage.h"
#include "platform/analytics/event_analytics_manager.h"
#include "tutorial/tutorial_manager.h"

namespace {
using engine::RectTransform;
using engine::Ref;
using Pelorin::Match3::Tools::SignalBus;

constexpr float kPageMoveSeconds = 0.5f;
// One duration for the button's resize, the highlight and the top panel, so that they keep the
// same pace.
constexpr float kSlideSeconds = 0.2f;
constexpr const char* kClickSound = "AL_Normal_Click";
constexpr const char* kSwitchSound = "AL_switch";

Ref<RectTransform> RectOf(const engine::Component& c) {
  return engine::RefCast<RectTransform>(c.Owner().GetTransform());
}
}  // namespace

void MainPanel::Awake() {
  // Takes the direct children in sibling order and leaves out any without a rect transform;
  // `Start` later sizes what was collected here.
  for (int i = 0; i < GetTransform()->ChildCount(); ++i)
    if (auto page = engine::RefCast<RectTransform>(GetTransform()->GetChild(i)))
      _presenterRtsfms.push_back(page);
}

void MainPanel::Start() {
  // One frame later, when the canvas has its size: every page becomes one screen.
  Ref<MainPanel> self(this);
  // The panel goes in as a parameter and not as a capture: a coroutine copies its parameters into
  // its own frame, while captures would stay in the lambda object, which is gone after this
  // statement.
  engine::RoutineScheduler::Main().Start(
      [](Ref<MainPanel> panel) -> engine::Routine {
        co_await engine::NextFrame();
        // The reference keeps the pointer usable over the wait, but the panel may have been
        // destroyed meanwhile, so that is asked separately.
        if (!panel->IsAlive()) co_return;
        auto canvas = panel->Owner().GetComponentInParent<engine::Canvas>();
        if (!canvas) co_return;
        auto screen = RectOf(*canvas)->Size();
        for (auto& page : panel->_presenterRtsfms)
          if (page && page->IsAlive()) page->SetSizeDelta(screen);
      }(self),
      engine::ObjectLink::To(*this));
}

void MainPanel::MovePageController(std::int32_t page, std::function<void()> onFinish) {
  // Stops the running move first, or two tweens would write the panel's local x at once.
  if (MoveTween && MoveTween->IsActive()) MoveTween->Kill();
  // The width of the whole panel, not of one page. At 5400, `PageX` gives 2160 for page 0, 0 for
  // page 2 and -2160 for page 4.
  const float width = RectOf(*this)->Size().x;
  MoveTween = engine::tweens::LocalMove(GetTransform(), engine::tweens::Axis::X, PageX(width, page),
                                        kPageMoveSeconds);
  MoveTween->SetEase(engine::Ease::OutCubic).OnComplete([onFinish = std::move(onFinish)] {
    // A caller may pass no callback; calling an empty `std::function` would throw.
    if (onFinish) onFinish();
  });
}

// The panel that woke last is the one `Instance` names, and the weak reference does not keep it
// alive.
void WindowScrollPanel::Awake() { Instance = this; }

// Places pages by the same five-page rule as `MainPanel`, but sets no easing of its own.
void WindowScrollPanel::MovePageController(std::int32_t page, std::function<void()> OnFinfis) {
  if (MoveTween) MoveTween->Kill();
  const float width = RectOf(*this)->Size().x;
  MoveTween = engine::tweens::LocalMove(GetTransform(), engine::tweens::Axis::X,
                                        MainPanel::PageX(width, page), kPageMoveSeconds);
  MoveTween->OnComplete([OnFinfis = std::move(OnFinfis)] {
    if (OnFinfis) OnFinfis();
  });
}

void UITopPnlBlackView::Start() { MeasuredSizeY(); }

float UITopPnlBlackView::MeasuredSizeY() {
  // Placement must run once only, because it adds the inset to the current height and writes the
  // sum back. With a height of 100 and an inset of 60, the first pass gives 160; a second would
  // start from 160 and give 220.
  if (_placed) return SizeY;
  _placed = true;
  const float inset = Pelorin::Tools::LurvikTools::Instance()->Get2_3TopOffsetY();
  auto rect = RectOf(*this);
  rect->SetAnchoredPosition({0.0f, inset});
  SizeY = inset + rect->Size().y;
  rect->SetSizeDelta({1080.0f, SizeY});
  return SizeY;
}

namespace Pelorin::Match3::Views {

namespace {
/// What each tab shows: its title key and whether the top panel stays in view.
struct TabRow {
  // A pointer to member lets the table be a compile-time constant while each bar reads its own
  // button through it.
  engine::Ref<UIHomeBottomBtnView> UIHomeBottomView::* button;
  const char* titleKey;
  bool showTop;
};
// Indexed by page number, so the rows must stay in the order of `kShop` to `kBook`.
constexpr TabRow kTabs[] = {
    {&UIHomeBottomView::_shopBtnView, "map.bar.shop", true},
    {&UIHomeBottomView::_teamBtnView, "map.bar.team", true},
    {&UIHomeBottomView::_homeBtnView, "map.bar.map", true},
    {&UIHomeBottomView::_tournamnetBtnView, "map.bar.tournament", false},
    {&UIHomeBottomView::_bookBtnView, "map.bar.album", false},
};
constexpr std::int32_t kTabCount = static_cast<std::int32_t>(std::size(kTabs));

void PlaySound(const char* name) {
  if (SignalBus::OnPlayAudio) SignalBus::OnPlayAudio(name);
}
}  // namespace

void UIHomeBottomBtnView::Awake() {
  _rtsfm = engine::RefCast<engine::RectTransform>(GetTransform());
  if (GetTransform()->ChildCount() > 0)
    _imgRtsfm = engine::RefCast<engine::RectTransform>(GetTransform()->GetChild(0));
  _animator = Owner().GetComponentInChildren<engine::Animator>(true);
  if (auto button = Owner().GetComponent<engine::Button>()) {
    engine::Weak<UIHomeBottomBtnView> weak(this);
    // The handler sits in the button's event and may be called after the view is gone; the weak
    // reference then turns the press into nothing.
    button->onClick.Add([weak] {
      auto self = weak.Lock();
      if (!self) return;
      PlaySound(kClickSound);
      // Read at the moment of the press, so the bar can set `OnClick` after this button has woken.
      if (self->OnClick) self->OnClick();
    });
  }
}

void UIHomeBottomBtnView::Select() {
  PATCHABLE(Select);
  // With the default sizes only the width changes, from 176 to 340, and the height stays at 197.
  engine::tweens::Property(_rtsfm, &engine::RectTransform::SizeDelta, &engine::RectTransform::SetSizeDelta,
                           _selectSize, kSlideSeconds);
  if (_animator) _animator->SetTrigger("Select");
}

void UIHomeBottomBtnView::UnSelect() {
  PATCHABLE(UnSelect);
  engine::tweens::Property(_rtsfm, &engine::RectTransform::SizeDelta, &engine::RectTransform::SetSizeDelta,
                           _unselectSize, kSlideSeconds);
  if (_animator) _animator->SetTrigger("Unselect");
}

// `_topView`, `_topBlackView`, `_mainPanel` and `uiPageView` are not looked up here, so the code
// below tests each of them before use.
void UIHomeBottomView::Awake() {
  _buttonBg = HomeParts::Find<engine::RectTransform>(*this, "Buttons/Highlight");
  _shopBtnView = HomeParts::Find<UIHomeBottomBtnView>(*this, "Buttons/ShopButton");
  _teamBtnView = HomeParts::Find<UIHomeBottomBtnView>(*this, "Buttons/TeamButton");
  _homeBtnView = HomeParts::Find<UIHomeBottomBtnView>(*this, "Buttons/HomeButton");
  _tournamnetBtnView = HomeParts::Find<UIHomeBottomBtnView>(*this, "Buttons/TournamentButton");
  _bookBtnView = HomeParts::Find<UIHomeBottomBtnView>(*this, "Buttons/BookButton");
  _name = HomeParts::Find<engine::UiText>(*this, "Buttons/Highlight/Title");
  _arrows = HomeParts::Find<engine::RectTransform>(*this, "Arrows");
  _leftarrows = HomeParts::Find<engine::RectTransform>(*this, "Arrows/Left");
  _rightarrows = HomeParts::Find<engine::RectTransform>(*this, "Arrows/Right");
  _shopRedPoint = HomeParts::Find<engine::UiImage>(*this, "Buttons/ShopButton/RedPoint");
  _teamRedPoint = HomeParts::Find<engine::UiImage>(*this, "Buttons/TeamButton/RedPoint");
  _bookRedPoint = HomeParts::Find<engine::UiImage>(*this, "Buttons/BookButton/RedPoint");
  _blackMaskObj = HomeParts::Object(*this, "BlackMask");
}

void UIHomeBottomView::Start() {
  for (std::int32_t page = 0; page < kTabCount; ++page) {
    auto button = ButtonOf(page);
    if (!button) continue;
    engine::Weak<UIHomeBottomView> weak(this);
    // `page` is captured by value, so each button keeps its own index. A press during a tab change
    // is dropped, not queued.
    button->OnClick = [weak, page] {
      auto self = weak.Lock();
      if (self && !self->IsBtnMoving) self->MoveController(page, true);
    };
  }
  _TWTopView = nullptr;
}

void UIHomeBottomView::OnEnable() {
  MonoBase::OnEnable();
  // Applies the selected size and animator trigger again whenever the bar is switched back on.
  // Before the first tab change there is no selected button, and nothing happens.
  if (_lastBtnView) _lastBtnView->Select();
}

void UIHomeBottomView::OnDestroy() {
  if (_TWTopView) _TWTopView->Kill();
  // The hub's handlers were added with `this`, so they have to go before the bar does.
  DetachHandlers();
  uiPageView = nullptr;  // the pager points back at the bar
  MonoBase::OnDestroy();
}

void UIHomeBottomView::Init() {
  PATCHABLE(Init);
  // Attached before the first move, so that a hub event raised in the course of it already finds
  // the bar listening.
  AttachHandlers();
  HomeParts::SetActive(_blackMaskObj, false);
  MoveController(kHome, true);
  MonoBase::Init();
}

// Each handler added here needs its counterpart in `DetachHandlers`, with the same object and
// method.
void UIHomeBottomView::AttachHandlers() {
  SignalBus::OnNavigationBuyCoin.Add(this, &UIHomeBottomView::BuyCoin);
  SignalBus::OnSetBookRedPointState.Add(this, &UIHomeBottomView::SetBookRedPoint);
  SignalBus::OnSetDailyTaskRedPointState.Add(this, &UIHomeBottomView::SetDailyTaskRedPoint);
  SignalBus::OnSetShopRedPointState.Add(this, &UIHomeBottomView::SetShopRedPoint);
  SignalBus::OnSetTeamRedPointState.Add(this, &UIHomeBottomView::SetTeamRedPoint);
  SignalBus::OnSetShopMovieRedPointState.Add(this, &UIHomeBottomView::ShowShopRedPoint);
  SignalBus::OnDisplayBottomTabViewMask.Add(this, &UIHomeBottomView::OnDisplayBlackMask);
  SignalBus::OnDailyTaskJumpToPresenter.Add(this, &UIHomeBottomView::MoveController);
  // The one handler of this event.
  SignalBus::MoveHallPresenterPageTo.Assign(this, &UIHomeBottomView::MoveController);
}

void UIHomeBottomView::DetachHandlers() {
  SignalBus::OnNavigationBuyCoin.Remove(this, &UIHomeBottomView::BuyCoin);
  SignalBus::OnSetBookRedPointState.Remove(this, &UIHomeBottomView::SetBookRedPoint);
  SignalBus::OnSetDailyTaskRedPointState.Remove(this, &UIHomeBottomView::SetDailyTaskRedPoint);
  SignalBus::OnSetShopRedPointState.Remove(this, &UIHomeBottomView::SetShopRedPoint);
  SignalBus::OnSetTeamRedPointState.Remove(this, &UIHomeBottomView::SetTeamRedPoint);
  SignalBus::OnSetShopMovieRedPointState.Remove(this, &UIHomeBottomView::ShowShopRedPoint);
  SignalBus::OnDisplayBottomTabViewMask.Remove(this, &UIHomeBottomView::OnDisplayBlackMask);
  SignalBus::OnDailyTaskJumpToPresenter.Remove(this, &UIHomeBottomView::MoveController);
  SignalBus::MoveHallPresenterPageTo.Clear();
}

engine::Ref<UIHomeBottomBtnView> UIHomeBottomView::ButtonOf(std::int32_t page) const {
  if (page < 0 || page >= kTabCount) return nullptr;
  // Can still be empty for a page in range, when `Awake` found no such child; `Start` skips those.
  return this->*(kTabs[page].button);
}

void UIHomeBottomView::MoveController(std::int32_t page, bool Move) {
  PATCHABLE(MoveController, page, Move);
  // Choosing the current page again ends here, before `IsBtnMoving` is raised, since no slide
  // would follow to lower it.
  if (page == CurrentPage) return;
  // A button move passes true here, and `IELateMove` sends false when the panel arrives. A swipe
  // passes false from the outset, as the panel is then not moved by the bar.
  if (OnBtnMoving) OnBtnMoving(Move);
  IsBtnMoving = true;
  if (Managers::TutorialManager::OnHideHandTip) Managers::TutorialManager::OnHideHandTip();
  if (SignalBus::OnHideCommonPopTip) SignalBus::OnHideCommonPopTip();
  PlaySound(kSwitchSound);
  // Written before the hub is told, so a handler that asks for the same page again returns at the
  // check above.
  CurrentPage = page;
  if (uiPageView) uiPageView->pageIndex = page;
  if (_lastBtnView) _lastBtnView->UnSelect();
  if (SignalBus::OnSelectTabPage) SignalBus::OnSelectTabPage(page);
  EnterPage(page);
  LogTabClick(page);
  PlaySound(kClickSound);
  // Started after `EnterPage`, because the routine selects whatever `_lastBtnView` holds by then.
  engine::RoutineScheduler::Main().Start(IELateMove(page, Move));
}

void UIHomeBottomView::EnterPage(std::int32_t page) {
  // An index outside the bar leaves the title, the top panel and the selected button as they were.
  if (page < 0 || page >= kTabCount) return;
  const TabRow& tab = kTabs[page];
  _lastBtnView = this->*(tab.button);
  if (_name) _name->SetText(Pelorin::Tools::LurvikTools::Instance()->GetLocalizedString(tab.titleKey));
  ChangeTopView(tab.showTop);
  switch (page) {
    case kShop:
      if (SignalBus::OnRefreshShopGift) SignalBus::OnRefreshShopGift();
      // A due shop track holds the input for its first step, which it starts here.
      if (auto tutorial = Managers::TutorialManager::Instance(); !tutorial->IsShopStartDone()) {
        Pelorin::Tools::LurvikTools::Instance()->SetEventSystemEnable(false);
        tutorial->ShowNextTutorial(Datas::TutorialTrack::Shop, Datas::TutorialType::ShopScrollTo, nullptr);
      }
      break;
    case kTeam:
      if (SignalBus::OnCheckTeamState) SignalBus::OnCheckTeamState();
      break;
    case kHome:
      if (SignalBus::OnSelectHomePage) SignalBus::OnSelectHomePage();
      if (SignalBus::OnCheckOnfire) SignalBus::OnCheckOnfire();
      if (SignalBus::OnWideScreen) SignalBus::OnWideScreen(true);
      // An exception from this event is logged and goes no further. If it left `MoveController`,
      // `IELateMove` would not start, `IsBtnMoving` would stay set and button presses would be
      // ignored.
      try {
        if (SignalBus::OnCheckProtectCardType) SignalBus::OnCheckProtectCardType();
      } catch (const std::exception& e) {
        Pelorin::Tools::PLDebug::LogWarningFormat("SignalBus.OnCheckProtectCardType?.Invoke Error\n{0}",
                                                  {e.what()});
      }
      break;
    case kBook:
      if (SignalBus::OnSelectBookPage) SignalBus::OnSelectBookPage();
      break;
    // The tournament page needs nothing beyond the title and top panel set above.
    default: break;
  }
}

engine::Routine UIHomeBottomView::IELateMove(std::int32_t page, bool move) {
  // Holds the bar over the wait, since a member coroutine keeps only the bare `this` pointer.
  Ref<UIHomeBottomView> self(this);
  if (self->_lastBtnView) self->_lastBtnView->Select();
  co_await engine::NextFrame();
  if (!self->engine::Object::IsAlive()) co_return;
  self->LogShopVisit(page);
  self->SlideHighlight();
  self->ShowArrows(page);
  // The panel takes 0.5 s and the highlight 0.2 s, so a new press can arrive while the panel still
  // travels; `MainPanel` then drops the old tween and starts from where the panel is.
  if (move && self->_mainPanel) {
    engine::Weak<UIHomeBottomView> weak(self);
    self->_mainPanel->MovePageController(page, [weak] {
      if (auto bar = weak.Lock(); bar && bar->OnBtnMoving) bar->OnBtnMoving(false);
    });
  }
}

void UIHomeBottomView::LogTabClick(std::int32_t page) {
  auto props = Pelorin::Tools::AnalyticsProps::New();
  props.Set("interface_first", engine::ScriptValue(std::string("mainpage")));
  props.Set("interface_second", engine::ScriptValue("homeBottomView_" + std::to_string(page)));
  Pelorin::Tools::EventAnalyticsManager::Instance()->LogEvent("interface_click", props);
}

void UIHomeBottomView::LogShopVisit(std::int32_t page) {
  // Starting from `_prePage` -1, the moves 2, 0, 4 log nothing, then "1" on entering the shop,
  // then "3" on leaving it. The two conditions cannot both hold.
  const char* shopType = nullptr;
  if (_prePage != kShop && page == kShop) shopType = "1";  // entering the shop
  if (_prePage == kShop && page != kShop) shopType = "3";  // leaving it
  if (shopType && SignalBus::OnLogShop) SignalBus::OnLogShop(shopType, "0", "0", "0", "0", "0");
  _prePage = page;
}

void UIHomeBottomView::SlideHighlight() {
  // Without a highlight or a button no tween runs to lower the flag, so it is lowered here.
  if (!_buttonBg || !_lastBtnView) {
    IsBtnMoving = false;
    return;
  }
  // A slide from the previous change may still be running and would pull the highlight towards the
  // old button.
  engine::TweenEngine::Main().KillTarget(*_buttonBg);
  auto arrows = _arrows;
  glm::vec3 rest = arrows ? arrows->LocalPosition() : glm::vec3(0.0f);
  // The arrows may still be off to one side from an earlier shake; forcing x to 0 keeps that
  // offset from becoming their resting place.
  rest.x = 0.0f;
  const glm::vec2 from = _buttonBg->AnchoredPosition();
  engine::Weak<UIHomeBottomView> weak(this);
  // Only x changes; y is carried over from the present position.
  engine::tweens::Property(_buttonBg, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition,
                           glm::vec2(_lastBtnView->GetAnchoredPosX(), from.y), kSlideSeconds)
      ->OnComplete([weak, arrows, rest] {
        auto self = weak.Lock();
        if (!self) return;
        if (arrows && arrows->IsAlive()) {
          engine::Weak<RectTransform> target(arrows);
          engine::tweens::Shake(
              [target] {
                auto a = target.Lock();
                return a ? glm::vec3(a->AnchoredPosition(), 0.0f) : glm::vec3(0.0f);
              },
              [target](glm::vec3 v) {
                if (auto a = target.Lock()) a->SetAnchoredPosition(glm::vec2(v));
              },
              0.3f, glm::vec3(30.0f, 0.0f, 0.0f), 30, true)
              ->OnComplete([target, rest] {
                // Puts the arrows back at the position noted before the shake, so no remainder of
                // it builds up over many tab changes.
                if (auto a = target.Lock()) a->SetLocalPosition(rest);
              });
        }
        // Lowered once the highlight is in place, without waiting for the arrows to stop shaking.
        self->IsBtnMoving = false;
      });
}

void UIHomeBottomView::ShowArrows(std::int32_t page) {
  // The end pages have no neighbour on one side: page 0 hides the left arrow, page 4 the right
  // one, and pages 1 to 3 show both.
  if (_leftarrows) _leftarrows->Owner().SetActive(page != kShop);
  if (_rightarrows) _rightarrows->Owner().SetActive(page != kBook);
}

void UIHomeBottomView::BuyCoin() {
  PATCHABLE(BuyCoin);
  // With the shop already open this does nothing, as `MoveController` ignores the current page.
  MoveController(kShop, true);
}

void UIHomeBottomView::SetShopAndAlbumDot() {
  // Touches the album's dot only. It stays lit while either state is set: with `bookState` true, a
  // false from the daily tasks does not hide it.
  if (_bookRedPoint) _bookRedPoint->Owner().SetActive(bookState || dailyTaskState);
}

void UIHomeBottomView::SetBookRedPoint(bool state) {
  PATCHABLE(SetBookRedPoint, state);
  bookState = state;
  SetShopAndAlbumDot();
}

void UIHomeBottomView::SetDailyTaskRedPoint(bool state) {
  PATCHABLE(SetDailyTaskRedPoint, state);
  dailyTaskState = state;
  SetShopAndAlbumDot();
}

void UIHomeBottomView::SetShopRedPoint(bool state) {
  PATCHABLE(SetShopRedPoint, state);
  if (_shopRedPoint) _shopRedPoint->Owner().SetActive(state);
}

// Records the state for the red-point manager as well, then sets the same dot as
// `SetShopRedPoint`, so the later of the two calls decides what shows.
void UIHomeBottomView::ShowShopRedPoint(bool state) {
  PATCHABLE(ShowShopRedPoint, state);
  if (auto redPoints = Pelorin::Match3::Tools::RedPointManage::Instance())
    redPoints->HasFreeMovieSpin = state;
  SetShopRedPoint(state);
}

void UIHomeBottomView::SetTeamRedPoint(bool state) {
  PATCHABLE(SetTeamRedPoint, state);
  if (_teamRedPoint) _teamRedPoint->Owner().SetActive(state);
}

void UIHomeBottomView::OnDisplayBlackMask(bool state) {
  PATCHABLE(OnDisplayBlackMask, state);
  HomeParts::SetActive(_blackMaskObj, state);
}

void UIHomeBottomView::ChangeTopView(bool showTop) {
  PATCHABLE(ChangeTopView, showTop);
  if (!_topView) return;
  if (_TWTopView && _TWTopView->IsActive()) _TWTopView->Kill();
  // Shown means y 0; hidden means moved by the band's full height, so a band of 160 puts the panel
  // at y 160. `MeasuredSizeY` is asked because `SizeY` is still 0 until the band has been placed.
  // Without a band the panel stays at 0.
  const float y = showTop ? 0.0f : (_topBlackView ? _topBlackView->MeasuredSizeY() : 0.0f);
  _TWTopView = engine::tweens::Property(_topView, &RectTransform::AnchoredPosition,
                                        &RectTransform::SetAnchoredPosition,
                                        glm::vec2(_topView->AnchoredPosition().x, y), kSlideSeconds);
}

}  // namespace Pelorin::Match3::Views

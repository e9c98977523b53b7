/*
 * Drives the home scene from wake-up to teardown through coroutines and callbacks. Awake finds the
 * scene parts, then Start or a later LateStart call leads to Init, which builds the home tab,
 * awaits the tab pages in turn and ends in FinishStartUp. Popups are queued meanwhile, and the
 * callback from MakeAnimationJoin starts showing them once both home animations have reported.
 * HttpService holds what the login and the last scene left behind, and several methods here clear
 * such a value once they have acted on it. Key presses set a flag for Update to act on, and
 * OnDestroy undoes the subscriptions.
 */
#include "home/main_page_controller.h"

#include <memory>

#include "battle/config_state_manager.h"
#include "battle/net_service.h"
#include "config/config_resource_loader.h"
#include "core/defines.h"
#include "core/lurvik_tools.h"
#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/audio/audio.h"
#include "engine/platform/preferences.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "home/dialogs/ui_collect_prize_view.h"
#include "home/home_parts.h"
#include "home/login_team.h"
#include "home/page_view.h"
#include "net/http_service.h"
#include "platform/persistent_service.h"
#include "platform/social/facebook_adapter.h"
#include "script_host/views/mobile_task_manager.h"
#include "tutorial/tutorial_manager.h"
#include "ui/rewards/gift_manager.h"
#include "ui/social/chat_socket_manager.h"
#include "ui/social/invite_friends_manager.h"

namespace {
using engine::Ref;
using Pelorin::Match3::Managers::BattleType;
using Pelorin::Match3::Managers::ConfigStateManager;
using Pelorin::Match3::Managers::InviteFriendsManager;
using Pelorin::Match3::Managers::MobileTaskManager;
using Pelorin::Match3::Managers::PopupWindowManager;
using Pelorin::Match3::Managers::TutorialManager;
using Pelorin::Match3::Services::ConfigResourceLoader;
using Pelorin::Match3::Services::HttpService;
using Pelorin::Match3::Tools::SignalBus;
using Pelorin::Match3::Types::HideType;
using Pelorin::Match3::Types::PopupWindowType;
using Pelorin::Tools::FacebookAdapter;
using Pelorin::Tools::LurvikTools;
using Pelorin::Tools::PLDebug;
namespace HomeParts = Pelorin::Match3::Views::HomeParts;
using LastScene = Pelorin::Match3::Datas::Defines::LastScene;

// Cups a player needs, after a won battle, before the rate-us popup is offered.
constexpr std::int64_t kPraiseCups = 700;
// More ladder prizes than this waiting for the player's best cups open the ladder.
constexpr std::int64_t kHighLadderPrizes = 2;

BattleType CurrentBattleType() { return ConfigStateManager::Instance()->BattleType; }

void SetInput(bool enabled) { LurvikTools::Instance()->SetEventSystemEnable(enabled); }

// With no handler in the hub's slot the request is dropped, so a popup pushed before the slot is
// filled does not turn up later.
void PushWindow(PopupWindowType type, bool isPositive) {
  if (SignalBus::OnPushWindow) SignalBus::OnPushWindow(type, isPositive, nullptr);
}

/// Whether the login left prizes waiting in the common reward popup.
bool HasCommonRewards() {
  // Missing login info, a missing list and an empty list all count as no rewards.
  auto info = HttpService::Instance()->InitInfo;
  auto rewards = info ? info->commonRewardList() : nullptr;
  return rewards && rewards->Count() > 0;
}

/// A stored switch is on unless the key exists and holds anything but 1.
float SwitchVolume(std::string_view key) {
  return engine::Preferences::HasKey(key) && engine::Preferences::GetInt(key) != 1 ? 0.0f : 1.0f;
}
}  // namespace

void MainPageController::Awake() {
  SceneSingleton::Awake();
  FindParts();
  engine::EventSystem::KeyEvent.Add(this, &MainPageController::OnKey);
}

// Looks each part up by its path below the controller, so renaming or moving a scene object means
// changing its path here. The rest of the controller tests most parts for null before use, which
// lets start-up go on without an optional one.
void MainPageController::FindParts() {
  namespace P = Pelorin::Match3::Presenters;
  namespace V = Pelorin::Match3::Views;
  CanvasRtsfm = HomeParts::Find<engine::RectTransform>(*this, "Canvas");
  MainUI = HomeParts::Object(*this, "Canvas/MainUI");
  BottomUI = HomeParts::Object(*this, "Canvas/BottomUI");
  constexpr const char* kPages = "Canvas/MainUI/Pages/MainPanel/";
  ShopPagePresenter = HomeParts::Find<P::UIShopPagePresenter>(*this, std::string(kPages) + "ShopPage");
  TeamPagePresenter = HomeParts::Find<P::UITeamPagePresenter>(*this, std::string(kPages) + "TeamPage");
  HomePagePresenter = HomeParts::Find<P::UIHomePagePresenter>(*this, std::string(kPages) + "HomePage");
  TournamentPagePresenter =
      HomeParts::Find<P::UITournamentPagePresenter>(*this, std::string(kPages) + "TournamentPage");
  TournamentMatchHallPresenter =
      HomeParts::Find<V::UITournamentMatchHallPresenter>(*this, std::string(kPages) + "TournamentPage/Hall");
  uIBooksPagePresenter = HomeParts::Find<P::UIBooksPagePresenter>(*this, std::string(kPages) + "BooksPage");
  HomeUserView = HomeParts::Find<V::UIHomeUserView>(*this, "Canvas/MainUI/Top/UserBar");
  uIHomeBottomView = HomeParts::Find<V::UIHomeBottomView>(*this, "Canvas/BottomUI/TabBar");
  CardSelectPresenter = HomeParts::Find<P::UICardSelectPresenter>(*this, "Canvas/CardSelect");
  // MainPageTsfm is the parent handed to CreateWindow for queued popups and box views; it stays
  // null when the scene has no such object.
  if (auto windows = HomeParts::Object(*this, "Canvas/Windows")) MainPageTsfm = windows->GetTransform();
  if (auto order5 = HomeParts::Object(*this, "Canvas/Order5")) CanvasOrder5Tsfm = order5->GetTransform();
  UILoadingView = HomeParts::Find<V::UILoadingView>(*this, "Canvas/Loading");
  uIMainPageCrownFly = HomeParts::Find<V::UIMainPageCrownFly>(*this, "Canvas/CrownFly");
  _engryMask = HomeParts::Object(*this, "Canvas/WideMask");
  uiRewardDistribution = HomeParts::Find<V::RewardDistribution>(*this, "Canvas/Distributor");
  // Goods land on the bar's coin counter unless a grant names its own target.
  if (auto coins = HomeParts::Object(*this, "Canvas/MainUI/Top/UserBar/Coins/Icon");
      coins && uiRewardDistribution)
    uiRewardDistribution->_endPosition = coins->GetTransform();
  // The tab bar moves parts that sit outside it: the pager, the panel and the top bar.
  if (auto bar = uIHomeBottomView) {
    bar->uiPageView = HomeParts::Find<V::PageView>(*this, "Canvas/MainUI/Pages");
    bar->_mainPanel = HomeParts::Find<MainPanel>(*this, "Canvas/MainUI/Pages/MainPanel");
    bar->_topView = HomeParts::Find<engine::RectTransform>(*this, "Canvas/MainUI/Top");
    bar->_topBlackView = HomeParts::Find<UITopPnlBlackView>(*this, "Canvas/TopBlack");
    // The link runs both ways: the bar gets the pager above, and the pager gets the bar here.
    if (bar->uiPageView) bar->uiPageView->uIHomeBottomView = bar;
  }
}

void MainPageController::Start() {
  // Init can be running before this line has been reached, which is why it fills the same field
  // again when it finds it null.
  _httpService = HttpService::Instance();
  // Entered from loading, the scripts call LateStart once their own start-up is done.
  if (ConfigResourceLoader::Instance()->PreSceneName != LastScene::Loading) LateStart();
}

void MainPageController::LateStart() { engine::StartRoutine(*this, IELateStart()); }

engine::Routine MainPageController::IELateStart() {
  // The coroutine holds its own reference, so the controller object outlives the frames spent
  // waiting even if the scene lets go of it.
  Ref<MainPageController> self(this);
  PLDebug::Log("StartMainPageController");
  while (!ConfigResourceLoader::Instance()->IsPageInit()) co_await engine::NextFrame();
  co_await self->Init();
}

// Builds one callback to be handed to both animations. Copies of it share the counter through the
// shared_ptr: the first call takes 2 to 1 and returns, the second takes 1 to 0 and does the work,
// and a third would reach -1 and do nothing. The controller is held weakly, so an animation that
// still keeps the callback does not keep the page alive, and a call after the page is gone has no
// effect.
std::function<void()> MainPageController::MakeAnimationJoin() {
  auto left = std::make_shared<int>(2);
  engine::Weak<MainPageController> weak(this);
  return [left, weak] {
    if (--*left != 0) return;
    auto self = weak.Lock();
    if (!self) return;
    // Read when the second animation ends, not when the callback is made, so a tutorial that began
    // or finished in between is respected. While one runs, the queue is cleared instead of opened.
    if (TutorialManager::Instance()->IsTutorialing) {
      if (SignalBus::OnClearWindow) SignalBus::OnClearWindow();
    } else {
      self->OpenWindow();
    }
    if (self->HomePagePresenter) self->HomePagePresenter->CloseInitMask();
    SetInput(true);
  };
}

engine::Routine MainPageController::Init() {
  Ref<MainPageController> self(this);
  // The home tab is set up before the first suspension, so the window queue and the tutorial state
  // exist by the time any tab page's routine runs.
  auto join = self->SetUpHomeTab();
  if (CurrentBattleType() == BattleType::TournamentMode) {
    // Back from a tournament battle: the hall shows its outcome on its own tab.
    if (self->TournamentMatchHallPresenter) self->TournamentMatchHallPresenter->Open(nullptr);
    co_await engine::NextFrame();
    // The move waits a frame after the hall was opened; index 3 with the flag set is the
    // tournament tab's position on the bar.
    if (self->uIHomeBottomView) self->uIHomeBottomView->MoveController(3, true);
  }
  // Stages 2 to 6: one tab page's routine after another.
  if (self->ShopPagePresenter) co_await self->ShopPagePresenter->IEInit();
  if (self->TeamPagePresenter) co_await self->TeamPagePresenter->IEInit();
  if (self->TournamentPagePresenter) co_await self->TournamentPagePresenter->IEInit();
  if (self->CardSelectPresenter) co_await self->CardSelectPresenter->IEInit();
  // Taken when the scene starts; a set-up begun before that takes it now.
  if (!self->_httpService) self->_httpService = HttpService::Instance();
  // Comes after CardSelectPresenter's own IEInit has been awaited, since Open needs the presenter
  // set up. FriendReMatch is read again in FinishStartUp, where it keeps the usual popups away.
  if (self->_httpService->FriendReMatch && self->CardSelectPresenter)
    self->CardSelectPresenter->Open(BattleType::FriendBattleMode);
  if (self->uIBooksPagePresenter) co_await self->uIBooksPagePresenter->IEInit();
  // Sets _isInitFinish before the next frame wait, so the layout rebuild below still follows after
  // IsInitFinish has begun to return true.
  self->FinishStartUp(join);
  co_await engine::NextFrame();
  // Stage 8: the main UI's layout settles once everything in it is made.
  if (self->MainUI && self->MainUI->GetTransform()->ChildCount() > 0)
    if (auto first = engine::RefCast<engine::RectTransform>(self->MainUI->GetTransform()->GetChild(0)))
      engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*first);
}

// Order matters throughout: the queue must exist before the openers are attached, and the
// forced-tutorial answer must be stored before the views start, because the animation callback and
// FinishStartUp both branch on IsTutorialing.
std::function<void()> MainPageController::SetUpHomeTab() {
  auto tutorial = TutorialManager::Instance();
  // First the friend-battle panel, which goes straight on to an agreed rematch.
  if (!uIFriendMatchView) uIFriendMatchView = Pelorin::Match3::Views::UIFriendMatchView::Create(CanvasRtsfm);
  if (uIFriendMatchView) uIFriendMatchView->Init();
  // Stage 1: the queue, the tutorial, the overlays and the handlers, then the home tab.
  WindowManager = engine::MakeRef<PopupWindowManager>();
  engine::Weak<MainPageController> weak(this);
  // The controller owns the queue and the queue keeps this lambda, so a strong capture would tie
  // the two in a cycle. The weak one yields a null layout once the page is gone.
  WindowManager->SetLayoutSource([weak](const std::string& name) {
    auto home = weak.Lock();
    return home ? home->CreateWindow(name, home->MainPageTsfm) : nullptr;
  });
  // After a win-streak battle the tutorial is switched off here, before its Init and before it is
  // asked whether it will force a start.
  tutorial->enabled = CurrentBattleType() != BattleType::WinStreakMode;
  tutorial->Init(GetTransform());
  if (UILoadingView) UILoadingView->Init();
  if (auto collect =
          HomeParts::Find<Pelorin::Match3::Views::UICollectPrizeView>(*this, "Canvas/CollectPrize"))
    collect->Init();
  AttachOpeners();
  const bool forced = tutorial->IsTutorialWillForceStarting();
  // A forced tutorial takes the pointer away at once, so the player cannot press anything while
  // the remaining pages are still being made. The animation callback or FinishStartUp gives it
  // back.
  if (forced) SetInput(false);
  tutorial->IsTutorialing = forced;
  MobileTaskManager::Instance().SetEnable(!forced);
  // The lockstep session's start-up hook: empty unless a script patches it.
  Pelorin::Match3::Services::NetService::Instance()->Init();
  auto join = MakeAnimationJoin();
  // Registered before HomePagePresenter's Init, so an animation that completes during Init still
  // finds its callback.
  if (HomePagePresenter) HomePagePresenter->OnFireAnimationComplete(join);
  if (HomeUserView) HomeUserView->Init();
  if (HomePagePresenter) HomePagePresenter->Init();
  if (uIHomeBottomView) uIHomeBottomView->Init();
  return join;
}

// Takes one of two routes. With a tournament running or a rematch agreed, the queue is cleared,
// and input and the start mask are released right here, because the crown animation is not given
// the callback and its count of two cannot be reached. Otherwise the popups are queued first and
// both animations hold the callback, which opens the queue when the second one ends.
void MainPageController::FinishStartUp(const std::function<void()>& join) {
  // Stage 7: the page is up.
  auto http = _httpService;
  http->CanMatch = true;
  SoundState();
  HandleFacebookData();
  HomeParts::SetActive(_engryMask, true);
  if (http->IsTournamentRunning || http->FriendReMatch) {
    if (SignalBus::OnClearWindow) SignalBus::OnClearWindow();
    if (uIMainPageCrownFly) uIMainPageCrownFly->Init();
    SetInput(true);
    if (HomePagePresenter) HomePagePresenter->CloseInitMask();
  } else {
    if (TutorialManager::Instance()->IsTutorialing) {
      if (SignalBus::OnClearWindow) SignalBus::OnClearWindow();
    } else {
      PushAfterBattlePopups();
    }
    if (uIMainPageCrownFly) {
      // The callback goes in ahead of Init for the same reason as on the home page: Init may be
      // what starts the animation.
      uIMainPageCrownFly->OnComplete(join);
      uIMainPageCrownFly->Init();
    }
  }
  // The offer the server made last opens now, except after a win-streak battle.
  auto gifts = Pelorin::Match3::Managers::GiftManager::Instance();
  // The offer is cleared after opening, so a later visit to the page does not open it again. After
  // a win-streak battle it is left in place and remains for a later arrival.
  if (gifts->checkData && CurrentBattleType() != BattleType::WinStreakMode) {
    gifts->OpenWindow(gifts->checkData, false);
    gifts->checkData = nullptr;
  }
  // Subscribed this late so that a request from the hub cannot start the gift offer while the page
  // is still being built.
  SignalBus::OnHomePageOpenGiftWin.Add(this, &MainPageController::ShouldOpenGiftWindow);
  _isInitFinish = true;
  CheckHasUIOpen(HideType::None);
}

// Queues the popups that may follow a battle, without opening the queue: rate-us first, then the
// time-limited rank, waiting rewards and the prize ladder. Each has its own condition, so several
// can be queued by one arrival.
void MainPageController::PushAfterBattlePopups() {
  ShowPraise();
  const auto battleType = CurrentBattleType();
  if (battleType == BattleType::TimeLimitedRankMode) {
    PushWindow(PopupWindowType::TimeRank, true);
    SetInput(true);
    if (HomePagePresenter) HomePagePresenter->CloseInitMask();
  }
  if (HasCommonRewards()) PushWindow(PopupWindowType::CommonReward, false);
  if (HomePagePresenter) {
    if (auto cup = HomePagePresenter->GetCupProgressView()) {
      // The prize count comes from the view's script, asked with the player's best cups and not
      // the current ones, so losing cups does not lower it.
      const auto prizes = cup->CallMethodFor<std::int64_t>("GetPrizeItemsCountByCup",
                                                           Pelorin::Match3::Utilities::LoginTeam::MaxCup());
      // The comparison is strict: 2 waiting prizes leave the ladder closed, 3 open it.
      if (prizes > kHighLadderPrizes && battleType != BattleType::WinStreakMode)
        PushWindow(PopupWindowType::HighLadder, false);
    }
  }
  // Input stays off until both home animations have ended.
  SetInput(false);
}

// The gift offer and the prize boxes are started ahead of the next queued popup. Without a queue,
// which is the case before SetUpHomeTab and after OnDestroy, the whole chain is skipped, so the
// gift offer and the grants stay pending.
void MainPageController::OpenWindow() {
  if (!WindowManager) return;
  ShouldOpenGiftWindow();
  CheckedBoxPrize();
  CheckBattleMonthCardPrize();
  WindowManager->OpenWindow();
}

// LastScene serves as the mark for one offer per arrival: it is set to None at the end, and None
// returns at once. That matters because both the popup chain and the hub signal call this method.
// An arrival from loading gets one kind of offer, any other scene the one for coming back from a
// game.
void MainPageController::ShouldOpenGiftWindow() {
  auto http = HttpService::Instance();
  if (http->LastScene == LastScene::None) return;
  // Retried on the next chain: the card page covers the home page now.
  if (CardSelectPresenter && CardSelectPresenter->Owner().ActiveInHierarchy()) return;
  auto gifts = Pelorin::Match3::Managers::GiftManager::Instance();
  if (http->LastScene == LastScene::Loading)
    gifts->OpenHomePageOpenWin();
  else
    gifts->GameBackHomePageOpenWin();
  http->LastScene = LastScene::None;
}

namespace {

/// The box view on a grant: its script's "Init", then "OpenBox"(grant, source, true).
template <class Result>
void ShowBox(MainPageController& home, const Ref<Result>& result, std::int32_t source) {
  // The template lets one function serve two unrelated grant types; both are passed to the script
  // unchanged.
  auto view = home.CreateWindowOf<Pelorin::Match3::Views::MonoBase>(
      Pelorin::Match3::Datas::Defines::NameVal::OpenBoxView, home.MainPageTsfm);
  if (!view) return;
  view->CallLua("Init");
  view->CallLua("OpenBox", result, source, true);
}

}  // namespace

void MainPageController::CheckedBoxPrize() {
  auto info = HttpService::Instance()->InitInfo;
  auto product = info ? info->product() : nullptr;
  // Both a box flag and a non-empty product list are needed, so the view is not opened on a grant
  // with nothing to show.
  if (!product || !product->hasBox()) return;
  auto goods = product->productList();
  if (!goods || goods->Count() == 0) return;
  ShowBox(*this, product, static_cast<std::int32_t>(product->unReceiveType()));
}

void MainPageController::CheckBattleMonthCardPrize() {
  auto http = HttpService::Instance();
  auto prize = http->BattleBuyMonthCard;
  if (!prize || !prize->hasBox || prize->productList.empty()) return;
  // The box view's close names the grant's source: for this box, the month card.
  ShowBox(*this, prize, static_cast<std::int32_t>(Pelorin::Match3::LuaDatas::CommodityType::MonthCard));
  // A fresh, empty result replaces the grant, so the next run of the popup chain does not show the
  // same box again.
  http->BattleBuyMonthCard = engine::MakeRef<Pelorin::Match3::Datas::SPurchaseCommodityResult>();
}

void MainPageController::ShowPraise() {
  auto http = HttpService::Instance();
  auto store = Pelorin::Match3::Services::PersistentService::Instance();
  // Needs a won battle just before and enough current cups: 699 is too few, 700 is enough.
  if (!http->IsPreWin || Pelorin::Match3::Utilities::LoginTeam::CurrentCup() < kPraiseCups) return;
  if (store->LoadPraiseState() != 0) return;
  // The state is stored before the push, so the popup counts as offered even if the player leaves
  // before it appears.
  store->SavePraiseState(1);
  PushWindow(PopupWindowType::Praise, false);
}

void MainPageController::SoundState() {
  engine::Audio::SetGlobalVolume(engine::AudioChannel::Music, SwitchVolume("MusicState"));
  engine::Audio::SetGlobalVolume(engine::AudioChannel::Sound, SwitchVolume("SoundState"));
  if (SignalBus::OnPlayMusic) SignalBus::OnPlayMusic("AL_BGM_menu");
}

namespace {

/// Posts the social network's picture as the player's, once it is known.
void RefreshSocialPicture(const Ref<Pelorin::Match3::LuaDatas::SLoginResult>& login) {
  // The login record is captured by reference-counted handle, so the late answer updates the
  // record this request began with. The nickname is sent along with the picture, and the local
  // icon and refresh time change in the update's callback, not when the address arrives.
  FacebookAdapter::Instance()->GetMyProfilePicture(
      [login](std::string url) {
        if (url.empty()) return;
        auto param = engine::MakeRef<Pelorin::Match3::Datas::SUpdateUserInfoParam>();
        param->icon = url;
        param->nickName = login ? login->nickName() : std::nullopt;
        HttpService::Instance()->UpdateUserInfo(
            param,
            [login, url](Ref<Pelorin::Match3::Datas::SCommonResult>) {
              FacebookAdapter::Instance()->CacheMyImageRefreshTime();
              if (login) login->icon(url);
            },
            nullptr);
      },
      nullptr);
}

}  // namespace

// Does nothing without a social login. The picture refresh and the friends request are
// independent, and a friends list that is already held ends the method early. Otherwise the calls
// are chained: own profile, then friends, then their ids to InviteFriendsManager. None of these
// callbacks captures the controller, so an answer may arrive after the page has closed.
void MainPageController::HandleFacebookData() {
  auto adapter = FacebookAdapter::Instance();
  auto login = HttpService::Instance()->LoginResult;
  if (!adapter->IsLogin()) return;
  if (adapter->IsMyProfilePictureExpired()) RefreshSocialPicture(login);
  auto friends = adapter->GetFriends();
  if (friends && friends.Count() > 0) return;
  adapter->GetMyInfo(
      [](engine::Ref<FacebookAdapter::UserProfile>) {
        FacebookAdapter::Instance()->GetFriendsInfo(
            [](engine::List<engine::Ref<FacebookAdapter::UserProfile>> list) {
              try {
                std::vector<std::string> uids;
                // A null list is passed on as an empty set of ids, and null entries are skipped.
                if (list)
                  for (const auto& profile : list)
                    if (profile) uids.push_back(profile->GetUserID());
                InviteFriendsManager::Instance()->RequestFriendsList(std::move(uids), nullptr);
              } catch (const std::exception& error) {
                PLDebug::LogError(error.what());
              }
            });
      },
      nullptr);
}

void MainPageController::OnKey(const engine::InputEvent& event) {
  // Escape on a desktop, the back key on a phone.
  const bool escape = event.kind == engine::InputEventKind::KeyDown &&
                      (event.key == engine::Key::Escape || event.key == engine::Key::Back);
  // Q is matched as typed text, in either case, while the exit keys are matched as key-downs.
  const bool q = event.kind == engine::InputEventKind::TextInput && (event.text == "q" || event.text == "Q");
  if (escape || q) _exitPressed = true;
}

void MainPageController::Update() { CheckExit(); }

void MainPageController::CheckExit() {
  // Taking and clearing the flag in one step merges several presses within a frame into one. It
  // also means a press made during a tutorial is dropped, not acted on once the tutorial ends.
  if (!std::exchange(_exitPressed, false)) return;
  if (ConfigResourceLoader::Instance()->IsTutorial() || TutorialManager::Instance()->IsShowing) return;
  // Locking the weak reference is not enough: the object may still be held somewhere after the
  // engine has destroyed it, hence the second check.
  if (auto view = _monoBase.Lock(); view && view->engine::Object::IsAlive()) {
    view->Close();
    return;
  }
  // The quit dialog is the last resort, asked for when the script side reports that it had no view
  // to close.
  if (!MobileTaskManager::Instance().CloseTopViewWrapper()) OpenQuitView();
}

void MainPageController::OnDestroy() {
  SceneSingleton::OnDestroy();
  engine::EventSystem::KeyEvent.Remove(this, &MainPageController::OnKey);
  // Scene teardown may have destroyed the presenter already, so it is checked for life before Des
  // is called.
  if (CardSelectPresenter && CardSelectPresenter->engine::Object::IsAlive()) CardSelectPresenter->Des();
  DetachOpeners();
  SignalBus::OnHomePageOpenGiftWin.Remove(this, &MainPageController::ShouldOpenGiftWindow);
  // Released through its own method before the reference is dropped below; from then on OpenWindow
  // returns at its first line.
  if (WindowManager) WindowManager->Release();
  Pelorin::Match3::Managers::ChatSocketManager::Instance()->StopSocket();
  MobileTaskManager::Instance().Clear();
  TutorialManager::Instance()->Clear();
  WindowManager = nullptr;
  // The page holds the pointer off while its start-up animations run; left before they
  // end (Play pressed at once, a battle opened from outside), it must not take the
  // pointer away from the scene that follows. At shutdown the tools may be gone first.
  if (auto tools = LurvikTools::Instance()) tools->SetEventSystemEnable(true);
}

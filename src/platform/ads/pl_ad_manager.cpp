/*
 * Carries an ad request from a screen to the agent and brings the outcome back. A show call stores
 * the callbacks and position, blocks further interstitial offers, stops the music and calls the
 * agent; the agent's events then reach the Handle methods, which bring the music back, notify
 * listeners, run the callbacks and lift the block. Init has to run first, since it creates the
 * agent and connects the handlers; without an agent an interstitial or rewarded request ends at
 * once as a failed display. The show methods do not repeat the checks for connection, waiting time
 * and game conditions, so callers ask IsInterReady or IsRewardReady beforehand.
 */
#include "platform/ads/pl_ad_manager.h"

#include "core/lurvik_tools.h"
#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/platform/app_lifecycle.h"
#include "engine/platform/guid.h"
#include "engine/platform/reachability.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/script/patch.h"
#include "platform/ads/is_ad_agent.h"
#include "platform/analytics/analytics_convert.h"
#include "platform/analytics/event_analytics_manager.h"
#include "platform/analytics/statistics_types.h"

namespace Pelorin::Tools {

namespace {
using Match3::Tools::SignalBus;

/// Runs `action`, swallowing what it throws: a screen's callback must not stop
/// the manager from clearing the ad in progress.
void Invoke(const std::function<void()>& action) {
  if (!action) return;
  try {
    action();
  } catch (const std::exception& e) {
    // Only exceptions derived from std::exception end here; anything else passes on to the caller.
    PLDebug::LogError(std::string("PLADManager: ") + e.what());
  }
}

StatisticsParams Params(std::initializer_list<std::pair<const char*, std::string>> entries) {
  auto params = StatisticsParams::New();
  for (const auto& [key, value] : entries) params.Set(key, value);
  return params;
}

void LogEvents(const std::string& name, StatisticsParams params) {
  // This helper and the two below test the signal first, so a record is dropped quietly when
  // nobody listens. LogConstant always addresses Adjust with an event type, LogCustom always
  // Firebase with a name.
  if (SignalBus::OnLogEvents) SignalBus::OnLogEvents(name, params);
}
void LogConstant(StatisticsEventType event) {
  if (SignalBus::OnLogConstant) SignalBus::OnLogConstant(StatisticsType::Adjust, event, nullptr);
}
void LogCustom(const std::string& name, StatisticsParams params) {
  if (SignalBus::OnLogCustom) SignalBus::OnLogCustom(StatisticsType::Firebase, name, params);
}
}  // namespace

void PLADManager::Init() {
  PATCHABLE(Init);
  PLDebug::Log("PLADManager Inistialize");
  SendConvertEventRecord("SDKISADAgentInit", std::nullopt);
  // On a repeated Init the handlers must come off the old agent while _adAgent still points to it,
  // because Subscribe works on the current agent.
  if (_adAgent) Subscribe(false);
  _adAgent = engine::MakeRef<ISADAgent>();
  _adAgent->InitAds();
  Subscribe(true);
  // Init resets the interval, so a value given to SetInterInterval earlier is lost and has to be
  // set again. The waiting time also starts anew from here.
  _interInterval = 0;
  RefreshInterDateTime();
  // Removing before adding keeps a single registration when Init runs more than once; otherwise
  // one pause would be handled several times.
  engine::AppLifecycle::PauseChanged.Remove(this, &PLADManager::OnPauseChanged);
  engine::AppLifecycle::PauseChanged.Add(this, &PLADManager::OnPauseChanged);
}

void PLADManager::Subscribe(bool add) {
  using Handler = void (PLADManager::*)();
  // One table serves both directions, so whatever is added is also removed. Taking the event
  // addresses needs a non-null _adAgent, which callers ensure.
  const std::pair<engine::Event<void()>*, Handler> handlers[] = {
      {&_adAgent->OnInterClose, &PLADManager::HandleInterClose},
      {&_adAgent->OnRewardComplete, &PLADManager::HandleRewardComplete},
      {&_adAgent->OnRewardClose, &PLADManager::HandleRewardClose},
      {&_adAgent->OnRewardDisplayFailed, &PLADManager::HandleRewardDisplayFailed},
      {&_adAgent->OnInterDisplayed, &PLADManager::HandleInterDisplayed},
      {&_adAgent->OnInterDisplayFailed, &PLADManager::HandleInterDisplayFailed},
      {&_adAgent->OnRewardClicked, &PLADManager::HandleRewardClicked},
      {&_adAgent->OnInterClicked, &PLADManager::HandleInterClicked},
      {&_adAgent->OnBannerClicked, &PLADManager::HandleBannerClicked},
      {&_adAgent->OnBannerDisplayed, &PLADManager::HandleBannerDisplayed},
      {&_adAgent->OnBannerPresented, &PLADManager::HandleBannerPresented}};
  for (const auto& [event, handler] : handlers) {
    if (add)
      event->Add(this, handler);
    else
      event->Remove(this, handler);
  }
}

void PLADManager::OnDestroy() {
  engine::AppLifecycle::PauseChanged.Remove(this, &PLADManager::OnPauseChanged);
  if (!_adAgent) return;
  // The handlers come off before the agent is disposed, so an event raised during disposal cannot
  // reach a manager that is being destroyed.
  Subscribe(false);
  _adAgent->DisposeAds();
}

// ---- readiness

bool PLADManager::CheckInterExternalCondition() {
  PATCHABLE(CheckInterExternalCondition);
  return false;
}

bool PLADManager::CheckRewardExternalCondition() {
  PATCHABLE(CheckRewardExternalCondition);
  return false;
}

bool PLADManager::IsInterReady(const std::string& position) {
  PATCHABLE(IsInterReady, position);
  if (!_adAgent || !_isInterAvailable || !CheckInterExternalCondition()) return false;
  // With an interval of 30, a wait of 29 seconds refuses and 30 passes. An interval of 0 never
  // holds an ad back.
  if (GetWaitSeconds() < _interInterval) return false;
  if (!engine::Reachability::IsInternetReachable()) return false;
  if (_adAgent->IsInterReady()) return true;
  _adAgent->SetInterPos(position);  // the agent may load for it
  return false;
}

bool PLADManager::IsRewardReady(const std::string& position) {
  PATCHABLE(IsRewardReady, position);
  // Rewarded videos depend on neither the interval nor _isInterAvailable; those hold back
  // interstitials only.
  if (!_adAgent || !CheckRewardExternalCondition() || !engine::Reachability::IsInternetReachable())
    return false;
  if (_adAgent->IsRewardReady()) return true;
  _adAgent->SetRewardPos(position);
  return false;
}

// ---- showing

void PLADManager::ShowInter(const std::string& position, Action onClose) {
  PATCHABLE(ShowInter, position, onClose);
  // Stored before the other overload runs, because that one may fail at once and run the callback
  // before it returns. Calling the other overload directly leaves any stored callback in place.
  _onInterCloseAction = std::move(onClose);
  ShowInter(position);
}

void PLADManager::ShowInter(const std::string& position) {
  PATCHABLE(ShowInter, position);
  _interPos = position;
  // Stays false until the close or failure handler runs, so IsInterReady offers no second
  // interstitial meanwhile.
  _isInterAvailable = false;
  // A fresh id links the two records of this request. Both are sent before the agent is asked, so
  // a request that then fails to display is recorded too.
  const std::string guid = engine::Guid::NewRandom().ToString();
  LogEvents("click_event",
            Params({{"eventTargetId", position}, {"eventTargetdesc", position}, {"eventAdId", guid}}));
  EventAnalyticsManager::Instance()->LogAdEvent("ad_show_event", position, position, guid, "interstitial");
  PauseGame();
  if (!_adAgent) return HandleInterDisplayFailed();
  // An ad that is not ready would never report its end: it fails to display
  // instead.
  const bool ready = _adAgent->IsInterReady();
  _adAgent->SetInterPos(position);
  _adAgent->ShowInterAd();
  // Uses the answer taken before ShowInterAd, which spends the agent's ready flag; asking again
  // here could report an ad that is on screen as failed.
  if (!ready) HandleInterDisplayFailed();
}

void PLADManager::ShowReward(const std::string& position, const std::string& local, Action onComplete,
                             Action onClose) {
  PATCHABLE(ShowReward, position, local, onComplete, onClose);
  PLDebug::Log("-----------reward ad start-----------");
  // Callbacks and request analytics belong to this overload alone. The two-argument one sends no
  // request records and keeps whatever callbacks are stored.
  _onRewardCompleteAction = std::move(onComplete);
  _onRewardCloseAction = std::move(onClose);
  LogEvents("click_event", Params({{"EventDesc", "click_event"},
                                   {"eventTargetId", position},
                                   {"eventTargetdesc", local},
                                   {"eventAdId", _adId}}));
  EventAnalyticsManager::Instance()->LogAdEvent("ad_show_event", local, position, _adId, "");
  ShowReward(position, local);
}

void PLADManager::ShowReward(const std::string& position, const std::string& local) {
  PATCHABLE(ShowReward, position, local);
  _rewardPos = position;
  _rewardLocal = local;
  _isInterAvailable = false;
  // Cleared for each request, so a completion left from an earlier video cannot reward this one.
  _isRewardComplete = false;
  PauseGame();
  if (!_adAgent) return HandleRewardDisplayFailed();
  const bool ready = _adAgent->IsRewardReady();
  _adAgent->SetRewardPos(position);
  _adAgent->ShowRewardAd();
  if (!ready) HandleRewardDisplayFailed();
}

void PLADManager::ShowBanner(const std::string& position, Action onBannerDisplayed) {
  PATCHABLE(ShowBanner, position, onBannerDisplayed);
  _bannerPos = position;
  // The same callback is kept for both banner notices and is not dropped after a run, so a banner
  // that reports both displayed and presented calls it twice.
  _onBannerDisplayedAction = onBannerDisplayed;
  _onBannerPresentedAction = std::move(onBannerDisplayed);
  if (_adAgent) _adAgent->ShowBanner();
}

void PLADManager::HideBanner() {
  PATCHABLE(HideBanner);
  _onBannerDisplayedAction = nullptr;  // the presented callback stays
  if (_adAgent) _adAgent->HideBanner();
}

void PLADManager::SetUserId(const std::string& userId) {
  PATCHABLE(SetUserId, userId);
  if (_adAgent) _adAgent->SetUserId(userId);
}

void PLADManager::SetCustomAdId(const std::string& adId) {
  PATCHABLE(SetCustomAdId, adId);
  _adId = adId;
}

void PLADManager::SetInterInterval(std::int32_t seconds) {
  PATCHABLE(SetInterInterval, seconds);
  _interInterval = seconds;
}

std::int32_t PLADManager::GetInterInterval() {
  PATCHABLE(GetInterInterval);
  return _interInterval;
}

std::int32_t PLADManager::GetWaitSeconds() {
  PATCHABLE(GetWaitSeconds);
  return LurvikTools::Instance()->GetSecondsTillNow(_preInterDateTime);
}

void PLADManager::RefreshInterDateTime() {
  // Called by Init and by the close handlers of both ad kinds, but not when a display fails, so a
  // failed ad does not lengthen the wait.
  PATCHABLE(RefreshInterDateTime);
  _preInterDateTime = DateTime::Now();
}

// ---- the agent's notices

void PLADManager::LogRewardAnalytics(bool finished) {
  // Serves finished and clicked videos alike. For position "shop" a finish is logged under
  // Ad_Reward_Any_Finish and Ad_Reward_shop_Finish, and a click under the matching Click names.
  // Position and local text come from the latest ShowReward.
  const std::string any = finished ? "Ad_Reward_Any_Finish" : "Ad_Reward_Any_Click";
  const std::string named =
      PLDebug::FillFormat(finished ? "Ad_Reward_{0}_Finish" : "Ad_Reward_{0}_Click", {_rewardPos});
  LogConstant(finished ? StatisticsEventType::video_show : StatisticsEventType::video_tap);
  LogCustom(any, Params({{"scenes", _rewardPos}, {"local", _rewardLocal}}));
  LogCustom(named, nullptr);
  const std::string event = finished ? "adreward_rewarded" : "adreward_click";
  auto params =
      Params({{"EventDesc", event}, {"eventTargetId", _rewardPos}, {"eventTargetdesc", _rewardLocal}});
  if (!finished) params.Set("eventAdId", _adId);
  LogEvents(event, params);
  EventAnalyticsManager::Instance()->LogAdEvent(finished ? "ad_finish_event" : "ad_click_event", _rewardLocal,
                                                _rewardPos, _adId, "");
}

void PLADManager::HandleRewardComplete() {
  PATCHABLE(HandleRewardComplete);
  PLDebug::Log("-----------reward ad complete-----------");
  // Only notes the completion. The agent raises its close event right after this one, and
  // HandleRewardClose then tells the listeners and the screen.
  _isRewardComplete = true;
  _isInterAvailable = true;
  ContinueGame();
  LogRewardAnalytics(true);
}

void PLADManager::HandleRewardClose() {
  PATCHABLE(HandleRewardClose);
  ContinueGame();
  const engine::Ref<engine::Object> sender(this);
  if (_isRewardComplete) {
    // Taken down before any listener runs, so a close arriving from inside a listener does not
    // deliver the reward again.
    _isRewardComplete = false;
    // The event has its own guard, so a listener that throws does not keep the screen's own
    // callback from running.
    try {
      OnRewardComplete(sender);
    } catch (const std::exception& e) {
      PLDebug::LogError(std::string("PLADManager: ") + e.what());
    }
    Invoke(_onRewardCompleteAction);
  }
  try {
    OnRewardClose(sender);
  } catch (const std::exception& e) {
    PLDebug::LogError(std::string("PLADManager: ") + e.what());
  }
  Invoke(_onRewardCloseAction);
  _onRewardCompleteAction = nullptr;
  _onRewardCloseAction = nullptr;
  _isInterAvailable = true;
  // A rewarded video restarts the interstitial wait as well: with an interval of 60, closing one
  // 50 seconds into the wait means another 60 seconds, not 10.
  RefreshInterDateTime();
}

void PLADManager::HandleRewardDisplayFailed() {
  PATCHABLE(HandleRewardDisplayFailed);
  PLDebug::Log("-----------reward ad display failed-----------");
  ContinueGame();
  // Only the screen's close callback runs. Listeners of the public OnRewardClose event hear
  // nothing of a failed video, whereas a failed interstitial does raise OnInterClose.
  Invoke(_onRewardCloseAction);
  _onRewardCompleteAction = nullptr;
  _onRewardCloseAction = nullptr;
  _isInterAvailable = true;
}

void PLADManager::HandleInterClose() {
  PATCHABLE(HandleInterClose);
  PLDebug::Log("-----------Inter ad close-----------");
  // A normal close shares the whole failure path; the one difference is that the waiting time
  // starts again afterwards.
  HandleInterDisplayFailed();
  RefreshInterDateTime();
}

void PLADManager::HandleInterDisplayFailed() {
  PATCHABLE(HandleInterDisplayFailed);
  ContinueGame();
  try {
    OnInterClose(engine::Ref<engine::Object>(this));
  } catch (const std::exception& e) {
    PLDebug::LogError(std::string("PLADManager: ") + e.what());
  }
  Invoke(_onInterCloseAction);
  _onInterCloseAction = nullptr;
  // Set last, so listeners and the callback still get false from IsInterReady while this close is
  // being handled.
  _isInterAvailable = true;
}

void PLADManager::HandleInterDisplayed() { PATCHABLE(HandleInterDisplayed); }

void PLADManager::HandleRewardClicked() {
  PATCHABLE(HandleRewardClicked);
  PLDebug::Log("RewardClicked");
  LogRewardAnalytics(false);
}

void PLADManager::HandleInterClicked() {
  PATCHABLE(HandleInterClicked);
  PLDebug::Log("InterClicked");
  LogConstant(StatisticsEventType::interstitial_tap);
}

void PLADManager::HandleBannerClicked() {
  PATCHABLE(HandleBannerClicked);
  PLDebug::Log("BannerClicked");
}
void PLADManager::HandleBannerDisplayed() {
  PATCHABLE(HandleBannerDisplayed);
  Invoke(_onBannerDisplayedAction);
}
void PLADManager::HandleBannerPresented() {
  PATCHABLE(HandleBannerPresented);
  Invoke(_onBannerPresentedAction);
}

// ---- music and the background

void PLADManager::PauseGame() {
  PATCHABLE(PauseGame);
  // Stopping the music is all that pausing means here; game logic and time run on.
  if (SignalBus::OnStopMusic) SignalBus::OnStopMusic();
  PLDebug::Log("PLADManager:PauseGame");
}

void PLADManager::ContinueGame() {
  PATCHABLE(ContinueGame);
  // Returns at once; the volume signal follows from the routine, so callers must not expect music
  // to be back when this returns.
  engine::StartRoutine(*this, IEPlayMusic());
}

engine::Routine PLADManager::IEPlayMusic() {
  PATCHABLE_ROUTINE(IEPlayMusic);
  // The music comes back a frame later, once the video's own sound has stopped.
  co_await engine::NextFrame();
  if (SignalBus::OnMusicVolume1) SignalBus::OnMusicVolume1();
  PLDebug::Log("PLADManager:IEPlayMusic");
}

void PLADManager::OnPauseChanged(bool paused) { OnApplicationPause(paused); }

void PLADManager::OnApplicationPause(bool isPaused) {
  PATCHABLE(OnApplicationPause, isPaused);
  if (!_adAgent) return;
  _adAgent->OnApplicationPause(isPaused);
  if (isPaused) {
    _preInterSleepDateTime = DateTime::Now();
    return;
  }
  const int away = LurvikTools::Instance()->GetSecondsTillNow(_preInterSleepDateTime);
  // The stamp moves on each return too, so a second resume without a pause between is measured
  // from this one.
  _preInterSleepDateTime = DateTime::Now();
  // With the default 300, an absence of 299 seconds shows nothing and 300 qualifies. The usual
  // IsInterReady checks still apply, so the interval and the game's own condition can refuse it.
  if (_isSleepInterAvailable && static_cast<float>(away) >= _sleepInterval && IsInterReady("sleep"))
    ShowInter("sleep");
}

}  // namespace Pelorin::Tools

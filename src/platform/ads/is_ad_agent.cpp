/*
 * Turns notifications from an attached ad simulator into the events of the agent interface and
 * keeps the flags that say which ads can be shown. InitAds attaches the handlers and marks both ad
 * kinds ready; each show call uses up its ready flag and hands the stored position to the
 * simulator. Simulator notices come back through the OnSimulator handlers, which mostly forward to
 * the network event methods, and those update the flags and raise the public events. Positions
 * must therefore be set before the matching show call. The one piece of state shared with another
 * thread is the countdown flag.
 */
#include "platform/ads/is_ad_agent.h"

#include <fmt/format.h>

#include <chrono>

#include "core/pl_debug.h"
#include "engine/platform/device_info.h"
#include "engine/platform/thread_pool.h"
#include "engine/script/patch.h"
#include "platform/ads/ad_simulator.h"
#include "platform/sdk/sdk_settings.h"

namespace Pelorin::Tools {

namespace {
/// A video counts as watched once it has run this long after its start notice.
constexpr std::chrono::milliseconds kRewardCountdown{20};

void Raise(const engine::Event<void()>& event) {
  if (event) event();
}
std::string Flag(bool value) { return value ? "True" : "False"; }
}  // namespace

void ISADAgent::InitAds() {
  PATCHABLE(InitAds);
  InitEvents();
  const std::string platform = engine::DeviceInfo::PlatformName();
  auto settings = SDKSettings::Instance();
  _appKey = platform == "Android" ? settings->AdAppKeyAndroid
            : platform == "iOS"   ? settings->AdAppKeyIOS
                                  : "";
}

// Hands out the simulator only while the handlers are attached, so after ClearEvents the show and
// hide calls reach nothing even if a simulator instance still exists.
engine::Ref<ADSimulator> ISADAgent::Simulator() const {
  return _simulatorEvents ? ADSimulator::Instance() : nullptr;
}

void ISADAgent::InitEvents() {
  PATCHABLE(InitEvents);
  // A second call returns here while the handlers are attached, so no notice is delivered twice.
  // SimulatorAttached is read only at this point; setting it later has no effect until InitEvents
  // runs again.
  if (!SimulatorAttached || _simulatorEvents) return;
  auto simulator = ADSimulator::Instance();
  if (!simulator) return;
  _simulatorEvents = true;
  simulator->OnRewardComplete.Add(this, &ISADAgent::OnSimulatorRewardComplete);
  simulator->OnRewardClose.Add(this, &ISADAgent::OnSimulatorRewardClose);
  simulator->OnInterClose.Add(this, &ISADAgent::OnSimulatorInterClose);
  simulator->OnBannerDisplayed.Add(this, &ISADAgent::OnSimulatorBannerDisplayed);
  simulator->OnBannerPresented.Add(this, &ISADAgent::OnSimulatorBannerPresented);
  // The simulated network has an advert of each kind at once.
  InterstitialAdReadyEvent();
  RewardedVideoAvailabilityChangedEvent(true);
}

void ISADAgent::ClearEvents() {
  PATCHABLE(ClearEvents);
  if (!_simulatorEvents) return;
  // Cleared before the instance is looked up, so the agent counts as detached even when there is
  // no simulator left to unsubscribe from. The removals below must mirror the additions in
  // InitEvents.
  _simulatorEvents = false;
  auto simulator = ADSimulator::Instance();
  if (!simulator) return;
  simulator->OnRewardComplete.Remove(this, &ISADAgent::OnSimulatorRewardComplete);
  simulator->OnRewardClose.Remove(this, &ISADAgent::OnSimulatorRewardClose);
  simulator->OnInterClose.Remove(this, &ISADAgent::OnSimulatorInterClose);
  simulator->OnBannerDisplayed.Remove(this, &ISADAgent::OnSimulatorBannerDisplayed);
  simulator->OnBannerPresented.Remove(this, &ISADAgent::OnSimulatorBannerPresented);
}

void ISADAgent::DisposeAds() {
  PATCHABLE(DisposeAds);
  StopCountdown();
  ClearEvents();
}

void ISADAgent::SetRewardPos(const std::string& adPos) {
  PATCHABLE(SetRewardPos, adPos);
  _rewardPos = adPos;
}

void ISADAgent::SetInterPos(const std::string& adPos) {
  PATCHABLE(SetInterPos, adPos);
  _interPos = adPos;
}

// Starts no load, unlike LoadInterAd: a rewarded video becomes available only through
// RewardedVideoAvailabilityChangedEvent.
void ISADAgent::LoadRewardAd() { PATCHABLE(LoadRewardAd); }

void ISADAgent::LoadInterAd() {
  PATCHABLE(LoadInterAd);
  PLDebug::Log("Interstitial LoadInterAd");
  LoadInterstitial();
}

void ISADAgent::LoadInterstitial() {
  PATCHABLE(LoadInterstitial);
  _isInterstitialReady = false;
  if (_simulatorEvents) InterstitialAdReadyEvent();  // the simulated network loads at once
}

void ISADAgent::ShowInterAd() {
  PATCHABLE(ShowInterAd);
  const bool ready = IsInterReady();
  PLDebug::Log(fmt::format("ShowInterAd IsInterReady {0}", Flag(ready)));
  if (!ready) return;
  // The ready flag is spent before the simulator is called, so a second show is refused until
  // InterstitialAdReadyEvent sets it again.
  _isInterstitialReady = false;
  if (auto simulator = Simulator()) simulator->ShowInter(_interPos);
}

void ISADAgent::ShowRewardAd() {
  PATCHABLE(ShowRewardAd);
  const bool ready = IsRewardReady();
  PLDebug::Log(fmt::format("ShowRewardAd IsRewardReady {0}", Flag(ready)));
  if (!ready) return;
  _rewardedVideoAvailability = false;
  if (auto simulator = Simulator()) {
    // Both signs of an earned reward are reset before the video opens, so one left from an earlier
    // video cannot pay for this one.
    _isRewardReceived = false;
    _isCountdownFinished->store(false);
    simulator->ShowReward(_rewardPos);
  }
}

bool ISADAgent::IsInterReady() {
  PATCHABLE(IsInterReady);
  return _isInterstitialReady;
}

bool ISADAgent::IsRewardReady() {
  PATCHABLE(IsRewardReady);
  // Only a network reports availability; without one no video is ever ready.
  return _simulatorEvents && _rewardedVideoAvailability;
}

void ISADAgent::ShowBanner() {
  PATCHABLE(ShowBanner);
  if (auto simulator = Simulator()) simulator->ShowBanner("");
}

void ISADAgent::HideBanner() {
  PATCHABLE(HideBanner);
  if (auto simulator = Simulator()) simulator->HideBanner();
}

void ISADAgent::SetUserId(const std::string& userId) { PATCHABLE(SetUserId, userId); }
void ISADAgent::OnApplicationPause(bool isPaused) { PATCHABLE(OnApplicationPause, isPaused); }

std::int32_t ISADAgent::CalculateRetryDuration(bool isReward) {
  PATCHABLE(CalculateRetryDuration, isReward);
  std::int32_t& counter = isReward ? _rewardRetryAttempt : _interRetryAttempt;
  // The counter stays between 0 and the threshold. With 6 and 5, a counter of 5 gives k = 5,
  // stores 6 and returns 25; the next call gives 6 % 6 = 0, stores 1 and returns 0. The threshold
  // must not be zero, since it is the divisor.
  const std::int32_t k = counter % _retryThreshold;
  counter = k + 1;
  return k * _retryInterval;
}

// ---- the network's notifications

void ISADAgent::InterstitialAdReadyEvent() {
  PATCHABLE(InterstitialAdReadyEvent);
  _interRetryAttempt = 0;
  _isInterstitialReady = true;
}
void ISADAgent::InterstitialAdShowSucceededEvent() { PATCHABLE(InterstitialAdShowSucceededEvent); }
void ISADAgent::InterstitialAdClickedEvent() {
  PATCHABLE(InterstitialAdClickedEvent);
  Raise(OnInterClicked);
}
void ISADAgent::InterstitialAdOpenedEvent() { PATCHABLE(InterstitialAdOpenedEvent); }
void ISADAgent::InterstitialAdClosedEvent() {
  PATCHABLE(InterstitialAdClosedEvent);
  // The reload comes before the event, so with the simulator attached a listener of OnInterClose
  // already finds the next interstitial ready.
  LoadInterAd();
  Raise(OnInterClose);
}

void ISADAgent::RewardedVideoAvailabilityChangedEvent(bool canShowAd) {
  PATCHABLE(RewardedVideoAvailabilityChangedEvent, canShowAd);
  _rewardedVideoAvailability = canShowAd;
  PLDebug::Log(fmt::format("RewardedVideoAvailabilityChanged:{0}", Flag(canShowAd)));
  Raise(canShowAd ? OnRewardLoaded : OnRewardLoadFailed);
}

void ISADAgent::RewardedVideoAdOpenedEvent() { PATCHABLE(RewardedVideoAdOpenedEvent); }

void ISADAgent::RewardedVideoAdStartedEvent() {
  PATCHABLE(RewardedVideoAdStartedEvent);
  _isRewardReceived = false;
  _isCountdownFinished->store(false);
  StartCountdown();
}

void ISADAgent::RewardedVideoAdEndedEvent() { PATCHABLE(RewardedVideoAdEndedEvent); }

void ISADAgent::RewardedVideoAdClosedEvent() {
  PATCHABLE(RewardedVideoAdClosedEvent);
  // Either sign is enough: a completion notice from the simulator or a countdown that ran out.
  // Completion must be raised before the close, because the manager's close handler looks at what
  // its completion handler recorded. The flags are reset only after both events.
  if (_isRewardReceived || _isCountdownFinished->load()) Raise(OnRewardComplete);
  Raise(OnRewardClose);
  _isRewardReceived = false;
  _isCountdownFinished->store(false);
  StopCountdown();
}

void ISADAgent::BannerAdLoadedEvent() { PATCHABLE(BannerAdLoadedEvent); }
void ISADAgent::BannerAdClickedEvent() {
  PATCHABLE(BannerAdClickedEvent);
  Raise(OnBannerClicked);
}
// Raises OnBannerDisplayed, not OnBannerPresented; the latter comes straight from
// OnSimulatorBannerPresented.
void ISADAgent::BannerAdScreenPresentedEvent() {
  PATCHABLE(BannerAdScreenPresentedEvent);
  Raise(OnBannerDisplayed);
}
void ISADAgent::BannerAdScreenDismissedEvent() { PATCHABLE(BannerAdScreenDismissedEvent); }
void ISADAgent::BannerAdLeftApplicationEvent() { PATCHABLE(BannerAdLeftApplicationEvent); }

void ISADAgent::StartCountdown() {
  PATCHABLE(StartCountdown);
  StopCountdown();
  _cancelTokenSource.emplace();
  auto token = _cancelTokenSource->Token();
  // The worker gets its own share of the flag and never touches the agent, so the flag outlives an
  // agent destroyed during the wait. A true result from WaitFor leaves the flag alone, which is
  // how a cancelled countdown grants nothing.
  auto finished = _isCountdownFinished;
  engine::ThreadPool::Run([token, finished] {
    if (!token.WaitFor(kRewardCountdown)) finished->store(true);
  });
}

void ISADAgent::StopCountdown() {
  PATCHABLE(StopCountdown);
  if (_cancelTokenSource) _cancelTokenSource->Cancel();
  _cancelTokenSource.reset();
}

// ---- the simulated network's notices

void ISADAgent::OnSimulatorRewardComplete(engine::Ref<engine::Object>) { _isRewardReceived = true; }

// Availability returns only after the close has been handled, so a listener of OnRewardClose that
// asks IsRewardReady still gets false.
void ISADAgent::OnSimulatorRewardClose(engine::Ref<engine::Object>) {
  RewardedVideoAdClosedEvent();
  RewardedVideoAvailabilityChangedEvent(true);  // the next video is ready at once
}

void ISADAgent::OnSimulatorInterClose(engine::Ref<engine::Object>) { InterstitialAdClosedEvent(); }
void ISADAgent::OnSimulatorBannerDisplayed(engine::Ref<engine::Object>) { BannerAdScreenPresentedEvent(); }
void ISADAgent::OnSimulatorBannerPresented(engine::Ref<engine::Object>) { Raise(OnBannerPresented); }

}  // namespace Pelorin::Tools

// The ad-network agent: it keeps the state of the network's ads and turns the
// network's notifications into the interface's events. No network library ships
// with the game; the local build's content attaches the on-screen ad simulator
// as its network, and without it no ad is ever ready.
#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/cancellation.h"
#include "platform/ads/i_ad_agent.h"

namespace Pelorin::Tools {

class ADSimulator;

class ISADAgent : public IADAgent {
 public:
  /// Set by the content before the ad manager starts: the simulator is the
  /// network.
  static inline bool SimulatorAttached = false;

  std::int32_t _interRetryAttempt = 0;
  std::int32_t _rewardRetryAttempt = 0;
  std::int32_t _retryThreshold = 6;
  std::int32_t _retryInterval = 5;  // seconds added per attempt
  std::string _rewardPos;
  std::string _interPos;
  bool _isInterstitialReady = false;
  bool _rewardedVideoAvailability = false;
  bool _isRewardReceived = false;

  void InitAds() override;
  void DisposeAds() override;
  void SetRewardPos(const std::string& adPos) override;
  void LoadRewardAd() override;
  void ShowRewardAd() override;
  void SetInterPos(const std::string& adPos) override;
  void LoadInterAd() override;
  void ShowInterAd() override;
  bool IsInterReady() override;
  bool IsRewardReady() override;
  void ShowBanner() override;
  void HideBanner() override;
  void SetUserId(const std::string& userId) override;
  void OnApplicationPause(bool isPaused) override;

  void InitEvents();
  void ClearEvents();
  /// Seconds before the next reload of an ad kind: 0, 5, ... 25, then 0 again.
  std::int32_t CalculateRetryDuration(bool isReward);
  /// The application key of the running platform; empty on a desktop. Never
  /// logged.
  ZIN_HIDDEN const std::string& AppKey() const noexcept { return _appKey; }
  bool IsCountdownFinished() const noexcept { return _isCountdownFinished->load(); }

  // The network's notifications.
  void InterstitialAdReadyEvent();
  void InterstitialAdShowSucceededEvent();
  void InterstitialAdClickedEvent();
  void InterstitialAdOpenedEvent();
  void InterstitialAdClosedEvent();
  void RewardedVideoAvailabilityChangedEvent(bool canShowAd);
  void RewardedVideoAdOpenedEvent();
  void RewardedVideoAdStartedEvent();
  void RewardedVideoAdEndedEvent();
  void RewardedVideoAdClosedEvent();
  void BannerAdLoadedEvent();
  void BannerAdClickedEvent();
  void BannerAdScreenPresentedEvent();
  void BannerAdScreenDismissedEvent();
  void BannerAdLeftApplicationEvent();

 private:
  void LoadInterstitial();
  void StartCountdown();
  void StopCountdown();
  engine::Ref<ADSimulator> Simulator() const;
  void OnSimulatorRewardComplete(engine::Ref<engine::Object> sender);
  void OnSimulatorRewardClose(engine::Ref<engine::Object> sender);
  void OnSimulatorInterClose(engine::Ref<engine::Object> sender);
  void OnSimulatorBannerDisplayed(engine::Ref<engine::Object> sender);
  void OnSimulatorBannerPresented(engine::Ref<engine::Object> sender);

  std::string _appKey;
  // Written by the countdown on a worker thread, read here when the video
  // closes.
  std::shared_ptr<std::atomic<bool>> _isCountdownFinished = std::make_shared<std::atomic<bool>>(false);
  std::optional<engine::CancellationSource> _cancelTokenSource;
  bool _simulatorEvents = false;
};

}  // namespace Pelorin::Tools

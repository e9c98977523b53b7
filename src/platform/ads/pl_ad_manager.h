// The game's one entry point to advertising: rewarded videos, interstitials and
// a banner. It decides whether an ad may be offered now (the game's own
// conditions come from its script patches), stops the music while an ad plays,
// keeps the callbacks of the ad in progress and reports every step to
// analytics. A rewarded video's callbacks reach the screen at its close:
// completion first, and only when the reward was earned.
#pragma once

#include <functional>
#include <string>

#include "core/date_time.h"
#include "core/singleton.h"
#include "engine/routine/routine.h"
#include "platform/ads/i_ad_agent.h"

namespace Pelorin::Tools {

class PLADManager : public ComponentSingleton<PLADManager> {
 public:
  using Action = std::function<void()>;

  /// The manager, made on first use on a kept object (scripts reach it by this
  /// name too).
  static engine::Ref<PLADManager> Instance() { return ComponentSingleton::Instance(); }

  // Each handler receives the manager as the sender.
  engine::Event<void(engine::Ref<engine::Object>)> OnRewardClose;
  engine::Event<void(engine::Ref<engine::Object>)> OnRewardComplete;
  engine::Event<void(engine::Ref<engine::Object>)> OnInterClose;

  void Init();
  bool IsInterReady(const std::string& position);
  bool IsRewardReady(const std::string& position);
  void ShowInter(const std::string& position);
  void ShowInter(const std::string& position, Action onClose);
  void ShowReward(const std::string& position, const std::string& local);
  void ShowReward(const std::string& position, const std::string& local, Action onComplete, Action onClose);
  void ShowBanner(const std::string& position, Action onBannerDisplayed);
  void HideBanner();
  void SetUserId(const std::string& userId);
  /// The id that rewarded-video analytics report as "eventAdId" until the next
  /// call.
  void SetCustomAdId(const std::string& adId);
  void SetInterInterval(std::int32_t seconds);
  std::int32_t GetInterInterval();
  /// Whole seconds since the interstitial interval's reference time, rounded
  /// up.
  std::int32_t GetWaitSeconds();

  /// The game's own conditions for offering an ad; unmet until a script patch
  /// supplies them.
  bool CheckInterExternalCondition();
  bool CheckRewardExternalCondition();

  const std::string& AdId() const { return _adId; }
  ZIN_HIDDEN const engine::Ref<IADAgent>& Agent() const { return _adAgent; }
  bool IsInterAvailable() const { return _isInterAvailable; }

  void OnDestroy() override;
  /// Going to the background and back: an interstitial may greet a long
  /// absence.
  void OnApplicationPause(bool isPaused);

  bool _isSleepInterAvailable = false;
  float _sleepInterval = 300.0f;  // seconds in the background before that interstitial

 private:
  void RefreshInterDateTime();
  void PauseGame();
  void ContinueGame();
  ZIN_HIDDEN engine::Routine IEPlayMusic();
  void HandleInterClose();
  void HandleRewardComplete();
  void HandleRewardClose();
  void HandleRewardDisplayFailed();
  void HandleInterDisplayed();
  void HandleInterDisplayFailed();
  void HandleRewardClicked();
  void HandleInterClicked();
  void HandleBannerClicked();
  void HandleBannerDisplayed();
  void HandleBannerPresented();
  void Subscribe(bool add);
  void LogRewardAnalytics(bool finished);
  void OnPauseChanged(bool paused);

  Action _onRewardCompleteAction;
  Action _onRewardCloseAction;
  Action _onInterCloseAction;
  Action _onBannerDisplayedAction;
  Action _onBannerPresentedAction;
  std::string _rewardPos;
  std::string _rewardLocal;
  std::string _interPos;
  std::string _bannerPos;
  bool _isRewardComplete = false;
  engine::Ref<IADAgent> _adAgent;
  std::int32_t _interInterval = 0;
  DateTime _preInterDateTime;
  DateTime _preInterSleepDateTime;
  bool _isInterAvailable = true;
  std::string _adId;
};

}  // namespace Pelorin::Tools

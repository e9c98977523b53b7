// The game's one entry point to advertising, so far for rewarded videos: whether one
// may be offered for a placement, showing it with the asking screen's callbacks, the
// music around it, and its analytics. The callbacks of the video in progress reach the
// screen at its close: completion first, and only when the reward was earned.
#pragma once

#include <functional>
#include <string>

#include "core/singleton.h"
#include "platform/ads/i_ad_agent.h"

namespace Pelorin::Tools {

class PLADManager : public ComponentSingleton<PLADManager> {
 public:
  using Action = std::function<void()>;

  /// The manager, made on first use on a kept object (scripts reach it by this name too).
  static engine::Ref<PLADManager> Instance() { return ComponentSingleton::Instance(); }

  engine::Event<void()> OnRewardClose;
  engine::Event<void()> OnRewardComplete;

  void Init();
  bool IsRewardReady(const std::string& position);
  void ShowReward(const std::string& position, const std::string& local);
  void ShowReward(const std::string& position, const std::string& local, Action onComplete, Action onClose);
  void SetCustomAdId(const std::string& adId);
  /// The game's own condition for offering a rewarded video; its script patch decides.
  bool CheckRewardExternalCondition();

  const std::string& AdId() const { return _adId; }

 private:
  void HandleRewardComplete();
  void HandleRewardClose();
  void HandleRewardDisplayFailed();
  void PauseGame();
  void ContinueGame();
  void LogRewardEvent(const std::string& name, bool withAdId);

  Action _onRewardCompleteAction;
  Action _onRewardCloseAction;
  std::string _rewardPos;
  std::string _rewardLocal;
  bool _isRewardComplete = false;
  bool _isInterAvailable = true;
  engine::Ref<IADAgent> _adAgent;
  std::string _adId;
};

}  // namespace Pelorin::Tools

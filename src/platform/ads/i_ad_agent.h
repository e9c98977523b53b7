// The advertising network behind the ad manager: it loads and shows rewarded videos
// and reports their end through its events. The local build carries the stand-in
// agent, which always has a video and earns its reward.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/object.h"

namespace Pelorin::Tools {

class IADAgent : public engine::Object {
 public:
  engine::Event<void()> OnRewardComplete;
  engine::Event<void()> OnRewardClose;
  engine::Event<void()> OnRewardDisplayFailed;

  virtual void InitAds() = 0;
  virtual bool IsRewardReady() = 0;
  virtual void SetRewardPos(const std::string& position) = 0;
  virtual void ShowRewardAd() = 0;
};

/// Reports a video ready for every placement; a shown video plays to its end on the
/// next frame: the reward is earned, then the video closes.
class StandInAdAgent : public IADAgent {
 public:
  void InitAds() override {}
  bool IsRewardReady() override { return true; }
  void SetRewardPos(const std::string& position) override { _position = position; }
  void ShowRewardAd() override;

 private:
  std::string _position;
};

}  // namespace Pelorin::Tools

// The advertising network behind the ad manager: it loads and shows rewarded
// videos, interstitials and a banner, and reports what happened to them through
// its events.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/object.h"

namespace Pelorin::Tools {

class IADAgent : public engine::Object {
 public:
  engine::Event<void()> OnRewardLoaded;
  engine::Event<void()> OnRewardComplete;
  engine::Event<void()> OnRewardClose;
  engine::Event<void()> OnInterClose;
  engine::Event<void()> OnRewardClicked;
  engine::Event<void()> OnInterClicked;
  engine::Event<void()> OnBannerClicked;
  engine::Event<void()> OnInterLoadFailed;
  engine::Event<void()> OnRewardLoadFailed;
  engine::Event<void()> OnRewardDisplayFailed;
  engine::Event<void()> OnInterDisplayFailed;
  engine::Event<void()> OnInterDisplayed;
  engine::Event<void()> OnBannerDisplayed;
  engine::Event<void()> OnBannerPresented;

  virtual void InitAds() = 0;
  virtual void DisposeAds() = 0;
  virtual void SetRewardPos(const std::string& adPos) = 0;
  virtual void LoadRewardAd() = 0;
  virtual void ShowRewardAd() = 0;
  virtual void SetInterPos(const std::string& adPos) = 0;
  virtual void LoadInterAd() = 0;
  virtual void ShowInterAd() = 0;
  virtual bool IsInterReady() = 0;
  virtual bool IsRewardReady() = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void OnApplicationPause(bool isPaused) = 0;
};

}  // namespace Pelorin::Tools

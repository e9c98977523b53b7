// The on-screen advert simulator: full-screen stand-ins for a rewarded video
// and an interstitial, and a banner. The rewarded video's claim button earns
// the reward and closes it, its skip button closes it unearned; the
// interstitial's button closes it. The local build's ad agent uses it as its
// network.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/widgets/button.h"

namespace Pelorin::Tools {

class ADSimulator : public engine::Component {
 public:
  static inline const std::string kLayout = "Test/ADSimulator";

  engine::Ref<engine::SceneObject> _maskParent;
  engine::Ref<engine::SceneObject> _rewardAD;
  engine::Ref<engine::SceneObject> _interAD;
  engine::Ref<engine::SceneObject> _bannerAD;
  engine::Ref<engine::Button> _successBtn;
  engine::Ref<engine::Button> _failedBtn;
  engine::Ref<engine::Button> _closeBtn;

  // Each handler receives the simulator as the sender.
  engine::Event<void(engine::Ref<engine::Object>)> OnRewardClose;
  engine::Event<void(engine::Ref<engine::Object>)> OnRewardComplete;
  engine::Event<void(engine::Ref<engine::Object>)> OnInterClose;
  engine::Event<void(engine::Ref<engine::Object>)> OnBannerDisplayed;
  engine::Event<void(engine::Ref<engine::Object>)> OnBannerPresented;

  /// The recorded simulator, else the first in the scenes, else one made from
  /// its layout.
  static engine::Ref<ADSimulator> Instance();

  void Awake() override;
  void OnDestroy() override;

  bool IsRewardReady(const std::string& position);
  bool IsInterReady(const std::string& position);
  void ShowReward(const std::string& position);
  void ShowInter(const std::string& position);
  void ShowBanner(const std::string& position);
  void HideBanner();

  /// What the simulator shows now ("reward", "inter" or empty), and for which
  /// placement.
  std::string Showing() const;
  const std::string& Position() const noexcept { return _position; }

 private:
  void FindParts();
  void OnSuccessClick();
  void OnFailedClick();
  void OnCloseClick();
  void Raise(const engine::Event<void(engine::Ref<engine::Object>)>& event, const char* errorFormat);
  static void SetShown(const engine::Ref<engine::SceneObject>& part, bool shown);

  std::string _position;
  static inline engine::Weak<ADSimulator> _instance;
};

/// The placements' ad unit names, by kind; empty until filled.
class ADDict : public engine::Object {
 public:
  engine::Map<std::string, std::string> RewardDict = engine::Map<std::string, std::string>::New();
  engine::Map<std::string, std::string> InterDict = engine::Map<std::string, std::string>::New();
  engine::Map<std::string, std::string> BannerDict = engine::Map<std::string, std::string>::New();

  void InitRewardDict();
  void InitInterDict();
  void InitBannerDict();
  /// The stored value; a key not stored throws, as a missing map key does.
  std::string GetReward(const std::string& rewardKey);
  std::string GetInter(const std::string& interKey);
  std::string GetBanner(const std::string& bannerKey);
};

/// The advertising signals' holder; it has no members yet.
class ADSignals : public engine::Object {
 public:
  static engine::Ref<ADSignals> Instance();
};

}  // namespace Pelorin::Tools

/*
 * Finds or builds the simulator, switches its panels and turns button clicks into advert events.
 * Awake records the first simulator, looks up the parts not yet set, hides the panels and wires
 * the buttons. Showing a rewarded video or an interstitial raises nothing by itself; their events
 * come from the click handlers, whereas the banner raises its events as soon as it is shown. The
 * ad unit lookup and the shared signals object at the end do not depend on the simulator.
 */
#include "platform/ads/ad_simulator.h"

#include "core/defines.h"
#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/assets/assets.h"
#include "engine/assets/layout_asset.h"
#include "engine/script/patch.h"
#include "engine/ui/layout_file/packed_layout_asset.h"

namespace Pelorin::Tools {

namespace {
using Match3::Tools::SignalBus;

// A path that leads nowhere gives null, which FindButton passes on, so a layout may lack a part.
engine::Ref<engine::SceneObject> FindChild(const engine::Ref<engine::Transform>& root,
                                           const std::string& path) {
  auto found = root->Find(path);
  return found ? found->GetSceneObject() : nullptr;
}

engine::Ref<engine::Button> FindButton(const engine::Ref<engine::Transform>& root, const std::string& path) {
  auto object = FindChild(root, path);
  return object ? object->GetComponent<engine::Button>() : nullptr;
}

/// A simulator made from its layout; none (logged) when the layout is missing.
engine::Ref<ADSimulator> FromLayout() {
  // The loader has to be registered before the layout is requested below.
  engine::PackedLayoutAsset::RegisterLoader();
  const std::string address = ADSimulator::kLayout + ZIN_TEMPLATE_EXT;
  // Checked before loading, so closed content is logged as such and gives null; Instance then
  // returns null as well.
  if (!engine::Assets::IsInitialised()) {
    PLDebug::LogError("No advert simulator layout " + address + ": no content is open");
    return nullptr;
  }
  auto handle = engine::Assets::Load<engine::LayoutAsset>(address);
  auto layout = handle->ResultAs<engine::LayoutAsset>();
  // The layout is already held by its own reference, so the handle can be released here on success
  // and failure alike.
  handle->ReleaseHandle();
  if (!layout) {
    PLDebug::LogError("No advert simulator layout " + address + ": " + handle->Error());
    return nullptr;
  }
  // The newly added component has none of its parts set, which is why FindParts looks them up by
  // name.
  return layout->Instantiate(nullptr)->AddComponent<ADSimulator>();
}
}  // namespace

engine::Ref<ADSimulator> ADSimulator::Instance() {
  PATCHABLE_STATIC(ADSimulator, Instance);
  // The weak reference can still lock an object the engine has already destroyed, hence the second
  // test. The two fallbacks below do not record what they return; Awake does that.
  if (auto recorded = _instance.Lock(); recorded && recorded->IsAlive()) return recorded;
  if (auto found = engine::SceneObject::FindObjectOfType<ADSimulator>(true)) return found;
  return FromLayout();
}

void ADSimulator::Awake() {
  // The first simulator stays recorded; a second one does not replace it while it still exists.
  if (!_instance.Lock()) _instance = this;
  FindParts();
  if (auto holder = GetSceneObject()) {
    holder->DontDestroyOnLoad();
    holder->SetActive(true);
  }
  for (const auto& part : {_maskParent, _rewardAD, _interAD, _bannerAD}) SetShown(part, false);
  // Pairs each button with its handler, so one loop wires all three and skips a button the layout
  // lacks.
  const std::pair<engine::Ref<engine::Button>, void (ADSimulator::*)()> buttons[] = {
      {_successBtn, &ADSimulator::OnSuccessClick},
      {_failedBtn, &ADSimulator::OnFailedClick},
      {_closeBtn, &ADSimulator::OnCloseClick}};
  // A click may arrive after the simulator is gone; the weak reference then leaves only the click
  // sound.
  engine::Weak<ADSimulator> self(this);
  for (const auto& [button, handler] : buttons)
    if (button)
      button->onClick.Add([self, handler] {
        if (SignalBus::OnPlayAudio) SignalBus::OnPlayAudio("AL_Normal_Click");
        if (auto simulator = self.Lock(); simulator && simulator->IsAlive()) (simulator.Get()->*handler)();
      });
}

void ADSimulator::OnDestroy() {
  // Only the recorded simulator clears the record, so destroying a second one leaves the first
  // reachable.
  if (_instance.Raw() == this) _instance.Reset();
}

void ADSimulator::FindParts() {
  // The parts that the layout does not set are found by their names in it.
  auto root = GetTransform();
  if (!_maskParent) _maskParent = FindChild(root, "Mask");
  if (!_rewardAD) _rewardAD = FindChild(root, "RewardAD");
  if (!_interAD) _interAD = FindChild(root, "InterAD");
  if (!_bannerAD) _bannerAD = FindChild(root, "BannerAD");
  if (!_successBtn) _successBtn = FindButton(root, "RewardAD/SuccessBtn");
  if (!_failedBtn) _failedBtn = FindButton(root, "RewardAD/FailedBtn");
  if (!_closeBtn) _closeBtn = FindButton(root, "InterAD/CloseBtn");
}

// Tolerates missing and destroyed parts, so the callers switch panels without testing them.
void ADSimulator::SetShown(const engine::Ref<engine::SceneObject>& part, bool shown) {
  if (part && part->IsAlive()) part->SetActive(shown);
}

// No loading is simulated: a reward is ready at once for every position, and the same holds for
// the interstitial below.
bool ADSimulator::IsRewardReady(const std::string& position) {
  PATCHABLE(IsRewardReady, position);
  return true;
}

bool ADSimulator::IsInterReady(const std::string& position) {
  PATCHABLE(IsInterReady, position);
  return true;
}

void ADSimulator::ShowReward(const std::string& position) {
  PATCHABLE(ShowReward, position);
  // Kept for Position(), which goes on naming this placement after the panel closes, until the
  // next reward or interstitial.
  _position = position;
  SetShown(_maskParent, true);
  SetShown(_rewardAD, true);
}

void ADSimulator::ShowInter(const std::string& position) {
  PATCHABLE(ShowInter, position);
  _position = position;
  SetShown(_maskParent, true);
  SetShown(_interAD, true);
}

// Unlike the full-screen adverts, the banner raises no mask and leaves the stored position alone.
void ADSimulator::ShowBanner(const std::string& position) {
  PATCHABLE(ShowBanner, position);
  SetShown(_bannerAD, true);
  Raise(OnBannerDisplayed, "Banner Displayed Simulator Error :{0}");
  Raise(OnBannerPresented, "Banner Displayed Simulator Error :{0}");
}

void ADSimulator::HideBanner() {
  PATCHABLE(HideBanner);
  SetShown(_bannerAD, false);
}

// The reward is tested first, so it wins if both panels are active. A banner alone gives the empty
// string.
std::string ADSimulator::Showing() const {
  PATCHABLE(Showing);
  if (_rewardAD && _rewardAD->IsAlive() && _rewardAD->ActiveSelf()) return "reward";
  if (_interAD && _interAD->IsAlive() && _interAD->ActiveSelf()) return "inter";
  return "";
}

// A standard exception from a handler is logged and goes no further, so the caller's remaining
// steps still run: a failing OnRewardComplete does not stop OnRewardClose or the hiding of the
// mask. The {0} in the format takes the exception's text.
void ADSimulator::Raise(const engine::Event<void(engine::Ref<engine::Object>)>& event,
                        const char* errorFormat) {
  if (!event) return;
  try {
    event(engine::Ref<engine::Object>(this));
  } catch (const std::exception& e) {
    PLDebug::LogError(PLDebug::FillFormat(errorFormat, {e.what()}));
  }
}

void ADSimulator::OnSuccessClick() {
  SetShown(_rewardAD, false);
  // Complete comes before close, so a close handler can already know that the reward was earned.
  Raise(OnRewardComplete, "Reward Complete Simulator Error :{0}");
  Raise(OnRewardClose, "Reward Close Simulator Error :{0}");
  SetShown(_maskParent, false);
}

void ADSimulator::OnFailedClick() {
  SetShown(_rewardAD, false);
  // Close without complete is how a listener tells a skipped video from an earned one.
  Raise(OnRewardClose, "Reward Close Simulator Error :{0}");
  SetShown(_maskParent, false);
}

void ADSimulator::OnCloseClick() {
  SetShown(_interAD, false);
  Raise(OnInterClose, "Inter Close Simulator Error :{0}");
  SetShown(_maskParent, false);
}

// ---- ADDict, ADSignals

void ADDict::InitRewardDict() { PATCHABLE(InitRewardDict); }
void ADDict::InitInterDict() { PATCHABLE(InitInterDict); }
void ADDict::InitBannerDict() { PATCHABLE(InitBannerDict); }

std::string ADDict::GetReward(const std::string& rewardKey) {
  PATCHABLE(GetReward, rewardKey);
  return RewardDict.At(rewardKey);
}

std::string ADDict::GetInter(const std::string& interKey) {
  PATCHABLE(GetInter, interKey);
  return InterDict.At(interKey);
}

std::string ADDict::GetBanner(const std::string& bannerKey) {
  PATCHABLE(GetBanner, bannerKey);
  return BannerDict.At(bannerKey);
}

engine::Ref<ADSignals> ADSignals::Instance() {
  PATCHABLE_STATIC(ADSignals, Instance);
  // Made on the first call and kept for the rest of the run; the language guarantees a single
  // initialisation even if threads race for it.
  static engine::Ref<ADSignals> instance = engine::MakeRef<ADSignals>();
  return instance;
}

}  // namespace Pelorin::Tools

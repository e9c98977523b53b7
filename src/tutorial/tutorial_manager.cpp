#include "tutorial/tutorial_manager.h"

#include "core/defines.h"
#include "core/match3_util.h"
#include "engine/platform/preferences.h"
#include "engine/script/patch.h"
#include "home/login_team.h"
#include "home/perks/perks_stock.h"
#include "platform/persistent_service.h"

namespace Pelorin::Match3::Managers {

namespace {
using Utilities::LoginTeam;
// Cup counts at which the gated tracks open.
constexpr std::int64_t kLadderRewardCup = 60;
constexpr std::int64_t kStickerLowCup = 350;
constexpr std::int64_t kStickerHighCup = 500;
}  // namespace

void TutorialManager::Init(engine::Ref<engine::Transform> handParent) {
  PATCHABLE(Init, handParent);
  _tutorialData = Services::PersistentService::Instance()->LoadTutorialData();
  _handParent = handParent;
}

void TutorialManager::Clear() {
  PATCHABLE(Clear);
  OnHideHandTip = nullptr;
}

bool TutorialManager::IsLadderRewardStartDone() {
  PATCHABLE(IsLadderRewardStartDone);
  if (LoginTeam::MaxCup() < kLadderRewardCup || !enabled) return true;
  // The ladder's reward list is not part of the login yet: the stored progress decides.
  return _tutorialData && _tutorialData->Ladder >= 2;
}

bool TutorialManager::IsSeasonPassStartDone() {
  PATCHABLE(IsSeasonPassStartDone);
  // No season-pass record reaches the client yet, which the track reads as done.
  return true;
}

bool TutorialManager::IsStickerStartDone() {
  PATCHABLE(IsStickerStartDone);
  const auto cups = LoginTeam::MaxCup();
  // Between the two thresholds the sticker list decides; no list means "due".
  return cups <= kStickerLowCup || cups >= kStickerHighCup;
}

bool TutorialManager::IsShopStartDone() {
  PATCHABLE(IsShopStartDone);
  // The track starts only over a free spin, which the shop does not offer yet; without
  // one the track counts as done at every cup count.
  return true;
}

bool TutorialManager::IsPerksStartDone() {
  PATCHABLE(IsPerksStartDone);
  if (LoginTeam::MaxCup() < Datas::Defines::Val::PerksViewUnlockCup || !enabled) return true;
  if (Tools::PerksStock::Entries().empty()) return true;
  if (_tutorialData && _tutorialData->Perks > 0) return true;
  const auto slot1 = engine::Preferences::GetInt("PropBt1", 0);
  const auto slot2 = engine::Preferences::GetInt("PropBt2", 0);
  if (slot1 == 0 || slot2 == 0) return false;
  return !(Utilities::Match3Util::IsFreePerks(slot1) && Utilities::Match3Util::IsFreePerks(slot2));
}

bool TutorialManager::IsTutorialWillForceStarting() {
  PATCHABLE(IsTutorialWillForceStarting);
  if (!IsLadderRewardStartDone()) return true;
  if (!IsSeasonPassStartDone()) return true;
  return !IsStickerStartDone();
}

}  // namespace Pelorin::Match3::Managers

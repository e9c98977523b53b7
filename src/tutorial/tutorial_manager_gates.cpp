// TutorialManager: the start conditions of the tracks, the rebuilding of progress
// from the account after a reinstall, and the battle perk tips' flags.
#include <charconv>
#include <cstdint>
#include <string>

#include <fmt/format.h>

#include "config/config_resource_loader.h"
#include "core/defines.h"
#include "core/match3_util.h"
#include "core/pl_debug.h"
#include "engine/platform/preferences.h"
#include "engine/script/patch.h"
#include "home/login_team.h"
#include "home/red_point_manage.h"
#include "net/http_service.h"
#include "tutorial/tutorial_manager.h"

namespace Pelorin::Match3::Managers {

using Datas::TutorialParams;
using Datas::TutorialTrack;
using Datas::TutorialType;
using Utilities::LoginTeam;
using Utilities::Match3Util;
using Val = Datas::Defines::Val;

namespace {

constexpr std::int32_t kLadderRewardReceived = 2;  // a ladder step's status once its prize is taken
constexpr std::int32_t kStickerCollected = 1;
// The book is taught up to these cups, whatever the perk screen's unlock is set to.
constexpr std::int32_t kStickerLessonLastCup = 500;
constexpr std::int32_t kFallbackSeasonPassUnlockCup = 200;
// Past this many times its unlock cups a player is no longer led through the pass.
constexpr float kSeasonPassLateFactor = 1.6f;
constexpr std::int32_t kSpecialExchangeLastCup = 500;
constexpr std::int32_t kHammerId = 201;
constexpr std::int32_t kShuffleId = 202;

std::int64_t MaxCup() { return LoginTeam::MaxCup(); }

// A slot that was never set reads as 0, which the perk checks treat as empty.
std::int32_t Slot(const char* key) { return engine::Preferences::GetInt(key, 0); }

engine::Ref<LuaDatas::SInitInfoResult> InitInfo() { return Services::HttpService::Instance()->InitInfo; }

/// The current team's id as the team screens keep it, as text; unset or empty (after
/// leaving a team) reads as 0.
std::int64_t TeamId(const engine::Ref<Datas::TeamInfoResult>& team) {
  if (!team) return 0;
  std::int64_t id = 0;
  // The result is not checked: text that does not begin with a number, or one too large for 64
  // bits, leaves id at 0, which reads as no team.
  std::from_chars(team->tid.data(), team->tid.data() + team->tid.size(), id);
  return id;
}

/// Some sticker of the list, taken in order, passes `test`; false without a list.
template <class Test>
bool AnySticker(const engine::Ref<LuaDatas::SInitInfoResult>& info, Test test) {
  // Stops at the first match and skips null entries, so `test` can take its sticker by reference.
  auto stickers = info ? info->stickers() : nullptr;
  if (!stickers) return false;
  for (int i = 0; i < stickers->Count(); ++i)
    if (auto sticker = stickers->Item(i); sticker && test(*sticker)) return true;
  return false;
}

bool HasCollectedSticker(const engine::Ref<LuaDatas::SInitInfoResult>& info) {
  return AnySticker(info,
                    [](const LuaDatas::StickersCommodity& s) { return s.status() == kStickerCollected; });
}

}  // namespace

// The first ladder step with the stage's cup count decides. Without such a step, as with an empty
// list, the reward counts as not received.
bool TutorialManager::HasReceivedLadderReward60() {
  for (const auto& step : Services::HttpService::Instance()->ladderList)
    if (step && step->cup() == Val::LadderStage1RewardCup) return step->status() == kLadderRewardReceived;
  return false;
}

bool TutorialManager::IsLadderRewardStartDone() {
  PATCHABLE(IsLadderRewardStartDone);
  if (MaxCup() < Val::LadderStage1RewardCup || !enabled) return true;
  // Progress at LadderStage1Reward (2) is enough, so a player who lacks only the closing role tip
  // (3) is not led through the track again.
  if (Data().Ladder >= GetTypeIndex(TutorialTrack::Ladder, TutorialType::LadderStage1Reward)) return true;
  if (!HasReceivedLadderReward60()) return false;
  // The server already shows the prize as taken, so the progress catches up to the last step and
  // later calls end at the check above.
  SaveTutorialProgress(TutorialTrack::Ladder, TutorialType::LadderRewardDoneRoleTip);
  return true;
}

bool TutorialManager::IsSeasonPassStartDone() {
  PATCHABLE(IsSeasonPassStartDone);
  auto pass = Utilities::Match3Util::GetSeasonPassInfo();
  if (!pass || !pass->IsValid() || pass->uid() == 0 || !enabled) return true;
  std::int32_t unlock = pass->unlockSeasonPass();
  if (unlock == 0) {
    Pelorin::Tools::PLDebug::LogError(fmt::format("SeasonPass ConfigData unlock:{}", unlock));
    unlock = kFallbackSeasonPassUnlockCup;
  }
  // The lesson is due only inside a window of cups. With the fallback unlock of 200 it runs from
  // 200 to 320 inclusive: 199 is too early, and 321 exceeds 1.6 * 200 and is too late.
  const auto cups = MaxCup();
  if (cups < unlock || static_cast<float>(cups) > kSeasonPassLateFactor * static_cast<float>(unlock))
    return true;
  // A level claimed on the server counts like stored progress, so a player whose local record is
  // gone is not taught again.
  return Data().SeasonPass > 0 || pass->claimLevel() > 0 || pass->vipClaimLevel() > 0;
}

bool TutorialManager::IsStickerStartDone() {
  PATCHABLE(IsStickerStartDone);
  const auto cups = MaxCup();
  if (cups <= Val::StickerBookUnlockCup || cups > kStickerLessonLastCup) return true;
  // A missing record counts as no unlock flag and no collected sticker, so below 500 cups the gate
  // then answers that the lesson is due. At exactly 500 it is due only with the flag set.
  auto info = InitInfo();
  const bool unlocked = info && info->IsValid() && info->stickerUnlock();
  // Without the unlock flag the lesson's last cup count no longer leads to the book.
  if (!unlocked && cups == kStickerLessonLastCup) return true;
  return HasCollectedSticker(info);
}

bool TutorialManager::IsStickerBookStartDone() {
  PATCHABLE(IsStickerBookStartDone);
  // Any stored sticker step ends this gate, whereas IsStickerStartDone looks only at the cups and
  // the account.
  if (MaxCup() < Val::StickerBookUnlockCup || !enabled || Data().Sticker > 0) return true;
  auto info = InitInfo();
  if (!info || !info->IsValid() || !info->stickers()) return false;
  return AnySticker(info, [](const LuaDatas::StickersCommodity& s) {
    return s.count() > 0 && s.status() == kStickerCollected;
  });
}

bool TutorialManager::IsShopStartDone() {
  PATCHABLE(IsShopStartDone);
  if (MaxCup() < Val::LadderStage1RewardCup || !enabled || Data().Shop > 0) return true;
  // Due while the shop's free spin waits; a player who reaches the cups without one
  // is never led there.
  const auto dots = Tools::RedPointManage::Instance();
  if (dots && dots->HasFreeSpin) return false;
  // This is a one-way decision: the stored step makes Shop greater than 0, so the gate stays done
  // even if a free spin turns up later. A missing RedPointManage instance leads here as well.
  SaveTutorialProgress(TutorialTrack::Shop, TutorialType::ShopDailySpecialFree);
  return true;
}

bool TutorialManager::IsPerksStartDone() {
  PATCHABLE(IsPerksStartDone);
  if (MaxCup() < Val::PerksViewUnlockCup || !enabled) return true;
  auto info = InitInfo();
  if (info && info->IsValid()) {
    auto items = info->item();
    // Only a list that is present and empty ends the gate; a missing record or list leaves the
    // decision to the progress and the slots.
    if (items && items->Count() == 0) return true;
  }
  const auto slot1 = Slot("PropBt1");
  const auto slot2 = Slot("PropBt2");
  if (Data().Perks > 0) return true;
  if (slot1 <= 0 || slot2 <= 0) return false;
  // With both slots filled, one perk that is not free is enough to count as done; two free ones
  // keep the lesson due.
  return !(Match3Util::IsFreePerks(slot1) && Match3Util::IsFreePerks(slot2));
}

bool TutorialManager::IsTeamUnlockStartDone() {
  PATCHABLE(IsTeamUnlockStartDone);
  if (MaxCup() < Val::TeamUnlockMinCup || !enabled || Data().Team > 0) return true;
  // Either sign of a team suffices: a current team id, or the UnlockTeam preference, which
  // RecoveryData sets for accounts that log in with a team.
  if (TeamId(Services::HttpService::Instance()->TeamInfo) > 0) return true;
  return engine::Preferences::GetInt("UnlockTeam", 0) > 0;
}

bool TutorialManager::IsTutorialWillForceStarting() {
  PATCHABLE(IsTutorialWillForceStarting);
  // Asking has side effects, since the ladder gate may store progress. The early returns also keep
  // the later gates from running while an earlier one is due.
  if (!IsLadderRewardStartDone()) return true;
  if (!IsSeasonPassStartDone()) return true;
  return !IsStickerStartDone();
}

// Reads the login, ladder and init records from HttpService, so they must have arrived first.
// Saves only raise progress, so several grounds for the same track may overlap and the method can
// run repeatedly. While `enabled` is false no progress is stored, but the UnlockTeam preference is
// still written.
void TutorialManager::RecoveryData() {
  PATCHABLE(RecoveryData);
  _httpService = Services::HttpService::Instance();
  Data();
  auto login = _httpService->LoginResult;
  auto team = login && login->IsValid() ? login->team() : nullptr;
  if (team && team->IsValid() && team->tid() > 0) {
    engine::Preferences::SetInt("UnlockTeam", 1);
    engine::Preferences::Save();
  }
  // Strictly above, because at exactly this cup count the reward may still be waiting; that case
  // is left to the ladder status checked next.
  if (MaxCup() > Val::LadderStage1RewardCup)
    SaveTutorialProgress(TutorialTrack::Ladder, TutorialType::LadderRewardDoneRoleTip);
  if (HasReceivedLadderReward60())
    SaveTutorialProgress(TutorialTrack::Ladder, TutorialType::LadderRewardDoneRoleTip);

  const auto slot1 = Slot("PropBt1");
  const auto slot2 = Slot("PropBt2");
  // An empty slot is 0 and makes the product 0, so a single filled slot proves nothing here; the
  // stock check further down can still close the track.
  const bool boughtPerk =
      slot1 * slot2 > 0 && (!Match3Util::IsFreePerks(slot1) || !Match3Util::IsFreePerks(slot2));
  // Any perk progress is raised to the last step, so a lesson left halfway is not resumed after
  // recovery.
  if (boughtPerk || Data().Perks > 0) SaveTutorialProgress(TutorialTrack::Perks, TutorialType::PerksGiftPop);

  auto info = InitInfo();
  // The saves above do not depend on the init record and stand even when it is missing.
  if (!info || !info->IsValid()) return;
  if (auto items = info->item()) {
    for (int i = 0; i < items->Count(); ++i) {
      auto item = items->Item(i);
      // One owned perk that is not free is proof enough that the lesson is past, so the search
      // stops there.
      if (item && item->count() > 0 && !Match3Util::IsFreePerks(item->id())) {
        SaveTutorialProgress(TutorialTrack::Perks, TutorialType::PerksGiftPop);
        break;
      }
    }
  }
  // This status closes the season-pass and ladder tracks along with the perks, whatever the cups
  // or claimed rewards say.
  if (info->freePerksBuyStatus() == 1) {
    SaveTutorialProgress(TutorialTrack::Perks, TutorialType::PerksGiftPop);
    SaveTutorialProgress(TutorialTrack::SeasonPass, TutorialType::SeasonPassBuyBtnTip);
    SaveTutorialProgress(TutorialTrack::Ladder, TutorialType::LadderRewardDoneRoleTip);
  }
}

// ---- Battle perk tips

void TutorialManager::SetFlag(std::int32_t TutorialParams::* field, std::int32_t state) {
  auto& value = Data().*field;
  // Unlike track progress, a flag may also go down, and it is stored even while `enabled` is
  // false. An unchanged value causes no write.
  if (value == state) return;
  value = state;
  Store();
}

void TutorialManager::SetHammerState(std::int32_t state) {
  PATCHABLE(SetHammerState, state);
  SetFlag(&TutorialParams::Hammer, state);
}

void TutorialManager::SetShuffleState(std::int32_t state) {
  PATCHABLE(SetShuffleState, state);
  SetFlag(&TutorialParams::Shuffle, state);
}

void TutorialManager::SetSpecialExchangeState(std::int32_t state) {
  PATCHABLE(SetSpecialExchangeState, state);
  SetFlag(&TutorialParams::SpecialExchange, state);
}

// Done here means that no tip should show, which also covers a tutorial battle, a missing login,
// the switch being off and a perk the table does not know.
bool TutorialManager::IsPerkTipDone(std::int32_t perkId, std::int32_t flag) {
  if (Services::ConfigResourceLoader::Instance()->IsTutorial()) return true;
  auto login = Services::HttpService::Instance()->LoginResult;
  if (!login || !login->IsValid() || !enabled) return true;
  auto table = Services::ConfigResourceLoader::Instance()->PropConfigs;
  for (int i = 0; table && i < table.Count(); ++i)
    if (auto row = table[i]; row && row->id == perkId) return MaxCup() < row->unlocks || flag > 0;
  return true;
}

bool TutorialManager::IsHammerDone() {
  PATCHABLE(IsHammerDone);
  return IsPerkTipDone(kHammerId, Data().Hammer);
}

bool TutorialManager::IsShuffleDone() {
  PATCHABLE(IsShuffleDone);
  return IsPerkTipDone(kShuffleId, Data().Shuffle);
}

bool TutorialManager::IsSpecialExchangeDone() {
  PATCHABLE(IsSpecialExchangeDone);
  if (Services::ConfigResourceLoader::Instance()->IsTutorial() || Data().SpecialExchange > 0 || !enabled)
    return true;
  auto login = Services::HttpService::Instance()->LoginResult;
  auto team = login && login->IsValid() ? login->team() : nullptr;
  // Cups alone do not end this tip: a team member is done from 501 cups, while a player without a
  // team stays due at any count until the flag is set.
  return team && team->IsValid() && MaxCup() > kSpecialExchangeLastCup;
}

}  // namespace Pelorin::Match3::Managers

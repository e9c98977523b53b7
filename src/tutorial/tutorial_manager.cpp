/*
 * Keeps the step tables of the tutorial tracks and measures the stored progress against them. A
 * progress value is a step's position in its table, so inserting or reordering steps changes the
 * meaning of records already saved. StepsOf and ProgressOf turn a track into its table and its
 * field of the record, and the save, the done check and the start of a step compare the two. A
 * save writes the record at once, while starting a step only raises an event and leaves the
 * progress alone.
 */
#include "tutorial/tutorial_manager.h"

#include <algorithm>
#include <array>

#include "engine/script/patch.h"
#include "net/http_service.h"
#include "platform/analytics/event_analytics_manager.h"
#include "platform/persistent_service.h"

namespace Pelorin::Match3::Managers {

using Datas::TutorialParams;
using Datas::TutorialTrack;
using Datas::TutorialType;

namespace {

using T = TutorialType;

// The field is held as a member pointer, not an address, so the table stays usable when the record
// object is replaced.
struct TrackEntry {
  TutorialTrack track;
  std::int32_t TutorialParams::* progress;
};

// The tracks with a step table, in the order of their numbers. Ladder to Shop are the
// stored tracks; the three perk-change tracks are shown but never saved, so they repeat.
const std::array kTracks{
    TrackEntry{TutorialTrack::Ladder, &TutorialParams::Ladder},
    TrackEntry{TutorialTrack::SeasonPass, &TutorialParams::SeasonPass},
    TrackEntry{TutorialTrack::Sticker, &TutorialParams::Sticker},
    TrackEntry{TutorialTrack::StickerTask, &TutorialParams::StickerTask},
    TrackEntry{TutorialTrack::Perks, &TutorialParams::Perks},
    TrackEntry{TutorialTrack::Shop, &TutorialParams::Shop},
    TrackEntry{TutorialTrack::ForceChangePerks, &TutorialParams::ForceChangePerkes},
    TrackEntry{TutorialTrack::NormalChangePerks, &TutorialParams::ChangePerkes},
    TrackEntry{TutorialTrack::ForceBuyPerks, &TutorialParams::ForceBuyPerkes},
};

const TrackEntry* EntryOf(TutorialTrack track) {
  const auto found = std::ranges::find(kTracks, track, &TrackEntry::track);
  return found == kTracks.end() ? nullptr : &*found;
}

// A step that is not in the table gives -1, which callers must tell apart from index 0, the None
// entry.
std::int32_t IndexIn(const std::vector<TutorialType>& steps, TutorialType type) {
  const auto found = std::ranges::find(steps, type);
  return found == steps.end() ? -1 : static_cast<std::int32_t>(found - steps.begin());
}

}  // namespace

// None takes index 0 in each table, so a progress of 0 lies before the first real step. In the
// ladder table LadderRewardStart is 1, LadderStage1Reward 2 and LadderRewardDoneRoleTip 3, and
// these are the numbers the record stores.
TutorialManager::TutorialManager()
    : _ladderRewardList{T::None, T::LadderRewardStart, T::LadderStage1Reward, T::LadderRewardDoneRoleTip},
      _seasonPassList{T::None, T::SeasonPassBtn, T::SeasonPassStarProgress, T::SeasonPassClaim,
                      T::SeasonPassBuyBtnTip},
      _stickerList{T::None,
                   T::StickerTabBtn,
                   T::StickerUnlockBtn,
                   T::StickerCollectBtn,
                   T::StickerFirstBook,
                   T::StickerDragMove1},
      _stickerTaskList{T::None, T::StickerTaskBtn, T::StickerTaskClickAny},
      _perksList{T::None,         T::PerksChangeBtn, T::PerksBombBtn, T::PerksBombInfo, T::PerksBombPurchase,
                 T::PerksBombUse, T::PerksGiftPop},
      _shopList{T::None, T::ShopScrollTo, T::ShopDailySpecialAll, T::ShopDailySpecialFree},
      // The last step is the shop's free-spin step: the change lesson ends on it.
      _forceChangeList{T::None, T::ClickPerkesbtn, T::ClickAvailPerkesBtn, T::ShopDailySpecialFree},
      _changePerkesList{T::None, T::NormalClickPerkes},
      _forceBuyPerkes{T::None, T::ClickPerkesBuybtn} {
  PATCHABLE_CONSTRUCTOR();
}

void TutorialManager::Init(engine::Ref<engine::Transform> handParent) {
  PATCHABLE(Init, handParent);
  _httpService = Services::HttpService::Instance();
  // Takes the record from the service again even if Data() already holds one, so a field changed
  // by hand must be stored before this runs.
  _tutorialData = Services::PersistentService::Instance()->LoadTutorialData();
  // The manager lives for the process, so the hooks reach it through its instance.
  OnHideTutorial = [] { Instance()->HideClickView(); };
  OnHideTutorialPrevToNext = [] { Instance()->HideToNextClickView(); };
  _handTipParent = handParent;
}

// Lets progress be read before Init has run. The reference, like the pointers from ProgressOf,
// points into the record held now, so use it at once and do not keep it across Init.
TutorialParams& TutorialManager::Data() {
  if (!_tutorialData) _tutorialData = Services::PersistentService::Instance()->LoadTutorialData();
  return *_tutorialData;
}

void TutorialManager::Store() { Services::PersistentService::Instance()->SaveTutorialData(_tutorialData); }

const TutorialManager::StepTable* TutorialManager::StepsOf(TutorialTrack track) const {
  // Member pointers to the tables, by track number (Ladder = 2 ... ForceBuyPerks = 10).
  static constexpr std::array kTables{
      &TutorialManager::_ladderRewardList, &TutorialManager::_seasonPassList,
      &TutorialManager::_stickerList,      &TutorialManager::_stickerTaskList,
      &TutorialManager::_perksList,        &TutorialManager::_shopList,
      &TutorialManager::_forceChangeList,  &TutorialManager::_changePerkesList,
      &TutorialManager::_forceBuyPerkes,
  };
  // Relies on consecutive track numbers and on the tables standing in the same order: Perks is 6,
  // so n is 4 and picks _perksList. A new track needs its entry here and in kTracks.
  const auto n = static_cast<std::int32_t>(track) - static_cast<std::int32_t>(TutorialTrack::Ladder);
  // The negative case has to be caught before the cast to size_t, which would turn it into a huge
  // index.
  if (n < 0 || n >= static_cast<std::int32_t>(kTables.size())) return nullptr;
  return &(this->*kTables[static_cast<std::size_t>(n)]);
}

std::int32_t* TutorialManager::ProgressOf(TutorialTrack track) {
  const auto* entry = EntryOf(track);
  return entry ? &(Data().*(entry->progress)) : nullptr;
}

// Callers use this as the guard before they dereference StepsOf and ProgressOf, which both have an
// entry for each track from Ladder to Shop.
bool TutorialManager::IsStoredTrack(TutorialTrack track) const {
  return track >= TutorialTrack::Ladder && track <= TutorialTrack::Shop;
}

std::int32_t TutorialManager::GetTypeIndex(TutorialTrack track, TutorialType type) {
  PATCHABLE(GetTypeIndex, track, type);
  if (!IsStoredTrack(track)) return -1;
  return IndexIn(*StepsOf(track), type);
}

void TutorialManager::SaveTutorialProgress(TutorialTrack track, TutorialType type) {
  PATCHABLE(SaveTutorialProgress, track, type);
  if (!enabled || !IsStoredTrack(track)) return;
  std::int32_t& progress = *ProgressOf(track);
  // A step from another track's table gives -1 and falls out at the next check, as does a step
  // already reached, which also spares a write.
  const std::int32_t index = GetTypeIndex(track, type);
  if (index <= progress) return;  // progress only grows
  progress = index;
  Store();
}

bool TutorialManager::IsTutorialDone(TutorialTrack track, TutorialType type) {
  PATCHABLE(IsTutorialDone, track, type);
  if (!enabled || !IsStoredTrack(track)) return true;
  // Reaching a step marks the earlier ones done too: with a Shop progress of 2, ShopScrollTo (1)
  // and ShopDailySpecialAll (2) are done and ShopDailySpecialFree (3) is not. A step foreign to
  // the track has index -1 and so reads as done.
  return *ProgressOf(track) >= GetTypeIndex(track, type);
}

std::int32_t TutorialManager::GetProgress(TutorialTrack track) {
  PATCHABLE(GetProgress, track);
  // Team has a progress field but no step table, so it is read directly and SaveTutorialProgress
  // refuses it.
  if (track == TutorialTrack::Team) return Data().Team;
  return IsStoredTrack(track) ? *ProgressOf(track) : 0;
}

void TutorialManager::ShowNextTutorial(TutorialTrack track, TutorialType type,
                                       engine::Ref<engine::RectTransform> maskRect) {
  PATCHABLE(ShowNextTutorial, track, type, maskRect);
  if (IsShowing || !enabled) return;
  const auto* steps = StepsOf(track);
  if (!steps) return;
  // Searches the table directly because GetTypeIndex answers -1 for the perk-change tracks, which
  // can be started although they are never saved.
  const std::int32_t index = IndexIn(*steps, type);
  // The test for index > 0 rejects None and steps of other tracks. Any step beyond the progress
  // may start, not just the next one, and neither the progress nor IsShowing is changed here.
  if (index > 0 && index > *ProgressOf(track) && OnTutorialStart) OnTutorialStart(type, maskRect);
}

void TutorialManager::CompleteAllTutorial() {
  PATCHABLE(CompleteAllTutorial);
  // The last step of each table; every save writes the record.
  SaveTutorialProgress(TutorialTrack::Perks, T::PerksGiftPop);
  // Each call names the final entry of its table, so a step appended to a table must replace the
  // one here. While `enabled` is false these calls store nothing.
  SaveTutorialProgress(TutorialTrack::SeasonPass, T::SeasonPassBuyBtnTip);
  SaveTutorialProgress(TutorialTrack::Ladder, T::LadderRewardDoneRoleTip);
  SaveTutorialProgress(TutorialTrack::Shop, T::ShopDailySpecialFree);
  SaveTutorialProgress(TutorialTrack::StickerTask, T::StickerTaskClickAny);
  SaveTutorialProgress(TutorialTrack::Sticker, T::StickerDragMove1);
}

// The text itself is what analytics receives, so a reworded entry arrives there as a different
// target. Sticker and perk-change steps have no entry and give an empty string.
std::string TutorialManager::NewGuideText(TutorialType type) {
  static constexpr std::pair<TutorialType, std::string_view> kTexts[] = {
      {T::LadderRewardStart, "新手引导-60杯天梯奖励-提示进入"},
      {T::LadderStage1Reward, "新手引导-60杯天梯奖励-提示领取"},
      {T::LadderRewardDoneRoleTip, "新手引导-60杯天梯奖励-角色气泡提示"},
      {T::SeasonPassBtn, "新手引导-赛季通行证-高亮进入按钮"},
      {T::SeasonPassStarProgress, "新手引导-赛季通行证-高亮星星进度"},
      {T::SeasonPassClaim, "新手引导-赛季通行证-高亮第一个领取"},
      {T::SeasonPassBuyBtnTip, "新手引导-赛季通行证-高亮付费按钮"},
      {T::PerksChangeBtn, "新手引导-Perks-高亮Perks选择区"},
      {T::PerksBombBtn, "新手引导-Perks-高亮Bomb道具"},
      {T::PerksBombInfo, "新手引导-Perks-高亮Bomb介绍"},
      {T::PerksBombPurchase, "新手引导-Perks-高亮Bomb免费购买按钮"},
      {T::PerksBombUse, "新手引导-Perks-高亮Bomb使用按钮"},
      {T::PerksGiftPop, "新手引导-Perks-弹出Perks购买礼包"},
      {T::ShopScrollTo, "新手引导-商店-滚动到FreeSpin"},
      {T::ShopDailySpecialAll, "新手引导-商店-高亮DailySpecial"},
      {T::ShopDailySpecialFree, "新手引导-商店-高亮FreeSpin"},
  };
  for (const auto& [step, text] : kTexts)
    if (step == type) return std::string(text);
  return {};
}

void TutorialManager::LogEvent(TutorialType type) {
  PATCHABLE(LogEvent, type);
  const auto text = NewGuideText(type);
  // The analytics service's "new_guide" event, with the step's text as its target.
  if (!text.empty()) ::Pelorin::Tools::EventAnalyticsManager::Instance()->LogNewGuide(text);
}

void TutorialManager::DispatchPerksTutorial() { PATCHABLE(DispatchPerksTutorial); }

}  // namespace Pelorin::Match3::Managers

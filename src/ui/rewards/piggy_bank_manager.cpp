/*
 * Answers questions about a coin bank by asking ActivityManager for its activity record on each
 * call, then going from the record to its info and on to the table row of the bank's level. A gap
 * anywhere along that path ends in a default value instead of a failure. Battle and cup counters
 * are kept apart from the record, in the device's preferences. The two views hold no logic of
 * their own and pass their calls to script methods by name.
 */
#include "ui/rewards/piggy_bank_manager.h"

#include <algorithm>

#include "engine/platform/preferences.h"
#include "engine/script/patch.h"
#include "net/http_service.h"
#include "records/lua_datas/account_records.h"
#include "ui/rewards/activity_manager.h"

namespace Pelorin::Match3::Managers {

namespace {

using engine::Preferences;

constexpr std::int32_t kPiggyBank = 14;

std::int32_t CurrentCups() {
  auto login = Services::HttpService::Instance()->LoginResult;
  auto team = login ? login->team() : nullptr;
  return team ? team->g_cup() : 0;
}

}  // namespace

// Writing the key also sends a later InitCache down its reload branch. For the starting cups to be
// stored, InitCache has to run before the first call of this setter.
void PiggyBankManager::BattleCount(std::int32_t value) {
  PATCHABLE(BattleCount, value);
  _battleCount = value;
  Preferences::SetInt(kBattleCountKey, value);
}

void PiggyBankManager::InitCache() {
  PATCHABLE(InitCache);
  // The presence of the key, not its value, tells whether counting has begun: a stored 0 is
  // reloaded like any other count, and the cups saved at the start are not overwritten.
  if (Preferences::HasKey(kBattleCountKey)) {
    _battleCount = Preferences::GetInt(kBattleCountKey, 0);
    return;
  }
  Preferences::SetInt(kBattleCountKey, 0);
  Preferences::SetInt(kCupCountKey, CurrentCups());
}

void PiggyBankManager::ClearCache() {
  PATCHABLE(ClearCache);
  // The battle key stands for both keys, which InitCache writes together. Once they are gone, the
  // next InitCache starts afresh with the cups of that moment.
  if (!Preferences::HasKey(kBattleCountKey)) return;
  Preferences::DeleteKey(kBattleCountKey);
  Preferences::DeleteKey(kCupCountKey);
  _battleCount = 0;
}

engine::Ref<LuaDatas::RewardActivityResult> PiggyBankManager::GetRewardActivityInfoList() {
  PATCHABLE(GetRewardActivityInfoList);
  return ActivityManager::Instance()->GetActivityInfoResult(kPiggyBank);
}

engine::Ref<LuaDatas::ActivityInfo> PiggyBankManager::Info() {
  auto record = GetRewardActivityInfoList();
  return record ? record->activityInfo() : nullptr;
}

// Levels are matched by value, not by position, so the rows may come in any order and empty rows
// are skipped.
engine::Ref<LuaDatas::PiggyBankConfig> PiggyBankManager::LevelRow() {
  auto info = Info();
  auto rows = info ? info->piggyBankList() : nullptr;
  if (!rows) return nullptr;
  for (int i = 0; i < rows->Count(); ++i)
    if (auto row = rows->Item(i); row && row->level() == info->userBankLevel()) return row;
  return nullptr;
}

// This id comes from the activity itself, while GetGiftId takes the one in the row of the bank's
// level. Both use -1 for none.
std::int32_t PiggyBankManager::GetServerGiftId() {
  PATCHABLE(GetServerGiftId);
  auto info = Info();
  return info ? info->giftId() : -1;
}

std::int32_t PiggyBankManager::GetLevel() {
  PATCHABLE(GetLevel);
  auto info = Info();
  return info ? info->userBankLevel() : 0;
}

std::int32_t PiggyBankManager::GetCurrentCoins() {
  PATCHABLE(GetCurrentCoins);
  auto info = Info();
  return info ? info->userBankCoin() : 0;
}

std::int32_t PiggyBankManager::GetProgressMaxCoins() {
  PATCHABLE(GetProgressMaxCoins);
  auto row = LevelRow();
  return row ? row->maxCoin() : 0;
}

std::int32_t PiggyBankManager::GetEachStarToCoinUnit() {
  PATCHABLE(GetEachStarToCoinUnit);
  auto row = LevelRow();
  return row ? row->starCoin() : 0;
}

std::int32_t PiggyBankManager::GetGiftId() {
  PATCHABLE(GetGiftId);
  auto row = LevelRow();
  return row ? row->giftId() : -1;
}

std::int64_t PiggyBankManager::GetEndTime() {
  PATCHABLE(GetEndTime);
  auto record = GetRewardActivityInfoList();
  return record ? record->endTime() : 0;
}

// A level without a row counts as not full, although GetProgressMaxCoins reports 0 for it.
bool PiggyBankManager::IsBankFull() {
  PATCHABLE(IsBankFull);
  auto info = Info();
  auto row = LevelRow();
  return info && row && info->userBankCoin() >= row->maxCoin();
}

bool PiggyBankManager::IsBankLevelOutConfigMaxLevel() {
  PATCHABLE(IsBankLevelOutConfigMaxLevel);
  return true;
}

void PiggyBankManager::AddBankCoins(std::int32_t starCount) {
  PATCHABLE(AddBankCoins, starCount);
  auto info = Info();
  if (!info) return;
  // With several rows of the level the last one counts; with none, nothing fits.
  std::int32_t starCoin = 0, maxCoin = 0;
  if (auto rows = info->piggyBankList())
    for (int i = 0; i < rows->Count(); ++i)
      if (auto row = rows->Item(i); row && row->level() == info->userBankLevel()) {
        starCoin = row->starCoin();
        maxCoin = row->maxCoin();
      }
  // With 90 coins, 4 stars at 5 coins each and a maximum of 100, the sum of 110 is cut to 100. The
  // result goes into the record in memory; nothing is sent from here.
  info->userBankCoin(std::min(info->userBankCoin() + starCount * starCoin, maxCoin));
}

}  // namespace Pelorin::Match3::Managers

namespace Pelorin::Match3::Views {

void UIPiggyBankButton::Init(engine::Ref<LuaDatas::RewardActivityResult> result) {
  PATCHABLE(Init, result);
  CallLua("Init", result);
}

void UIPiggyBankPanelView::Init() {
  PATCHABLE(Init);
  CallLua("Init");
}

bool UIPiggyBankPanelView::MobileBackDismiss() {
  PATCHABLE(MobileBackDismiss);
  return CallLua<bool>("MobileBackDismiss");
}

void UIPiggyBankPanelView::Open(bool isPositive) {
  PATCHABLE(Open, isPositive);
  CallLua("Open", isPositive);
}

void UIPiggyBankPanelView::Close() {
  PATCHABLE(Close);
  CallLua("Close");
}

// The window type and the flag are set before any script method runs. The queue's extra parameter
// is not used.
void UIPiggyBankPanelView::StartFromQueue(Types::PopupWindowType winType, bool isPositive,
                                          engine::Ref<engine::Object>) {
  _winType = winType;
  IsPositive = isPositive;
  Init();
  Open(isPositive);
}

}  // namespace Pelorin::Match3::Views

/*
 * Reads and writes gift-offer values in the preference store, with timestamps going through
 * StoredTimes, and builds the perks offer as a script table. Two time conventions live side by
 * side: the double, ice and select offers store their end, while the perks offer stores its start
 * and has the end worked out on reading. Init compares the stored day with today and puts the
 * day's counters back to their defaults when they differ. IsPerksGiftViewDateExpire can itself
 * start the perks offer, so calling it may change stored state.
 */
#include "ui/rewards/user_gift_local_manager.h"

#include "engine/core/time.h"
#include "engine/platform/preferences.h"
#include "engine/script/lua_value.h"
#include "engine/script/patch.h"
#include "net/http_service.h"
#include "platform/local_data_manager.h"
#include "records/lua_datas/account_records.h"
#include "script_host/lua_env_manager.h"
#include "ui/rewards/stored_times.h"

namespace Pelorin::Match3::Managers {

namespace {

using engine::Preferences;

// These strings name values already saved on devices. After a rename, the integer getters would
// miss the old entry and return their default.
constexpr const char* kDoubleStateKey = "db_state";
constexpr const char* kDoubleEndKey = "db_endTime";
constexpr const char* kDoubleBigKey = "db_buy_big";
constexpr const char* kDoubleSmallKey = "db_buy_small";
constexpr const char* kLocalIceStateKey = "lci_state";
constexpr const char* kLocalIceEndKey = "lci_endTime";
constexpr const char* kLocalSelectStateKey = "lsl_state";
constexpr const char* kLocalSelectEndKey = "lsl_endTime";
// What each perk of the perks offer grants, and the offer's pack and pictures.
constexpr std::int32_t kPerksPerPerk = 5;
constexpr std::int32_t kPerksPackId = 50907;

// Gives 0 while there is no login result or no team, which is below kPerksGiftCups, so the perks
// offer cannot start before that data is there.
std::int32_t BestCups() {
  auto login = Services::HttpService::Instance()->LoginResult;
  auto team = login ? login->team() : nullptr;
  return team ? team->max_cup() : 0;
}

}  // namespace

// Takes a start and stores an end: 1000000 is written as 1600000. Zero is kept as 0 instead of
// becoming 600000, so a cleared offer stays distinct from one with an end.
void UserGiftLocalManager::WriteEndTime(std::string_view key, std::int64_t start) {
  StoredTimes::Write(key, start != 0 ? start + kLocalGiftMs : 0);
}

// A stored 0 means no day was saved yet, so a first run goes through the reset too. Offer states,
// end times and the perks start are left alone, so an offer running over midnight keeps its time.
void UserGiftLocalManager::Init() {
  PATCHABLE(Init);
  const auto stored = Preferences::GetInt(kGiftDayKey, 0);
  const auto today = StoredTimes::LocalDayOfMonth();
  // Only the day of the month is kept: the same day a month later counts as today.
  if (stored != 0 && stored == today) return;
  Preferences::SetInt(kGiftDayKey, today);
  // The same value GetLocalTrigger falls back to, so a reset day and a fresh install look alike to
  // callers.
  Preferences::SetInt(kTriggerKey, -1);
  Preferences::SetInt(kGamePlayedKey, 0);
  Preferences::SetInt(kSelectShowKey, 0);
  LocalDataManager::Instance()->ResetAdCardTimes();
}

std::int32_t UserGiftLocalManager::GetDoubleGiftState() {
  PATCHABLE(GetDoubleGiftState);
  return Preferences::GetInt(kDoubleStateKey, 0);
}

void UserGiftLocalManager::SetDoubleGiftState(std::int32_t s) {
  PATCHABLE(SetDoubleGiftState, s);
  Preferences::SetInt(kDoubleStateKey, s);
}

// Returns the stored end, not the start handed to SetDBEndTime; writing this result back through
// the setter would add another ten minutes.
std::int64_t UserGiftLocalManager::GetDBEndTime() {
  PATCHABLE(GetDBEndTime);
  return StoredTimes::Read(kDoubleEndKey);
}

void UserGiftLocalManager::SetDBEndTime(std::int64_t t) {
  PATCHABLE(SetDBEndTime, t);
  WriteEndTime(kDoubleEndKey, t);
}

// The match is exact and case-sensitive: "Big" lands on the small pack's key. GetDBBuyState uses
// the same test, so both must change together.
void UserGiftLocalManager::SetDBBuyState(const std::string& type, std::int32_t value) {
  PATCHABLE(SetDBBuyState, type, value);
  Preferences::SetInt(type == "big" ? kDoubleBigKey : kDoubleSmallKey, value);
}

std::int32_t UserGiftLocalManager::GetDBBuyState(const std::string& type) {
  PATCHABLE(GetDBBuyState, type);
  return Preferences::GetInt(type == "big" ? kDoubleBigKey : kDoubleSmallKey, 0);
}

std::int32_t UserGiftLocalManager::GetLocalIceGiftState() {
  PATCHABLE(GetLocalIceGiftState);
  return Preferences::GetInt(kLocalIceStateKey, 0);
}

void UserGiftLocalManager::SetLocalIceGiftState(std::int32_t s) {
  PATCHABLE(SetLocalIceGiftState, s);
  Preferences::SetInt(kLocalIceStateKey, s);
}

std::int64_t UserGiftLocalManager::GetLCIEndTime() {
  PATCHABLE(GetLCIEndTime);
  return StoredTimes::Read(kLocalIceEndKey);
}

void UserGiftLocalManager::SetLCIEndTime(std::int64_t t) {
  PATCHABLE(SetLCIEndTime, t);
  WriteEndTime(kLocalIceEndKey, t);
}

std::int32_t UserGiftLocalManager::GetLcSelectGiftState() {
  PATCHABLE(GetLcSelectGiftState);
  return Preferences::GetInt(kLocalSelectStateKey, 0);
}

void UserGiftLocalManager::SetLcSelectGiftState(std::int32_t s) {
  PATCHABLE(SetLcSelectGiftState, s);
  Preferences::SetInt(kLocalSelectStateKey, s);
}

std::int64_t UserGiftLocalManager::GetLcSelectEndTime() {
  PATCHABLE(GetLcSelectEndTime);
  return StoredTimes::Read(kLocalSelectEndKey);
}

void UserGiftLocalManager::SetLcSelectEndTime(std::int64_t t) {
  PATCHABLE(SetLcSelectEndTime, t);
  WriteEndTime(kLocalSelectEndKey, t);
}

std::int32_t UserGiftLocalManager::GetLocalTrigger() {
  PATCHABLE(GetLocalTrigger);
  return Preferences::GetInt(kTriggerKey, -1);
}

void UserGiftLocalManager::SetLocalTrigger(std::int32_t trigger) {
  PATCHABLE(SetLocalTrigger, trigger);
  Preferences::SetInt(kTriggerKey, trigger);
}

void UserGiftLocalManager::SetUserGamePlayed() {
  PATCHABLE(SetUserGamePlayed);
  Preferences::SetInt(kGamePlayedKey, GetUserGamePlayed() + 1);
}

std::int32_t UserGiftLocalManager::GetUserGamePlayed() {
  PATCHABLE(GetUserGamePlayed);
  return Preferences::GetInt(kGamePlayedKey, 0);
}

void UserGiftLocalManager::SetShowSelectState(std::int32_t state) {
  PATCHABLE(SetShowSelectState, state);
  Preferences::SetInt(kSelectShowKey, state);
}

std::int32_t UserGiftLocalManager::GetShowSelectState() {
  PATCHABLE(GetShowSelectState);
  return Preferences::GetInt(kSelectShowKey, 0);
}

std::int64_t UserGiftLocalManager::GetPerksGiftViewTime() {
  PATCHABLE(GetPerksGiftViewTime);
  return StoredTimes::Read(kPerksTimeKey);
}

// The key's presence decides, not its value, so a repeated unforced call cannot move the start and
// prolong the offer.
void UserGiftLocalManager::SetPerksGiftViewTime(std::int64_t time, bool forceUpdate) {
  PATCHABLE(SetPerksGiftViewTime, time, forceUpdate);
  if (Preferences::HasKey(kPerksTimeKey) && !forceUpdate) return;
  StoredTimes::Write(kPerksTimeKey, time);
}

bool UserGiftLocalManager::IsPerksGiftViewDateExpire() {
  PATCHABLE(IsPerksGiftViewDateExpire);
  auto start = GetPerksGiftViewTime();
  const auto now = engine::Time::NowMs();
  // The local start is set along with the stored one, so this same call already reports the offer
  // as running.
  if (start == 0 && BestCups() >= kPerksGiftCups) {
    start = now;
    SetPerksGiftViewTime(now, false);
    --OpenPerksGiftViewCounter;
  }
  // With a start of 1000000 the offer runs at 1599999 and has expired at 1600000. The old start
  // stays stored, so later checks do not begin a second run.
  return start == 0 || now - start >= kLocalGiftMs;
}

// Null when the script environment does not exist yet; callers must check.
engine::Ref<LuaDatas::GiftData> UserGiftLocalManager::GetPerksGiftData() {
  PATCHABLE(GetPerksGiftData);
  auto env = OrlamEngine::Lua::LuaEnvManager::GetInstance();
  if (!env || !env->Env()) return nullptr;
  return GetPerksGiftData(*env->Env());
}

engine::Ref<LuaDatas::GiftData> UserGiftLocalManager::GetPerksGiftData(engine::LuaState& state) {
  auto rewards = state.NewTable();
  for (std::size_t i = 0; i < perks.size(); ++i) {
    auto reward = state.NewTable();
    reward->Set("id", perks[i]);
    reward->Set("count", kPerksPerPerk);
    // Lua sequences count from 1, so perks[0], which is 203 by default, goes to index 1.
    rewards->SetAt(static_cast<std::int64_t>(i + 1), reward);
  }
  auto pack = state.NewTable();
  pack->Set("id", kPerksPackId);
  pack->Set("bkg", std::string("pkg_bg_perks"));
  pack->Set("title", std::string("pkg_title_perks"));
  pack->Set("buyTimes", std::int32_t{1});
  pack->Set("rewardList", rewards);
  auto offer = state.NewTable();
  offer->Set("triggerType", kPerksGiftType);
  offer->Set("icon", std::string("pkg_btn_perks"));
  const auto start = GetPerksGiftViewTime();
  // Without a stored start the end is ten minutes from now, and nothing is saved: building the
  // record does not start the offer.
  offer->Set("endTime", (start != 0 ? start : engine::Time::NowMs()) + kLocalGiftMs);
  offer->Set("gift", pack);
  // ReadTableValue converts a named field of a table, so the offer is wrapped in a holder to be
  // read back as a GiftData.
  auto holder = state.NewTable();
  holder->Set("offer", offer);
  return engine::ReadTableValue<engine::Ref<LuaDatas::GiftData>>(*holder, std::string_view("offer"));
}

}  // namespace Pelorin::Match3::Managers

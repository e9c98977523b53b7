/*
 * Reads and writes small flags, counters and texts directly in the preference store, so each
 * getter sees the last value set. Numbers that need 64 bits are stored as decimal text, and keys
 * for an activity end in its id. Some getters also write: asking whether a tip or a one-time event
 * is due marks it as done in the same call. The coin total builds on that registry to report each
 * spending milestone once.
 */
#include "platform/local_data_manager.h"

#include <algorithm>
#include <charconv>

#include "config/config_resource_loader.h"
#include "config/datas/config_rows.h"
#include "core/lurvik_tools.h"
#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/core/json_text_list.h"
#include "engine/platform/preferences.h"
#include "engine/script/patch.h"
#include "net/http_service.h"

namespace Pelorin::Match3::Managers {

namespace {
constexpr std::int32_t kNoRedPointActivity = 1025;
constexpr std::int64_t kCoinTotalCap = 6999;
constexpr std::int32_t kUnsortedIconOffset = 10000;

/// The first icon order row that `matches`, or none (also before the tables load).
template <class Match>
engine::Ref<Datas::IconSortConfig> FindIconSortRow(Match matches) {
  auto loader = Services::ConfigResourceLoader::Instance();
  const auto& rows = loader->IconSortConfigs;
  // The null test on the list stands in the loop condition, so an unloaded table ends the search
  // at once; null rows are passed over.
  for (int i = 0; rows && i < rows.Count(); ++i)
    if (rows[i] && matches(*rows[i])) return rows[i];
  return nullptr;
}

/// A spending milestone: the lowest total of its band, the registry name that
/// sends it once, and its two analytics events (numbers of `StatisticsEventType`).
struct CoinBand {
  std::int64_t from;
  const char* onceName;
  std::int32_t firstEvent, secondEvent;
};
// Highest first: a total reports only the band it falls in.
constexpr CoinBand kCoinBands[] = {
    {5000, "lv_use_5000coins1_overlay", 113, 129}, {3000, "lv_use_3000coins1_overlay", 112, 128},
    {2000, "lv_use_2000coins1_overlay", 111, 127}, {1000, "lv_use_1000coins1_overlay", 110, 126},
    {500, "lv_use_500coins1_overlay", 109, 125},
};
}  // namespace

std::int64_t LocalDataManager::LoadLong(const std::string& key) {
  const std::string text = engine::Preferences::GetString(key, "0");
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number: "12x" stops the parser before the end, and a value too large
  // for 64 bits sets the error, so both read as 0.
  if (error != std::errc{} || end != text.data() + text.size()) {
    Pelorin::Tools::PLDebug::LogWarning("stored " + key + " '" + text + "' is no number; using 0");
    return 0;
  }
  return value;
}

std::int32_t LocalDataManager::GetLoadingState() {
  PATCHABLE(GetLoadingState);
  return engine::Preferences::GetInt(key_loading_show, 0);
}

void LocalDataManager::SetLoadingState(std::int32_t state) {
  PATCHABLE(SetLoadingState, state);
  engine::Preferences::SetInt(key_loading_show, state);
}

// Asking uses the answer up: the flag is set before 1 is returned, so a caller that gets 1 has to
// show the tip then.
std::int32_t LocalDataManager::GetAdCardTipsState() {
  PATCHABLE(GetAdCardTipsState);
  if (engine::Preferences::GetInt(key_ad_card_tip, 0) != 0) return 0;
  engine::Preferences::SetInt(key_ad_card_tip, 1);
  return 1;
}

std::int32_t LocalDataManager::GetAdCardTimes() {
  PATCHABLE(GetAdCardTimes);
  return engine::Preferences::GetInt(key_ad_card_times, GetAdCardLimitTime);
}

// Starts from the current count, which is GetAdCardLimitTime when nothing is stored, so the first
// call on a device stores 2.
void LocalDataManager::SetAdCardTimes() {
  PATCHABLE(SetAdCardTimes);
  engine::Preferences::SetInt(key_ad_card_times, GetAdCardTimes() - 1);
}

void LocalDataManager::ResetAdCardTimes() {
  PATCHABLE(ResetAdCardTimes);
  engine::Preferences::SetInt(key_ad_card_times, GetAdCardLimitTime);
}

// Combines two stored values: an open flag of 0 or none means never opened, and 1 means opened for
// a run with a stored end. The dot returns only when that end lies strictly before the current
// time stamp: an end of 5000 gives 0 at 5000 and 1 at 5001.
std::int32_t LocalDataManager::GetActivityRedPointState(std::int32_t aid) {
  PATCHABLE(GetActivityRedPointState, aid);
  if (aid == kNoRedPointActivity) return 0;
  const std::int64_t endTime = LoadLong(key_activity_endTime + std::to_string(aid));
  switch (engine::Preferences::GetInt(key_activity_isOpen + std::to_string(aid), 0)) {
    case 0: return 1;
    case 1: return endTime < Pelorin::Tools::LurvikTools::Instance()->GetTimeStamp(false) ? 1 : 0;
    default: return 0;
  }
}

// Writes the two values GetActivityRedPointState reads. Each call also lowers the home page's
// count by one, whatever was stored before, so it belongs to a dot that is going out.
void LocalDataManager::SetActivityRedPointState(std::int32_t aid, std::int64_t endTime) {
  PATCHABLE(SetActivityRedPointState, aid, endTime);
  engine::Preferences::SetInt(key_activity_isOpen + std::to_string(aid), 1);
  engine::Preferences::SetString(key_activity_endTime + std::to_string(aid), std::to_string(endTime));
  --Services::HttpService::Instance()->HomeActivityRedPointCount;
  // Raised last, so that listeners find the new state and count already in place.
  if (Tools::SignalBus::OnRefreshActivityPriority) Tools::SignalBus::OnRefreshActivityPriority();
}

// Translates the slot to an activity id through the first row whose show_line matches, then asks
// for that activity's dot.
std::int32_t LocalDataManager::GetActivityRedPointStateByProfire(std::int32_t profire) {
  PATCHABLE(GetActivityRedPointStateByProfire, profire);
  auto row = FindIconSortRow([&](const Datas::IconSortConfig& r) { return r.show_line == profire; });
  return row ? GetActivityRedPointState(row->make_id) : 0;
}

// The reverse lookup, from activity to slot. Activity 12 without a row gives 10012.
std::int32_t LocalDataManager::GetIconSortByAid(std::int32_t aid) {
  PATCHABLE(GetIconSortByAid, aid);
  auto row = FindIconSortRow([&](const Datas::IconSortConfig& r) { return r.make_id == aid; });
  return row ? row->show_line : aid + kUnsortedIconOffset;
}

// Checks and records in one call, so a caller that gets 0 is the one to send the event; the next
// call with the same name gives 1.
std::int32_t LocalDataManager::GetAdjustEventState(const std::string& evt) {
  PATCHABLE(GetAdjustEventState, evt);
  const std::string stored = engine::Preferences::GetString(key_adjust_once_event, "");
  std::vector<std::string> sent;
  if (!stored.empty()) {
    auto parsed = engine::ParseJsonTextList(stored);
    if (!parsed) return 0;  // unreadable: counts as not sent, and stays as it is
    sent = std::move(*parsed);
    if (std::find(sent.begin(), sent.end(), evt) != sent.end()) return 1;
  }
  sent.push_back(evt);
  engine::Preferences::SetString(key_adjust_once_event, engine::WriteJsonTextList(sent));
  return 0;
}

std::int64_t LocalDataManager::GetCoinsOverlay() {
  PATCHABLE(GetCoinsOverlay);
  return LoadLong(key_adjust_coin_overlay);
}

void LocalDataManager::SetCoinsOverlay(std::int64_t coins) {
  PATCHABLE(SetCoinsOverlay, coins);
  const std::int64_t stored = GetCoinsOverlay();
  // Once the stored total passes the cap it stays frozen and no band is checked again. A stored
  // 6999 still takes one more spend.
  if (stored > kCoinTotalCap) return;
  const std::int64_t total = stored + coins;
  // Only the highest band reached is looked at: 900 + 200 = 1100 reports the 1000 band, while 400
  // + 2700 = 3100 reports the 3000 band and passes over the lower ones.
  for (const CoinBand& band : kCoinBands) {
    if (total < band.from) continue;
    // This test also records the band's name, so later spends that land in the same band raise no
    // signal.
    if (GetAdjustEventState(band.onceName) == 0) {
      using Types::StatisticsEventType;
      if (Tools::SignalBus::OnLogD2Player)
        Tools::SignalBus::OnLogD2Player(static_cast<StatisticsEventType>(band.firstEvent));
      if (Tools::SignalBus::OnLogD7Player)
        Tools::SignalBus::OnLogD7Player(static_cast<StatisticsEventType>(band.secondEvent));
    }
    break;
  }
  // Saved whether or not a band was reached, so that small spends add up towards the first one at
  // 500.
  engine::Preferences::SetString(key_adjust_coin_overlay, std::to_string(total));
}

}  // namespace Pelorin::Match3::Managers

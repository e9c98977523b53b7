// The state of the gift offers that run on the device without a server record (the
// double offer, the local ice-break and card-select offers, the perks offer) and the
// day's counters the gift rules read, kept in the preference store so that they
// survive restarts. Every getter reads its key anew and every setter writes it at
// once. The day's counters reset once per local day of the month.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "engine/script/lua_state.h"
#include "records/lua_datas/gift_records.h"

namespace Pelorin::Match3::Managers {

class UserGiftLocalManager : public Pelorin::Tools::Singleton<UserGiftLocalManager> {
 public:
  static engine::Ref<UserGiftLocalManager> Instance() { return Singleton::Instance(); }

  ZIN_HIDDEN static constexpr const char* kGiftDayKey = "gift_day";
  ZIN_HIDDEN static constexpr const char* kTriggerKey = "gift_trigger_id";
  /// Battles whose result screen was shown today (friend battles excluded).
  ZIN_HIDDEN static constexpr const char* kGamePlayedKey = "gift_game_played";
  ZIN_HIDDEN static constexpr const char* kSelectShowKey = "gift_select_show";
  ZIN_HIDDEN static constexpr const char* kPerksTimeKey = "perks_pkg_time";
  /// Offer type of the perks offer, and how long a local offer runs (ms).
  static constexpr std::int32_t kPerksGiftType = 910011;
  static constexpr std::int64_t kLocalGiftMs = 600000;
  /// Highest cups from which the perks offer starts.
  static constexpr std::int32_t kPerksGiftCups = 500;

  /// Perk-loadout closes that wait for the perks offer; the offer's start takes one.
  std::int32_t OpenPerksGiftViewCounter = 0;
  /// The perks of the perks offer, in the order it lists them.
  std::vector<std::int32_t> perks{203, 205, 206, 208, 209, 210, 211, 212};

  /// The daily reset: on a new local day the day's counters start again.
  void Init();

  std::int32_t GetDoubleGiftState();
  void SetDoubleGiftState(std::int32_t s);
  std::int64_t GetDBEndTime();
  /// Stores the end ten minutes after the start `t`; 0 clears.
  void SetDBEndTime(std::int64_t t);
  /// "big" is the big pack; any other text the small one.
  void SetDBBuyState(const std::string& type, std::int32_t value);
  std::int32_t GetDBBuyState(const std::string& type);

  std::int32_t GetLocalIceGiftState();
  void SetLocalIceGiftState(std::int32_t s);
  std::int64_t GetLCIEndTime();
  void SetLCIEndTime(std::int64_t t);

  std::int32_t GetLcSelectGiftState();
  void SetLcSelectGiftState(std::int32_t s);
  std::int64_t GetLcSelectEndTime();
  void SetLcSelectEndTime(std::int64_t t);

  /// Priority of the login-moment offer opened last today; -1 when none.
  std::int32_t GetLocalTrigger();
  void SetLocalTrigger(std::int32_t trigger);

  /// One more battle with its result shown.
  void SetUserGamePlayed();
  std::int32_t GetUserGamePlayed();
  void SetShowSelectState(std::int32_t state);
  std::int32_t GetShowSelectState();

  /// The perks offer's start (ms since 1970 UTC); 0 when it has not started.
  std::int64_t GetPerksGiftViewTime();
  /// Stores the start unless one is stored, or always with `forceUpdate`.
  void SetPerksGiftViewTime(std::int64_t time, bool forceUpdate);
  /// True unless the perks offer runs; the first check at 500 best cups starts it.
  bool IsPerksGiftViewDateExpire();
  /// A new record of the perks offer, on the scripts' interpreter.
  engine::Ref<LuaDatas::GiftData> GetPerksGiftData();
  ZIN_HIDDEN engine::Ref<LuaDatas::GiftData> GetPerksGiftData(engine::LuaState& state);

 private:
  /// Writes `start` + ten minutes, or "0" for 0.
  static void WriteEndTime(std::string_view key, std::int64_t start);
};

}  // namespace Pelorin::Match3::Managers

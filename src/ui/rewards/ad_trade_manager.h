// The pace of advertising: how many watch-ad spins and result-screen offers are left
// today, the watch-ad spin window and the on-fire offer's timer, and whether an
// interstitial follows this battle. Counters live in the preference store and reset
// on a new local day of the month; the interstitial counter and its time persist.
// It only paces: showing an advert is the advertising manager's.
#pragma once

#include <cstdint>
#include <optional>

#include "config/config_resource_loader.h"
#include "core/singleton.h"

namespace Pelorin::Match3::Managers {

class ADTradeManager : public ::Pelorin::Tools::Singleton<ADTradeManager> {
 public:
  static engine::Ref<ADTradeManager> Instance() { return Singleton::Instance(); }

  ZIN_HIDDEN static constexpr const char* Key_Ad_This_Day = "ad_this_day";
  ZIN_HIDDEN static constexpr const char* Key_Ad_Spin_Times = "ad_spin_times";
  ZIN_HIDDEN static constexpr const char* Key_Ad_Spin_Lock_Time = "ad_spin_lock_time";
  ZIN_HIDDEN static constexpr const char* Key_Ad_result_games = "ad_result_games";
  ZIN_HIDDEN static constexpr const char* Key_Ad_result_show_count = "ad_result_show";
  ZIN_HIDDEN static constexpr const char* Key_AD_sign_is_user = "ad_sign_is_use";
  ZIN_HIDDEN static constexpr const char* Key_AD_Onfire_Show = "ad_onfire_show";
  ZIN_HIDDEN static constexpr const char* Key_AD_Onfire_Time = "ad_onfire_time";
  ZIN_HIDDEN static constexpr const char* Key_AD_Inter_Cd_Time = "ad_inter_cdTime";
  ZIN_HIDDEN static constexpr const char* Key_AD_Inter_GameTimes = "ad_inter_gametimes";
  static constexpr std::int32_t ShowAdTimes = 5;
  static constexpr std::int32_t GameOverTimes = 0;
  static constexpr std::int32_t OrderChance = 0;
  static constexpr std::int32_t StartChance = 0;

  std::int32_t gameLimitTimes = 0;
  std::int32_t showTimes = 0;
  /// The result-screen offer shows when a draw of 1..99 is at least this.
  float ShowAdChance = 0;
  std::int32_t isSignUse = 0;
  std::int32_t onfireShow = 0;
  std::int64_t onfireTime = 0;

  /// The daily reset, or on the same day the reload of every counter.
  void Init();

  std::int32_t spinTimes() const noexcept { return _spinTimes; }
  /// Also writes the stored count.
  void spinTimes(std::int32_t value);
  /// Uses one watch-ad spin: true (and a new window) while spins remain.
  bool UserSpinTimes();
  void StartTiming();
  std::int64_t GetTime();
  bool ShowWatchAdGetSpin();
  /// One result-screen offer used.
  void ReSetShowTimes();
  bool ShowWatchAdResultView();
  /// From min to max - 1, from the general random generator.
  std::int32_t GetRandNum(std::int32_t min, std::int32_t max);
  void GameOver();
  void SignDaily();
  void StartOnfireTiming();
  std::int64_t GetOnfireTime();
  void StopOnfireTiming();
  /// Whether an interstitial follows this battle; a battle without one is counted.
  bool GameOverShowInter();
  void ResetGameTimes(std::int32_t gameTimes);

 private:
  /// Battles between interstitials for `bestCups`; none below the first band.
  struct Band {
    std::int32_t level;
    bool strict;  // the top band counts with <, the others with <=
  };
  std::optional<Band> BandFor(std::int32_t bestCups) const;

  std::int32_t _spinTimes = 0;
  std::int32_t _spinOnTime = 900000;
  std::int64_t spinLockTime = 0;
  std::int32_t refreshTime = 0;
  engine::Ref<Services::ConfigResourceLoader> _configLoader;
};

}  // namespace Pelorin::Match3::Managers

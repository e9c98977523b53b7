/*
 * Keeps the day's advertising counters in members and writes changes through to the preference
 * store, so they survive a restart. Init has to run before the spin, result-screen and on-fire
 * methods, because it either reloads those members or starts a new day. The interstitial decision
 * is separate: GameOverShowInter reads its battle count and time straight from the store and
 * combines them with the player's best cups and payment history.
 */
#include "ui/rewards/ad_trade_manager.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/platform/preferences.h"
#include "engine/platform/random.h"
#include "engine/script/patch.h"
#include "net/http_service.h"
#include "records/lua_datas/account_records.h"
#include "ui/rewards/stored_times.h"

namespace Pelorin::Match3::Managers {

namespace {

using engine::Preferences;

// The bands of the constant table: first, second and top.
constexpr int kBands = 3;
// A paying player sees interstitials again only after this long and this many battles.
constexpr std::int32_t kPayerDays = 14;
// Both payer limits are compared with >, so the first values that pass are 15 and 50.
constexpr std::int32_t kPayerGames = 49;

struct PlayerFacts {
  std::int32_t bestCups = 0;
  std::int32_t payTime = 0;
  std::int32_t payGameCount = 0;
};

// Without a login result all facts stay 0, and without a team the best cups do. Zeros fail the
// payer test, so a payer with no login data gets no interstitial.
PlayerFacts Player() {
  PlayerFacts facts;
  auto login = Services::HttpService::Instance()->LoginResult;
  if (!login) return facts;
  if (auto team = login->team()) facts.bestCups = team->max_cup();
  facts.payTime = login->payTime();
  facts.payGameCount = login->payGameCount();
  return facts;
}

}  // namespace

void ADTradeManager::spinTimes(std::int32_t value) {
  _spinTimes = value;
  Preferences::SetInt(Key_Ad_Spin_Times, value);
}

void ADTradeManager::Init() {
  PATCHABLE(Init);
  refreshTime = Preferences::GetInt(Key_Ad_This_Day, 0);
  _configLoader = Services::ConfigResourceLoader::Instance();
  const auto today = StoredTimes::LocalDayOfMonth();
  // Only the day of the month is kept: the same day a month later counts as today.
  if (refreshTime != 0 && refreshTime == today) {
    spinTimes(Preferences::GetInt(Key_Ad_Spin_Times, 0));
    spinLockTime = StoredTimes::Read(Key_Ad_Spin_Lock_Time);
    gameLimitTimes = Preferences::GetInt(Key_Ad_result_games, 0);
    showTimes = Preferences::GetInt(Key_Ad_result_show_count, 0);
    isSignUse = Preferences::GetInt(Key_AD_sign_is_user, 0);
    onfireShow = Preferences::GetInt(Key_AD_Onfire_Show, 0);
    onfireTime = StoredTimes::Read(Key_AD_Onfire_Time);
    return;
  }
  // A new day grants one spin and ShowAdTimes result-screen offers. Each counter is set in its
  // member and in the store alike, since a later Init on the same day reads only the store.
  spinTimes(1);
  Preferences::SetInt(Key_Ad_This_Day, today);
  spinLockTime = 0;
  StoredTimes::Write(Key_Ad_Spin_Lock_Time, 0);
  gameLimitTimes = 0;
  Preferences::SetInt(Key_Ad_result_games, 0);
  showTimes = ShowAdTimes;
  Preferences::SetInt(Key_Ad_result_show_count, showTimes);
  isSignUse = 0;
  Preferences::SetInt(Key_AD_sign_is_user, 0);
  onfireShow = 0;
  Preferences::SetInt(Key_AD_Onfire_Show, 0);
  onfireTime = 0;
  StoredTimes::Write(Key_AD_Onfire_Time, 0);
}

bool ADTradeManager::UserSpinTimes() {
  PATCHABLE(UserSpinTimes);
  // The spin is taken before the test, so the answer tells whether another one is left: from 2 the
  // count drops to 1, a window opens and the result is true; from 1 it drops to 0 and the result
  // is false.
  spinTimes(_spinTimes - 1);
  if (_spinTimes > 0) {
    StartTiming();
    return true;
  }
  StoredTimes::Write(Key_Ad_Spin_Lock_Time, 0);
  return false;
}

void ADTradeManager::StartTiming() {
  PATCHABLE(StartTiming);
  // The window is kept as its end time, not as a duration, so it keeps running while the game is
  // closed. 900000 ms make 15 minutes; the on-fire offer uses the same length.
  spinLockTime = engine::Time::NowMs() + _spinOnTime;
  StoredTimes::Write(Key_Ad_Spin_Lock_Time, spinLockTime);
}

std::int64_t ADTradeManager::GetTime() {
  PATCHABLE(GetTime);
  return spinLockTime;
}

bool ADTradeManager::ShowWatchAdGetSpin() {
  PATCHABLE(ShowWatchAdGetSpin);
  return _spinTimes > 0 && engine::Time::NowMs() < spinLockTime;
}

void ADTradeManager::ReSetShowTimes() {
  PATCHABLE(ReSetShowTimes);
  --showTimes;
  Preferences::SetInt(Key_Ad_result_show_count, showTimes);
}

bool ADTradeManager::ShowWatchAdResultView() {
  PATCHABLE(ShowWatchAdResultView);
  if (showTimes <= 0 || gameLimitTimes != 0) return false;
  // The draw runs from 1 to 99. A ShowAdChance of 40 turns down draws 1 to 39 and lets 40 to 99
  // through, so a higher value means fewer offers, and 0 lets every draw pass.
  if (ShowAdChance > static_cast<float>(GetRandNum(1, 100))) return false;
  ShowAdChance = 0;
  gameLimitTimes = 0;
  Preferences::SetInt(Key_Ad_result_games, 0);
  return true;
}

std::int32_t ADTradeManager::GetRandNum(std::int32_t min, std::int32_t max) {
  PATCHABLE(GetRandNum, min, max);
  return engine::Random::Range(min, max);
}

void ADTradeManager::GameOver() {
  PATCHABLE(GameOver);
  // Each finished battle brings the wait one step nearer to 0, the only value at which
  // ShowWatchAdResultView makes an offer. The floor matters, as a negative count would block it
  // too.
  gameLimitTimes = std::max(0, gameLimitTimes - 1);
  Preferences::SetInt(Key_Ad_result_games, gameLimitTimes);
}

void ADTradeManager::SignDaily() {
  PATCHABLE(SignDaily);
  isSignUse = 1;
  Preferences::SetInt(Key_AD_sign_is_user, 1);
}

void ADTradeManager::StartOnfireTiming() {
  PATCHABLE(StartOnfireTiming);
  onfireShow = 1;
  Preferences::SetInt(Key_AD_Onfire_Show, 1);
  onfireTime = engine::Time::NowMs() + _spinOnTime;
  StoredTimes::Write(Key_AD_Onfire_Time, onfireTime);
}

std::int64_t ADTradeManager::GetOnfireTime() {
  PATCHABLE(GetOnfireTime);
  return onfireTime;
}

void ADTradeManager::StopOnfireTiming() {
  PATCHABLE(StopOnfireTiming);
  onfireShow = 0;
  Preferences::SetInt(Key_AD_Onfire_Show, 0);
  auto http = Services::HttpService::Instance();
  http->DayIsFristOnfire = false;
  // The HTTP service holds its own on-fire flags, which are cleared together with the stored ones;
  // its ActiveState can be null.
  if (http->ActiveState) http->ActiveState->beShowOnfireWatchView = false;
  onfireTime = 0;
  StoredTimes::Write(Key_AD_Onfire_Time, 0);
}

std::optional<ADTradeManager::Band> ADTradeManager::BandFor(std::int32_t bestCups) const {
  auto loader = _configLoader ? _configLoader : Services::ConfigResourceLoader::Instance();
  auto cups = loader->Inter_Cup;
  auto levels = loader->Inter_Level;
  // Fewer bands than three is a broken table: no interstitials rather than a guess.
  if (!cups || !levels || cups.Count() < kBands || levels.Count() < kBands) return std::nullopt;
  // Each bound belongs to the band above it. With bounds 100, 200 and 300, 99 cups give no band,
  // 100 the first, 200 the second and 300 the top one.
  if (bestCups < cups[0]) return std::nullopt;
  if (bestCups < cups[1]) return Band{levels[0], false};
  if (bestCups < cups[2]) return Band{levels[1], false};
  return Band{levels[2], true};
}

bool ADTradeManager::GameOverShowInter() {
  PATCHABLE(GameOverShowInter);
  const auto now = engine::Time::NowMs();
  if (StoredTimes::Read(Key_AD_Inter_Cd_Time) - now > 0) return false;
  const auto player = Player();
  const auto played = Preferences::GetInt(Key_AD_Inter_GameTimes, 1);
  const auto band = BandFor(player.bestCups);
  // This return and the payer's below come before the counting, so such battles leave the stored
  // count unchanged.
  if (!band) return false;
  const bool payer = Services::HttpService::PayLevel > 1;
  if (payer && !(player.payTime > kPayerDays && player.payGameCount > kPayerGames)) return false;
  // The count starts at 1 for the first battle. At level 3 a lower band waits through counts 1, 2
  // and 3 and shows on the fourth battle; the top band waits through 1 and 2 and shows on the
  // third.
  const bool waiting = band->strict ? played < band->level : played <= band->level;
  if (waiting) {
    Preferences::SetInt(Key_AD_Inter_GameTimes, played + 1);
    return false;
  }
  StoredTimes::Write(Key_AD_Inter_Cd_Time, now);
  Preferences::SetInt(Key_AD_Inter_GameTimes, 1);
  return true;
}

void ADTradeManager::ResetGameTimes(std::int32_t gameTimes) {
  PATCHABLE(ResetGameTimes, gameTimes);
  // The stored count is one ahead of the battles played, so passing 0 gives the same state as an
  // interstitial just shown.
  Preferences::SetInt(Key_AD_Inter_GameTimes, gameTimes + 1);
}

}  // namespace Pelorin::Match3::Managers

/*
 * Drives the ad pacing rules through a fixed clock, emptied preferences, a login record and short
 * config lists, then checks what the manager offers. Counters and timers are read from the
 * manager, and some of them from the preferences as well. SetUp prepares the surroundings before
 * it fetches the manager, and a test that depends on cups or payments logs a player in first.
 */
#include "ui/rewards/ad_trade_manager.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/platform/preferences.h"
#include "engine/script/lua_state.h"
#include "engine/script/lua_value.h"
#include "net/http_service.h"
#include "records/lua_datas/account_records.h"
#include "records/lua_datas/data_auto_register.h"

namespace Pelorin::Match3::Managers {
namespace {

using engine::Preferences;

constexpr std::int64_t kNow = 1'772'712'000'000;  // the 5th of a month, midday UTC
constexpr std::int64_t kDayMs = 86'400'000;

class AdPace : public ::testing::Test {
 protected:
  void SetUp() override {
    Preferences::DeleteAll();
    ADTradeManager::ResetSingleton();
    engine::Time::SetWallClockMs(kNow);
    LuaDatas::DataAutoRegister::Init(lua);
    auto loader = Services::ConfigResourceLoader::Instance();
    savedCups = loader->Inter_Cup;
    savedLevels = loader->Inter_Level;
    // New lists take the place of the configured ones before the bands are added, so the saved
    // lists stay untouched for TearDown.
    loader->Inter_Cup = engine::List<std::int32_t>::New();
    loader->Inter_Level = engine::List<std::int32_t>::New();
    // The two lists run in parallel: entry i of one belongs to entry i of the other, so 1700 cups
    // pair with 3, 2900 with 2 and 3800 with 1.
    for (auto [cups, level] : {std::pair{1700, 3}, {2900, 2}, {3800, 1}}) {
      loader->Inter_Cup.Add(cups);
      loader->Inter_Level.Add(level);
    }
    ads = ADTradeManager::Instance();
  }
  void TearDown() override {
    auto loader = Services::ConfigResourceLoader::Instance();
    loader->Inter_Cup = savedCups;
    loader->Inter_Level = savedLevels;
    Services::HttpService::Instance()->LoginResult = nullptr;
    Services::HttpService::PayLevel = 0;
    engine::Time::UseSystemClock();
    Preferences::DeleteAll();
  }
  void LogIn(int bestCups, int payTime = 0, int payGames = 0) {
    lua->Run("login = { team = { max_cup = " + std::to_string(bestCups) + " }, payTime = " +
             std::to_string(payTime) + ", payGameCount = " + std::to_string(payGames) + " }");
    Services::HttpService::Instance()->LoginResult =
        engine::ReadTableValue<engine::Ref<LuaDatas::SLoginResult>>(*lua->Globals(),
                                                                    std::string_view("login"));
  }
  /// The battle (counted from 1) after which the first interstitial shows; 0: none in 10.
  int FirstInterstitial() {
    for (int battle = 1; battle <= 10; ++battle) {
      if (ads->GameOverShowInter()) return battle;
      // The stored time must lie behind the clock for a battle to count.
      engine::Time::SetWallClockMs(engine::Time::NowMs() + 1);
    }
    return 0;
  }

  engine::Ref<ADTradeManager> ads;
  engine::Ref<engine::LuaState> lua = engine::MakeRef<engine::LuaState>();
  engine::List<std::int32_t> savedCups, savedLevels;
};

TEST_F(AdPace, ANewDayGivesOneSpinAndFiveOffersAndTheSameDayKeepsTheCounts) {
  ads->Init();
  EXPECT_EQ(ads->spinTimes(), 1);
  EXPECT_EQ(ads->showTimes, 5);
  ads->ReSetShowTimes();
  ads->SignDaily();
  // Dropping the singleton stands for a restart: a new manager has to recover the 4 offers left
  // and the used sign-in by itself.
  ADTradeManager::ResetSingleton();
  auto again = ADTradeManager::Instance();
  again->Init();
  EXPECT_EQ(again->showTimes, 4) << "reopened the same day";
  EXPECT_EQ(again->isSignUse, 1);
  engine::Time::SetWallClockMs(kNow + 3 * kDayMs);
  again->Init();
  EXPECT_EQ(again->showTimes, 5);
  EXPECT_EQ(again->isSignUse, 0);
}

TEST_F(AdPace, TheLastWatchAdSpinClosesTheWindowAndAnotherStartsFifteenMinutes) {
  // Two spins show both outcomes: the first use leaves one, answers true and opens a window of 15
  // * 60 * 1000 = 900000 ms; the second takes the last one, answers false and stores 0 for the
  // time and the count.
  ads->spinTimes(2);
  EXPECT_TRUE(ads->UserSpinTimes());
  EXPECT_EQ(ads->GetTime(), kNow + 900000);
  EXPECT_TRUE(ads->ShowWatchAdGetSpin());
  engine::Time::SetWallClockMs(kNow + 900000);
  EXPECT_FALSE(ads->ShowWatchAdGetSpin()) << "the window is over";
  EXPECT_FALSE(ads->UserSpinTimes()) << "no spin left";
  EXPECT_EQ(Preferences::GetString(ADTradeManager::Key_Ad_Spin_Lock_Time), "0");
  EXPECT_EQ(Preferences::GetInt(ADTradeManager::Key_Ad_Spin_Times), 0);
}

TEST_F(AdPace, InterstitialsFollowTheCupBands) {
  // 1699 lies one cup below the lowest band, so nothing shows. The last two rows differ only in
  // payGames: with 50 a player of pay level 2 gets the band's usual 4, with 49 no ad at all.
  const struct {
    int bestCups, payLevel, payTime, payGames, first;
  } cases[] = {
      {2000, 0, 0, 0, 4}, {3000, 0, 0, 0, 3},   {4000, 0, 0, 0, 1},
      {1699, 0, 0, 0, 0}, {2000, 2, 20, 50, 4}, {2000, 2, 20, 49, 0},
  };
  for (const auto& c : cases) {
    // The same manager serves each row, so the stored battle count has to be wiped or a row would
    // go on from the last one.
    Preferences::DeleteAll();
    LogIn(c.bestCups, c.payTime, c.payGames);
    Services::HttpService::PayLevel = c.payLevel;
    EXPECT_EQ(FirstInterstitial(), c.first) << c.bestCups << " cups, pay level " << c.payLevel;
    // Reading with a default of 1 accepts both a missing key and the starting value.
    if (c.first == 0)
      EXPECT_EQ(Preferences::GetInt(ADTradeManager::Key_AD_Inter_GameTimes, 1), 1) << "nothing was counted";
  }
}

TEST_F(AdPace, TheOnFireOfferRunsFifteenMinutesAndStopsEverywhere) {
  auto http = Services::HttpService::Instance();
  http->DayIsFristOnfire = true;
  http->ActiveState->beShowOnfireWatchView = true;
  ads->StartOnfireTiming();
  EXPECT_EQ(ads->GetOnfireTime(), kNow + 900000);
  EXPECT_EQ(Preferences::GetInt(ADTradeManager::Key_AD_Onfire_Show), 1);
  ads->StopOnfireTiming();
  EXPECT_EQ(ads->GetOnfireTime(), 0);
  EXPECT_EQ(Preferences::GetString(ADTradeManager::Key_AD_Onfire_Time), "0");
  EXPECT_FALSE(http->DayIsFristOnfire);
  EXPECT_FALSE(http->ActiveState->beShowOnfireWatchView);
}

TEST_F(AdPace, TheResultScreenOfferNeedsOffersLeftAndNoBattlesToWait) {
  ads->showTimes = 1;
  EXPECT_TRUE(ads->ShowWatchAdResultView()) << "a zero chance always passes";
  ads->gameLimitTimes = 2;
  EXPECT_FALSE(ads->ShowWatchAdResultView());
  ads->GameOver();
  ads->GameOver();
  ads->GameOver();
  EXPECT_EQ(ads->gameLimitTimes, 0) << "never below 0";
  ads->ShowAdChance = 100;
  EXPECT_FALSE(ads->ShowWatchAdResultView()) << "above every draw";
  // The chance goes back to 0, which passes, so the refusal below comes only from the offer count
  // falling from 1 to 0.
  ads->ShowAdChance = 0;
  ads->ReSetShowTimes();
  EXPECT_FALSE(ads->ShowWatchAdResultView()) << "none left today";
}

}  // namespace
}  // namespace Pelorin::Match3::Managers

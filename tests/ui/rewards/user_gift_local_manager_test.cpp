/*
 * Checks the gift offers' local bookkeeping: day counters, end times, buy states and the perks
 * offer's start, with preferences as the store. The clock is set by hand, so each expected time is
 * an exact sum from kMarch5. Init compares the stored day with today's and resets the day's
 * counters when they differ. The perks offer also depends on the best cup count in the login
 * record, which LogIn supplies.
 */
#include "ui/rewards/user_gift_local_manager.h"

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

// 2026-03-05 12:00:00 UTC; ten days later is the 15th.
constexpr std::int64_t kMarch5 = 1'772'712'000'000;
constexpr std::int64_t kDayMs = 86'400'000;

class LocalGifts : public ::testing::Test {
 protected:
  void SetUp() override {
    // Preferences outlive a test, so they are cleared here and again in TearDown; a leftover start
    // time or counter would change the results.
    Preferences::DeleteAll();
    UserGiftLocalManager::ResetSingleton();
    engine::Time::SetWallClockMs(kMarch5);
    LuaDatas::DataAutoRegister::Init(lua);
  }
  void TearDown() override {
    Services::HttpService::Instance()->LoginResult = nullptr;
    engine::Time::UseSystemClock();
    Preferences::DeleteAll();
  }
  // Replaces the whole login record, so a test can raise the best cups by calling it again.
  void LogIn(int bestCups) {
    lua->Run("login = { team = { max_cup = " + std::to_string(bestCups) + " } }");
    Services::HttpService::Instance()->LoginResult =
        engine::ReadTableValue<engine::Ref<LuaDatas::SLoginResult>>(*lua->Globals(),
                                                                    std::string_view("login"));
  }
  engine::Ref<UserGiftLocalManager> gifts = UserGiftLocalManager::Instance();
  engine::Ref<engine::LuaState> lua = engine::MakeRef<engine::LuaState>();
};

TEST_F(LocalGifts, TheDaysCountersResetOnANewDayOfTheMonthOnly) {
  gifts->Init();
  const auto today = Preferences::GetInt(UserGiftLocalManager::kGiftDayKey);
  // Noon UTC is midnight on the 5th at UTC-12 and 02:00 on the 6th at UTC+14, so the range holds
  // in any time zone.
  EXPECT_GE(today, 4) << "the local day near the 5th";
  EXPECT_LE(today, 6);
  gifts->SetUserGamePlayed();
  gifts->SetLocalTrigger(3);
  gifts->SetShowSelectState(1);
  gifts->Init();
  EXPECT_EQ(gifts->GetUserGamePlayed(), 1) << "the same day keeps them";
  engine::Time::SetWallClockMs(kMarch5 + 10 * kDayMs);
  gifts->Init();
  EXPECT_EQ(gifts->GetUserGamePlayed(), 0);
  // The trigger's cleared value is -1, unlike the two counters, which go back to 0.
  EXPECT_EQ(gifts->GetLocalTrigger(), -1);
  EXPECT_EQ(gifts->GetShowSelectState(), 0);
  // The reset left 0, so a new game is counted first; otherwise the next Init could not be seen to
  // keep it.
  gifts->SetUserGamePlayed();
  engine::Time::SetWallClockMs(kMarch5 + 10 * kDayMs + 31 * kDayMs);  // April 15th: the same day number
  gifts->Init();
  EXPECT_EQ(gifts->GetUserGamePlayed(), 1) << "only the day of the month is compared";
}

TEST_F(LocalGifts, EndTimesRunTenMinutesFromTheStartAndZeroClears) {
  // Pointers to the setter and getter let one loop put the three offers through the same steps.
  struct Offer {
    void (UserGiftLocalManager::*set)(std::int64_t);
    std::int64_t (UserGiftLocalManager::*get)();
    const char* key;
  };
  const Offer offers[] = {
      {&UserGiftLocalManager::SetDBEndTime, &UserGiftLocalManager::GetDBEndTime, "db_endTime"},
      {&UserGiftLocalManager::SetLCIEndTime, &UserGiftLocalManager::GetLCIEndTime, "lci_endTime"},
      {&UserGiftLocalManager::SetLcSelectEndTime, &UserGiftLocalManager::GetLcSelectEndTime, "lsl_endTime"}};
  for (const auto& offer : offers) {
    EXPECT_EQ(((*gifts).*offer.get)(), 0) << offer.key << " on a fresh install";
    ((*gifts).*offer.set)(kMarch5);
    EXPECT_EQ(((*gifts).*offer.get)(), kMarch5 + 600000) << offer.key;
    EXPECT_EQ(Preferences::GetString(offer.key), std::to_string(kMarch5 + 600000))
        << "stored as decimal text";
    ((*gifts).*offer.set)(0);
    // Zero is stored as it is, without the ten minutes added; otherwise a cleared offer would read
    // as 600000.
    EXPECT_EQ(Preferences::GetString(offer.key), "0");
    // The leading digits must not be taken as 12: the whole text has to be a number.
    Preferences::SetString(offer.key, "12x");
    EXPECT_EQ(((*gifts).*offer.get)(), 0) << "a corrupt text reads as no offer";
  }
}

TEST_F(LocalGifts, TheDoubleOffersPacksAndStates) {
  gifts->SetDBBuyState("big", 2);
  gifts->SetDBBuyState("small", 1);
  EXPECT_EQ(gifts->GetDBBuyState("big"), 2);
  EXPECT_EQ(gifts->GetDBBuyState("anything"), 1) << "any other text is the small pack";
  gifts->SetDoubleGiftState(1);
  gifts->SetLocalIceGiftState(2);
  gifts->SetLcSelectGiftState(1);
  // Dropping the instance stands for a restart, so the values read next must come from the
  // preferences.
  UserGiftLocalManager::ResetSingleton();
  auto again = UserGiftLocalManager::Instance();
  EXPECT_EQ(again->GetDoubleGiftState(), 1) << "kept across restarts";
  EXPECT_EQ(again->GetLocalIceGiftState(), 2);
  EXPECT_EQ(again->GetLcSelectGiftState(), 1);
}

TEST_F(LocalGifts, ThePerksOfferStartsAt500BestCupsAndRunsTenMinutes) {
  LogIn(499);
  EXPECT_TRUE(gifts->IsPerksGiftViewDateExpire()) << "not started below 500";
  EXPECT_EQ(gifts->GetPerksGiftViewTime(), 0);
  LogIn(500);
  // The query itself starts the offer: the start was 0 before it and is kMarch5 after it.
  EXPECT_FALSE(gifts->IsPerksGiftViewDateExpire());
  EXPECT_EQ(gifts->GetPerksGiftViewTime(), kMarch5);
  EXPECT_EQ(gifts->OpenPerksGiftViewCounter, -1);
  engine::Time::SetWallClockMs(kMarch5 + 599999);
  EXPECT_FALSE(gifts->IsPerksGiftViewDateExpire());
  // The end is exclusive: at 599999 ms the offer still runs, at 600000 it is over.
  engine::Time::SetWallClockMs(kMarch5 + 600000);
  EXPECT_TRUE(gifts->IsPerksGiftViewDateExpire()) << "over after ten minutes, and it stays over";
  EXPECT_EQ(gifts->OpenPerksGiftViewCounter, -1);
  gifts->SetPerksGiftViewTime(1, false);
  EXPECT_EQ(gifts->GetPerksGiftViewTime(), kMarch5) << "a start is kept unless forced";
  gifts->SetPerksGiftViewTime(kMarch5 + 600000, true);
  EXPECT_FALSE(gifts->IsPerksGiftViewDateExpire());
}

TEST_F(LocalGifts, ThePerksOfferRecordListsEveryPerkAndEndsTenMinutesOn) {
  auto offer = gifts->GetPerksGiftData(*lua);
  ASSERT_TRUE(offer);
  EXPECT_EQ(offer->triggerType(), 910011);
  EXPECT_EQ(offer->icon(), "pkg_btn_perks");
  EXPECT_EQ(offer->endTime(), kMarch5 + 600000) << "not started: ten minutes from now";
  auto pack = offer->gift();
  ASSERT_TRUE(pack);
  EXPECT_EQ(pack->id(), 50907);
  EXPECT_EQ(pack->bkg(), "pkg_bg_perks");
  EXPECT_EQ(pack->title(), "pkg_title_perks");
  EXPECT_EQ(pack->buyTimes(), 1);
  auto rewards = pack->rewardList();
  ASSERT_TRUE(rewards);
  ASSERT_EQ(rewards->Count(), 8);
  EXPECT_EQ(rewards->Item(0)->id(), 203);
  // Eight entries span 203 to 212, so the ids have gaps and cannot be worked out as 203 plus the
  // index, which would give 210 here.
  EXPECT_EQ(rewards->Item(7)->id(), 212);
  EXPECT_EQ(rewards->Item(7)->count(), 5);
  // Once a start is stored, the end is counted from it and not from the clock: one second earlier
  // here.
  gifts->SetPerksGiftViewTime(kMarch5 - 1000, true);
  EXPECT_EQ(gifts->GetPerksGiftData(*lua)->endTime(), kMarch5 - 1000 + 600000);
}

}  // namespace
}  // namespace Pelorin::Match3::Managers

/*
 * Drives the piggy bank manager with records read from small Lua tables and compares its answers
 * with sums worked out by hand. The first fixture feeds an activity record through
 * ActivityManager, from which the bank takes its level, coins, gifts and end time. The cup and
 * battle counts come instead from the login record and Preferences. Both the singletons and
 * Preferences outlive a test, so they are reset around each one. The second fixture swaps script
 * functions into the panel view and logs the order in which they are called.
 */
#include "ui/rewards/piggy_bank_manager.h"

#include <gtest/gtest.h>

#include "engine/platform/preferences.h"
#include "engine/script/lua_state.h"
#include "engine/script/lua_table_value.h"
#include "engine/ui/ui_fixture.h"
#include "net/http_service.h"
#include "records/lua_datas/account_records.h"
#include "records/lua_datas/data_auto_register.h"
#include "ui/rewards/activity_manager.h"

namespace Pelorin::Match3::Managers {
namespace {

using engine::Preferences;

/// A bank at `level` holding `coins`, with rows for levels 1 and 2.
class PiggyBank : public ::testing::Test {
 protected:
  void SetUp() override {
    Preferences::DeleteAll();
    ActivityManager::ResetSingleton();
    PiggyBankManager::ResetSingleton();
    LuaDatas::DataAutoRegister::Init(lua);
  }
  void TearDown() override {
    Services::HttpService::Instance()->LoginResult = nullptr;
    Preferences::DeleteAll();
  }
  // The activity's own giftId is 7 while the rows hold 31 and 32, so an expectation can tell which
  // of them was read. A star is worth the row's starCoin: 10 at level 1, 20 at level 2.
  void Bank(int level, int coins) {
    lua->Run("bank = { activityId = 14, endTime = 99, activityInfo = { giftId = 7, userBankLevel = " +
             std::to_string(level) + ", userBankCoin = " + std::to_string(coins) +
             ", piggyBankList = { { level = 1, starCoin = 10, maxCoin = 100, giftId = 31 },"
             " { level = 2, starCoin = 20, maxCoin = 300, giftId = 32 } } } }");
    ActivityManager::Instance()->UpdateActivityInfo(
        engine::ReadTableValue<engine::Ref<LuaDatas::RewardActivityResult>>(*lua->Globals(),
                                                                            std::string_view("bank")));
  }
  engine::Ref<engine::LuaState> lua = engine::MakeRef<engine::LuaState>();
  engine::Ref<PiggyBankManager> bank = PiggyBankManager::Instance();
};

TEST_F(PiggyBank, StarsFillTheBankUpToItsLevelsCapacity) {
  Bank(2, 250);
  EXPECT_FALSE(bank->IsBankFull());
  // Three stars at level 2 bring 3 * 20 = 60 coins; 250 + 60 = 310 is cut to the row's maxCoin of
  // 300.
  bank->AddBankCoins(3);
  EXPECT_EQ(bank->GetCurrentCoins(), 300);
  EXPECT_TRUE(bank->IsBankFull());
  EXPECT_EQ(bank->GetGiftId(), 32);
  EXPECT_EQ(bank->GetServerGiftId(), 7);
  EXPECT_EQ(bank->GetEndTime(), 99);
}

TEST_F(PiggyBank, ALevelWithoutARowHoldsNothing) {
  // Level 5 has no row, so capacity falls to 0 and the gift id to -1. The 40 coins must not count
  // as full against a capacity of 0, and adding stars clamps them to 0.
  Bank(5, 40);
  EXPECT_EQ(bank->GetProgressMaxCoins(), 0);
  EXPECT_EQ(bank->GetGiftId(), -1);
  EXPECT_FALSE(bank->IsBankFull());
  bank->AddBankCoins(2);
  EXPECT_EQ(bank->GetCurrentCoins(), 0);
}

TEST_F(PiggyBank, WithoutARecordEveryAnswerIsEmpty) {
  EXPECT_EQ(bank->GetServerGiftId(), -1);
  EXPECT_EQ(bank->GetLevel(), 0);
  EXPECT_EQ(bank->GetCurrentCoins(), 0);
  EXPECT_EQ(bank->GetEndTime(), 0);
  // No expectation follows: the call just has to return when there is no record to add to.
  bank->AddBankCoins(3);
}

TEST_F(PiggyBank, CountingStartsOnceAndStartsAnewAfterAClear) {
  lua->Run("login = { team = { g_cup = 420 } }");
  Services::HttpService::Instance()->LoginResult =
      engine::ReadTableValue<engine::Ref<LuaDatas::SLoginResult>>(*lua->Globals(), std::string_view("login"));
  bank->InitCache();
  EXPECT_EQ(Preferences::GetInt(PiggyBankManager::kCupCountKey, -1), 420);
  bank->BattleCount(3);
  // The record is not read again after this change, yet 500 is stored at the end, so it looks the
  // value up in the Lua table. That makes the 420 in between proof that the second InitCache kept
  // the stored cups.
  lua->Run("login.team.g_cup = 500");
  bank->InitCache();
  EXPECT_EQ(bank->BattleCount(), 3);
  EXPECT_EQ(Preferences::GetInt(PiggyBankManager::kCupCountKey, -1), 420) << "the first cups are kept";
  // Clearing drops the battle count and the stored cups together; otherwise the next InitCache
  // would keep 420.
  bank->ClearCache();
  EXPECT_EQ(bank->BattleCount(), 0);
  bank->InitCache();
  EXPECT_EQ(Preferences::GetInt(PiggyBankManager::kCupCountKey, -1), 500);
}

/// The popup queue opens the panel through its script: the script's "Init",
/// then its "Open" with the queue's flag (a view that only ran the base opening would
/// show a panel its script never filled).
class PiggyBankPanel : public engine::testing::UiTest {
 protected:
  void TearDown() override {
    // The patches sit on the view class, not on one view, so they are taken off before the base
    // teardown.
    lua->Run(
        "Native.patch(Native.UIPiggyBankPanelView, 'Init', nil) "
        "Native.patch(Native.UIPiggyBankPanelView, 'Open', nil)");
    UiTest::TearDown();
  }
  engine::Ref<engine::LuaState> lua = engine::MakeRef<engine::LuaState>();
};

TEST_F(PiggyBankPanel, TheQueueRunsTheScriptsInitThenItsOpen) {
  lua->Run(R"(
    calls = ''
    Native.patch(Native.UIPiggyBankPanelView, 'Init', function() calls = calls .. 'init,' end)
    Native.patch(Native.UIPiggyBankPanelView, 'Open', function(_, asked) calls = calls .. tostring(asked) .. ',' end)
  )");
  auto view = Make("Panel")->Owner().AddComponent<Views::UIPiggyBankPanelView>();
  view->StartFromQueue(Types::PopupWindowType::PiggyBank, true, nullptr);
  // One string records order, number of calls and the flag: a swapped or repeated call would
  // change it.
  EXPECT_EQ(lua->Globals()->Get<std::string>("calls"), "init,true,");
  EXPECT_EQ(view->WinType(), Types::PopupWindowType::PiggyBank);
}

}  // namespace
}  // namespace Pelorin::Match3::Managers

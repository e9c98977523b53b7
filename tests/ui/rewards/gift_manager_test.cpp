/*
 * Checks how gift rules and offers turn into a chosen rule, a request to the server or a popup.
 * Save hands the manager the running offers (`list`) and the rules (`param`); Player, Won and the
 * clock supply what the rules are judged by, so they come before a check. BackHomeGift and
 * BattleEnd leave their choice in CheckEndItem, which Chosen reads, while popups show up as
 * entries in `pushed`. Much of the state sits in singletons and statics, so SetUp resets it and
 * TearDown clears what would outlast a test.
 */
#include "ui/rewards/gift_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle_records.h"
#include "battle/link/battle_link_records.h"
#include "config/config_resource_loader.h"
#include "core/signal_bus.h"
#include "engine/core/time.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene_object.h"
#include "engine/script/lua_state.h"
#include "engine/script/lua_table_value.h"
#include "home/shop/ui_gift_button.h"
#include "net/http_service.h"
#include "records/lua_datas/account_records.h"
#include "records/lua_datas/data_auto_register.h"
#include "script_host/popups/popup_window_type.h"
#include "tutorial/tutorial_manager.h"
#include "ui/rewards/user_gift_local_manager.h"

namespace Pelorin::Match3::Managers {
namespace {

using Datas::GiftDefines;
using engine::Preferences;
using engine::Ref;

constexpr std::int64_t kNow = 1'772'712'000'000;  // 2026-03-05 12:00:00 UTC
constexpr std::int64_t kTenMinutes = 600'000;

/// A player with `cups` current and best cups, and the login gift result of `gifts`
/// (a script table text with `list` and `param`).
class Gifts : public ::testing::Test {
 protected:
  void SetUp() override {
    Preferences::DeleteAll();
    GiftManager::ResetSingleton();
    UserGiftLocalManager::ResetSingleton();
    engine::Time::SetWallClockMs(kNow);
    LuaDatas::DataAutoRegister::Init(lua);
    Services::HttpService::Instance()->ActiveState = engine::MakeRef<Datas::ActiveState>();
    // Each popup request is kept as one number: the type, negated when the flag is false. The
    // handler holds a pointer to this fixture, so TearDown has to clear the signal.
    Tools::SignalBus::OnPushWindow.Add(
        engine::HandlerKey::Of(this),
        [this](Types::PopupWindowType type, bool positive, Ref<engine::Object>) {
          pushed.push_back(static_cast<int>(type) * (positive ? 1 : -1));
        });
  }
  void TearDown() override {
    Tools::SignalBus::OnPushWindow.Clear();
    Datas::BattleInfo::EndInfo = nullptr;
    Services::HttpService::Instance()->LoginResult = nullptr;
    engine::Time::UseSystemClock();
    Preferences::DeleteAll();
  }
  void Player(int cups, int best, const std::string& extra = "") {
    lua->Run("login = { team = { g_cup = " + std::to_string(cups) + ", max_cup = " + std::to_string(best) +
             ", coin = 100 }" + extra + " }");
    Services::HttpService::Instance()->LoginResult =
        engine::ReadTableValue<Ref<LuaDatas::SLoginResult>>(*lua->Globals(), std::string_view("login"));
  }
  void Save(const std::string& gifts) {
    lua->Run("gifts = " + gifts);
    manager->SaveGiftResult(
        engine::ReadTableValue<Ref<LuaDatas::GetGiftReturn>>(*lua->Globals(), std::string_view("gifts")));
  }
  void Won(bool win, int cups, int doubleCup = 0) {
    auto end = engine::MakeRef<Datas::WBattleOverResult>();
    end->win = win;
    end->rewardCup = static_cast<std::int16_t>(cups);
    end->doubleCup = static_cast<std::int16_t>(doubleCup);
    Datas::BattleInfo::EndInfo = end;
  }
  // 0 stands for no choice, so the rules in the tests have ids from 1 up. It is meant to be read
  // after a check that answered true.
  std::int32_t Chosen() { return manager->CheckEndItem ? manager->CheckEndItem->id : 0; }

  Ref<engine::LuaState> lua = engine::MakeRef<engine::LuaState>();
  Ref<GiftManager> manager = GiftManager::Instance();
  std::vector<int> pushed;
};

TEST_F(Gifts, TriggerAndFilterTextsReadAsTheirPieces) {
  // Pieces are split at | and each at its colon. The lone 7 has no value, so two entries remain
  // and read[1] is 4:3.
  const auto read = manager->GetTriggerContents("1:1500|4:3|7");
  ASSERT_EQ(read.size(), 2u) << "a piece without its value is skipped";
  EXPECT_EQ(read[0]->type, 1);
  EXPECT_EQ(read[0]->value, 1500);
  EXPECT_EQ(read[1]->value, 3);
  // Here the piece is kept but its type changes to Login, unlike the valueless piece above, which
  // is dropped.
  const auto disabled = manager->GetTriggerContents("1:1500.0");
  ASSERT_EQ(disabled.size(), 1u);
  EXPECT_EQ(disabled[0]->type, GiftDefines::TriggerContent::Login) << "a period turns the rule off";
  EXPECT_TRUE(manager->GetTriggerContents("").empty());
  EXPECT_TRUE(manager->GetFilterContentData("").empty());
  const auto filters = manager->GetFilterContentData("3:2,3|1:0");
  ASSERT_EQ(filters.size(), 2u);
  EXPECT_EQ(filters[0]->value, (std::vector<std::string>{"2", "3"}));
}

TEST_F(Gifts, FiltersAndTheCupCrossingDecideARule) {
  // The rule wants a win that takes the cups from below 1500 to above it. The gain is multiplied
  // by doubleCup when that is set: 1480 + 2 * 10 = 1500 only reaches the mark and fails, 1480 + 2
  // * 11 = 1502 passes. A player already at 1500 has nothing left to cross.
  const struct {
    int cups, gain, doubleCup;
    bool win, holds;
  } cases[] = {{1500, 20, 0, true, false},
               {1480, 10, 2, true, false},
               {1480, 11, 2, true, true},
               {1490, 20, 0, false, false},
               {1490, 20, 0, true, true}};
  for (const auto& c : cases) {
    Player(c.cups, c.cups);
    Won(c.win, c.gain, c.doubleCup);
    EXPECT_EQ(manager->CheckGift(manager->GetTriggerContents("1:1500"), GiftDefines::Type::Stage, {}),
              c.holds)
        << c.cups << " + " << c.gain;
  }
  // The last case's win of 20 cups is still in place, so 1490 crosses to 1510 and only the filter
  // can change the answer.
  Player(1490, 1490);
  const auto cross = manager->GetTriggerContents("1:1500");
  EXPECT_TRUE(manager->CheckGift(cross, 0, manager->GetFilterContentData("3:3|2:9")))
      << "section 3 holds 1490 cups; a card-grade filter passes everyone";
  EXPECT_FALSE(manager->CheckGift(cross, 0, manager->GetFilterContentData("3:7")));
  EXPECT_EQ(manager->GetCupSection(12000), "6");
  EXPECT_EQ(manager->GetCupSection(12001), "7");
  EXPECT_EQ(manager->GetCupSection(500), "1");
}

TEST_F(Gifts, ARevengeOfferFollowsALossToAStrongerHero) {
  constexpr std::int32_t kOwn = 101, kRival = 131;
  auto config = Services::ConfigResourceLoader::Instance();
  // The card list is shared by the whole process, so it is swapped for an empty one and kept for
  // the end of the test.
  const auto savedCards = std::exchange(config->CardConfigs, Services::ConfigList<Datas::CardConfig>::New());
  auto card = [&config](std::int32_t id, std::int32_t grade, std::int32_t star) {
    auto row = engine::MakeRef<Datas::CardConfig>();
    row->id = id;
    row->grade = grade;
    row->star = star;
    config->CardConfigs.Add(row);
  };
  Datas::BattleInfo::UserInfo = engine::MakeRef<Datas::PlayerData>();
  Datas::BattleInfo::UserInfo->CardId = kOwn;
  Datas::BattleInfo::OpInfo = engine::MakeRef<Datas::PlayerData>();
  Datas::BattleInfo::OpInfo->CardId = kRival;
  const auto revenge = manager->GetTriggerContents("10:131");
  const struct {
    std::int32_t ownGrade, ownStar, rivalGrade, rivalStar;
    bool holds;
  } cases[] = {
      {1, 1, 2, 3, false},  // a rival of grade 2 or less is no stronger hero
      {4, 1, 3, 3, false},  // the player's hero has the higher grade
      {2, 1, 3, 1, false},  // a one-star rival below the top grade
      {2, 1, 4, 1, true},   // a one-star rival of the top grade
      {3, 2, 3, 2, false},  // equal grades need more stars on the player's side
      {3, 3, 3, 2, true},  {2, 1, 3, 2, true},
  };
  for (const auto& c : cases) {
    config->CardConfigs.Clear();
    card(kOwn, c.ownGrade, c.ownStar);
    card(kRival, c.rivalGrade, c.rivalStar);
    Won(false, 0);
    EXPECT_EQ(manager->CheckGift(revenge, GiftDefines::Type::Tear, {}), c.holds)
        << c.ownGrade << "/" << c.ownStar << " against " << c.rivalGrade << "/" << c.rivalStar;
  }
  // From here on the last case's cards and loss remain, a setup that holds, so each refusal below
  // comes from the one thing changed.
  EXPECT_FALSE(manager->CheckGift(manager->GetTriggerContents("10:132"), GiftDefines::Type::Tear, {}))
      << "the rule names another rival";
  auto http = Services::HttpService::Instance();
  http->BattleUseProtectCard = true;
  EXPECT_FALSE(manager->CheckGift(revenge, GiftDefines::Type::Tear, {})) << "the loss was protected";
  http->BattleUseProtectCard = false;
  Won(true, 10);
  EXPECT_FALSE(manager->CheckGift(revenge, GiftDefines::Type::Tear, {})) << "a won battle";

  // TearDown does not restore these three, so the test must reach this point: an ASSERT added
  // above could leave them changed for later tests.
  config->CardConfigs = savedCards;
  Datas::BattleInfo::UserInfo = nullptr;
  Datas::BattleInfo::OpInfo = nullptr;
}

TEST_F(Gifts, TheHomeCheckChoosesTheSmallestPriorityWhoseTypeRunsNoOffer) {
  Player(300, 300);
  // Rule 4 has the smallest priority but trigger 5, which the home check passes over; rule 1 comes
  // next, but its type 10002 has an offer running until kNow + 1000. That leaves 2 and 3, both at
  // priority 4.
  Save(R"({ list = { { triggerType = 10002, trigger = 1, priority = 9, endTime = )" +
       std::to_string(kNow + 1000) +
       R"( } }, param = {
         { id = 1, type = 10002, trigger = 1, trigger_content = "", priority = 1 },
         { id = 2, type = 10001, trigger = 1, trigger_content = "3:500", priority = 4 },
         { id = 3, type = 10003, trigger = 1, trigger_content = "3:500", priority = 4 },
         { id = 4, type = 10001, trigger = 5, trigger_content = "", priority = 0 } } })");
  EXPECT_TRUE(manager->BackHomeGift());
  EXPECT_EQ(Chosen(), 2) << "rule 1's type runs an offer; 2 and 3 tie and 2 comes first";
  engine::Time::SetWallClockMs(kNow + 1000);
  EXPECT_TRUE(manager->BackHomeGift());
  EXPECT_EQ(Chosen(), 1) << "the offer has ended, so its rule fires again";
  EXPECT_TRUE(manager->BattleEnd());
  EXPECT_EQ(Chosen(), 4) << "the battle end adds its own rules";
  EXPECT_TRUE(Services::HttpService::Instance()->ActiveState->haveStageGift);
}

TEST_F(Gifts, ASoldOutOfferKeepsItsRulesQuietUntilItsOwnEnd) {
  constexpr std::int64_t kSixHours = 6 * 3'600'000;
  Player(300, 300);
  Save(R"({ list = { { triggerType = 10005, trigger = 1, priority = 2, endTime = )" +
       std::to_string(kNow + kSixHours) + R"(, gift = { id = 7202, limit = 1, buyTimes = 0 } } },
       param = { { id = 5, type = 10005, trigger = 1, trigger_content = "", priority = 2 } } })");
  EXPECT_FALSE(manager->BackHomeGift()) << "the big deal runs";
  // Its popup sells it out and clears its end, as the offer popups do.
  auto offer = manager->giftItemData[GiftDefines::Type::Ice];
  // This is the manager's own record, so the edits change its state: one purchase reaches the
  // limit of 1, and the end time becomes 0. The rule stays quiet all the same, so the six-hour end
  // has to be remembered apart from this field.
  offer->gift()->buyTimes(1);
  offer->endTime(0);
  EXPECT_FALSE(manager->BackHomeGift()) << "no new offer is asked for before the old one's end";
  EXPECT_FALSE(manager->BattleEnd());
  engine::Time::SetWallClockMs(kNow + kSixHours);
  EXPECT_TRUE(manager->BackHomeGift()) << "from its end the server may make the offer anew";
  EXPECT_EQ(Chosen(), 5);
  // A newer offer of the type that arrived ended is no sold-out one: its rule fires.
  engine::Time::SetWallClockMs(kNow);
  lua->Run("ended = { triggerType = 10005, trigger = 1, priority = 2, endTime = 0 }");
  manager->SetGiftData(GiftDefines::Type::Ice, engine::ReadTableValue<Ref<LuaDatas::GiftData>>(
                                                   *lua->Globals(), std::string_view("ended")));
  EXPECT_TRUE(manager->BackHomeGift());
}

TEST_F(Gifts, TheBattleEndCheckWaitsForTheCupGate) {
  Save(R"({ list = {}, param = { { id = 1, type = 10002, trigger = 5, priority = 1 } } })");
  // Current cups stay at 150 while the best count moves from 199 to 200, so the best count is what
  // the gate reads.
  Player(150, 199);
  EXPECT_FALSE(manager->BattleEnd());
  Player(150, 200);
  EXPECT_TRUE(manager->BattleEnd()) << "a best count equal to the gate passes this check";
}

TEST_F(Gifts, ACreatedOfferWaitsForTheHomePageAndReplacesTheOfferOfItsType) {
  // The server makes every asked offer at once: a revenge offer that has already ended.
  lua->Run(R"(
    asked = {}
    Native.patch(Native.HttpService, "GetTriggerGift", function(_, param, ok)
      asked[#asked + 1] = param.giftId
      ok({ gift = { triggerType = 10004, trigger = 1, priority = 1, endTime = 0 } })
    end)
  )",
           "create_patch");
  // The patched function answers inside the call, so the request count and its effects can be
  // tested on the very next lines.
  auto asked = [this] { return lua->RunForTable("return asked", "asked")->Length(); };
  auto column = engine::SceneObject::Create("GiftColumn");
  auto buttonTemplate = engine::SceneObject::Create("GiftButton", column->GetTransform());
  buttonTemplate->SetActive(false);
  int announced = 0;
  Tools::SignalBus::OnAddGiftTrigger.Add(engine::HandlerKey::Of(this), [&announced] { ++announced; });
  Player(150, 200);
  Save(
      R"({ list = {}, param = { { id = 7, type = 10004, trigger = 1, trigger_content = "", priority = 1 } } })");
  manager->OnHomeCheckGift(buttonTemplate->AddComponent<Views::UIGiftButton>(), column->GetTransform());
  const auto before = column->GetTransform()->ChildCount();

  // 200 best cups pass the battle-end check but not the step that asks the server, though the
  // answer is still true.
  EXPECT_TRUE(manager->BackHomeGift()) << "the rule is chosen";
  EXPECT_EQ(asked(), 0u) << "but nothing is asked at 200 best cups";
  Player(300, 300);
  // The offer arrives already ended, so it does not block its rule and the second round asks
  // again. The new offer replaces the old one under its type, keeping the list at 1, while the
  // buttons grow to before + 2.
  for (int round = 1; round <= 2; ++round) {
    ASSERT_TRUE(manager->BackHomeGift());
    EXPECT_EQ(asked(), static_cast<std::size_t>(round));
    ASSERT_TRUE(manager->checkData);
    EXPECT_EQ(manager->checkData->triggerType(), GiftDefines::Type::Tear);
    EXPECT_EQ(manager->giftInfoList.size(), 1u) << "an offer of a known type takes its place";
    EXPECT_EQ(manager->giftItemData[GiftDefines::Type::Tear], manager->checkData);
    EXPECT_EQ(column->GetTransform()->ChildCount(), before + round) << "yet each makes a button";
    EXPECT_EQ(announced, round);
  }
  EXPECT_TRUE(Services::HttpService::Instance()->ActiveState->haveTearCardGift);

  // The signal handler writes to a local of this test, so it must be gone before the test returns;
  // the patch and the column are undone here too.
  lua->Run(R"(Native.patch(Native.HttpService, "GetTriggerGift", nil))", "create_unpatch");
  Tools::SignalBus::OnAddGiftTrigger.Clear();
  column->DestroyNow();
}

TEST_F(Gifts, ALocalOfferStartsOnceRunsTenMinutesThenStaysClosed) {
  Player(0, 109);
  EXPECT_FALSE(manager->CheckDoubleGift());
  Player(0, 110);
  EXPECT_TRUE(manager->CheckDoubleGift());
  const int sign = TutorialManager::Instance()->IsTutorialWillForceStarting() ? -1 : 1;
  EXPECT_EQ(pushed, (std::vector<int>{sign * static_cast<int>(Types::PopupWindowType::DoubleView)}))
      << "not opened by the player while a forced lesson is due";
  EXPECT_EQ(UserGiftLocalManager::Instance()->GetDBEndTime(), kNow + kTenMinutes);
  // The last open millisecond is 599999 after the start; at 600000 the offer is over.
  engine::Time::SetWallClockMs(kNow + kTenMinutes - 1);
  EXPECT_TRUE(manager->CheckDoubleGift());
  engine::Time::SetWallClockMs(kNow + kTenMinutes);
  EXPECT_FALSE(manager->CheckDoubleGift());
  // The player still has 110 cups, enough for a start, and the end time is back at 0, so only a
  // kept closed state prevents a new offer.
  EXPECT_FALSE(manager->CheckDoubleGift()) << "closed for good";
  EXPECT_EQ(UserGiftLocalManager::Instance()->GetDBEndTime(), 0);
  EXPECT_EQ(pushed.size(), 1u);
}

TEST_F(Gifts, ALocalOfferNeverStartsAfterAPurchaseOnTheDevice) {
  Preferences::SetInt("local_buy", 1);
  Player(0, 500);
  EXPECT_FALSE(manager->CheckLocalIceGift());
  EXPECT_TRUE(pushed.empty());
}

TEST_F(Gifts, TheCardSelectOfferStartsOnlyBetween60And199BestCupsWhenAllowed) {
  // The row that starts the offer must come last: once it runs, the check answers true whatever
  // the count, so a refusing row after it would fail.
  const struct {
    int best;
    bool allowed, starts;
  } cases[] = {{59, true, false}, {60, false, false}, {200, true, false}, {199, true, true}};
  for (const auto& c : cases) {
    Player(0, c.best);
    EXPECT_EQ(manager->CheckLocalSelectGift(c.allowed), c.starts) << c.best;
  }
  Player(0, 300);
  EXPECT_TRUE(manager->CheckLocalSelectGift(false)) << "a running one answers true at any count";
}

TEST_F(Gifts, TheBackHomePopupShowsTheDoubleOfferOnceThenServerOffers) {
  Player(0, 300);
  Save(R"({ list = { { triggerType = 10001, trigger = 1, priority = 5, endTime = )" +
       std::to_string(kNow + 1000) + R"( } }, param = {} })");
  ASSERT_TRUE(manager->CheckDoubleGift());
  pushed.clear();
  EXPECT_TRUE(manager->OpenBackHomePriorityWin()) << "the server offer opens";
  EXPECT_TRUE(pushed.empty()) << "the double offer's start showed it already";
  // Clearing this flag makes the double offer due again, so the next call pushes its popup.
  Services::HttpService::Instance()->ActiveState->FristShowDoubleGift = false;
  EXPECT_TRUE(manager->OpenBackHomePriorityWin());
  EXPECT_EQ(pushed, (std::vector<int>{-static_cast<int>(Types::PopupWindowType::DoubleView)}));
}

TEST_F(Gifts, LoginOffersOpenInTurnOfPriorityAndNeverWrapAround) {
  Player(0, 300);
  // The typed offers carry priorities 2, 5 and 6; the one of priority 3 has no type and would sit
  // between the first two if it were kept. An end time of 0 does not stop them from opening here.
  Save(R"({ list = { { triggerType = 10001, trigger = 2, priority = 2, endTime = 0 },
                     { triggerType = 10007, trigger = 2, priority = 5, endTime = 0 },
                     { triggerType = 10009, trigger = 2, priority = 6, endTime = 0 },
                     { trigger = 2, priority = 3 } }, param = { { id = 9 } } })");
  // The local trigger holds the priority of the offer opened last, which tells the three apart.
  // Four calls are made for three offers, as the fourth must answer false instead of starting
  // again at 2.
  std::vector<int> opened;
  for (int i = 0; i < 4; ++i)
    if (manager->OpenLoadingHomePriorityWin())
      opened.push_back(UserGiftLocalManager::Instance()->GetLocalTrigger());
  EXPECT_EQ(opened, (std::vector<int>{2, 5, 6})) << "an offer without its type is left out";
  EXPECT_TRUE(manager->giftTriggerContent.empty()) << "so is a rule without its keys";
}

TEST_F(Gifts, TimeWindowsAndGameListsReadStrictly) {
  // Windows are start,end pairs split by semicolons, and one that holds the present is enough. The
  // start is exclusive: it must lie before now.
  const auto at = std::to_string(kNow);
  EXPECT_FALSE(manager->IsOpenGiftWin(at + "," + std::to_string(kNow + 5))) << "a start equal to now";
  EXPECT_TRUE(manager->IsOpenGiftWin("1,2;" + std::to_string(kNow - 1) + "," + std::to_string(kNow + 1)));
  EXPECT_FALSE(manager->IsOpenGiftWin("1,2"));
  EXPECT_FALSE(manager->IsOpenGiftWin(""));
  EXPECT_EQ(manager->GetGameTimesList("3;7;x;10"), (std::vector<std::int32_t>{3, 7, 10}));
}

}  // namespace
}  // namespace Pelorin::Match3::Managers

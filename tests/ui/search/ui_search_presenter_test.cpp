// The search screen's compiled steps: which battles fall back to the robot and when,
// the elapsed clock, the loading screen's number, the default-perk run, the sign-up
// record, and the way a found battle stops the countdowns and ignores later ones.
#include "ui/search/ui_search_presenter.h"

#include <gtest/gtest.h>

#include "battle/battle_records.h"
#include "battle/net_service.h"
#include "core/frame_fixture.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene_object.h"
#include "engine/script/lua_state.h"
#include "engine/script/lua_table_value.h"
#include "net/http_service.h"
#include "net/i_post_task.h"
#include "records/battle_request_records.h"
#include "records/lua_datas/data_auto_register.h"
#include "ui/rewards/activity_manager.h"

namespace Pelorin::Match3::Views {
namespace {

using Managers::BattleType;

// Creates the presenter alone, without a screen around it. The tests call its single steps and set
// its fields directly, so each starts only the countdowns it needs.
class UISearchPresenterTest : public Pelorin::Tools::testing::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    Services::NetService::Instance()->Reset();
    presenter = engine::SceneObject::Create("Search")->AddComponent<UISearchPresenter>();
  }
  void TearDown() override {
    presenter->GetSceneObject()->DestroyNow();
    Services::NetService::Instance()->Reset();
    FrameTest::TearDown();
  }
  engine::Ref<UISearchPresenter> presenter;
};

TEST_F(UISearchPresenterTest, OnlyRankedKindsFallBackToTheRobotAfterTenSeconds) {
  const struct {
    BattleType type;
    bool countdown;
  } cases[] = {
      {BattleType::None, false},
      {BattleType::NormalMode, true},
      {BattleType::SpecialMode, true},
      {BattleType::TimeLimitedRankMode, true},
      {BattleType::FriendBattleMode, false},
      {BattleType::WinStreakMode, true},
      {BattleType::TournamentMode, false},
      {BattleType::MonthlyCardWinStreakMode, false},
      {BattleType::SoloMode, false},
  };
  for (const auto& c : cases) {
    // The kind is written straight to the field, which avoids a whole search with its sign-up for
    // each row.
    presenter->_battleType = c.type;
    presenter->StartLocalAICountdown();
    // The flag is raised for every kind in the table, also those without a countdown; whether the
    // robot will be called shows only in the tweener.
    EXPECT_TRUE(presenter->_isLocalAvailable);
    EXPECT_EQ(static_cast<bool>(presenter->_localAITweener), c.countdown) << static_cast<int>(c.type);
    // Stopping in each round leaves no tweener behind that the next row could mistake for its own.
    presenter->StopLocalAICountdown();
    EXPECT_FALSE(presenter->_isLocalAvailable);
  }
}

TEST_F(UISearchPresenterTest, ElapsedClockShowsZeroAtOnceThenCountsSeconds) {
  presenter->SetUIView();
  Steps(1);
  // The field holds the next second to show, not the one on screen: once 00:00 is out it is
  // already 1.
  EXPECT_EQ(presenter->_timeStart, 1) << "00:00 is shown on the first step";
  // Three more seconds bring it from 1 to 4. The extra 0.05 s keeps the third tick from falling on
  // the edge of the wait.
  Seconds(3.05);
  EXPECT_EQ(presenter->_timeStart, 4);
  presenter->CloseCountdown();
  Seconds(2);
  EXPECT_EQ(presenter->_timeStart, 4) << "closed, the clock stops";
}

// With state 0, a draw of 19 at 800 cups becomes 14, while draws of 14 and 3 stay as they are. At
// 799 cups a draw of 12 is kept too. State 1 gives 14 whatever was drawn in its row, here 1.
TEST_F(UISearchPresenterTest, LoadingScreenNumber) {
  const struct {
    std::int32_t maxCup, drawn, state, index;
  } cases[] = {{799, 12, 0, 12}, {800, 19, 0, 14}, {800, 14, 0, 14}, {800, 3, 0, 3}, {0, 1, 1, 14}};
  for (const auto& c : cases)
    EXPECT_EQ(UISearchPresenter::LoadingIndex(c.maxCup, c.drawn, c.state), c.index)
        << c.maxCup << " " << c.drawn;
}

TEST_F(UISearchPresenterTest, SignupRecordCarriesTheLoadout) {
  auto net = Services::NetService::Instance();
  net->UserCardId = 103;
  // An id of 0 marks an empty perk slot. With only the second slot filled, the list has one entry
  // and no gap for the first.
  net->Perks0Id = 0;
  net->Perks1Id = 205;
  presenter->_battleType = BattleType::SpecialMode;
  presenter->CreateSignupParam();
  const auto& param = *presenter->_signupParam;
  EXPECT_EQ(param.cardId, 103);
  EXPECT_EQ(param.itemList, std::vector<std::int32_t>{205}) << "an empty slot is left out";
  EXPECT_EQ(param.modelType, 1);
  // The streak id is optional and absent here, whereas the match id is present as an empty string.
  EXPECT_FALSE(param.winsId.has_value());
  EXPECT_EQ(param.matchUid, std::string());
  // With both slots at 0 the perk list is empty.
  net->Perks1Id = 0;
  EXPECT_TRUE(presenter->GetPerks().empty());
}

TEST_F(UISearchPresenterTest, AWinStreakSignupNamesTheRunningStreak) {
  auto lua = engine::MakeRef<engine::LuaState>();
  LuaDatas::DataAutoRegister::Init(lua);
  // The manager is a singleton, so it is reset to be sure no streak from elsewhere is on record
  // for the first half of the test.
  Managers::ActivityManager::ResetSingleton();
  presenter->_battleType = BattleType::WinStreakMode;
  presenter->CreateSignupParam();
  // Building the record also sets this flag on the shared HTTP service, so each sign-up has to
  // write it anew for its own kind.
  EXPECT_TRUE(Services::HttpService::Instance()->isWinStreak);
  EXPECT_FALSE(presenter->_signupParam->winsId.has_value()) << "no streak on record";

  // The script holds the streak's id as a number; the sign-up carries it as text, so 2718 becomes
  // "2718".
  lua->Run("streak = { activityId = 13, endTime = 99, activityInfo = { winsId = 2718 } }");
  Managers::ActivityManager::Instance()->UpdateActivityInfo(
      engine::ReadTableValue<engine::Ref<LuaDatas::RewardActivityResult>>(*lua->Globals(),
                                                                          std::string_view("streak")));
  presenter->CreateSignupParam();
  EXPECT_EQ(presenter->_signupParam->winsId, std::optional<std::string>("2718"));

  // The streak is still on record here. Only the battle kind changes, which shows that the id
  // depends on both.
  presenter->_battleType = BattleType::NormalMode;
  presenter->CreateSignupParam();
  EXPECT_FALSE(Services::HttpService::Instance()->isWinStreak);
  EXPECT_FALSE(presenter->_signupParam->winsId.has_value()) << "only a win-streak battle names it";
  // Drops the streak record so that it does not stay in the singleton after this test.
  Managers::ActivityManager::ResetSingleton();
}

TEST_F(UISearchPresenterTest, AFoundBattleStopsTheCountdownsAndLaterOnesAreIgnored) {
  presenter->_battleType = BattleType::NormalMode;
  presenter->StartLocalAICountdown();
  presenter->StartMatchCountdown();
  // Raised by hand so that its clearing by the found battle can be seen.
  presenter->_isMatchTimeoutAvailable = true;

  auto first = engine::MakeRef<Datas::WInitBattleInfoResult>();
  first->uid = "op1";
  first->leader = "op1";
  first->random = 5;
  // The first record marks the battle as found: it stores the opponent, switches the net service
  // to a network battle and takes back both fallback flags.
  presenter->SetWSInitInfo(first);
  EXPECT_TRUE(Services::NetService::Instance()->IsNetwork());
  EXPECT_TRUE(presenter->_isInitInfoReceived);
  EXPECT_TRUE(presenter->_isChangeSceneAvailable);
  EXPECT_FALSE(presenter->_isLocalAvailable);
  EXPECT_FALSE(presenter->_isMatchTimeoutAvailable);

  auto second = engine::MakeRef<Datas::WInitBattleInfoResult>();
  second->uid = "op2";
  presenter->SetWSInitInfo(second);
  // The second record names another opponent, so "op1" still being there shows that it was dropped
  // as a whole and not merged.
  EXPECT_EQ(Datas::BattleInfo::OpInfo->UserId, "op1");
  // Longer than the ten seconds of the robot fallback; a countdown still running would have
  // created the request checked below.
  Seconds(11);
  EXPECT_FALSE(presenter->_localAIPost) << "the robot fallback no longer fires";
}

TEST_F(UISearchPresenterTest, DefaultPerkRunCountsFromUnlockCupsOnly) {
  // Without a login the player's best cups read 0: below the unlock, the run is left alone.
  engine::Preferences::SetInt("UseDefPerkesCount", 3);
  auto record = engine::MakeRef<Datas::WInitBattleInfoResult>();
  auto perk = [](std::int16_t id) {
    auto p = engine::MakeRef<Datas::WPerksItem>();
    p->itemId = id;
    return p;
  };
  record->selfItemArray = {perk(201), perk(202)};
  presenter->SetWSInitInfo(record);
  EXPECT_EQ(engine::Preferences::GetInt("UseDefPerkesCount", 0), 3);
}

// Stands for a pending request: the failure path must stop it.
class CountingPost : public Pelorin::Tools::IPostTask {
 public:
  void Execute() override {}
  void ClearCallbacks() override {}
  // Only the number of stops matters; the other two calls do nothing, so the object can stand in a
  // request slot without sending anything.
  void Stop() override { ++stops; }
  int stops = 0;
};

TEST_F(UISearchPresenterTest, AFailedSearchStopsEverythingItStarted) {
  presenter->_battleType = BattleType::NormalMode;
  presenter->SetUIView();
  presenter->StartLocalAICountdown();
  presenter->StartMatchCountdown();
  presenter->_isMatchTimeoutAvailable = true;
  // Puts the presenter in the state of a search that had already got its start record, so that the
  // failure has this flag to clear as well.
  presenter->_isInitInfoReceived = true;
  auto signup = engine::MakeRef<CountingPost>();
  auto robot = engine::MakeRef<CountingPost>();
  // Both request slots are filled by hand, since no real sign-up or robot request is made in this
  // test.
  presenter->_signupPost = signup;
  presenter->_localAIPost = robot;
  presenter->HandleSearchError(4000);
  EXPECT_EQ(signup->stops, 1);
  EXPECT_EQ(robot->stops, 1);
  EXPECT_FALSE(presenter->_isInitInfoReceived);
  EXPECT_FALSE(presenter->_isLocalAvailable);
  EXPECT_FALSE(presenter->_isMatchTimeoutAvailable);
  // Read after the failure, because the clock may stand at any second by then; only a later change
  // would be wrong.
  const int shown = presenter->_timeStart;
  Seconds(61);
  EXPECT_EQ(presenter->_timeStart, shown) << "no clock runs on";
  // A robot request would have put a new post in this slot. The same pointer after 61 s, well past
  // the ten-second fallback, shows that none was made.
  EXPECT_EQ(presenter->_localAIPost.Get(), robot.Get()) << "and no robot request went out";
}

}  // namespace
}  // namespace Pelorin::Match3::Views

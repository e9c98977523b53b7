/*
 * Checks how the driver runs a round and ends a battle: switch requests, the score a round
 * announces and the flights deliver, time-ups and the final result. The tests call the driver
 * directly and read its private score fields, the stored battle data, the sent operations, the
 * signals and, for switch requests, the log. End-of-battle behaviour depends on the state graph
 * the controller holds, which EnterState replaces. The statics and the service's multiples outlive
 * a test, so TearDown puts them back.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "battle/battle_records.h"
#include "battle/link/battle_link_records.h"
#include "battle/net_service.h"
#include "battle/sent_operations.h"
#include "board_view/battle_fixture.h"
#include "board_view/cover_views.h"
#include "core/signal_bus.h"
#include "engine/ai/behaviour_graph.h"
#include "engine/core/log.h"

namespace Pelorin::Match3::Presenters {
namespace {

using Datas::BattleInfo;
using Tools::SignalBus;

// A robot battle with the own player to move and the driver's record of the previous round
// blanked.
class DriverRoundsTest : public Testing::BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    BattleInfo::UserInfo = engine::MakeRef<Datas::PlayerData>();
    BattleInfo::UserInfo->UserId = "me";
    BattleInfo::OpInfo = engine::MakeRef<Datas::PlayerData>();
    BattleInfo::OpInfo->UserId = "robot";
    BattleInfo::GenInfo = engine::MakeRef<Datas::BattleGenInfo>();
    BattleInfo::GenInfo->SidePlayer = "me";
    net = Services::NetService::Instance();
    net->PlayType = Types::PlayType::LocalAI;
    driver->_netService = net;
    driver->BattleStoredData = engine::MakeRef<Datas::BattleStoredData>();
    // No round, side or score used here equals -9999, so the first switch request differs from the
    // remembered one and counts as new.
    driver->_preRound = driver->_preSide = driver->_preRoundUserScore = driver->_preRoundOpScore = -9999;
    // The requests are counted by their log line. The sink captures the fixture, so TearDown must
    // remove it by the id kept here.
    sink = engine::AddLogSink([this](engine::LogLevel, std::string_view line) {
      if (line.find("RequestSwitchRound->") != std::string_view::npos) ++switchLogs;
    });
  }
  void TearDown() override {
    engine::RemoveLogSink(sink);
    SignalBus::OnSurrender.Clear();
    BattleInfo::Reset();
    BattleInfo::EndInfo = nullptr;
    net->PlayType = Types::PlayType::None;
    net->ScoreMultiple = 0;
    BattleTest::TearDown();
  }
  /// A state graph standing in `state`, for the end-of-battle checks.
  void EnterState(const std::string& state) {
    // The graph has one state and no transition, so it stays where it was started. The controller
    // reads it through FsmOwner.
    auto graph = engine::MakeRef<engine::BehaviourGraph>();
    graph->AddState(state);
    graph->Start();
    controller->FsmOwner = graph;
  }

  engine::Ref<Services::NetService> net;
  int sink = 0;
  int switchLogs = 0;
  Testing::SentOperations sent;
};

// A request is compared with the last one by round, side and both scores. The second call changes
// none of them and is not logged again.
TEST_F(DriverRoundsTest, ARepeatedRoundSwitchRequestIsLoggedOnce) {
  driver->RequestSwitchRound();
  driver->RequestSwitchRound();
  EXPECT_EQ(switchLogs, 1);
  BattleInfo::UserInfo->SetScore(3);
  driver->RequestSwitchRound();
  EXPECT_EQ(switchLogs, 2) << "a changed score is a new request";
}

TEST_F(DriverRoundsTest, TheRoundScoreMultipliesBattleAndMoverMultiples) {
  struct Case {
    int battle, mover, coverMultiple, expected;
  };
  // A multiple of 0 counts as 1, so 0 and 3 give 3 instead of wiping out the score. With all three
  // set, 3 x 2 x 2 gives 12.
  const Case cases[] = {{0, 3, 1, 3}, {2, 0, 1, 2}, {1, 1, 1, 1}, {3, 2, 2, 12}};
  for (const auto& c : cases) {
    net->ScoreMultiple = c.battle;
    BattleInfo::UserInfo->ScoreMultiple = c.mover;
    // AddRoundScore adds to the running sum, so each case starts from zero.
    driver->ResetRoundScore();
    auto cell = engine::MakeRef<Views::CellView>();
    cell->Cover = engine::MakeRef<Views::CellCoverView>();
    cell->Cover->Multiple = c.coverMultiple;
    driver->AddRoundScore(cell);
    EXPECT_EQ(driver->_roundScore, c.expected) << c.battle << " " << c.mover << " " << c.coverMultiple;
  }
}

TEST_F(DriverRoundsTest, TheRoundIsDeliveredWhenTheFlightsHaveBroughtEveryAnnouncedPoint) {
  driver->ResetRoundScore();
  driver->_roundScore = 4;  // what the flights of the turn announced
  driver->AddFXScore(true, 3);
  EXPECT_FALSE(driver->IsRoundScoreFinished());
  // The call without an amount has to bring the one point still missing: 3 + 1 = 4. Points count
  // for either value of the first argument.
  driver->AddFXScore(false);
  EXPECT_TRUE(driver->IsRoundScoreFinished());
  driver->InitCallbacks();
  auto item = engine::MakeRef<Views::ItemView>();
  // Were the explosion counted as well, its multiple of 2 would push the score past 4.
  item->Multiple = 2;
  SignalBus::OnExplodeItem(item);
  EXPECT_EQ(driver->_roundScore, 4) << "an explosion's points are the flights' to count, not counted twice";
  driver->ClearCallbacks();
}

TEST_F(DriverRoundsTest, ATimeUpCountsOnlyWhenMovesWereLeft) {
  BattleInfo::UserInfo->Step = 0;
  driver->TrueTimeup();
  EXPECT_TRUE(driver->IsTimeup);
  EXPECT_EQ(driver->BattleStoredData->TimeupCount, 0);
  BattleInfo::UserInfo->Step = 2;
  driver->TrueTimeup();
  EXPECT_EQ(driver->BattleStoredData->TimeupCount, 1);
  // Both time-ups are sent, also the one with no moves left that the stored count leaves out.
  EXPECT_EQ(sent.Count("SyncTimeup"), 2);
}

TEST_F(DriverRoundsTest, TheBattleEndsOnceAndOnlyARobotBattleKeepsItsResult) {
  int surrenders = 0;
  SignalBus::OnSurrender.Add([&surrenders] { ++surrenders; });
  driver->_match3Controller = controller;
  auto result = engine::MakeRef<Datas::WBattleOverResult>();
  EnterState("BattleEndState");
  driver->HandleEndBattle(result);
  EXPECT_EQ(surrenders, 0);
  EXPECT_FALSE(BattleInfo::EndInfo) << "an end state hears no further result";
  // From a state that is not an end state the result is heard: both kinds of battle raise
  // OnSurrender, but only the robot battle stores the result in EndInfo.
  EnterState("CheckRoundState");
  net->PlayType = Types::PlayType::NetPlayer;
  driver->HandleEndBattle(result);
  EXPECT_EQ(surrenders, 1);
  EXPECT_FALSE(BattleInfo::EndInfo) << "a network result is the scripts' to keep";
  net->PlayType = Types::PlayType::LocalAI;
  driver->HandleEndBattle(result);
  EXPECT_EQ(BattleInfo::EndInfo, result);
  EXPECT_EQ(surrenders, 2);
}

}  // namespace
}  // namespace Pelorin::Match3::Presenters

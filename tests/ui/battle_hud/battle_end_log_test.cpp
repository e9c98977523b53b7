// The battle-end report: the record's keys for robot and network battles, doubled
// rewards, rates and lists, and the first-day milestone tables and counters.
#include "ui/battle_hud/battle_end_log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle_records.h"
#include "battle/link/battle_link_records.h"
#include "battle/net_service.h"
#include "board_view/battle_fixture.h"
#include "core/signal_bus.h"
#include "net/http_service.h"
#include "platform/persistent_service.h"

namespace Pelorin::Match3::Views {
namespace {

using Datas::BattleInfo;
using Tools::SignalBus;

// Fixture that fills the records the report reads: both players, the round, the stored battle data
// and the robot's level. Tests then change only the value they are about. The end result stays
// unset unless a test supplies one.
class BattleEndLogTest : public Testing::BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    BattleInfo::UserInfo = engine::MakeRef<Datas::PlayerData>();
    BattleInfo::UserInfo->UserId = "me";
    BattleInfo::OpInfo = engine::MakeRef<Datas::PlayerData>();
    BattleInfo::OpInfo->UserId = "rival";
    BattleInfo::GenInfo = engine::MakeRef<Datas::BattleGenInfo>();
    // The report gives rounds completed, one less than the current round, so 4 here appears as 3
    // in cnt_round.
    BattleInfo::GenInfo->Round = 4;
    net = Services::NetService::Instance();
    net->PlayType = Types::PlayType::LocalAI;
    // The driver and the test share one stats object, so counts a test sets later are seen by the
    // next report.
    driver->BattleStoredData = stats = engine::MakeRef<Datas::BattleStoredData>();
    driver->RobotDetect = engine::MakeRef<Utilities::RobotDetect>(net, controller);
    driver->RobotDetect->RobotLevel = 3;
    // Milestone events are kept as plain numbers in the order sent. The handler captures the
    // fixture, which is why teardown clears the signal.
    SignalBus::OnLogD1Player.Add(
        [this](Types::StatisticsEventType e) { events.push_back(static_cast<int>(e)); });
  }
  void TearDown() override {
    SignalBus::OnLogD1Player.Clear();
    BattleInfo::Reset();
    // A result left over from one test would break the one that expects no result.
    BattleInfo::EndInfo = nullptr;
    net->PlayType = Types::PlayType::None;
    // Put back to an empty list rather than an absent one, because the report tells the two apart.
    net->ModeDatas = engine::List<engine::Ref<Datas::ModeData>>::New();
    Services::HttpService::Instance()->Is1DayUser = false;
    BattleTest::TearDown();
  }
  // Values come back as JSON text, so strings keep their quotes. The marker for a missing key
  // therefore cannot be confused with an empty string, which reads as two quote characters.
  static std::string Value(const BattleEndLog::Record& record, const std::string& key) {
    const auto* value = record.Find(key);
    return value ? *value : "<absent>";
  }
  // A finished battle with fixed rewards of 30 cups and 50 coins; only the outcome and the cup
  // multiplier vary between tests.
  static engine::Ref<Datas::WBattleOverResult> Result(bool win, std::int16_t doubleCup) {
    auto end = engine::MakeRef<Datas::WBattleOverResult>();
    end->win = win;
    end->doubleCup = doubleCup;
    end->rewardCup = 30;
    end->coins = 50;
    end->star = 2;
    end->cup = 95;
    return end;
  }

  engine::Ref<Services::NetService> net;
  engine::Ref<Datas::BattleStoredData> stats;
  std::vector<int> events;
};

TEST_F(BattleEndLogTest, ARobotBattleNamesTheRobotLevelANetworkBattleTheOpponent) {
  auto record = BattleEndLog::BattleEnd();
  EXPECT_EQ(Value(record, "is_robot"), "true");
  EXPECT_EQ(Value(record, "lv_robot"), "3");
  // The same key changes meaning with the play type: a bare number for a robot's level, a quoted
  // id for a real opponent.
  net->PlayType = Types::PlayType::NetPlayer;
  record = BattleEndLog::BattleEnd();
  EXPECT_EQ(Value(record, "is_robot"), "false");
  EXPECT_EQ(Value(record, "lv_robot"), "\"rival\"");
  EXPECT_EQ(Value(record, "cnt_round"), "3");
  EXPECT_EQ(record.Entries().front().first, "EventDesc");
}

TEST_F(BattleEndLogTest, AWinWithDoubleCupsDoublesTheRewardsALossDoesNot) {
  BattleInfo::EndInfo = Result(true, 2);
  auto record = BattleEndLog::BattleEnd();
  // The multiplier of 2 applies to coins as well as cups: 30 becomes 60 and 50 becomes 100. The
  // loss below carries the same multiplier and stays at 30 and 50, so it is the win that switches
  // doubling on.
  EXPECT_EQ(Value(record, "reward_cup"), "60");
  EXPECT_EQ(Value(record, "reward_coin"), "100");
  EXPECT_EQ(Value(record, "result_cup"), "60") << "no login record: no cups before";
  EXPECT_EQ(Value(record, "result"), "1");
  BattleInfo::EndInfo = Result(false, 2);
  record = BattleEndLog::BattleEnd();
  EXPECT_EQ(Value(record, "reward_cup"), "30");
  EXPECT_EQ(Value(record, "reward_coin"), "50");
  EXPECT_EQ(Value(record, "result"), "2");
}

TEST_F(BattleEndLogTest, WithoutAResultTheRecordSaysSo) {
  auto record = BattleEndLog::BattleEnd();
  // Three outcomes are told apart: 0 for no result, 1 for a win and 2 for a loss. Keys that would
  // need the result are left out rather than filled with zeros.
  EXPECT_EQ(Value(record, "result"), "0");
  EXPECT_EQ(Value(record, "error_reason"), "\"no result received from server\"");
  EXPECT_EQ(Value(record, "reward_cup"), "<absent>");
  EXPECT_EQ(Value(record, "result_type"), "<absent>");
  EXPECT_EQ(Value(record, "fight_id"), "\"no_record\"");
}

TEST_F(BattleEndLogTest, RatesListsAndIntervals) {
  // Before any counts are set the rate is -1, which stands apart from a real rate of 0. With 2
  // extra moves out of 4 it becomes 0.5.
  EXPECT_EQ(Value(BattleEndLog::BattleEnd(), "self_extramove_rate"), "-1");
  stats->UserExtraMove = 2;
  stats->UserTotalExtraCount = 4;
  const struct {
    std::vector<int> modes;
    bool absent;
    std::string text;
  } cases[] = {{{}, false, "\"\""}, {{}, true, "\"0\""}, {{3, 7}, false, "\"3,7\""}};
  for (const auto& c : cases) {
    // A default-made list is absent and gives "0"; one made with New exists but is empty and gives
    // an empty string.
    net->ModeDatas = c.absent ? engine::List<engine::Ref<Datas::ModeData>>()
                              : engine::List<engine::Ref<Datas::ModeData>>::New();
    for (int id : c.modes) {
      auto mode = engine::MakeRef<Datas::ModeData>();
      mode->id = id;
      net->ModeDatas.Add(mode);
    }
    const auto record = BattleEndLog::BattleEnd();
    EXPECT_EQ(Value(record, "mode_type"), c.text);
    EXPECT_EQ(Value(record, "self_extramove_rate"), "0.5");
    EXPECT_EQ(Value(record, "round_intervals"), "<absent>");
  }
  // Only the player's own table is created. The opponent's stays absent, and its key is then
  // missing from the record.
  stats->UserSpecialExplodeDict = Datas::BattleStoredData::ExplodeDict::New();
  stats->UserSpecialExplodeDict.Set(Types::ItemType::Bomb, 2);
  stats->UserSpecialExplodeDict.Set(Types::ItemType::Lightning, 5);  // not among the counted kinds
  const auto record = BattleEndLog::BattleEnd();
  // The total and the listing differ on purpose: the number counts just the bomb's 2, not 2 + 5 =
  // 7, while the text lists both kinds.
  EXPECT_EQ(Value(record, "self_special_explode_num"), "2");
  EXPECT_EQ(Value(record, "self_special_explode"), "{\"Bomb\":2,\"Lightning\":5}");
  EXPECT_EQ(Value(record, "opt_special_explode"), "<absent>");
}

TEST(BattleEndLogTables, MilestoneEventsByCount) {
  // Each row names a lookup, a count and the expected event. The counts sit at the edges of the
  // tables and in their gaps, where no event is due: 16 games played, no skill used, or 305 cups.
  const struct {
    std::optional<std::int32_t> (*table)(std::int32_t);
    std::int32_t count;
    std::optional<std::int32_t> event;
  } cases[] = {
      {&BattleEndLog::PlayedGamesEvent, 4, 202},       {&BattleEndLog::PlayedGamesEvent, 5, 23},
      {&BattleEndLog::PlayedGamesEvent, 12, 30},       {&BattleEndLog::PlayedGamesEvent, 16, std::nullopt},
      {&BattleEndLog::PlayedGamesEvent, 19, 213},      {&BattleEndLog::PlayedGamesEvent, 99, 224},
      {&BattleEndLog::SkillUseEvent, 0, std::nullopt}, {&BattleEndLog::SkillUseEvent, 1, 55},
      {&BattleEndLog::SkillUseEvent, 9, 63},           {&BattleEndLog::SkillUseEvent, 11, 64},
      {&BattleEndLog::CupStepEvent, 70, 31},           {&BattleEndLog::CupStepEvent, 295, 53},
      {&BattleEndLog::CupStepEvent, 300, 54},          {&BattleEndLog::CupStepEvent, 305, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(c.table(c.count), c.event) << c.count;
}

TEST_F(BattleEndLogTest, FirstDayCupMarksAdvanceOncePerMark) {
  auto http = Services::HttpService::Instance();
  auto store = Services::PersistentService::Instance();
  store->SavePlayerBattleCount(0);
  // The stored mark is the highest one already reported, so starting from the first mark leaves
  // the later ones still to be sent.
  store->SavePlayerLogMaxCup(BattleEndLog::kFirstCupMark);
  BattleEndLog::Day1User();
  EXPECT_EQ(store->LoadPlayerBattleCount(), 0) << "not in the first day: nothing counted";
  http->Is1DayUser = true;
  BattleInfo::EndInfo = Result(true, 1);
  stats->UserSkillCount = 11;
  BattleEndLog::Day1User();
  // The skill event for 11 uses comes first, then one event for each cup mark passed on the way to
  // 95. The mark is stored as 90, not 95, because it moves from step to step.
  EXPECT_EQ(events, (std::vector<int>{64, 31, 32, 33}));
  EXPECT_EQ(store->LoadPlayerLogMaxCup(), 90);
  EXPECT_EQ(store->LoadPlayerBattleCount(), 1);
  events.clear();
  stats->UserSkillCount = 0;
  // 93 cups do not reach the next mark after 90. With no skill use and no event due for this
  // number of games, nothing is sent.
  BattleInfo::EndInfo->cup = 93;
  BattleEndLog::Day1User();
  EXPECT_TRUE(events.empty());
  // Past the end of the table the mark still moves on in tens, 295 to 305 to 315, and stops
  // because 325 would exceed 320. There is no event at these marks, but storing them keeps them
  // from being looked at again.
  store->SavePlayerLogMaxCup(295);
  BattleInfo::EndInfo->cup = 320;
  BattleEndLog::Day1User();
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(store->LoadPlayerLogMaxCup(), 315);
}

}  // namespace
}  // namespace Pelorin::Match3::Views

/*
 * Checks how a battle's running values and statistics are credited to the right player. Scores
 * live in two saved records that are looked up by user id, and `BattleStoredData` splits its
 * counters into a user and an other half by whose turn `GenInfo` names. `NetService` answers who
 * moves and who leads from the same static `BattleInfo` fields. The tests therefore reset those
 * fields first and call `Start` to name the players and the mover before anything is counted.
 */
#include <gtest/gtest.h>

#include "battle/battle_records.h"
#include "battle/battle_stored_data.h"
#include "battle/net_service.h"
#include "core/match3_util.h"

namespace Pelorin::Match3::Datas {
namespace {

using Types::ItemType;

class BattleRecordsTest : public ::testing::Test {
 protected:
  // Both saved records are dropped too, so a score from an earlier test cannot show up;
  // `GetSavedInfo` provides a record again when asked. `TearDown` repeats this for the tests that
  // follow in the same program.
  void SetUp() override {
    BattleInfo::Reset();
    BattleInfo::UserSavedInfo.Reset();
    BattleInfo::OpSavedInfo.Reset();
  }
  void TearDown() override { SetUp(); }
  // Sets the players and the mover but leaves the saved records alone, so a score written before
  // this call is still there after it.
  static void Start(bool ownTurn) {
    BattleInfo::UserInfo = engine::MakeRef<PlayerData>();
    BattleInfo::UserInfo->UserId = "me";
    BattleInfo::OpInfo = engine::MakeRef<PlayerData>();
    BattleInfo::OpInfo->UserId = "robot";
    BattleInfo::GenInfo = engine::MakeRef<BattleGenInfo>();
    BattleInfo::GenInfo->SidePlayer = ownTurn ? "me" : "robot";
  }
};

TEST_F(BattleRecordsTest, EveryIdButTheOwnOneSharesTheOpponentsValues) {
  // With no `UserInfo` yet, "me" matches no own id and the 5 lands in the opponent's record, where
  // `OpInfo` reads it after `Start`.
  BattleInfo::GetSavedInfo("me")->Score = 5;  // before the own record exists: the opponent's
  Start(true);
  EXPECT_EQ(BattleInfo::OpInfo->GetScore(), 5);
  EXPECT_EQ(BattleInfo::GetSavedInfo("someone else"), BattleInfo::OpSavedInfo);
  Utilities::Match3Util::AddScore(BattleInfo::UserInfo, BattleInfo::UserSavedInfo, 7);
  EXPECT_EQ(BattleInfo::UserSavedInfo->Score, 7);
  // A fresh object with the own id reads 7 because the score is found through the id and not held
  // in `PlayerData` itself.
  auto copy = engine::MakeRef<PlayerData>();
  copy->UserId = "me";
  EXPECT_EQ(copy->GetScore(), 7) << "a copy of a record reads the running values";
}

TEST_F(BattleRecordsTest, CombinedSpecialsCountBothPartsForTheMover) {
  struct Case {
    ItemType exploded;
    ItemType counted;
    int count;
  };
  // A double bomb adds 2 to Bomb, a rocket with lightning adds 1 to Lightning, a single rocket
  // counts as itself, and a crown is not counted.
  const Case cases[] = {{ItemType::DoubleBomb, ItemType::Bomb, 2},
                        {ItemType::HRocketLightning, ItemType::Lightning, 1},
                        {ItemType::VRocket, ItemType::VRocket, 1},
                        {ItemType::Crown, ItemType::Crown, 0}};
  for (const auto& c : cases) {
    Start(true);
    BattleStoredData stats;
    stats.AddSpecialExplode(c.exploded);
    // A dictionary stays unset until something is counted in it, so it is tested before `Find`;
    // unset and missing both read as 0.
    const int* got = stats.UserSpecialExplodeDict ? stats.UserSpecialExplodeDict.Find(c.counted) : nullptr;
    EXPECT_EQ(got ? *got : 0, c.count) << static_cast<int>(c.exploded);
    EXPECT_FALSE(stats.OtherSpecialExplodeDict);
  }
  Start(false);
  BattleStoredData stats;
  stats.AddSpecialExplode(ItemType::Bomb);
  EXPECT_FALSE(stats.UserSpecialExplodeDict) << "the opponent's turn counts for the opponent";
  EXPECT_EQ(*stats.OtherSpecialExplodeDict.Find(ItemType::Bomb), 1);
}

TEST_F(BattleRecordsTest, OwnTurnCountsNameColoursAsTheLeaderSeesThem) {
  using Types::ColorType;
  struct Case {
    bool ownTurn, leader;
    ColorType counted, stored;
    int count;
  };
  // A player who is not the leader stores Color1 as Color2 and the reverse, while Color4 stays as
  // it is. The leader stores colours unchanged, and the opponent's turn adds nothing.
  const Case cases[] = {{true, true, ColorType::Color1, ColorType::Color1, 1},
                        {true, false, ColorType::Color1, ColorType::Color2, 1},
                        {true, false, ColorType::Color2, ColorType::Color1, 1},
                        {true, false, ColorType::Color4, ColorType::Color4, 1},
                        {false, true, ColorType::Color1, ColorType::Color1, 0}};
  for (const auto& c : cases) {
    Start(c.ownTurn);
    BattleInfo::GenInfo->IsFirst = c.leader;
    BattleStoredData stats;
    stats.AddColorIndependentlyCount(c.counted);
    stats.AddSpecialIndependentlyCount(ItemType::HVRocket);
    const int* got = stats.ColorIndependentlyDict ? stats.ColorIndependentlyDict.Find(c.stored) : nullptr;
    EXPECT_EQ(got ? *got : 0, c.count) << static_cast<int>(c.counted) << " leader " << c.leader;
    const int* special =
        stats.SpecialIndependentlyDict ? stats.SpecialIndependentlyDict.Find(ItemType::HVRocket) : nullptr;
    EXPECT_EQ(special ? *special : 0, c.count) << "a special counts as given, on the own turn only";
  }
}

// The mover is the robot here, yet both expressions go to the user's dictionary; the move and the
// created special go to the other half.
TEST_F(BattleRecordsTest, ExpressionsCountOnEitherTurnAndMovesForTheMover) {
  Start(false);
  BattleStoredData stats;
  stats.AddUserExpression(4);
  stats.AddUserExpression(4);
  stats.AddAvailableMove();
  stats.AddSpecialCreate(Types::MatchType::Line5);
  EXPECT_EQ(*stats.UserExpressionDict.Find(4), 2);
  EXPECT_EQ(stats.OtherAvailableMove, 1);
  EXPECT_EQ(stats.UserAvailableMove, 0);
  EXPECT_EQ(*stats.OtherSpecialCreateDict.Find(Types::MatchType::Line5), 1);
  EXPECT_FALSE(stats.UserSpecialCreateDict);
}

TEST_F(BattleRecordsTest, LeaderAndTurnComeFromTheTurnRecord) {
  auto net = Services::NetService::Instance();
  EXPECT_FALSE(net->IsSelfTurn()) << "no turn record yet";
  EXPECT_FALSE(net->IsLeader());
  Start(true);
  BattleInfo::GenInfo->IsFirst = true;
  EXPECT_TRUE(net->IsSelfTurn());
  EXPECT_TRUE(net->IsLeader());
  // `UserInfo` remains from `Start`, so the leader "robot" is compared with an own id that is set,
  // "me".
  BattleInfo::GenInfo.Reset();
  BattleInfo::InitInfo = engine::MakeRef<WInitBattleInfoResult>();
  BattleInfo::InitInfo->leader = "robot";
  EXPECT_FALSE(net->IsLeader()) << "without a turn record the start record's leader decides";
}

}  // namespace
}  // namespace Pelorin::Match3::Datas

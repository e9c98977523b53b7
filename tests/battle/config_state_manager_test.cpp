/*
 * Checks the singleton that keeps both players' results after a battle and counts the perks used
 * in it. Recording takes ids, names and scores from two `PlayerData` objects, whose scores really
 * sit in the static saved records of `BattleInfo`. Both the singleton and those records are
 * therefore reset around each test, and the players must be assigned to `BattleInfo` before their
 * scores are set.
 */
#include "battle/config_state_manager.h"

#include <gtest/gtest.h>

#include "battle/battle_records.h"

namespace Pelorin::Match3::Managers {
namespace {

using Datas::BattleInfo;
using Datas::PlayerData;

class ConfigStateManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ConfigStateManager::ResetSingleton();
    BattleInfo::Reset();
    BattleInfo::UserSavedInfo = engine::MakeRef<Datas::PlayerSavedData>();
    BattleInfo::OpSavedInfo = engine::MakeRef<Datas::PlayerSavedData>();
  }
  void TearDown() override {
    ConfigStateManager::ResetSingleton();
    BattleInfo::Reset();
  }
  // `SetScore` writes to the record the id leads to. Until this player is `UserInfo`, that is the
  // opponent's record, even for the own id.
  static engine::Ref<PlayerData> Player(const std::string& id, const std::string& name, int score) {
    auto player = engine::MakeRef<PlayerData>();
    player->UserId = id;
    player->NickName = name;
    player->SetScore(score);
    return player;
  }
};

TEST_F(ConfigStateManagerTest, RecordingThePlayersKeepsBothScores) {
  BattleInfo::UserInfo = Player("u-1", "Me", 0);
  BattleInfo::OpInfo = Player("o-2", "Robot", 0);
  // The real scores are set only now that both players are in place, so 1200 goes to the own
  // record and 700 to the opponent's.
  BattleInfo::UserInfo->SetScore(1200);
  BattleInfo::OpInfo->SetScore(700);

  auto manager = ConfigStateManager::Instance();
  manager->RecordPlayersResult(BattleInfo::UserInfo, BattleInfo::OpInfo);
  EXPECT_EQ(BattleInfo::OpSavedInfo->Score, 700) << "the own score must not land on the opponent's values";
  EXPECT_EQ(manager->User->UserId, "u-1");
  EXPECT_EQ(manager->User->NickName, "Me");
  EXPECT_EQ(manager->User->GetScore(), 1200);
  EXPECT_EQ(manager->Other->UserId, "o-2");
  EXPECT_EQ(manager->Other->NickName, "Robot");
  EXPECT_EQ(manager->Other->GetScore(), 700);
  EXPECT_THROW(manager->RecordPlayersResult(nullptr, BattleInfo::OpInfo), std::invalid_argument);
}

TEST_F(ConfigStateManagerTest, PerkCountsGoBackToZeroKeepingTheirKeys) {
  auto manager = ConfigStateManager::Instance();
  EXPECT_FALSE(manager->IsPerksUsing());
  manager->UsePerks(Datas::PerksType::Hammer);
  manager->UsePerks(Datas::PerksType::Hammer);
  EXPECT_EQ(manager->PerksUseCounter[Datas::PerksType::Hammer], 2);
  EXPECT_TRUE(manager->IsPerksUsing(Datas::PerksType::Hammer));
  // Finishing sets the counts to 0 but keeps the entries: Hammer goes from 2 to 0 and the counter
  // still holds one key.
  manager->FinishPerks();
  EXPECT_FALSE(manager->IsPerksUsing(Datas::PerksType::Hammer));
  EXPECT_FALSE(manager->IsPerksUsing());
  EXPECT_EQ(manager->PerksUseCounter.Count(), 1);
  EXPECT_EQ(manager->BattleType, BattleType::None);
}

}  // namespace
}  // namespace Pelorin::Match3::Managers

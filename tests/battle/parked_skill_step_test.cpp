// A hero's parked step (the hub slot `OnContinueSkill`) runs where the battle has
// settled for it: in the skill state it was parked for, once the board is quiet; a
// perk's state leaves it parked. Run from the states' own scripts over a stand-in board.
#include <gtest/gtest.h>

#include "script_stage.h"

namespace {

class ParkedSkillStep : public zintaro::testing::ScriptStageTest {
 protected:
  // `parked` counts the parked step's runs.
  void SetUp() override {
    Stage({zintaro::testing::kBattleStateStage,
           "parked = 0 Native.SignalBus.OnContinueSkill = function() parked = parked + 1 end"});
  }
  int Runs() { return Value<int>("parked"); }
};

TEST_F(ParkedSkillStep, TheSkillStateRunsItOnceTheBoardHasSettled) {
  Run("busy = true enter('SkillState') step(5)");
  EXPECT_EQ(Runs(), 0);
  Run("busy = false step(5)");
  EXPECT_EQ(Runs(), 1);
}

// A hero that stays for its owner's turn parks its next step for the next move's
// settled board. Run as a perk's state opens, it worked the board while the perk did
// (a colour pulled in while a shuffle moved the items): cells were left without an
// item, the match check failed on them, and the battle never went on.
TEST_F(ParkedSkillStep, APerkLeavesItParked) {
  Run("enter('PerksState') step(30)");
  EXPECT_EQ(Runs(), 0);
}

}  // namespace

// The input-check state's replay of the opponent's relayed operations, run from its own
// script over a stand-in board, clock and session: what is replayed on which step.
#include <gtest/gtest.h>

#include "script_stage.h"

namespace {

class CheckInputReplay : public zintaro::testing::ScriptStageTest {
 protected:
  void SetUp() override {
    Stage({zintaro::testing::kBattleStateStage});
    Run("enter('CheckInputState')");
  }
  int Replayed() { return Value<int>("#replayed"); }
};

// Two moves that arrive one step apart: the second waits for the state's next entry,
// where it is replayed at once, instead of being swiped into the first one's swap.
TEST_F(CheckInputReplay, ASecondMoveWaitsForTheNextEntry) {
  Run("queue[1] = 'move 1' step() table.insert(queue, 'move 2') step(30)");
  EXPECT_EQ(Replayed(), 1);
  Run("enter() step()");
  EXPECT_EQ(Replayed(), 2);
  Run("assert(replayed[1] == 'move 1' and replayed[2] == 'move 2')");
}

// An operation that leads nowhere (a refused move) does not hold the queue for ever:
// the next one comes once the board has stayed quiet long enough, and a moving board
// restarts that wait.
TEST_F(CheckInputReplay, AnOperationThatLeadsNowhereFreesTheQueueOnceTheBoardIsQuiet) {
  Run("queue = {'refused', 'next'} step() step(60) busy = true step(40) busy = false step(60)");
  EXPECT_EQ(Replayed(), 1);
  Run("step(40)");
  EXPECT_EQ(Replayed(), 2);
}

// Nothing is replayed over a moving board.
TEST_F(CheckInputReplay, AMovingBoardHoldsTheFirstReplay) {
  Run("busy = true queue[1] = 'move' step(20)");
  EXPECT_EQ(Replayed(), 0);
  Run("busy = false step()");
  EXPECT_EQ(Replayed(), 1);
}

// An idle board on the opponent's turn waits for the link (a headless game holds its
// clock there). Once the opponent's time-up shows, the turn ends on the effect's own
// time: waiting for the link would hold that time, and the turn would never end.
TEST_F(CheckInputReplay, AShownTimeupEndsTheTurnWithoutWaitingForTheLink) {
  Run("waits, events = 0, {} "
      "package.loaded['Game/Network/BattleSocket'].WaitForPeer = function() waits = waits + 1 end "
      "state.agent.SendEvent = function(_, name) events[#events + 1] = name end "
      "state.agent.StopCheckInput = function() end "
      "Native.Match3Controller = { Instance = function() return state.agent end }");
  Run("step(40)");
  EXPECT_GT(Value<int>("waits"), 0) << "an idle board waits for the link";

  Run("waits = 0 state.agent.LevelPresenter.IsImmediateTimeUp = true step(40)");
  EXPECT_EQ(Value<int>("waits"), 0);
  Run("state.agent.LevelPresenter.IsTimeup = true step()");
  EXPECT_EQ(Value<std::string>("table.concat(events, ' ')"), "Timeup");
}

}  // namespace

// The input-check state's replay of the opponent's relayed operations, run from its own
// script over a stand-in board, clock and session: what is replayed on which step.
#include <gtest/gtest.h>
#include "content_scripts.h"

#include <optional>
#include <string>

#include "engine/script/lua_ref.h"
#include "engine/script/lua_state.h"

namespace {

// A network opponent's turn: `queue` holds the relayed operations, `replayed` lists the
// ones the state took; `busy` marks a board that is still moving. `step()` is one
// update step of the state.
constexpr const char* kStage = R"(
package.preload["Game/Network/BattleSocket"] = function() return { WaitForPeer = function() end } end
package.preload["Game/Perks/RobotPerks"] = function() return { TryUse = function() return false end } end
queue, replayed, busy = {}, {}, false
local net = {
  IsEnergyAvailable = true,
  IsSelfTurn = function() return false end,
  IsLocalAI = function() return false end,
  IsTutorial = function() return false end,
  IsNetwork = function() return true end,
  OperationCount = function() return #queue end,
  HandleNextOperationData = function()
    replayed[#replayed + 1] = table.remove(queue, 1)
    return true
  end,
}
Native = { NetService = { Instance = function() return net end }, SignalBus = {} }
local driver = {
  IsTimeup = false,
  SetIsExtraMoveAvailable = function() end,
  GridPresenter = { ExistingCells = { Count = 0 } },
  CellPresenter = {
    IsDropping = function() return busy end,
    GetIsCheckingSpecial = function() return true end,
  },
}
local CheckInputState = require("Game/Battle/FSMStates/CheckInputState")
state = CheckInputState.new()
state.agent = { LevelPresenter = driver, SendEvent = function() end }
function enter() state:OnExecute() end
function step(n) for _ = 1, n or 1 do state:OnUpdate() end end
function count() return #replayed end
)";

class CheckInputReplay : public ::testing::Test {
 protected:
  void SetUp() override {
    _lua = engine::MakeRef<engine::LuaState>();
    _lua->AddLoader(
        [](std::string_view module, std::string&) { return zintaro::testing::ContentScript(module); });
    _lua->Run(kStage, "stage");
    _lua->Run("enter()");
  }
  int Replayed() {
    _lua->Run("result = count()");
    return _lua->Globals()->Get<int>("result");
  }
  void Run(const char* code) { _lua->Run(code); }
  engine::Ref<engine::LuaState> _lua;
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

}  // namespace

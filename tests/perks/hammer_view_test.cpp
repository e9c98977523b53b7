// The hammer's script over a stand-in view, board and timer: the swing ends the perk
// only once both the mask's delay and the smashed item's blast are over.
#include <gtest/gtest.h>

#include "script_stage.h"

namespace {

// `due()` runs the timers set so far, oldest first; `blast()` answers the explosion.
constexpr const char* kStage = R"(
timers, blasts, ended = {}, {}, 0
Native = {
  LurvikTools = { Instance = function() return { DOLateExec = function(_, _, fn)
    local timer = { fn = fn, Kill = function(self) self.fn = nil end }
    timers[#timers + 1] = timer
    return timer
  end } end },
  SignalBus = {},
  Match3Controller = { Instance = function() return { LevelPresenter = { CellPresenter = {
    ExplodeCells = function(_, _, done) blasts[#blasts + 1] = done end } } } end },
}
local HammerView = require("Game/Perks/HammerView")
hammer = HammerView.new()
hammer._explodeDelay, hammer._darkHideDelay = 0.3, 0.5
hammer.IsExecuting = true
hammer.selfBehaviour = {
  ConfirmEffect = function() end, LockBoard = function() end, HideTip = function() end,
  EndEffect = function() ended = ended + 1 hammer.IsExecuting = false end,
}
function due()
  local now = timers
  timers = {}
  for _, timer in ipairs(now) do if timer.fn then timer.fn() end end
end
function blast() for _, done in ipairs(blasts) do done() end blasts = {} end
)";

class HammerSwing : public zintaro::testing::ScriptStageTest {
 protected:
  void SetUp() override {
    Stage({kStage});
    Run("hammer:Smash({ X = 2, Y = 6 }) due()");  // the hammer comes down: the blast starts
  }
  int Ended() { return Value<int>("ended"); }
};

// A bomb smashed blasts for longer than the mask takes: the perk waits for its end.
TEST_F(HammerSwing, ALongBlastHoldsTheEndUntilItIsOver) {
  Run("due()");
  EXPECT_EQ(Ended(), 0) << "the mask is gone, the blast still runs";
  Run("blast()");
  EXPECT_EQ(Ended(), 1);
}

TEST_F(HammerSwing, AShortBlastEndsWithTheMask) {
  Run("blast()");
  EXPECT_EQ(Ended(), 0);
  Run("due() due()");
  EXPECT_EQ(Ended(), 1) << "once, however many steps follow";
}

}  // namespace

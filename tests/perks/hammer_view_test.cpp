// The hammer's script over a stand-in view, board and timer: the swing ends the perk
// only once both the mask's delay and the smashed item's blast are over.
#include <gtest/gtest.h>
#include "content_scripts.h"

#include <optional>
#include <string>

#include "engine/script/lua_ref.h"
#include "engine/script/lua_state.h"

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

class HammerSwing : public ::testing::Test {
 protected:
  void SetUp() override {
    _lua = engine::MakeRef<engine::LuaState>();
    _lua->AddLoader(
        [](std::string_view module, std::string&) { return zintaro::testing::ContentScript(module); });
    _lua->Run(kStage, "stage");
    _lua->Run("hammer:Smash({ X = 2, Y = 6 }) due()");  // the hammer comes down: the blast starts
  }
  int Ended() {
    _lua->Run("result = ended");
    return _lua->Globals()->Get<int>("result");
  }
  engine::Ref<engine::LuaState> _lua;
};

// A bomb smashed blasts for longer than the mask takes: the perk waits for its end.
TEST_F(HammerSwing, ALongBlastHoldsTheEndUntilItIsOver) {
  _lua->Run("due()");
  EXPECT_EQ(Ended(), 0) << "the mask is gone, the blast still runs";
  _lua->Run("blast()");
  EXPECT_EQ(Ended(), 1);
}

TEST_F(HammerSwing, AShortBlastEndsWithTheMask) {
  _lua->Run("blast()");
  EXPECT_EQ(Ended(), 0);
  _lua->Run("due() due()");
  EXPECT_EQ(Ended(), 1) << "once, however many steps follow";
}

}  // namespace

// The turn switch's banner and the turn clock bars, run from their own scripts over a
// stand-in HUD and turn record: the banner names the coming turn, and no bar goes on
// naming the turn that ended while it shows.
#include <gtest/gtest.h>

#include <string>

#include "script_stage.h"

namespace {

// A five-round battle between "me" and "robot"; `lead(id)` starts it with `id` leading.
// The HUD records the banner it was asked for and which bars are open.
constexpr const char* kTurnStage = R"(
package.preload["Game/Tutorial/TutorialFlow"] = function() return {} end
local info = { InitInfo = { rounds = 5, step = 3 } }
Native = {
  BattleInfo = info,
  SignalBus = {},
  NetService = { Instance = function() return {
    IsSelfTurn = function() return info.GenInfo.SidePlayer == info.UserInfo.UserId end,
  } end },
  Match3Controller = { Instance = function() return nil end },
}
local function bar(name)
  local b = { name = name, open = false }
  function b.Close(self) self.open = false end
  return b
end
board = { _userCountdown = bar("Your Turn"), _otherCountdown = bar("Opponent's Turn") }
hud = { _countdownboardView = board }
function hud.ShowUserRoundTip(_, round, side) banner = { text = "Your Turn", round = round, side = side } end
function hud.ShowOpRoundTip(_, round, side) banner = { text = "Opponent's Turn", round = round, side = side } end
function hud.ShowUserCountdown() board._otherCountdown.open = false board._userCountdown.open = true end
function hud.ShowOtherCountdown() board._userCountdown.open = false board._otherCountdown.open = true end
function hud.ShowBattleRound() end
function hud.BrightenRolesBySide() end
function hud.UpdateStep() end
local driver = { RequestSwitchRound = function() end, GotoNextRound = function() end,
  ResetRoundScore = function() end }
state = { Driver = function() return driver end, Hud = function() return hud end, Net = Native.NetService.Instance,
  After = function() end, Send = function() end }
function lead(id)
  info.UserInfo = { UserId = "me" }
  info.OpInfo = { UserId = "robot" }
  info.GenInfo = { Possession = id, SidePlayer = id, Round = 1, Side = 1 }
  require("Game/Battle/BattleManager").GetInstance():Reset()
end
TurnBanner = require("Game/Battle/FSMStates/TurnBanner")
TurnStart = require("Game/Battle/FSMStates/TurnStart")
function openBar()
  if board._userCountdown.open then return board._userCountdown.name end
  if board._otherCountdown.open then return board._otherCountdown.name end
  return ""
end
)";

class TurnBannerTest : public zintaro::testing::ScriptStageTest {
 protected:
  void SetUp() override { Stage({kTurnStage}); }
};

// Each turn of both orders of play, the last round's included: the banner names the
// coming turn's mover, no bar names a turn while the banner shows, and the bar that
// opens when the turn starts names the banner's mover.
TEST_F(TurnBannerTest, TheBannerAndTheBarAgreeOnEveryTurnUpToTheLast) {
  for (const char* leader : {"me", "robot"}) {
    SCOPED_TRACE(leader);
    Run(std::string("lead('") + leader + "')");
    for (int turn = 1; turn <= 10; ++turn) {
      const int round = (turn + 1) / 2, side = turn % 2 == 1 ? 1 : 2;
      SCOPED_TRACE("round " + std::to_string(round) + " side " + std::to_string(side));
      Run("TurnBanner.Show(state)");
      EXPECT_EQ(Value<int>("banner.round"), round);
      EXPECT_EQ(Value<int>("banner.side"), side);
      const bool mine = (side == 1) == (std::string(leader) == "me");
      EXPECT_EQ(Value<std::string>("banner.text"), mine ? "Your Turn" : "Opponent's Turn");
      EXPECT_EQ(Value<std::string>("openBar()"), "");
      Run("TurnStart.Begin(state, 'OnTurnChange')");
      EXPECT_EQ(Value<std::string>("openBar()"), Value<std::string>("banner.text"));
    }
  }
}

}  // namespace

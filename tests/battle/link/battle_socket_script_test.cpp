// The battle link's script side over a stand-in socket and session: what goes out on
// the way back after a drop, and in which order.
#include <gtest/gtest.h>

#include "script_stage.h"

namespace {

// A socket that records what it sends while open, and a codec whose frames carry the
// header fields the script reads back (seq and protocol) followed by the relayed text.
constexpr const char* kLinkStage = R"(
package.preload["Game/Network/Messages/BattleMessage"] = function() return {} end
local function encode(record)
  return string.pack(">i2i4i4i2", 0, 0, record.seq, record.protocol) .. (record.CustomData or "")
end
function frameOf(protocol, text) return encode({ seq = 0, protocol = protocol, CustomData = text }) end
sent = {}
ws = { state = 1 }
function ws.BindScript() end
function ws.Connect() end
function ws.HoldClockUntilMessage() end
function ws.Disconnect() end
function ws:State() return self.state end
function ws:SendMessage(bytes)
  if self.state ~= 1 then return false end
  local _, protocol = string.unpack(">i4i2", bytes, 7)
  sent[#sent + 1] = protocol .. ":" .. bytes:sub(13)
  return true
end
local codec = { Transfer2Bytes = function(_, record) return encode(record) end, HandleData = function() end }
local net = { WSDataHelper = function() return codec end }
function net.PrepareConnection() end
function net.HandleConnect() end
function net.HandleClose() end
local record = function() return {} end
Native = {
  NetService = { Instance = function() return net end },
  WSManager = { GetInstance = function() return ws end },
  BattleInfo = { UserInfo = { UserId = "me" }, InitInfo = { roomNo = "room-1" } },
  PLDebug = { LogWarning = function() end },
  Time = { RealtimeSinceStartup = function() return 0 end },
  LurvikTools = { Instance = function() return { DOLateExec = function() end } end },
  WCommonParam = record, WCustomDataParam = record, WRoundSwitchParam = record,
}
BattleSocket = require("Game/Network/BattleSocket")
)";

class BattleSocketScript : public zintaro::testing::ScriptStageTest {
 protected:
  void SetUp() override {
    Stage({kLinkStage});
    // In a battle: the join's answer has come.
    Run("BattleSocket.Open('ws://battle') link = BattleSocket.GetInstance() link:onConnected()"
        "link:onHandleMessage(string.pack('>i2i4i4i2', 0, 0, 1, 3000))");
  }
  std::string Sent() { return Value<std::string>("table.concat(sent, ' ')"); }
};

// A frame the socket accepted but could not write before the link went goes out on
// the way back ahead of the frames refused while the link was down; the old join does
// not go again.
TEST_F(BattleSocketScript, FramesTheLinkCouldNotSendGoFirstOnTheWayBack) {
  Run("link:Send(2003, { CustomData = 'A' }) link:Send(2003, { CustomData = 'B' })");
  Run("ws.state = 2 link:Send(2003, { CustomData = 'D' })");
  Run("link:onUnsent(frameOf(2003, 'B')) link:onUnsent(frameOf(3000, ''))");
  Run("link:onDisconnected(1000, 'close') ws.state = 1 sent = {} link:onConnected()");
  EXPECT_EQ(Sent(), "3000: 2003:B 2003:D");

  // The next drop starts its own run of handed-back frames at the front.
  Run("ws.state = 2 link:Send(2003, { CustomData = 'F' }) link:onUnsent(frameOf(2003, 'E'))");
  Run("link:onError('broke') ws.state = 1 sent = {} link:onConnected()");
  EXPECT_EQ(Sent(), "3000: 2003:E 2003:F");
}

// The way back is tried every second for 45 s of real time. A link still shut then (the
// server is gone, or came back without the battle) ends the battle on the player's own
// count, once, instead of holding the opponent's turn for ever; a battle already ending
// is left to end.
TEST_F(BattleSocketScript, ALinkThatCannotComeBackEndsTheBattleOnce) {
  Run("clock, retries, ended, warned = 0, 0, 0, {} "
      "Native.Time.RealtimeSinceStartup = function() return clock end "
      "local tools = { DOLateExec = function() retries = retries + 1 end } "
      "Native.LurvikTools.Instance = function() return tools end "
      "Native.PLDebug.LogWarning = function(line) warned[#warned + 1] = line end "
      "controller = { ending = false } function controller:IsEndState() return self.ending end "
      "Native.Match3Controller = { Instance = function() return controller end } "
      "Native.SignalBus = { OnSurrender = function() ended = ended + 1 end }");
  Run("ws.state = 3 for t = 0, 45 do clock = t link:onError('refused') end");
  EXPECT_EQ(Value<int>("retries"), 46);
  EXPECT_EQ(Value<int>("ended"), 0) << "within the limit the link is tried again";

  Run("clock = 45.5 link:onError('declined') clock = 47 link:onDisconnected(1006, '')");
  EXPECT_EQ(Value<int>("retries"), 46) << "past the limit nothing is tried again";
  EXPECT_EQ(Value<int>("ended"), 1);
  EXPECT_EQ(Value<int>("(function() local n = 0 for _, line in ipairs(warned) do"
                       " if line:find('did not come back', 1, true) then n = n + 1 end end return n end)()"),
            1);

  // A battle whose end state runs already (its last turn waits for the server) ends there.
  Run("BattleSocket.Open('ws://battle') link:onConnected()"
      "link:onHandleMessage(string.pack('>i2i4i4i2', 0, 0, 1, 3000))");
  Run("controller.ending = true clock = 100 link:onError('refused') clock = 146 link:onError('refused')");
  EXPECT_EQ(Value<int>("ended"), 1);
}

// The offline watch settles a network battle through the battle manager. While the link
// is up the server took the player back and its word decides: nothing ends here. With
// the link down the own count ran out: the way back is given up, once, and the battle
// ends, lost.
TEST_F(BattleSocketScript, TheWatchsSettlementEndsTheBattleOnlyWhileTheLinkIsDown) {
  Run("package.preload['Game/Tutorial/TutorialFlow'] = function() return {} end "
      "local session = Native.NetService.Instance() "
      "function session.IsTutorial() return false end function session.IsNetwork() return true end "
      "retries, ended = 0, 0 "
      "local tools = { DOLateExec = function() retries = retries + 1 end } "
      "Native.LurvikTools.Instance = function() return tools end "
      "controller = {} function controller.IsEndState() return false end "
      "Native.Match3Controller = { Instance = function() return controller end } "
      "Native.SignalBus = { OnSurrender = function() ended = ended + 1 end } "
      "Manager = require('Game/Battle/BattleManager')");
  Run("Manager.RefreshPlayerStatus()");
  EXPECT_EQ(Value<int>("ended"), 0) << "the link is up: the server decides";
  EXPECT_FALSE(Value<bool>("BattleSocket.IsDown()"));

  Run("ws.state = 3 link:onError('gone')");
  EXPECT_TRUE(Value<bool>("BattleSocket.IsDown()"));
  Run("Manager.RefreshPlayerStatus() Manager.RefreshPlayerStatus()");
  EXPECT_EQ(Value<int>("ended"), 1);
  EXPECT_TRUE(Value<bool>("BattleSocket.GaveUp()")) << "the ending reads it as lost";
  EXPECT_FALSE(Value<bool>("BattleSocket.IsDown()"));
  Run("link:onError('gone')");
  EXPECT_EQ(Value<int>("retries"), 1) << "the way back is not tried any more";

  Run("BattleSocket.Open('ws://battle')");
  EXPECT_FALSE(Value<bool>("BattleSocket.GaveUp()")) << "the next battle starts afresh";
}

}  // namespace

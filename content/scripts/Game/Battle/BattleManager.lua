-- luacheck: globals Native (the battle result is written through it)
-- The battle's script-side manager: one per battle scene. It answers the compiled
-- driver's questions (which swap detection to use, refresh the players' status) and
-- keeps what the flow states share across a battle: whether the first round began.
local TutorialFlow = require("Game/Tutorial/TutorialFlow")
local BattleSocket = require("Game/Network/BattleSocket")

local BattleManager = {}
BattleManager.__index = BattleManager

local instance

function BattleManager.GetInstance()
  if not instance then instance = setmetatable({}, BattleManager):Reset() end
  return instance
end

--- Forgets the last battle; the flow's first state calls it.
function BattleManager:Reset()
  self.roundsBegun = false
  self.settling = false
  -- The training battles' tips each show once a battle.
  self.matchTipShown = false
  self.specialTipShown = false
  return self
end

--- A network battle's result comes from the server; the driver's own handler of it
--- only ends the flow, so the result is kept here for the ending to read.
function BattleManager:KeepEndInfo()
  local net = Native.NetService.Instance()
  if self.endInfoHandler then Native.remove(net, "OnEndBattle", self.endInfoHandler) end
  self.endInfoHandler = function(result) Native.BattleInfo.EndInfo = result end
  Native.add(net, "OnEndBattle", self.endInfoHandler)
end

--- Both clients must answer alike: the classic swap detection.
function BattleManager.GetDetectFlag()
  return false
end

--- A network battle's players' status comes over the battle link; a robot battle has
--- none to refresh; a training battle ends on its own scores, with no server.
--- The offline watch settles here when a player was away too long. While the link is up,
--- the server took the player back and its word decides (the end it sends, if any): a
--- battle ended here alone would leave the other side waiting on a different board. A
--- link still down means the own count ran out: the way back is given up, lost.
function BattleManager.RefreshPlayerStatus()
  local net = Native.NetService.Instance()
  if net:IsTutorial() then
    TutorialFlow.EndTrainingBattle()
    return true
  end
  if not net:IsNetwork() then return false end
  if BattleSocket.IsDown() then
    BattleSocket.GetInstance():GiveUp()
  else
    Native.PLDebug.LogWarning("RefreshPlayerStatus: the battle link reports the players' status")
  end
  return true
end

function BattleManager.ForceDisconnectGateway()
  Native.NetService.Instance():StopBattleWS(false)
end

function BattleManager.ReconnectGateway()
  local net = Native.NetService.Instance()
  if net:IsNetwork() then net:PrepareConnection() end
end

return BattleManager

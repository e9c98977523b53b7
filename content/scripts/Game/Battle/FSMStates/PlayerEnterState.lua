-- Both players come in. A network battle waits for the server's start; a robot
-- battle starts at once.
local BaseState = require("Game/Battle/FSMStates/BaseState")
local BattleManager = require("Game/Battle/BattleManager")
local BattleSocket = require("Game/Network/BattleSocket")
local PlayerEnterState = BaseState.extend()

function PlayerEnterState:Enter()
  BaseState.Raise("OnRolesCreated")
  local net = self:Net()
  if net:IsNetwork() then
    BattleManager.GetInstance():KeepEndInfo()
    self.started = false
    self.handler = function() self.started = true end
    Native.add(net, "OnStartReceived", self.handler)
    BattleSocket.SendReady()
    self:WaitUntil(function()
      if not self.started then BattleSocket.WaitForPeer() end
      return self.started
    end, function() self:Begin() end)
  else
    self:Begin()
  end
end

function PlayerEnterState:Begin()
  -- No turn ends before the first round: its gate opens without the server's switch.
  local ready = self:Net().RoundReady
  ready.IsUserReady, ready.IsServerReady, ready.IsAnimReady = true, true, true
  BaseState.Raise("OnBattleNetStart")
  self:Send("Next")
end

function PlayerEnterState:Leave()
  if self.handler then Native.remove(self:Net(), "OnStartReceived", self.handler) end
  self.handler = nil
end

return PlayerEnterState

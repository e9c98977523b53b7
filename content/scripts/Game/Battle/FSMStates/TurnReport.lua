-- A network battle's turn ends on the server's word: each side reports the turn with
-- both scores as it counts them, and goes on once the server names that turn as
-- ended. A server that never answers does not hold the battle for ever.
local BattleSocket = require("Game/Network/BattleSocket")

local TurnReport = {}

-- Seconds to wait for the server: beyond its own wait for the other side's report.
local LIMIT_SECONDS = 40

--- Reports the ending turn; `onSwitched(true)` once the server switched it,
--- `onSwitched(false)` when it did not answer in time.
function TurnReport.Run(state, onSwitched)
  local net = state:Net()
  local info = Native.BattleInfo
  local gen = info.GenInfo
  local switched, done = false, false
  local handler = function() switched = true end
  state.switchHandler = handler
  Native.add(net, "OnSwitchRound", handler)
  local ready = net.RoundReady
  ready.IsUserReady = true
  BattleSocket.ReportTurn(gen.Round, gen.Side, info.UserInfo.Score, info.OpInfo.Score)
  TurnReport.ShowOpponentAway(state)
  local function finish(ok)
    if done then return end
    done = true
    TurnReport.Leave(state)
    ready.IsServerReady = true
    ready.IsAnimReady = true
    if not ok then Native.PLDebug.LogWarning("the server did not end the turn") end
    onSwitched(ok)
  end
  state:WaitUntil(function()
    if not switched then BattleSocket.WaitForPeer() end
    return switched
  end, function() finish(true) end)
  state:After(LIMIT_SECONDS, function() finish(false) end)
end

--- An opponent who went away during the own turn had no count then (the player was
--- still playing); now the turn waits for it, so its count shows what is left of its
--- allowance, and ends when the server ends the battle.
function TurnReport.ShowOpponentAway(state)
  local op = Native.BattleInfo.OpInfo
  if not (op and op.IsOffline) then return end
  local driver, watch = state:Driver(), Native.BattleOfflinePresenter.Instance()
  if not (driver and watch) or driver.IsOpTimeoutCountdown then return end
  driver:ShowOpTimeoutCountdown(math.max(0, watch:GetOpTimeLeft()))
end

--- Drops the state's wait for the switch (it left before the server answered).
function TurnReport.Leave(state)
  if not state.switchHandler then return end
  Native.remove(state:Net(), "OnSwitchRound", state.switchHandler)
  state.switchHandler = nil
end

return TurnReport

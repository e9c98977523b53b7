-- luacheck: globals Native (the battle records are written through it)
-- The one ending of a battle, however it ended: a skill still running quits, each
-- side learns whether it won, input stays off, the match-over banner plays and the
-- HUD opens the result, whose close leads home.
local BaseState = require("Game/Battle/FSMStates/BaseState")

local BattleEnding = {}

-- Seconds before the way home when no HUD shows a result.
local HOMEWARD_SECONDS = 2

function BattleEnding.Run(state)
  local info = Native.BattleInfo
  local result = info.EndInfo
  local userScore, opScore = info.UserInfo.Score, info.OpInfo.Score
  local won
  if result then won = result.win else won = userScore > opScore end
  local user, op = info.UserInfo, info.OpInfo
  user.IsWin = won
  op.IsWin = not won
  state:Controller():StopCheckInput()
  state:Driver():ClearSkullGos()
  BaseState.Raise("OnStopTime")
  BaseState.Raise("OnBattleNetEnd")
  Native.PLDebug.Log(("battle over: %d to %d, %s"):format(userScore, opScore, won and "won" or "lost"))
  local hud = state:Hud()
  if hud then
    hud:ShowMatchOverAni()
  else
    state:After(HOMEWARD_SECONDS, function() BaseState.Raise("OnResult") end)
  end
end

return BattleEnding

-- luacheck: globals Native (the battle records are written through it)
-- The one ending of a battle, however it ended: a skill still running quits, each
-- side learns whether it won, input stays off, the match-over banner plays and the
-- HUD opens the result, whose close leads home.
local BaseState = require("Game/Battle/FSMStates/BaseState")
local BattleSocket = require("Game/Network/BattleSocket")

local BattleEnding = {}

-- Seconds before the way home when no HUD shows a result.
local HOMEWARD_SECONDS = 2
-- The match-over banner's show before its winner steps in; the HUD's own delay to the
-- result starts then, so both ask for the result together.
local BANNER_SECONDS = 2
-- Seconds a network battle waits for the server's result before ending on its own count.
local RESULT_LIMIT_SECONDS = 10

--- A network battle ends with the server's result: it waits for it, for a while.
function BattleEnding.Run(state)
  if not state:Net():IsNetwork() or Native.BattleInfo.EndInfo then return BattleEnding.End(state) end
  local done = false
  local function finish()
    if done then return end
    done = true
    BattleEnding.End(state)
  end
  state:WaitUntil(function()
    if Native.BattleInfo.EndInfo then return true end
    BattleSocket.WaitForPeer()
    return false
  end, finish)
  state:After(RESULT_LIMIT_SECONDS, finish)
end

function BattleEnding.End(state)
  local info = Native.BattleInfo
  local result = info.EndInfo
  local userScore, opScore = info.UserInfo.Score, info.OpInfo.Score
  -- Without the server's result: a battle whose link was given up is lost (the player
  -- stayed away past the limit, as the count warned); any other ends on its own scores.
  local won
  if result then
    won = result.win
  elseif BattleSocket.GaveUp() then
    won = false
  else
    won = userScore > opScore
  end
  local user, op = info.UserInfo, info.OpInfo
  user.IsWin = won
  op.IsWin = not won
  local cards = state:Controller().CardPresenter
  if cards then cards:EndBattle() end
  state:Controller():StopCheckInput()
  state:Driver():ClearSkullGos()
  -- No move is checked any more: the rules' copy of the board and its lists go now, not
  -- with the next battle's set-up.
  Native.Pelorin.Match3.Utilities.DetectUtil.Release()
  BaseState.Raise("OnStopTime")
  BaseState.Raise("OnBattleNetEnd")
  Native.PLDebug.Log(("battle over: %d to %d, %s"):format(userScore, opScore, won and "won" or "lost"))
  -- The battle-end gift rules weigh the settled result, and its gains fly home.
  if result then
    require("Game/Common/LuaGiftManager").OnBattleEnd()
    require("Game/Common/BattleGains").Keep(result)
  end
  local hud = state:Hud()
  -- A count of time away still up (its own end leaves it so) gives way to the banner.
  local away = hud and hud._timeoutCountView
  if away and away:Owner():ActiveSelf() then
    away:HideUserTimeoutCount()
    away:HideOtherTimeoutCount()
  end
  if hud and hud._matchOver then
    local banner = hud._matchOver
    -- The headline in the player's language; the string tables translate the English words.
    local headline = won and "VICTORY" or "DEFEAT"
    local words = Native.LurvikTools.Instance():GetLocalizedString(headline, "")
    Native.UIParts.SetText(banner:GetSceneObject(), "Banner/Headline", words ~= "" and words or headline)
    -- The players' records name their heroes once the HUD has them; the start record always does.
    local start = info.InitInfo
    local function pick(own, fromStart) return (own ~= nil and own ~= 0) and own or fromStart or 0 end
    banner:ShowMatchOverTip(pick(user.CardId, start and start.selfCardId),
      pick(user.SkinId, start and start.selfSkinId), pick(op.CardId, start and start.cardId),
      pick(op.SkinId, start and start.skinId), won)
    state:After(BANNER_SECONDS, function() hud:ShowMatchOverAni() end)
  elseif hud then
    hud:ShowMatchOverAni()
  else
    state:After(HOMEWARD_SECONDS, function() BaseState.Raise("OnResult") end)
  end
end

return BattleEnding

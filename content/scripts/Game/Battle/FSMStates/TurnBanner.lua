-- The banner of the coming turn, shared by the round and turn switches. The banner's
-- own completion, or a fallback when no HUD shows one, opens the round gate. The turn
-- that ended no longer names itself meanwhile: its clock bar closes as the banner of
-- the coming turn shows, and the coming turn's bar opens once that turn starts.
local BattleFlow = require("Game/Battle/BattleFlow")
local BattleManager = require("Game/Battle/BattleManager")

local TurnBanner = {}

--- Closes both turn clock bars of the HUD `hud`.
local function closeBars(hud)
  local board = hud._countdownboardView
  if not board then return end
  if board._userCountdown then board._userCountdown:Close() end
  if board._otherCountdown then board._otherCountdown:Close() end
end

-- Seconds the flow waits for a banner that never reports back.
local BANNER_FALLBACK_SECONDS = 4

function TurnBanner.Show(state)
  local round, side = BattleFlow.NextTurn(BattleManager.GetInstance().roundsBegun)
  local mover = BattleFlow.PlayerOfSide(side)
  local isUser = mover.UserId == Native.BattleInfo.UserInfo.UserId
  local driver = state:Driver()
  driver:RequestSwitchRound()
  local gated = false
  local function openGate()
    if gated then return end
    gated = true
    local hud = state:Hud()
    driver:GotoNextRound()
    -- Without a HUD no banner ends and nothing raises "Next".
    if not hud then state:Send("Next") end
  end
  local hud = state:Hud()
  if hud then
    closeBars(hud)
    if isUser then
      hud:ShowUserRoundTip(round, side, BattleFlow.TotalRounds(), openGate)
    else
      hud:ShowOpRoundTip(round, side, BattleFlow.TotalRounds(), openGate)
    end
  end
  state:After(hud and BANNER_FALLBACK_SECONDS or 0, openGate)
end

return TurnBanner

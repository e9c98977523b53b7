-- The search screen's order of steps. The compiled presenter offers the steps (the
-- sign-up record, the player's panel and clocks, the two countdowns, the session's
-- answers, the battle records); this script signs up, opens the link when the server
-- gives one, and goes to the battle once a battle was found.
local BattleSocket = require("Game/Network/BattleSocket")

local UISearchPresenter = {}
UISearchPresenter.__index = UISearchPresenter

-- Server code of a sign-up for a hero or perk the player does not own.
local NOT_OWNED = 4102
-- Seconds the versus card shows before the battle opens: its cards fly in (0.6 s),
-- the opponent's portrait rolls (0.5 s) and drops onto the real one (1 s).
local VERSUS_SECONDS = 2.3

function UISearchPresenter.new()
  return setmetatable({}, UISearchPresenter)
end

local function defines()
  return Native.Pelorin.Match3.Datas.Defines
end

--- The search starts: fills the presenter's services, opens the screen, starts the
--- roll, and sends the sign-up.
function UISearchPresenter:startMatching(presenter, battleType)
  self.presenter = presenter
  presenter._httpService = Native.HttpService.Instance()
  presenter._netService = Native.NetService.Instance()
  presenter._lurvikTools = Native.LurvikTools.Instance()
  presenter._battleType = battleType
  presenter._isCanceled = false
  presenter._isInitInfoReceived = false
  presenter:SetCancelInteractable(true)
  presenter:Open()

  presenter:StartRoll()

  presenter:CreateSignupParam()
  presenter:SetUIView()
  presenter._signupPost = presenter._httpService:BattleSignup(presenter._signupParam,
    function(result) self:OnSignedUp(result) end,
    function(code) self:OnSignupFailed(code) end,
    Native.PostRetryType.TipRetry)
end

function UISearchPresenter:OnSignedUp(result)
  local presenter = self.presenter
  presenter:StartLocalAICountdown()
  if presenter._isCanceled then return end
  -- A tournament round knows its opponent: the robot plays it at once, under its name.
  if presenter._battleType == Native.BattleType.TournamentMode then return presenter:HandleSearchMatchAI() end
  local url = defines().HttpVal.BattleUri
  if (url == nil or url == "") and result then url = result.url end
  presenter:StartConnection(url or "")
end

function UISearchPresenter:OnSignupFailed(code)
  local presenter = self.presenter
  presenter:StopLocalAICountdown()
  if code == NOT_OWNED then
    presenter:TipClose("error.find.failed.tittle", "error.not.owned.doc", "error.find.failed.btn")
  else
    presenter:HandleSearchHttpError(code)
  end
end

--- Listens to the session, opens the battle link when the sign-up named one, and
--- starts the give-up countdown. Without an address only the robot can answer.
function UISearchPresenter:StartConnection(presenter, battleWSUrl) -- luacheck: ignore 212
  presenter._isInitInfoReceived = false
  presenter._netService:Reset()
  presenter:InitNetServiceCallbacks()
  if battleWSUrl and battleWSUrl ~= "" then BattleSocket.Open(battleWSUrl) end
  presenter:StartMatchCountdown()
  presenter._isMatchTimeoutAvailable = true
end

function UISearchPresenter:SetOpIcon(presenter, sprite) -- luacheck: ignore 212
  presenter._rollPollingPlayerView:SetOpponentIcon(sprite)
end

--- The player gives up the search; the screen closes once the server agrees.
function UISearchPresenter:OnCancel(presenter)
  presenter:SetCancelInteractable(false)
  presenter._cancelPost = presenter._httpService:RequestCancelSearch(function()
    presenter._isCanceled = true
    presenter._netService:StopBattleWS(true)
    self:Close(presenter)
  end, function()
    presenter:SetCancelInteractable(true)
  end)
end

--- The battle was found and the roll has settled: the versus card shows both players,
--- then on to the battle scene. Without the card the battle opens at once.
function UISearchPresenter:FadeGo2Battle(presenter) -- luacheck: ignore 212
  presenter:ClearNetServiceCallbacks()
  presenter:CloseCountdown()
  local versus = presenter:GetSceneObject():GetComponentOfType("SearchPresenter")
  if versus then
    versus:CreatSearchView()
    versus:FlyIcon()
  end
  if not (versus and versus.uISearchView) then
    presenter:GoToBattle()
    return
  end
  -- The cancel button is off once the opponent is known, so the screen is still there.
  Native.LurvikTools.Instance():DOLateExec(VERSUS_SECONDS, function() presenter:GoToBattle() end)
end

function UISearchPresenter:Close(presenter) -- luacheck: ignore 212
  -- Back on the home page the player is free to take challenges again.
  Native.HttpService.Instance().CanMatch = true
  BattleSocket.Close()
  presenter:ClearNetServiceCallbacks()
  presenter:CloseCountdown()
  presenter:CloseView()
end

return UISearchPresenter

-- The player's holdings and the battle sign-up.
local account = require("account")

local MatchService = {}

local NOT_OWNED = 4102

function MatchService.getMatchInitInfo(req)
  return account.initInfo(req.account)
end

--- Sign-up: there is no other player here, so the client falls back to the robot.
function MatchService.applyMatch(req)
  local cardId = req.body.cardId
  if not account.ownsHero(req.account, cardId) then return nil, NOT_OWNED, "hero not owned" end
  return { url = "" }
end

function MatchService.cancelMatch()
  return {}
end

return MatchService

-- The player's name as teams and boards show it.
local profile = require("profile")

local TeamService = {}

--- A new nickname, kept as typed.
function TeamService.updateNickNameV2(req)
  local name = req.body.nickName
  if not profile.validName(name) then return nil, profile.BAD_NAME, "not a name" end
  req.account.nickName = name
  return {}
end

return TeamService

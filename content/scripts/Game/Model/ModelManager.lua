-- The scripts' account model: the user info of the last login, which the compiled
-- side reads through GetUserInfoData, and the match record of a battle the scripts
-- found, which the battle's set-up reads through GetMatchInfo, and the season pass that
-- the tutorial's gate reads (nil while none is known).
local ModelManager = {}
ModelManager.__index = ModelManager

local instance = nil

function ModelManager.GetInstance()
  if not instance then instance = setmetatable({}, ModelManager) end
  return instance
end

function ModelManager:GetUserInfoData()
  return self.userInfo
end

function ModelManager:SetUserInfoData(info)
  self.userInfo = info
end

function ModelManager:GetMatchInfo()
  return self.matchInfo
end

function ModelManager:SetMatchInfo(info)
  self.matchInfo = info
end

function ModelManager:GetNewSeasonPassData()
  return self.seasonPass
end

function ModelManager:SetNewSeasonPassData(data)
  self.seasonPass = data
end

return ModelManager

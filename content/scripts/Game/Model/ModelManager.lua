-- The scripts' account model: the user info of the last login, which the compiled
-- side reads through GetUserInfoData.
local ModelManager = {}
ModelManager.__index = ModelManager

local instance = nil

function ModelManager.GetInstance()
  if not instance then instance = setmetatable({ userInfo = nil }, ModelManager) end
  return instance
end

function ModelManager:GetUserInfoData()
  return self.userInfo
end

function ModelManager:SetUserInfoData(info)
  self.userInfo = info
end

return ModelManager

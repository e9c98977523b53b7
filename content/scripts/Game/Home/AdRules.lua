-- When the game offers rewarded videos: whenever the advertising network has one ready
-- (the ad manager asks through its patch slot), and the manager set up once.
local AdRules = { installed = false }

function AdRules.Install()
  if AdRules.installed then return end
  local ads = Native.PLADManager.Instance()
  if not ads then return end
  AdRules.installed = true
  Native.patch(Native.PLADManager, "CheckRewardExternalCondition", function() return true end)
  ads:Init()
end

return AdRules

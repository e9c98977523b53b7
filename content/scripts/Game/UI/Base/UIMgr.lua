-- The scripts' UI manager as the popup queue sees it: the order of a popup (the
-- serial of its popup rule) and the opening of popups that only scripts define.
local UIMgr = {}
UIMgr.__index = UIMgr

local instance

function UIMgr.GetInstance()
  if not instance then instance = setmetatable({ openers = {} }, UIMgr) end
  return instance
end

local function RuleOf(popName)
  local ok, manager = pcall(require, "OrlamLua/Managers/ConfigManager")
  if not ok then return nil end
  local rules = manager.GetInstance():GetConfigAsArray("popup_config")
  for _, rule in ipairs(rules or {}) do
    if rule.name == popName then return rule end
  end
  return nil
end

--- The rule's serial, or 0 for a popup without a rule.
function UIMgr.GetPopupOrder(_, popName, isLua)
  local rule = RuleOf(popName)
  return rule and rule.serial or (isLua and 999 or 0)
end

--- A script popup registers how it opens: `opener(isPositive, windowData)`.
function UIMgr:RegisterPopup(popName, opener)
  self.openers[popName] = opener
end

--- Opens a script popup through the opener it registered.
function UIMgr:OpenPopupWindow_CSharp(popName, isPositive, windowData)
  local opener = self.openers[popName]
  if opener then
    opener(isPositive, windowData)
  else
    print("UIMgr: no opener for the popup " .. tostring(popName))
  end
end

return UIMgr

-- The language screen's script: the choice goes to the confirmation, and a confirmed
-- language is stored (the next start begins in it) and takes effect at once: the home
-- page is built again, as on the way back from a battle, so that every text on it, its
-- layouts' and those its scripts wrote, reads in the new language.
local Language = {}
Language.__index = Language

function Language.new()
  return setmetatable({}, Language)
end

function Language:View()
  return self.gameObject:GetComponentOfType("UILanguageView")
end

function Language:Open()
  self.gameObject:SetActive(true)  -- wakes the parts first
  local view = self:View()
  local tools = Native.HomeUITools
  local select, confirm = tools.ScriptOf(self.gameObject, "Select"), tools.ScriptOf(self.gameObject, "Confirm")
  select:Wire(function(code)
    view._tempCode = code
    confirm:Ask(code, function() self:Apply(view._tempCode) end, function() view._tempCode = "" end)
  end, function() self:Close() end)
  select:Show()
  -- On the back key's stack, so that Escape closes the screen before it asks to quit.
  if view then view:AddPopupOpenedRecord() end
end

--- Stores and selects `code`; an unknown one changes nothing.
function Language:Apply(code)
  local texts = Native.engine.Localization.Shared()
  if code == "" or not texts:SelectLocale(code) and texts:FallbackCode() ~= code then return end
  Native.engine.Preferences.SetString(Native.Defines.PersisVal.LanguageKey, code)
  local loader = Native.ConfigResourceLoader.Instance()
  loader.LocaleCode = code
  self:Close()
  loader:LoadScene("MainPage", "MainPage")
end

function Language:Close()
  if self.closed then return end
  self.closed = true
  local view = self:View()
  if view then view:Close() end -- leaves the back key's stack
  self.gameObject:DestroyLater()
end

function Language:MobileBackDismiss()
  self:Close()
  return true
end

return Language

-- The language confirmation: OK applies the picked language, Cancel keeps the old one.
local HomeUI = require("Game/Home/HomeUI")

local LanguageConfirm = {}
LanguageConfirm.__index = LanguageConfirm

function LanguageConfirm.new()
  return setmetatable({ wired = false }, LanguageConfirm)
end

function LanguageConfirm:View()
  return self.gameObject:GetComponentOfType("UILanguageConfirmView")
end

function LanguageConfirm:Ask(code, onConfirm, onCancel)
  self.gameObject:SetActive(true)  -- wakes the parts first
  local view = self:View()
  view.OnConfirm, view.OnCancel = onConfirm, onCancel
  if not self.wired then
    self.wired = true
    Native.add(view._confirmBtn, "onClick", function()
      self.gameObject:SetActive(false)
      if view.OnConfirm then view.OnConfirm() end
    end)
    Native.add(view._cancelBtn, "onClick", function()
      self.gameObject:SetActive(false)
      if view.OnCancel then view.OnCancel() end
    end)
  end
  local name = code
  local locales = Native.engine.Localization.Shared():AvailableLocales()
  for _, locale in ipairs(locales) do
    if locale.code == code then name = locale.name end
  end
  HomeUI.SetText(self, "Window/Body/Message", name)
end

return LanguageConfirm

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
  for i = 0, locales.Count - 1 do
    if locales[i].code == code then name = locales[i].name end
  end
  HomeUI.SetText(self, "Window/Body/Message", name)
  self.gameObject:SetActive(true)
end

return LanguageConfirm

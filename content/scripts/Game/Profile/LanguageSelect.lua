-- The language choice: only the languages the content has are offered, the current
-- one is lit, and a press hands its code on.
local LanguageSelect = {}
LanguageSelect.__index = LanguageSelect

-- The compiled view's buttons and the language code each stands for.
local BUTTONS = {
  { "_enBtn", "en" }, { "_jaBtn", "ja" }, { "_koBtn", "ko" }, { "_zhcnBtn", "zh-CN" }, { "_porBraBtn", "pt-BR" },
  { "_pycBraBtn", "ru" }, { "_frenchBtn", "fr" }, { "_italianBtn", "it" }, { "_germanBtn", "de" },
  { "_polishBtn", "pl" },
}

function LanguageSelect.new()
  return setmetatable({ wired = false }, LanguageSelect)
end

function LanguageSelect:View()
  return self.gameObject:GetComponentOfType("UILanguageSelectView")
end

--- The codes the content ships, as a set.
local function shipped()
  local codes = {}
  local locales = Native.engine.Localization.Shared():AvailableLocales()
  for _, locale in ipairs(locales) do codes[locale.code] = true end
  return codes
end

function LanguageSelect:Wire(onChoose, onClose)
  local view = self:View()
  view.OnChangeLanguage = onChoose
  view.OnClosed = onClose
  if self.wired then return end
  self.wired = true
  local codes = shipped()
  for _, entry in ipairs(BUTTONS) do
    local button, code = view[entry[1]], entry[2]
    if button then
      button:GetSceneObject():SetActive(codes[code] == true)
      Native.add(button, "onClick", function() self:Choose(code) end)
    end
  end
  if view._closeBtn then
    Native.add(view._closeBtn, "onClick", function() if view.OnClosed then view.OnClosed() end end)
  end
end

--- Lights the current language's button.
function LanguageSelect:Show()
  local view = self:View()
  view._selectedCode = Native.ConfigResourceLoader.Instance().LocaleCode
  self:Light(view._selectedCode)
end

function LanguageSelect:Light(code)
  local view = self:View()
  for _, entry in ipairs(BUTTONS) do
    local button = view[entry[1]]
    if entry[2] == code and button and view._lightImgRtsfm then
      -- The column places the buttons it shows when it next lays out; the light reads
      -- the current one's place now, so the column is laid out first.
      local column = button:GetTransform():Parent()
      if column then Native.engine.LayoutRebuilder.ForceRebuildLayoutImmediate(column) end
      view._lightImgRtsfm:SetPosition(button:GetTransform():Position())
    end
  end
end

function LanguageSelect:Choose(code)
  local view = self:View()
  if code == view._selectedCode then return end
  self:Light(code)
  if view.OnChangeLanguage then view.OnChangeLanguage(code) end
end

return LanguageSelect

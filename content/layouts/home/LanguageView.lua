-- The language screen: a button per language the game knows (the script shows the
-- ones the content has), a light on the current one, then a confirmation.
local kit = require("layouts.kit")
local theme = kit.theme
local palette, font, spacing = theme.palette, theme.font, theme.spacing

-- Every language the screen can offer: the compiled view's part, its code, its name.
local LANGUAGES = {
  { "EnButton", "en", "English" }, { "JaButton", "ja", "日本語" }, { "KoButton", "ko", "한국어" },
  { "ZhcnButton", "zh-CN", "简体中文" }, { "PorBraButton", "pt-BR", "Português" },
  { "PycButton", "ru", "Русский" }, { "FrenchButton", "fr", "Français" }, { "ItalianButton", "it", "Italiano" },
  { "GermanButton", "de", "Deutsch" }, { "PolishButton", "pl", "Polski" },
}

local buttons = {}
for i, language in ipairs(LANGUAGES) do
  buttons[i] = kit.button({ name = language[1], text = language[3], color = palette.secondary, size = font.body,
    rect = kit.rect({ 0.5, 1 }, { 0, 0 }, { 600, 110 }, { 0.5, 1 }) })
end

local select = kit.popup({
  name = "Select",
  title = "Language",
  width = 800,
  height = 1060, -- as tall as the settings menu it opens over, whose edge and cross it covers
  order = 450,
  children = {
    { name = "Light", rect = kit.rect({ 0.5, 1 }, { 0, -150 }, { 640, 130 }, { 0.5, 1 }),
      image = { sprite = theme.sprites.button, type = "sliced", color = palette.gold, raycast = false } },
    {
      name = "Buttons",
      rect = kit.rect({ 0.5, 1 }, { 0, -160 }, { 600, 780 }, { 0.5, 1 }),
      layout = { kind = "vertical", spacing = spacing.m, controlHeight = false, expandHeight = false },
      children = buttons,
    },
    kit.closeButton(),
  },
})
select.components = kit.scripted("UILanguageSelectView", "Game/Profile/LanguageSelect")

local confirm = kit.popup({
  name = "Confirm",
  title = "Change the language?",
  width = 780,
  height = 520,
  order = 460,
  active = false,
  children = {
    kit.label({ name = "Message", text = "", size = font.body, color = palette.inkSoft,
      rect = kit.rect({ 0.5, 0.5 }, { 0, 30 }, { 680, 100 }) }),
    kit.button({ name = "CancelButton", text = "Cancel", color = palette.danger,
      rect = kit.rect({ 0, 0 }, { spacing.l, spacing.l }, { 320, 116 }, { 0, 0 }) }),
    kit.button({ name = "ConfirmButton", text = "OK", color = palette.success,
      rect = kit.rect({ 1, 0 }, { -spacing.l, spacing.l }, { 320, 116 }, { 1, 0 }) }),
  },
})
confirm.components = kit.scripted("UILanguageConfirmView", "Game/Profile/LanguageConfirm")

return {
  name = "LanguageView",
  rect = kit.rect("fill"),
  components = kit.scripted("UILanguageView", "Game/Profile/Language", { _hideMainUI = true }),
  children = { select, confirm },
}

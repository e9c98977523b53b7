-- The nickname dialog: the name field, the reason a name is refused, and OK. The
-- dialog fades in on "Default" and out on "Close".
local kit = require("layouts.kit")
local theme = kit.theme
local palette, font, spacing = theme.palette, theme.font, theme.spacing

local field = kit.field({ name = "NameInput", placeholder = "Your name", limit = 24,
  rect = kit.rect({ 0.5, 0.5 }, { 0, 60 }, { 680, 120 }) })

local dialog = kit.popup({
  name = "Dialog",
  title = "Change your name",
  width = 820,
  height = 640,
  order = 440,
  children = {
    field,
    kit.label({ name = "Refusal", text = "", size = font.small, color = palette.danger,
      rect = kit.rect({ 0.5, 0.5 }, { 0, -40 }, { 700, 60 }) }),
    kit.button({ name = "OkButton", text = "OK", color = palette.success,
      rect = kit.rect({ 0.5, 0 }, { 0, spacing.l }, { 360, 120 }, { 0.5, 0 }) }),
    kit.closeButton(),
  },
})

return {
  name = "ChangeNickNameView",
  rect = kit.rect("fill"),
  canvasGroup = { alpha = 1 },
  components = kit.scripted("UIChangeNickName", "Game/Profile/ChangeNickName", { _hideMainUI = true }),
  clips = { kit.popIn("Dialog"), kit.popOut("Dialog", 0.3) },
  children = { dialog },
}

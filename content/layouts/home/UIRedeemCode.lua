-- The redeem-code popup: a field for the code, what the last try said, and OK and
-- cancel. It grows in on "Default".
local kit = require("layouts.kit")
local theme = kit.theme
local palette, font, spacing = theme.palette, theme.font, theme.spacing

local field = kit.field({ name = "CodeInput", placeholder = "Type your code", limit = 32,
  rect = kit.rect({ 0.5, 0.5 }, { 0, 70 }, { 680, 120 }) })

local dialog = kit.popup({
  name = "Dialog",
  title = "Redeem a code",
  width = 820,
  height = 660,
  order = 440,
  children = {
    field,
    kit.label({ name = "Answer", text = "", size = font.small, color = palette.danger,
      rect = kit.rect({ 0.5, 0.5 }, { 0, -40 }, { 720, 70 }) }),
    kit.button({ name = "CancelButton", text = "Cancel", color = palette.inkSoft,
      rect = kit.rect({ 0.5, 0 }, { -190, spacing.l }, { 320, 120 }, { 0.5, 0 }) }),
    kit.button({ name = "RedeemOkButton", text = "Redeem", color = palette.success,
      rect = kit.rect({ 0.5, 0 }, { 190, spacing.l }, { 320, 120 }, { 0.5, 0 }) }),
  },
})

return {
  name = "UIRedeemCode",
  rect = kit.rect("fill"),
  components = kit.scripted("UIRedeemCode", "Game/Home/RedeemCode", { _hideMainUI = true }),
  clips = { kit.popIn("Dialog") },
  children = { dialog },
}

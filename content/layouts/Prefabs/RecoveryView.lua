-- The recovery question: an account found for this device, with its name, cups and
-- coins, and whether to take it (Yes), leave it (No) or decide later (the cross).
-- Its script fills the texts and answers the buttons.
local kit = require("layouts.kit")
local theme = kit.theme
local palette, font, spacing = theme.palette, theme.font, theme.spacing

local function fact(name, label, y)
  return {
    name = name,
    rect = kit.rect({ 0.5, 0.5 }, { 0, y }, { 640, 70 }),
    image = { sprite = theme.sprites.row, type = "sliced", color = palette.surfaceAlt, raycast = false },
    children = {
      kit.label({ name = "Label", text = label, size = font.small, color = palette.inkSoft, align = "left",
        rect = kit.rect("fill", { 0, 0 }, { -2 * spacing.m, 0 }) }),
      kit.label({ name = "Value", text = "", size = font.body, bold = true, color = palette.ink, align = "right",
        rect = kit.rect("fill", { 0, 0 }, { -2 * spacing.m, 0 }) }),
    },
  }
end

local view = kit.popup({
  name = "RecoveryView",
  title = "Welcome back",
  width = 820,
  height = 820,
  order = 460,
  children = {
    kit.label({ name = "Question", text = "We found a game saved for this device. Continue with it?",
      size = font.body, color = palette.ink, wrap = true, rect = kit.rect({ 0.5, 0.5 }, { 0, 200 }, { 720, 150 }) }),
    fact("Name", "Name", 70),
    fact("Cups", "Cups", -20),
    fact("Coins", "Coins", -110),
    kit.button({ name = "NoButton", text = "No", color = palette.secondary,
      rect = kit.rect({ 0.5, 0 }, { -190, spacing.l }, { 330, 120 }, { 0.5, 0 }) }),
    kit.button({ name = "YesButton", text = "Yes", color = palette.success,
      rect = kit.rect({ 0.5, 0 }, { 190, spacing.l }, { 330, 120 }, { 0.5, 0 }) }),
    kit.button({ name = "CloseButton", text = "✕", color = palette.danger,
      rect = kit.rect({ 1, 1 }, { -spacing.m, -spacing.m }, { 90, 90 }, { 1, 1 }) }),
  },
})
view.components = { { type = "UIRecoveryView" } }
return view

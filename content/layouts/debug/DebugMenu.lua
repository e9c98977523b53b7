-- The debug entry: a small button at the left edge, above the tab bar, over every scene and the menu
-- it opens, with the speed and log-level overlay (its change panel and the wipe of the
-- device's stored data) and the debug panels and test scenes.
local kit = require("layouts.kit")
local parts = require("layouts.debug.parts")
local theme = kit.theme
local palette, font, spacing = theme.palette, theme.font, theme.spacing

local ENTRIES = {
  { "Speed", "Speed & log" }, { "Server", "Server" }, { "RobotLevel", "Robot level" },
  { "EndBattle", "End battle" }, { "AdPacing", "Ad pacing" }, { "DropMotion", "Drop motion" },
  { "LoadTest", "Load test" }, { "BattleTest", "Battle test" }, { "SmallTests", "Small tests" },
  { "PatchTest", "Patch test" }, { "GiftRewards", "Gift rewards" }, { "Wipe", "Wipe data" },
}

local function menu()
  local buttons = {}
  for i, entry in ipairs(ENTRIES) do
    local name, text = entry[1], entry[2]
    buttons[i] = kit.button({ name = name, text = text, size = font.small,
      color = name == "Wipe" and palette.danger or palette.primary,
      rect = kit.rect({ 0.5, 1 }, { 0, -spacing.l - (i - 1) * 110 }, { 380, 96 }, { 0.5, 1 }) })
  end
  return kit.panel({ name = "Menu", active = false, color = palette.night,
    rect = kit.rect({ 0, 0 }, { 20, 460 }, { 420, 2 * spacing.l + #ENTRIES * 110 }, { 0, 0 }),
    children = buttons })
end

-- The level choice: the shown option, and the list the dropdown copies its rows from.
local function level()
  local row = { name = "Item", rect = kit.rect({ 0, 1 }, { 0, 0 }, { 760, 90 }, { 0, 1 }),
    image = { color = palette.surface },
    children = { kit.label({ name = "Text", text = "", size = font.body }) } }
  return {
    name = "Level",
    rect = kit.rect({ 0.5, 1 }, { 0, -420 }, { 760, 100 }),
    image = { sprite = theme.sprites.row, type = "sliced", color = palette.surfaceAlt },
    components = { { type = "Dropdown" } },
    children = {
      kit.label({ name = "Caption", text = "", size = font.body }),
      { name = "List", active = false, rect = kit.rect({ 0, 0 }, { 0, 0 }, { 760, 270 }, { 0, 1 }),
        image = { color = palette.surface }, children = { row } },
    },
  }
end

local change = parts.dialog("ChangePanel", "Speed and log level", 760, {
  parts.caption("Game speed (1 to 10; below 0 hides this panel's button)", -130),
  parts.field("Input", "1", -220),
  parts.caption("Log level", -330),
  level(),
  parts.button("Apply", "Apply", 0, palette.success),
})
change.active = false

return {
  name = "DebugMenu",
  rect = kit.rect("fill"),
  canvas = { sortingOrder = 5000 },
  components = { { type = "DebugEntry" }, { type = "TestSpeedPresenter" } },
  children = {
    kit.button({ name = "Toggle", text = "🐞", size = font.heading, color = parts.accent,
      rect = kit.rect({ 0, 0 }, { 24, 330 }, { 110, 110 }, { 0, 0 }) }),
    menu(),
    change,
  },
}

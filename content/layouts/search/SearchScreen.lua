-- The search screen: the player's card at the bottom, the roll of opponents in the
-- middle with the opponent's label under it, the two clocks, and the cancel button.
-- Hidden until a search starts; its script orders the steps.
local kit = require("layouts.kit")
local roll = require("layouts.search.roll")
local theme = kit.theme
local palette, font = theme.palette, theme.font

local function cups(name, at)
  return {
    name = name,
    rect = kit.rect({ 0.5, 0.5 }, at, { 300, 70 }),
    children = {
      kit.label({ name = "Cup", text = "🏆", size = font.body, rect = kit.rect({ 0, 0.5 }, { 40, 0 }, { 70, 70 }) }),
      kit.label({ name = "Value", text = "0", size = font.heading, bold = true, color = palette.gold, align = "left",
        outline = 4, outlineColor = palette.night, rect = kit.rect({ 0, 0.5 }, { 190, 0 }, { 220, 70 }) }),
    },
  }
end

local function flag(name, at)
  return kit.picture({ name = name, rect = kit.rect({ 0.5, 0.5 }, at, { 84, 60 }) })
end

local userCard = kit.panel({
  name = "User",
  rect = kit.rect({ 0.5, 0 }, { 0, 470 }, { 900, 300 }, { 0.5, 0 }),
  color = palette.surface,
  children = {
    kit.picture({ name = "Icon", rect = kit.rect({ 0, 0.5 }, { 150, 0 }, { 200, 200 }) }),
    flag("Flag", { -10, 60 }),
    kit.label({ name = "Name", text = "", size = font.heading, bold = true, align = "left",
      rect = kit.rect({ 0.5, 0.5 }, { 140, 60 }, { 420, 70 }) }),
    cups("Cups", { 120, -40 }),
  },
})

return {
  name = "SearchScreen",
  rect = kit.rect("fill"),
  canvas = { sortingOrder = 300 },
  active = false,
  image = { sprite = theme.sprites.background, raycast = true },
  components = {
    { type = "LuaScriptInstanceBehaviour", LuaScriptPath = "Game/Search/UISearchPresenter" },
    { type = "UISearchPresenter" },
  },
  children = {
    {
      name = "Panel",
      rect = kit.rect("fill"),
      children = {
        kit.label({ name = "Title", text = "", size = font.title, bold = true, color = palette.gold, outline = 6,
          outlineColor = "#5a2a00", rect = kit.rect({ 0.5, 1 }, { 0, -140 }, { 1000, 120 }, { 0.5, 1 }) }),
        roll.window({ rect = kit.rect({ 0.5, 0.5 }, { 0, 330 }, { 300, 300 }) }),
        {
          name = "Other",
          rect = kit.rect({ 0.5, 0.5 }, { 0, 100 }, { 800, 140 }),
          children = {
            flag("Flag", { -300, 0 }),
            kit.label({ name = "Name", text = "", size = font.heading, bold = true, color = palette.onColor,
              outline = 4, outlineColor = palette.night, rect = kit.rect({ 0.5, 0.5 }, { 0, 30 }, { 480, 70 }) }),
            cups("Cups", { 0, -40 }),
          },
        },
        kit.label({ name = "Versus", text = "VS", size = font.title + 16, bold = true, color = palette.primary,
          outline = 6, outlineColor = palette.night, rect = kit.rect({ 0.5, 0.5 }, { 0, -90 }, { 300, 120 }) }),
        userCard,
        {
          name = "Clocks",
          rect = kit.rect({ 0.5, 0 }, { 0, 330 }, { 900, 120 }, { 0.5, 0 }),
          children = {
            kit.label({ name = "Wait", text = "", size = font.small, color = palette.onColor,
              rect = kit.rect({ 0.5, 1 }, { 0, 0 }, { 900, 56 }, { 0.5, 1 }) }),
            kit.label({ name = "Elapsed", text = "", size = font.body, bold = true, color = palette.onColor,
              rect = kit.rect({ 0.5, 0 }, { 0, 0 }, { 900, 60 }, { 0.5, 0 }) }),
          },
        },
        kit.button({ name = "CancelButton", text = "Cancel", color = palette.danger,
          rect = kit.rect({ 0.5, 0 }, { 0, 190 }, { 460, 130 }, { 0.5, 0.5 }) }),
      },
    },
  },
}

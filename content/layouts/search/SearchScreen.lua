-- The search screen: the player's card at the bottom, the roll of opponents in the
-- middle with the opponent's label under it, the two clocks, and the cancel button.
-- Hidden until a search starts; its script orders the steps. Once the opponent is known
-- the versus card ("SearchView") covers it until the battle opens.
local kit = require("layouts.kit")
local roll = require("layouts.search.roll")
local theme = kit.theme
local palette, font = theme.palette, theme.font

local function cups(name, rect, color)
  return {
    name = name,
    rect = rect,
    children = {
      kit.label({ name = "Cup", text = "🏆", size = font.body,
        rect = kit.rect({ 0, 0.5 }, { 0, 0 }, { 64, 64 }, { 0, 0.5 }) }),
      kit.label({ name = "Value", text = "0", size = font.heading, bold = true, color = color or palette.gold,
        align = "left", outline = 4, outlineColor = palette.night,
        rect = kit.rect({ 0, 0.5 }, { 76, 0 }, { 240, 70 }, { 0, 0.5 }) }),
    },
  }
end

local function flag(name, rect)
  return kit.picture({ name = name, rect = rect })
end

-- The player's card: portrait on the left; flag, name and cups beside it.
local userCard = kit.panel({
  name = "User",
  rect = kit.rect({ 0.5, 0 }, { 0, 470 }, { 900, 300 }, { 0.5, 0 }),
  color = palette.surface,
  children = {
    kit.panel({ name = "Ring", rect = kit.rect({ 0, 0.5 }, { 40, 0 }, { 224, 224 }, { 0, 0.5 }),
      color = palette.secondary, shadow = false }),
    kit.picture({ name = "Icon", rect = kit.rect({ 0, 0.5 }, { 52, 0 }, { 200, 200 }, { 0, 0.5 }) }),
    flag("Flag", kit.rect({ 0, 0.5 }, { 300, 55 }, { 84, 56 }, { 0, 0.5 })),
    kit.label({ name = "Name", text = "", size = font.heading, bold = true, align = "left",
      rect = kit.rect({ 0, 0.5 }, { 400, 55 }, { 470, 70 }, { 0, 0.5 }) }),
    kit.label({ name = "You", text = "YOU", size = font.small, bold = true, color = palette.secondary, align = "left",
      rect = kit.rect({ 0, 0.5 }, { 300, -10 }, { 200, 40 }, { 0, 0.5 }) }),
    cups("Cups", kit.rect({ 0, 0.5 }, { 300, -70 }, { 400, 70 }, { 0, 0.5 }), palette.primary),
  },
})

-- A soft light behind the roll, so the window glows out of the night sky.
local glow = { name = "Glow", rect = kit.rect({ 0.5, 0.5 }, { 0, 330 }, { 540, 540 }),
  image = { sprite = theme.sprites.shadow, type = "sliced", color = "#ffd23f26", raycast = false } }

return {
  name = "SearchScreen",
  rect = kit.rect("fill"),
  canvas = { sortingOrder = 300 },
  active = false,
  image = { sprite = theme.sprites.background, raycast = true },
  components = {
    { type = "LuaObjectBehaviour", LuaScriptPath = "Game/Search/UISearchPresenter" },
    { type = "UISearchPresenter" },
    { type = "SearchPresenter" },
  },
  children = {
    {
      name = "Panel",
      rect = kit.rect("fill"),
      children = {
        kit.label({ name = "Title", text = "", size = font.title, bold = true, color = palette.gold, outline = 6,
          outlineColor = "#5a2a00", rect = kit.rect({ 0.5, 1 }, { 0, -140 }, { 1000, 120 }, { 0.5, 1 }) }),
        glow,
        roll.window({ rect = kit.rect({ 0.5, 0.5 }, { 0, 330 }, { 300, 300 }) }),
        {
          name = "Other",
          rect = kit.rect({ 0.5, 0.5 }, { 0, 60 }, { 800, 200 }),
          children = {
            flag("Flag", kit.rect({ 0.5, 1 }, { 0, 0 }, { 84, 56 }, { 0.5, 1 })),
            kit.label({ name = "Name", text = "", size = font.heading, bold = true, color = palette.onColor,
              outline = 4, outlineColor = palette.night, rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 700, 70 }) }),
            cups("Cups", kit.rect({ 0.5, 0 }, { 40, 0 }, { 260, 70 }, { 0.5, 0 })),
          },
        },
        kit.label({ name = "Versus", text = "VS", size = font.title + 40, bold = true, color = palette.primary,
          outline = 8, outlineColor = palette.night, rect = kit.rect({ 0.5, 0.5 }, { 0, -130 }, { 300, 140 }) }),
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

-- The end of a ladder season: where the season left the player (its cups), the prizes
-- those cups earned with their collection, and the welcome to the new season with the
-- cups the player starts it with. One page at a time.
local kit = require("layouts.kit")
local theme = kit.theme
local palette, font, sprites = theme.palette, theme.font, theme.sprites
local art = theme.homeArt

local WIDTH, HEIGHT = 920, 1240

local cell = {
  name = "Cell",
  rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 220, 260 }),
  element = { preferredWidth = 220, preferredHeight = 260 },
  components = { { type = "UISeasonCardView" } },
  children = {
    { name = "Back", rect = kit.rect("fill"), image = { sprite = sprites.row, type = "sliced",
      color = palette.surfaceAlt, raycast = false } },
    { name = "Prize", rect = kit.rect({ 0.5, 1 }, { 0, -20 }, { 150, 150 }, { 0.5, 1 }),
      image = { preserveAspect = true, raycast = false } },
    { name = "Cup", active = false, rect = kit.rect({ 0.5, 1 }, { 0, -20 }, { 150, 150 }, { 0.5, 1 }),
      image = { preserveAspect = true, raycast = false } },
    kit.label({ name = "Name", text = "", size = 28, bold = true, color = palette.ink,
      rect = kit.rect({ 0.5, 0 }, { 0, 16 }, { 210, 70 }, { 0.5, 0 }) }),
  },
}

local function page(name, children, active)
  return { name = name, active = active or false, rect = kit.rect("fill", { 0, -60 }, { 0, -120 }),
    children = children }
end

local dialog = kit.popup({
  name = "Season",
  title = "Season Over",
  width = WIDTH,
  height = HEIGHT,
  order = 385,
  children = {
    page("Info", {
      kit.label({ name = "Season", text = "", size = font.heading, bold = true, color = palette.secondary,
        rect = kit.rect({ 0.5, 1 }, { 0, -60 }, { 820, 70 }, { 0.5, 1 }) }),
      kit.icon({ name = "Cup", sprite = art("cup", 256), rect = kit.rect({ 0.5, 0.5 }, { 0, 120 }, { 300, 300 }) }),
      kit.label({ name = "Cups", text = "", size = font.title, bold = true, color = palette.primary,
        rect = kit.rect({ 0.5, 0.5 }, { 0, -90 }, { 820, 90 }) }),
      kit.label({ name = "Note", text = "Your cups earned a season prize", size = font.small, color = palette.inkSoft,
        rect = kit.rect({ 0.5, 0.5 }, { 0, -170 }, { 820, 60 }) }),
      kit.button({ name = "ToPrizes", text = "See prizes", color = palette.secondary,
        rect = kit.rect({ 0.5, 0 }, { 0, 60 }, { 460, 130 }, { 0.5, 0 }) }),
    }, true),
    page("Prizes", {
      kit.label({ name = "YourPrize", text = "Your season prize", size = font.body, bold = true, color = palette.ink,
        rect = kit.rect({ 0.5, 1 }, { 0, -40 }, { 820, 60 }, { 0.5, 1 }) }),
      { name = "List", rect = kit.rect({ 0.5, 0.5 }, { 0, 60 }, { 820, 300 }),
        layout = { kind = "horizontal", spacing = 24, align = "center", expandWidth = false,
          expandHeight = false } },
      kit.button({ name = "Collect", text = "Collect", color = palette.success,
        rect = kit.rect({ 0.5, 0 }, { 0, 60 }, { 460, 130 }, { 0.5, 0 }) }),
    }),
    page("NewSeason", {
      kit.label({ name = "Welcome", text = "", size = font.heading, bold = true, color = palette.secondary,
        rect = kit.rect({ 0.5, 1 }, { 0, -60 }, { 820, 70 }, { 0.5, 1 }) }),
      kit.icon({ name = "Cup", sprite = art("cup", 256), rect = kit.rect({ 0.5, 0.5 }, { 0, 120 }, { 260, 260 }) }),
      kit.label({ name = "NewCups", text = "", size = font.body, bold = true, color = palette.ink,
        rect = kit.rect({ 0.5, 0.5 }, { 0, -90 }, { 820, 70 }) }),
      kit.button({ name = "GoOn", text = "Let's go!", color = palette.primary,
        rect = kit.rect({ 0.5, 0 }, { 0, 60 }, { 460, 130 }, { 0.5, 0 }) }),
    }),
    kit.closeButton(),
    { name = "Templates", active = false, rect = kit.rect("fill"), children = { cell } },
  },
})
dialog.components = kit.scripted("UISeasonEndView", "Game/Season/SeasonEnd")
return dialog

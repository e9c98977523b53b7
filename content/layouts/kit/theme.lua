-- The one theme every layout is drawn in: palette, type sizes, spacing, corner
-- radii and the kit's art. Change a value here and every screen follows.
local theme = {}

theme.palette = {
  night = "#1d1b4b",      -- deepest background
  indigo = "#3b3a9e",     -- background glow
  surface = "#ffffff",    -- panels
  surfaceAlt = "#f1f4ff", -- rows inside panels
  ink = "#262a4d",        -- text on light surfaces
  inkSoft = "#6b7199",    -- secondary text
  onColor = "#ffffff",    -- text on coloured buttons
  primary = "#ff9f1c",    -- main action: warm orange
  secondary = "#4f7cff",  -- other actions: bright blue
  success = "#2ec27e",
  danger = "#ff4f6d",
  gold = "#ffd23f",
  shadow = "#10103a",
  dim = "#0b0a26c0",      -- behind pop-ups
  glass = "#160f3dc0",    -- translucent bars over the background
  gem = "#b86bff",        -- rare things: diamonds, legends
}

theme.font = {
  title = 64,
  heading = 48,
  body = 38,
  small = 30,
  button = 44,
}

theme.spacing = { xs = 8, s = 16, m = 24, l = 40, xl = 64 }

theme.radius = { panel = 36, button = 32, row = 24 }

-- The sprite sheet the interface's small pictures share: the panels, buttons and discs of
-- a screen then draw in a few calls instead of one each.
theme.sheet = "ui" -- the sheet the interface draws its plain-coloured parts from, too

-- Nine-slice art: drawn at `size` pixels, `border` (left, bottom, right, top) keeps its size.
local function slice(file, size, border)
  return { address = "art/ui/" .. file, size = { size, size }, border = { border, border, border, border },
    sheet = theme.sheet }
end

theme.sprites = {
  panel = slice("panel.svg", 128, 44),
  button = slice("button.svg", 128, 48),
  row = slice("row.svg", 96, 32),
  shadow = slice("shadow.svg", 160, 64),
  background = { address = "art/ui/background.svg", size = { 540, 960 } },
  star = { address = "art/ui/star.svg", size = { 256, 256 }, sheet = theme.sheet },
  -- The home page's pictures (tools/art/home_art.py draws them).
  tabBar = { address = "art/home/tab_bar.svg", size = { 128, 128 }, border = { 40, 40, 40, 40 } },
  tabHighlight = { address = "art/home/tab_highlight.svg", size = { 128, 128 }, border = { 40, 40, 40, 40 } },
  pill = { address = "art/home/pill.svg", size = { 128, 64 }, border = { 32, 30, 32, 30 } },
  redDot = { address = "art/home/red_dot.svg", size = { 64, 64 } },
}

--- A home picture by file name (no extension), drawn at `size` pixels square or {w, h}.
function theme.homeArt(name, size)
  if type(size) == "number" then size = { size, size } end
  return { address = "art/home/" .. name .. ".svg", size = size or { 128, 128 } }
end

-- How far a soft shadow reaches past what casts it, and how far it drops.
theme.shadow = { spread = 28, drop = 14 }

return theme

-- The parts the ranking screens share: one ranking row (a player or a team), the
-- top-place badge, and a leaderboard page (its list, the row size, the row template
-- and the pinned own row). Player names are drawn as typed, never as markup.
local kit = require("layouts.kit")
local theme = kit.theme
local palette, font, spacing = theme.palette, theme.font, theme.spacing

local parts = {}

parts.ROW_HEIGHT = 150

local function rowBackground(name, color, active)
  return { name = name, active = active, rect = kit.rect("fill", { 0, 0 }, { 0, -10 }),
    image = { sprite = theme.sprites.row, type = "sliced", color = color, raycast = false } }
end

--- The badge of the first three places: a star in the place's metal with the number on it.
local METALS = { { "Gold", "#ffc83d" }, { "Silver", "#c9d3e6" }, { "Bronze", "#e09a5a" } }

function parts.rankNumber()
  local children = {
    { name = "Glow", active = false, rect = kit.rect("fill", { 0, 0 }, { 40, 40 }),
      image = { sprite = theme.sprites.star, preserveAspect = true, color = "#fff6b070", raycast = false } },
  }
  for _, metal in ipairs(METALS) do
    children[#children + 1] = { name = metal[1], active = false, rect = kit.rect("fill"),
      image = { sprite = theme.sprites.star, preserveAspect = true, color = metal[2], raycast = false } }
  end
  children[#children + 1] = kit.label({ name = "Number", text = "1", size = font.small, bold = true,
    color = palette.onColor, outline = 3, outlineColor = palette.shadow, rect = kit.rect("fill", { 0, -4 }) })
  return {
    name = "RankNumber",
    active = false,
    rect = kit.rect({ 0, 0.5 }, { 8, 0 }, { 110, 110 }, { 0, 0.5 }),
    components = kit.scripted("UiRankNumber", "Game/Rank/RankNumber"),
    children = children,
  }
end

local function counter(name, icon, rect)
  return {
    name = name,
    rect = rect,
    children = {
      kit.icon({ name = "Icon", sprite = icon, rect = kit.rect({ 0, 0.5 }, { 0, 0 }, { 56, 56 }, { 0, 0.5 }) }),
      kit.label({ name = "Value", text = "0", size = font.small, bold = true, align = "left",
        rect = kit.rect("fill", { 66, 0 }, { -66, 0 }) }),
    },
  }
end

-- A player's name, dressed by the player's VIP level (a running month card): silver,
-- gold or diamond, bolder, outlined and gently waving.
local function nameLabel()
  local label = kit.label({ name = "Name", text = "", size = font.body, bold = true, align = "left", rich = false,
    wrap = false, overflow = "truncate", rect = kit.rect({ 0, 1 }, { 150, -18 }, { 430, 56 }, { 0, 1 }) })
  label.components = {
    { type = "TextEffectPlayer" },
    { type = "UIUserNameEffect",
      _textSliverColor = { 0.45, 0.5, 0.58, 1 }, _textColor = { 0.96, 0.68, 0.07, 1 },
      _textDiamondColor = { 0.2, 0.5, 1, 1 },
      _fontAsset = { name = "vip", bold = true, characterSpacing = 1 },
      _fontMaterial = { name = "vip", outlineWidth = 2, outlineColor = { 0.33, 0.2, 0.02, 1 } },
      _diamondFontMaterial = { name = "vip_diamond", outlineWidth = 2, outlineColor = { 0.04, 0.1, 0.36, 1 } },
      DurationInSeconds = 1.4, Amplitude = 0.35, CharactersPerDuration = 8, Repeat = true },
  }
  return label
end

local function playerPart()
  return {
    name = "Player",
    rect = kit.rect("fill", { 60, 0 }, { -120, 0 }),
    image = { color = "#ffffff00" },
    button = { normalColor = "#ffffff", pressedColor = "#e0e4ff" },
    children = {
      kit.picture({ name = "Icon", sprite = { address = "art/ui/avatars/DefaultUserIcon.svg", size = { 128, 128 } },
        rect = kit.rect({ 0, 0.5 }, { 20, 0 }, { 108, 108 }, { 0, 0.5 }) }),
      kit.picture({ name = "Flag", sprite = { address = "art/ui/flags/empty.svg", size = { 64, 48 } },
        rect = kit.rect({ 0, 0.5 }, { 96, -34 }, { 48, 36 }, { 0, 0.5 }) }),
      nameLabel(),
      kit.label({ name = "TeamName", text = "", size = font.small, align = "left", rich = false, wrap = false,
        overflow = "truncate", color = palette.inkSoft,
        rect = kit.rect({ 0, 0 }, { 150, 18 }, { 430, 46 }, { 0, 0 }) }),
      counter("Cups", theme.homeArt("cup", 96), kit.rect({ 1, 0.5 }, { -10, 0 }, { 190, 64 }, { 1, 0.5 })),
    },
  }
end

local function teamPart()
  return {
    name = "Team",
    active = false,
    rect = kit.rect("fill", { 60, 0 }, { -120, 0 }),
    image = { color = "#ffffff00" },
    button = { normalColor = "#ffffff", pressedColor = "#e0e4ff" },
    children = {
      kit.picture({ name = "Icon", sprite = theme.homeArt("tab_team", 128),
        rect = kit.rect({ 0, 0.5 }, { 20, 0 }, { 108, 108 }, { 0, 0.5 }) }),
      kit.label({ name = "Name", text = "", size = font.body, bold = true, align = "left", rich = false,
        wrap = false, overflow = "truncate", rect = kit.rect({ 0, 0.5 }, { 150, 0 }, { 430, 60 }, { 0, 0.5 }) }),
      counter("Stars", theme.sprites.star, kit.rect({ 1, 0.5 }, { -10, 0 }, { 190, 64 }, { 1, 0.5 })),
      kit.hidden(kit.label({ name = "LastSeason", text = "★", size = font.small, color = palette.gold,
        rect = kit.rect({ 0, 1 }, { 118, -10 }, { 40, 40 }, { 0, 1 }) })),
    },
  }
end

--- One ranking row; `name` names it ("RowTemplate", or "Row" for the pinned copy).
function parts.row(name)
  return {
    name = name,
    rect = kit.band("top", parts.ROW_HEIGHT),
    components = kit.scripted("UIRankListItemView", "Game/Rank/RankRow"),
    children = {
      rowBackground("OtherBg", palette.surfaceAlt),
      rowBackground("SelfBg", "#ffe9a8", false),
      kit.label({ name = "Index", text = "", size = font.body, bold = true, color = palette.inkSoft,
        rect = kit.rect({ 0, 0.5 }, { 6, 0 }, { 120, 80 }, { 0, 0.5 }) }),
      parts.rankNumber(),
      playerPart(),
      teamPart(),
    },
  }
end

--- A tab of the leaderboards at horizontal anchor `x`.
function parts.tab(name, text, x)
  return kit.tab({ name = name, text = text, rect = kit.rect({ x, 1 }, { 0, 0 }, { 290, 104 }, { x, 1 }) })
end

--- A leaderboard page: `viewType` is its compiled page, `script` its script, `empty`
--- what it says while its board has no rows.
function parts.page(name, viewType, script, empty)
  return {
    name = name,
    rect = kit.rect("fill"),
    components = kit.scripted(viewType, script),
    children = {
      kit.hidden(kit.label({ name = "Empty", text = empty or "", size = font.body, color = palette.inkSoft,
        rect = kit.rect({ 0.5, 0.5 }, { 0, 80 }, { 760, 200 }) })),
      { name = "RowSize", rect = kit.rect({ 0, 1 }, { 0, 0 }, { 10, parts.ROW_HEIGHT }, { 0, 1 }) },
      {
        name = "List",
        rect = kit.rect("fill", { 0, 0 }, { 0, 0 }),
        image = { color = "#ffffff01" },
        mask = "rect",
        scroll = { content = "Content", vertical = true, movement = "elastic" },
        components = { { type = "RecyclingScroller" } },
        children = {
          { name = "Content", rect = kit.band("top", 0) },
        },
      },
      parts.row("RowTemplate"),
      {
        name = "Pinned",
        rect = kit.band("bottom", parts.ROW_HEIGHT + spacing.s),
        -- Clips the own row while it waits below the edge; takes no touches itself.
        image = { color = "#ffffff01", raycast = false },
        mask = "rect",
        children = { (function()
          local row = parts.row("Row")
          row.rect = kit.band("bottom", parts.ROW_HEIGHT, -200)
          return row
        end)() },
      },
    },
  }
end

return parts

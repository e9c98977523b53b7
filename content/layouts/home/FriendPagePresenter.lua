-- The friends page: the player's friends who play, ranked by cups on a recycling
-- list, each row with a challenge and a profile button; the sign-in buttons stand
-- in for the list while the player is not signed in with the social network.
local kit = require("layouts.kit")
local rank = require("layouts.rank.rank_parts")
local theme = kit.theme
local palette, font, spacing = theme.palette, theme.font, theme.spacing

local ROW_HEIGHT = 150
local WIDTH, HEIGHT = 1000, 1720

local function rowBackground(name, color, active)
  return { name = name, active = active, rect = kit.rect("fill", { 0, 0 }, { 0, -10 }),
    image = { sprite = theme.sprites.row, type = "sliced", color = color, raycast = false } }
end

local function cups()
  return {
    name = "Cups",
    rect = kit.rect({ 1, 0.5 }, { -262, 0 }, { 160, 72 }, { 1, 0.5 }),
    children = {
      kit.hidden({ name = "SelfCupBg", rect = kit.rect("fill", { -4, 0 }, { 24, 8 }),
        image = { sprite = theme.sprites.button, type = "sliced", color = palette.gold, raycast = false } }),
      kit.icon({ name = "Icon", sprite = theme.homeArt("cup", 96), rect = kit.rect({ 0, 0.5 }, { 0, 0 }, { 60, 60 },
        { 0, 0.5 }) }),
      kit.label({ name = "Value", text = "0", size = font.small, bold = true, align = "left",
        rect = kit.rect("fill", { 68, 0 }, { -68, 0 }) }),
    },
  }
end

local function challengeButton()
  local button = kit.button({ name = "ChallengeButton", text = "Battle", size = font.small, color = palette.primary,
    rect = kit.rect({ 1, 0.5 }, { -36, 4 }, { 190, 92 }, { 1, 0.5 }) })
  -- Lies over the button while a sent challenge waits: the button takes no second tap.
  button.children[#button.children + 1] = kit.hidden({ name = "Sent", rect = kit.rect("fill"),
    image = { sprite = theme.sprites.button, type = "sliced", color = "#9aa0c8" },
    children = { kit.label({ name = "Caption", text = "Sent", size = font.small, bold = true,
      color = palette.onColor, rect = kit.rect("fill", { 0, 4 }) }) } })
  return button
end

local function row()
  return {
    name = "RowTemplate",
    rect = kit.band("top", ROW_HEIGHT),
    components = { { type = "FriendItemView" } },
    children = {
      rowBackground("OtherBg", palette.surfaceAlt),
      rowBackground("BackGround", "#ffe9a8", false),
      kit.label({ name = "Rank", text = "", size = font.body, bold = true, color = palette.inkSoft,
        rect = kit.rect({ 0, 0.5 }, { 6, 0 }, { 120, 80 }, { 0, 0.5 }) }),
      rank.rankNumber(),
      {
        name = "Head",
        rect = kit.rect({ 0, 0.5 }, { 130, 0 }, { 112, 112 }, { 0, 0.5 }),
        image = { sprite = { address = "art/ui/avatars/DefaultUserIcon.svg", size = { 128, 128 } },
          preserveAspect = true },
        button = { normalColor = "#ffffff", pressedColor = "#d0d4f0" },
      },
      -- A name is what its player typed: drawn as plain text, never as markup.
      kit.label({ name = "Name", text = "", size = font.body, bold = true, align = "left", rich = false,
        wrap = false, overflow = "truncate", rect = kit.rect({ 0, 0.5 }, { 262, 0 }, { 256, 60 }, { 0, 0.5 }) }),
      cups(),
      challengeButton(),
      kit.hidden(kit.button({ name = "AskButton", text = "Ask", size = font.small, color = palette.secondary,
        rect = kit.rect({ 1, 0.5 }, { -16, 0 }, { 200, 96 }, { 1, 0.5 }) })),
      kit.hidden(kit.button({ name = "UnAskButton", text = "Asked", size = font.small, color = "#9aa0c8",
        rect = kit.rect({ 1, 0.5 }, { -16, 0 }, { 200, 96 }, { 1, 0.5 }) })),
    },
  }
end

local function signIn(name, text, withCoins)
  local button = kit.hidden(kit.button({ name = name, text = text, color = palette.secondary,
    rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 640, 150 }) }))
  if withCoins then
    button.children[#button.children + 1] = kit.label({ name = "Coins", text = "", size = font.small, bold = true,
      color = palette.gold, outline = 3, outlineColor = palette.shadow,
      rect = kit.rect({ 0.5, 0 }, { 0, -64 }, { 640, 56 }, { 0.5, 0 }) })
  end
  return button
end

local window = kit.panel({
  name = "Window",
  rect = kit.rect({ 0.5, 0.5 }, { 0, -20 }, { WIDTH, HEIGHT }),
  children = {
    kit.label({ name = "Title", text = "Friends", size = font.heading, bold = true,
      rect = kit.rect({ 0.5, 1 }, { 0, -spacing.l }, { 800, 80 }, { 0.5, 1 }) }),
    { name = "RowSize", rect = kit.rect({ 0, 1 }, { 0, 0 }, { 10, ROW_HEIGHT }, { 0, 1 }) },
    {
      name = "List",
      rect = kit.rect("fill", { 0, -60 }, { -2 * spacing.m, -200 }),
      image = { color = "#ffffff01" },
      mask = "rect",
      scroll = { content = "Content", vertical = true, movement = "elastic" },
      components = { { type = "RecyclingScroller" } },
      children = { { name = "Content", rect = kit.band("top", 0) } },
    },
    row(),
    signIn("SignIn", "Sign in", true),
    signIn("SignInNoCoins", "Sign in", false),
    kit.closeButton(24),
  },
})

return {
  name = "FriendPagePresenter",
  rect = kit.rect("fill"),
  canvas = { sortingOrder = 330 },
  image = { color = palette.dim },
  components = { { type = "UIFriendPageView", _hideMainUI = true } },
  children = { window },
}

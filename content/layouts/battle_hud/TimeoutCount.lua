-- The disconnection count over the board: a card that counts down, as MM:SS, the time a
-- player who lost the link has to come back. Its two backgrounds tell whose link it is:
-- the own one (blue, the signal struck through) or the opponent's (red, an hourglass).
-- The upper text says what is awaited, the lower one what the end of the count means;
-- the view writes both in the player's language. The panel only dims the board: the
-- battle's own buttons stay pressable through it.
local kit = require("layouts.kit")
local theme = kit.theme
local palette = theme.palette

local CARD_W, CARD_H = 860, 560
local DIGIT_W, DIGIT_H, COLON_W = 112, 160, 56

local function art(file, size)
  return { address = "art/battle_hud/" .. file, size = size }
end

local function picture(name, rect, sprite, extra)
  local node = { name = name, rect = rect, image = { sprite = sprite, raycast = false, preserveAspect = true } }
  for k, v in pairs(extra or {}) do node[k] = v end
  return node
end

-- One background: the card in the side's colours, its badge riding the top edge.
local function background(name, top, rim, badge)
  return {
    name = name,
    rect = kit.rect("fill"),
    active = false,
    children = {
      kit.panel({ name = "Card", rect = kit.rect("fill"), color = rim, shadowColor = "#05041a" }),
      kit.panel({ name = "Face", rect = kit.inset(10), color = top, shadow = false }),
      picture("Badge", kit.rect({ 0.5, 1 }, { 0, 6 }, { 160, 160 }, { 0.5, 0.5 }), art(badge, { 192, 192 })),
    },
  }
end

-- The clock's four places and the colon between minutes and seconds, on a dark screen.
local function clock()
  local places = {
    { "MinuteTens", -(COLON_W / 2 + DIGIT_W * 1.5) },
    { "MinuteUnits", -(COLON_W / 2 + DIGIT_W * 0.5) },
    { "SecondTens", COLON_W / 2 + DIGIT_W * 0.5 },
    { "SecondUnits", COLON_W / 2 + DIGIT_W * 1.5 },
  }
  local children = {
    { name = "Screen", rect = kit.rect("fill"),
      image = { sprite = theme.sprites.row, type = "sliced", color = "#0e0c34d8", raycast = false } },
    picture("Colon", kit.rect({ 0.5, 0.5 }, { 0, 4 }, { COLON_W, DIGIT_H }),
      art("digits/colon.png", { COLON_W, DIGIT_H })),
  }
  for _, place in ipairs(places) do
    local at = kit.rect({ 0.5, 0.5 }, { place[2], 0 }, { DIGIT_W, DIGIT_H })
    children[#children + 1] = picture(place[1], at, art("digits/0.png", { DIGIT_W, DIGIT_H }))
  end
  return { name = "Clock", rect = kit.rect({ 0.5, 0.5 }, { 0, -26 }, { 4 * DIGIT_W + COLON_W + 70, DIGIT_H + 30 }),
    children = children }
end

-- The ten digit pictures, element d showing digit d; never shown themselves.
local function digitSprites()
  local children = {}
  for d = 0, 9 do
    children[#children + 1] = picture(tostring(d), kit.rect(), art("digits/" .. d .. ".png", { DIGIT_W, DIGIT_H }))
  end
  return { name = "Digits", rect = kit.rect(), active = false, children = children }
end

return {
  name = "TimeoutCount",
  rect = kit.rect("fill"),
  active = false,
  components = { { type = "UITimeoutCountView" } },
  children = {
    { name = "Dim", rect = kit.rect("fill"), image = { color = "#0b0a26a8", raycast = false } },
    {
      name = "Panel",
      rect = kit.rect({ 0.5, 0.5 }, { 0, 40 }, { CARD_W, CARD_H }),
      children = {
        background("UserBack", "#3b5fd8", "#1d1b4b", "link_lost.svg"),
        background("OpBack", "#c8354f", "#4b1b2b", "opponent_away.svg"),
        kit.label({ name = "Tip", text = "", size = theme.font.body + 4, bold = true, color = palette.onColor,
          outline = 3, outlineColor = "#00000070", rect = kit.rect({ 0.5, 1 }, { 0, -84 }, { CARD_W - 60, 108 }) }),
        clock(),
        kit.label({ name = "State", text = "", size = theme.font.small, bold = true, color = palette.gold,
          outline = 2, outlineColor = "#00000070", rect = kit.rect({ 0.5, 0 }, { 0, 40 }, { CARD_W - 80, 80 }) }),
      },
    },
    digitSprites(),
  },
}

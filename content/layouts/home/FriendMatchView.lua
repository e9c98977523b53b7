-- The friend-battle panel of the home page: a friend's challenge in full (the
-- challenger's picture, name and cups, accept, refuse and close), and the pop-up that
-- slides in from the top when a friend refuses the player's challenge. Both start
-- hidden; the panel's compiled view shows one at a time.
local kit = require("layouts.kit")
local theme = kit.theme
local palette, font, spacing = theme.palette, theme.font, theme.spacing

local WIDTH, HEIGHT = 860, 900

local function curve(property, keys) return { path = "", property = property, keys = keys } end
local function scaleClip(name, keys)
  return { name = name, length = keys[#keys][1], curves = { curve("scale.x", keys), curve("scale.y", keys) } }
end

-- The window pops in each time it is shown (a refusal's "Off" leaves it shrunk to
-- nothing for the next challenge otherwise) and shrinks away on "Off".
local windowClips = {
  default = "Show",
  play = true,
  scaleClip("Show", { { 0, 0.6 }, { 0.18, 1.06 }, { 0.26, 1 } }),
  scaleClip("Off", { { 0, 1 }, { 0.1, 1.06 }, { 0.3, 0 } }),
}

local function portrait(rect)
  return {
    name = "Portrait",
    rect = rect,
    children = {
      kit.panel({ name = "Ring", rect = kit.rect("fill"), color = palette.secondary, shadow = false }),
    },
  }
end

local window = kit.panel({
      name = "Window",
      rect = kit.rect({ 0.5, 0.5 }, { 0, 40 }, { WIDTH, HEIGHT }),
      children = {
        kit.label({ name = "Title", text = "Friend battle!", size = font.title, bold = true, color = palette.primary,
          rect = kit.rect({ 0.5, 1 }, { 0, -spacing.l }, { WIDTH - 160, 90 }, { 0.5, 1 }) }),
        kit.label({ name = "Subtitle", text = "wants to battle you", size = font.body, color = palette.inkSoft,
          rect = kit.rect({ 0.5, 1 }, { 0, -560 }, { WIDTH - 80, 60 }, { 0.5, 1 }) }),
        portrait(kit.rect({ 0.5, 1 }, { 0, -150 }, { 250, 250 }, { 0.5, 1 })),
        kit.picture({ name = "Icon", rect = kit.rect({ 0.5, 1 }, { 0, -162 }, { 226, 226 }, { 0.5, 1 }) }),
        kit.label({ name = "Name", text = "", size = font.heading, bold = true, rich = false,
          rect = kit.rect({ 0.5, 1 }, { 0, -420 }, { WIDTH - 80, 70 }, { 0.5, 1 }) }),
        {
          name = "Cups",
          rect = kit.rect({ 0.5, 1 }, { 0, -490 }, { 260, 64 }, { 0.5, 1 }),
          children = {
            kit.icon({ name = "Icon", sprite = theme.homeArt("cup", 96),
              rect = kit.rect({ 0, 0.5 }, { 0, 0 }, { 60, 60 }, { 0, 0.5 }) }),
            kit.label({ name = "Value", text = "0", size = font.body, bold = true, color = palette.primary,
              align = "left", rect = kit.rect("fill", { 72, 0 }, { -72, 0 }) }),
          },
        },
        kit.button({ name = "YesButton", text = "Accept", color = palette.success,
          rect = kit.rect({ 0.5, 0 }, { 190, 90 }, { 340, 130 }, { 0.5, 0 }) }),
        kit.button({ name = "NoButton", text = "Refuse", color = palette.danger,
          rect = kit.rect({ 0.5, 0 }, { -190, 90 }, { 340, 130 }, { 0.5, 0 }) }),
        kit.closeButton(-24, 88),
      },
    })
window.clips = windowClips

local challenge = {
  name = "BgView",
  active = false,
  rect = kit.rect("fill"),
  image = { color = palette.dim },
  children = { window },
}

-- The refusal: a bar at the top with the friend's picture, name and message. It rests
-- above the screen and slides down into view.
local refusal = kit.panel({
  name = "TopView",
  active = false,
  rect = kit.rect({ 0.5, 1 }, { 0, 400 }, { 960, 220 }, { 0.5, 1 }),
  children = {
    portrait(kit.rect({ 0, 0.5 }, { 30, 0 }, { 160, 160 }, { 0, 0.5 })),
    kit.picture({ name = "Icon", rect = kit.rect({ 0, 0.5 }, { 38, 0 }, { 144, 144 }, { 0, 0.5 }) }),
    kit.label({ name = "Name", text = "", size = font.heading, bold = true, align = "left", rich = false,
      rect = kit.rect({ 0, 1 }, { 220, -30 }, { 700, 64 }, { 0, 1 }) }),
    kit.label({ name = "Message", text = "", size = font.small, color = palette.inkSoft, align = "left",
      rich = false, rect = kit.rect({ 0, 0 }, { 220, 30 }, { 700, 100 }, { 0, 0 }) }),
  },
})

return {
  name = "FriendMatchView",
  rect = kit.rect("fill"),
  canvas = { sortingOrder = 400 },
  active = false,
  components = { { type = "UIFriendMatchView" } },
  children = { challenge, refusal },
}

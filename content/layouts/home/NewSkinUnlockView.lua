-- The new-skin announcement: the skin's portrait and name under a banner, and a close
-- button. The view fills the portrait and the name from the skin table.
local kit = require("layouts.kit")
local theme = kit.theme
local palette, font = theme.palette, theme.font
local art = theme.homeArt

return {
  name = "NewSkinUnlockView",
  rect = kit.rect("fill"),
  canvas = { sortingOrder = 430 },
  image = { color = palette.dim },
  components = { { type = "UINewSkinUnlock", _hideMainUI = false } },
  children = {
    { name = "Panel", rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 820, 1040 }),
      image = { sprite = theme.sprites.panel, type = "sliced", color = palette.surface }, children = {
      -- The banner is a ribbon over the panel's top edge, as the other prize popups have.
      { name = "Ribbon", rect = kit.rect({ 0.5, 1 }, { 0, 50 }, { 640, 120 }, { 0.5, 1 }),
        image = { sprite = theme.sprites.button, type = "sliced", color = palette.gold }, children = {
        kit.label({ name = "Banner", text = "New skin!", size = font.heading, bold = true, color = palette.onColor,
          outline = 3, outlineColor = palette.shadow, rect = kit.rect("fill", { 0, 4 }, { -40, 0 }) }),
      } },
      kit.picture({ name = "Portrait", sprite = art("avatar", { 104, 128 }),
        rect = kit.rect({ 0.5, 0.5 }, { 0, 30 }, { 520, 640 }) }),
      kit.label({ name = "Name", text = "", size = font.title, bold = true, color = palette.ink,
        rect = kit.rect({ 0.5, 0 }, { 0, 120 }, { 760, 90 }, { 0.5, 0 }) }),
      kit.closeButton(24),
    } },
  },
}

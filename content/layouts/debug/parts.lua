-- What the debug layouts share: a dialog window over a dim layer, a labelled text
-- field and a row of buttons, in the kit's look with a tester's amber accent.
local kit = require("layouts.kit")
local theme = kit.theme
local palette, font, spacing = theme.palette, theme.font, theme.spacing

local parts = {}

parts.accent = "#ffb020"

--- A text field with its text and placeholder; `y` is its centre below the window's top.
function parts.field(name, label, y, width)
  return kit.field({ name = name, placeholder = label, rect = kit.rect({ 0.5, 1 }, { 0, y }, { width or 760, 110 }) })
end

--- A caption over a field, at `y` below the window's top.
function parts.caption(text, y)
  return kit.label({ name = "Caption", text = text, size = font.small, bold = true, color = palette.inkSoft,
    align = "left", rect = kit.rect({ 0.5, 1 }, { 0, y }, { 760, 50 }) })
end

--- A button in a row at the window's bottom; `x` is its centre.
function parts.button(name, text, x, color, y)
  return kit.button({ name = name, text = text, color = color or palette.primary,
    rect = kit.rect({ 0.5, 0 }, { x, y or spacing.l }, { 360, 120 }, { 0.5, 0 }) })
end

--- A dialog named `name` with a title, `children` and the panel's component(s).
function parts.dialog(name, title, height, children, components)
  local popup = kit.popup({ name = name, title = title, width = 880, height = height, order = 5100,
    children = children })
  popup.components = components
  return popup
end

return parts

-- The layout kit: the few building blocks every screen is made of. Each function
-- takes a table of options and returns a node for the layout loader, so a layout
-- reads as a tree of panels, labels, buttons and lists in the theme's look.
local theme = require("layouts.kit.theme")

local kit = { theme = theme }

local palette, sprites, font, spacing = theme.palette, theme.sprites, theme.font, theme.spacing

-- Rectangles ---------------------------------------------------------------

--- A rectangle: `at` anchors it (a point {x, y} or "fill"), `pos` and `size` place it.
function kit.rect(at, pos, size, pivot)
  if at == "fill" then
    return { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, pivot = pivot or { 0.5, 0.5 }, pos = pos or { 0, 0 },
      size = size or { 0, 0 } }
  end
  at = at or { 0.5, 0.5 }
  return { anchorMin = at, anchorMax = at, pivot = pivot or at, pos = pos or { 0, 0 }, size = size or { 100, 100 } }
end

--- Fills the parent, `inset` pixels in from each edge.
function kit.inset(inset)
  return kit.rect("fill", { 0, 0 }, { -2 * inset, -2 * inset })
end

local function merge(into, extra)
  for k, v in pairs(extra or {}) do into[k] = v end
  return into
end

-- A soft shadow under a rounded shape: it spreads past its caster and drops a little.
local function shadow(opts)
  local s = theme.shadow
  return {
    name = "Shadow",
    rect = kit.rect("fill", { 0, -s.drop }, { 2 * s.spread, 2 * s.spread }),
    image = { sprite = sprites.shadow, type = "sliced", color = opts.shadowColor or palette.shadow, raycast = false },
  }
end

-- Blocks -------------------------------------------------------------------

--- A rounded panel with a soft shadow. Options: name, rect, color, shadow (false for none),
--- layout, fit, element, children.
function kit.panel(opts)
  opts = opts or {}
  local children = {}
  if opts.shadow ~= false then children[1] = shadow(opts) end
  local body = {
    name = "Body",
    rect = kit.rect("fill"),
    image = { sprite = opts.sprite or sprites.panel, type = "sliced", color = opts.color or palette.surface },
    layout = opts.layout,
    children = opts.children,
  }
  children[#children + 1] = body
  return {
    name = opts.name or "Panel",
    rect = opts.rect or kit.rect(),
    element = opts.element,
    fit = opts.fit,
    active = opts.active,
    children = children,
  }
end

--- A text. Options: name, text, size, color, align, valign, bold, rect, outline, wrap.
function kit.label(opts)
  return {
    name = opts.name or "Label",
    rect = opts.rect or kit.rect("fill"),
    element = opts.element,
    text = {
      value = opts.text or "",
      size = opts.size or font.body,
      color = opts.color or palette.ink,
      align = opts.align or "center",
      valign = opts.valign or "middle",
      bold = opts.bold or false,
      wrap = opts.wrap ~= false,
      outline = opts.outline,
      outlineColor = opts.outlineColor,
      overflow = opts.overflow,
    },
  }
end

--- A pressable rounded button with a caption. Options: name, text, color, textColor,
--- size (font), rect, element, icon (a sprite to show left of the caption).
function kit.button(opts)
  local children = { shadow({ shadowColor = palette.shadow }) }
  local face = {
    name = "Face",
    rect = kit.rect("fill"),
    image = { sprite = sprites.button, type = "sliced", color = opts.color or palette.primary },
    children = {
      kit.label({ name = "Caption", text = opts.text, size = opts.size or font.button, bold = true,
        color = opts.textColor or palette.onColor, rect = kit.rect("fill", { 0, 4 }, { -2 * spacing.m, 0 }) }),
    },
  }
  children[2] = face
  return {
    name = opts.name or "Button",
    rect = opts.rect or kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 420, 128 }),
    element = opts.element,
    -- The whole rectangle takes the finger; the face shows the press.
    image = { color = "#ffffff00" },
    button = merge({ normalColor = "#ffffff", highlightedColor = "#f4f4f4", pressedColor = "#d0d0d0",
      disabledColor = "#9a9aaa80" }, opts.button),
    children = children,
  }
end

--- A vertically scrolling list of `items` (nodes) inside a panel. Options: name, rect,
--- items, spacing, padding.
function kit.list(opts)
  local pad = opts.padding or spacing.m
  local content = {
    name = "Content",
    rect = { anchorMin = { 0, 1 }, anchorMax = { 1, 1 }, pivot = { 0.5, 1 }, pos = { 0, 0 }, size = { 0, 0 } },
    layout = { kind = "vertical", spacing = opts.spacing or spacing.s, padding = { pad, pad, pad, pad },
      expandHeight = false },
    fit = { vertical = "preferred" },
    children = opts.items,
  }
  local viewport = {
    name = "Viewport",
    rect = kit.inset(theme.spacing.xs),
    image = { color = "#ffffff01" },
    mask = "rect",
    scroll = { content = "Content", vertical = true, movement = "elastic" },
    children = { content },
  }
  return kit.panel({ name = opts.name or "List", rect = opts.rect, children = { viewport }, color = opts.color })
end

--- One row for a list: a rounded strip with a title and a note on the right.
function kit.row(opts)
  return {
    name = opts.name or "Row",
    rect = kit.rect({ 0, 1 }, { 0, 0 }, { 0, opts.height or 112 }, { 0.5, 1 }),
    element = { preferredHeight = opts.height or 112 },
    image = { sprite = sprites.row, type = "sliced", color = opts.color or palette.surfaceAlt },
    children = {
      kit.label({ name = "Title", text = opts.text, size = font.body, align = "left",
        rect = kit.rect("fill", { spacing.m, 0 }, { -2 * spacing.m, 0 }) }),
      opts.note and kit.label({ name = "Note", text = opts.note, size = font.small, align = "right",
        color = opts.noteColor or palette.inkSoft, rect = kit.rect("fill", { -spacing.m, 0 }, { -2 * spacing.m, 0 }) })
        or nil,
    },
  }
end

--- A pop-up: the screen dims behind a centred panel with a title, the body and buttons.
--- Options: name, title, width, height, children, order (drawing order above the screen).
function kit.popup(opts)
  local width, height = opts.width or 880, opts.height or 1000
  local body = {
    kit.label({ name = "Title", text = opts.title, size = font.heading, bold = true,
      rect = kit.rect({ 0.5, 1 }, { 0, -spacing.l }, { width - 2 * spacing.l, 80 }, { 0.5, 1 }) }),
  }
  for _, child in ipairs(opts.children or {}) do body[#body + 1] = child end
  return {
    name = opts.name or "Popup",
    rect = kit.rect("fill"),
    canvas = { sortingOrder = opts.order or 100 },
    canvasGroup = { alpha = 1 },
    active = opts.active,
    image = { color = palette.dim },
    children = {
      kit.panel({ name = "Window", rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { width, height }), children = body }),
    },
  }
end

--- A picture: a sprite kept in its aspect.
function kit.picture(opts)
  return {
    name = opts.name or "Picture",
    rect = opts.rect or kit.rect(),
    element = opts.element,
    image = { sprite = opts.sprite, preserveAspect = true, color = opts.color, raycast = false },
  }
end

return kit

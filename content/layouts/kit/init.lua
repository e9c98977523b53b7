-- The layout kit: the few building blocks every screen is made of. Each function
-- takes a table of options and returns a node for the layout loader, so a layout
-- reads as a tree of panels, labels, buttons and lists in the theme's look.
local theme = require("layouts.kit.theme")

local kit = { theme = theme }

local palette, sprites, font, spacing = theme.palette, theme.sprites, theme.font, theme.spacing
-- The string table that layout texts with a `key` are read from.
local TEXT_TABLE = "googleStringTable"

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

--- A band across the whole width of its parent at its "top" or "bottom" edge.
function kit.band(edge, height, offset)
  local y = edge == "top" and 1 or 0
  return { anchorMin = { 0, y }, anchorMax = { 1, y }, pivot = { 0.5, y }, pos = { 0, offset or 0 },
    size = { 0, height } }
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

--- A text. Options: name, text, key (of the string tables; the text itself by default),
--- size, color, align, valign, bold, rect, outline, wrap.
function kit.label(opts)
  return {
    name = opts.name or "Label",
    rect = opts.rect or kit.rect("fill"),
    element = opts.element,
    text = {
      value = opts.text or "",
      -- The text in the player's language, when the string tables have its key: the
      -- key given, else the English text itself, which the tables translate as they
      -- stand (text/layout_texts.json).
      key = opts.key or opts.text,
      table = TEXT_TABLE,
      size = opts.size or font.body,
      color = opts.color or palette.ink,
      align = opts.align or "center",
      valign = opts.valign or "middle",
      bold = opts.bold or false,
      wrap = opts.wrap ~= false,
      outline = opts.outline,
      outlineColor = opts.outlineColor,
      overflow = opts.overflow,
      -- false for texts players typed: their tags, quotes and emoji are shown as typed
      rich = opts.rich,
    },
  }
end

--- A pressable rounded button with a caption. Options: name, text, color, textColor,
--- size (font), rect, element, icon (a sprite to show left of the caption).
function kit.button(opts)
  local children = { shadow({ shadowColor = palette.shadow }) }
  -- White is unreadable on the light gold face: its caption is dark.
  local textColor = opts.textColor or (opts.color == palette.gold and palette.ink or palette.onColor)
  -- With an icon, the caption keeps to the room right of it.
  local captionRect = opts.icon and kit.rect("fill", { 36, 4 }, { -96, 0 }) or kit.rect("fill", { 0, 4 },
    { -2 * spacing.m, 0 })
  local face = {
    name = "Face",
    rect = kit.rect("fill"),
    image = { sprite = sprites.button, type = "sliced", color = opts.color or palette.primary },
    children = {
      kit.label({ name = "Caption", text = opts.text, key = opts.key, size = opts.size or font.button, bold = true,
        color = textColor, rect = captionRect }),
    },
  }
  if opts.icon then
    face.children[2] = kit.icon({ name = "Icon", sprite = opts.icon,
      rect = kit.rect({ 0, 0.5 }, { 22, 0 }, { 68, 68 }, { 0, 0.5 }) })
  end
  children[2] = face
  return {
    name = opts.name or "Button",
    active = opts.active,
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
      kit.label({ name = "Title", text = opts.text, key = opts.key, size = font.body, align = "left",
        rect = kit.rect("fill", { spacing.m, 0 }, { -2 * spacing.m, 0 }) }),
      opts.note and kit.label({ name = "Note", text = opts.note, size = font.small, align = "right",
        color = opts.noteColor or palette.inkSoft, rect = kit.rect("fill", { -spacing.m, 0 }, { -2 * spacing.m, 0 }) })
        or nil,
    },
  }
end

--- A pop-up: the screen dims behind a centred panel with a title, the body and buttons.
--- Options: name, title (titleKey its key in the string tables), width, height, children,
--- order (drawing order above the screen).
function kit.popup(opts)
  local width, height = opts.width or 880, opts.height or 1000
  local body = {
    kit.label({ name = "Title", text = opts.title, key = opts.titleKey, size = font.heading, bold = true,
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

--- A scripted dialog over a dimmed screen. Options: name, view and script (its
--- `kit.scripted` component), order, width, height; `children` go in its plain
--- "Window" panel, `extras` beside the window (hidden templates, flying pieces).
function kit.dialog(opts)
  local children = {
    { name = "Window", rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { opts.width, opts.height }),
      image = { sprite = sprites.panel, type = "sliced", color = palette.surface }, children = opts.children },
  }
  for _, extra in ipairs(opts.extras or {}) do children[#children + 1] = extra end
  return {
    name = opts.name,
    rect = kit.rect("fill"),
    canvas = { sortingOrder = opts.order or 330 },
    image = { color = palette.dim },
    components = kit.scripted(opts.view or opts.name, opts.script),
    children = children,
  }
end

--- A picture: a sprite kept in its aspect.
function kit.picture(opts)
  return {
    name = opts.name or "Picture",
    active = opts.active,
    rect = opts.rect or kit.rect(),
    element = opts.element,
    image = { sprite = opts.sprite, preserveAspect = true, color = opts.color, raycast = false },
  }
end

--- A small icon that takes no touches. Options: name, sprite, rect, color.
function kit.icon(opts)
  return {
    name = opts.name or "Icon",
    active = opts.active,
    rect = opts.rect or kit.rect(),
    image = { sprite = opts.sprite, preserveAspect = true, color = opts.color, raycast = false },
  }
end

--- A red badge on a corner of its parent (hidden until a screen shows it).
function kit.badge(opts)
  opts = opts or {}
  return {
    name = opts.name or "RedPoint",
    active = opts.active or false,
    rect = kit.rect(opts.at or { 1, 1 }, opts.pos or { -14, -14 }, { opts.size or 44, opts.size or 44 }),
    image = { sprite = sprites.redDot, preserveAspect = true, raycast = false },
  }
end

--- A counter: a glassy pill with an icon at its left end and a bold value. Options:
--- name, rect, icon (a sprite), value (text), plus (true for a "+" button on the right).
function kit.counter(opts)
  local children = {
    kit.icon({ name = "Icon", sprite = opts.icon, rect = kit.rect({ 0, 0.5 }, { -18, 0 }, { 92, 92 }, { 0, 0.5 }) }),
    kit.label({ name = "Value", text = opts.value or "0", size = font.body, bold = true, color = palette.onColor,
      outline = 3, outlineColor = palette.shadow, rect = kit.rect("fill", { 20, 2 }, { -100, 0 }) }),
  }
  if opts.plus then
    children[#children + 1] = {
      name = "Plus",
      rect = kit.rect({ 1, 0.5 }, { -8, 0 }, { 56, 56 }, { 1, 0.5 }),
      image = { sprite = sprites.button, type = "sliced", color = palette.success },
      button = { normalColor = "#ffffff", pressedColor = "#d0d0d0" },
      children = {
        kit.label({ name = "Caption", text = "+", size = font.body, bold = true, color = palette.onColor }),
      },
    }
  end
  return {
    name = opts.name or "Counter",
    rect = opts.rect or kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 260, 76 }),
    image = { sprite = sprites.pill, type = "sliced", raycast = false },
    children = children,
  }
end

--- A one-line text field on a row strip: what is typed (shown as typed, tags and all)
--- over a soft placeholder. Options: name, placeholder, rect, limit (characters at most).
function kit.field(opts)
  local function line(name, text, color)
    return kit.label({ name = name, text = text, size = font.body, align = "left", color = color, rich = false,
      wrap = false, rect = kit.rect("fill", { 0, 0 }, { -2 * spacing.m, 0 }) })
  end
  return {
    name = opts.name,
    rect = opts.rect,
    image = { sprite = sprites.row, type = "sliced", color = palette.surfaceAlt },
    components = { { type = "InputField", characterLimit = opts.limit } },
    children = { line("Text", ""), line("Placeholder", opts.placeholder or "", palette.inkSoft) },
  }
end

--- A round button that shows only a picture. Options: name, sprite, rect, badge (true
--- for a hidden red badge), element.
function kit.iconButton(opts)
  local children = { kit.icon({ name = "Icon", sprite = opts.sprite, rect = kit.rect("fill") }) }
  if opts.badge then children[2] = kit.badge() end
  return {
    name = opts.name or "IconButton",
    rect = opts.rect or kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 110, 110 }),
    element = opts.element,
    image = { color = "#ffffff00" },
    button = { normalColor = "#ffffff", highlightedColor = "#f4f4f4", pressedColor = "#c8c8d8" },
    children = children,
  }
end

--- `node`, hidden until a script shows it.
function kit.hidden(node)
  node.active = false
  return node
end

--- The cross that closes a popup or a panel, `inset` pixels in from its top right
--- corner (20 by default) and `size` pixels square (96 by default).
function kit.closeButton(inset, size)
  inset, size = inset or 20, size or 96
  return kit.iconButton({ name = "CloseButton", sprite = theme.homeArt("close", 96),
    rect = kit.rect({ 1, 1 }, { inset, inset }, { size, size }, { 1, 1 }) })
end

--- A label in the ink colour unless `opts.color` says otherwise; `opts` may also give
--- bold, align, rich, wrap and overflow.
function kit.text(name, value, size, rect, opts)
  opts = opts or {}
  return kit.label({ name = name, text = value, size = size, rect = rect, bold = opts.bold, align = opts.align,
    color = opts.color or palette.ink, rich = opts.rich, wrap = opts.wrap, overflow = opts.overflow })
end

--- A tab of a bar of tabs: a toggle at `rect` whose lit look (`Selected`) lies over
--- the plain one, with its own white caption. Options: name, text, rect.
function kit.tab(opts)
  local function caption(color)
    return kit.label({ name = "Caption", text = opts.text, key = opts.key, size = font.small, bold = true,
      color = color, rect = kit.rect("fill", { 0, 2 }) })
  end
  return {
    name = opts.name,
    rect = opts.rect,
    image = { sprite = sprites.button, type = "sliced", color = palette.surfaceAlt },
    toggle = { isOn = false },
    children = {
      caption(palette.ink),
      { name = "Selected", active = false, rect = kit.rect("fill"),
        image = { sprite = sprites.button, type = "sliced", color = palette.secondary, raycast = false },
        children = { caption(palette.onColor) } },
    },
  }
end

--- A full-screen page: the theme's background with a title banner at the top.
--- Options: name, title, children, components, active, background (false for none).
function kit.page(opts)
  local children = {}
  if opts.background ~= false then
    children[1] = { name = "Background", rect = kit.rect("fill"),
      image = { sprite = sprites.background, raycast = false } }
  end
  if opts.title then
    children[#children + 1] = kit.label({ name = "Title", text = opts.title, key = opts.titleKey, size = font.title,
      bold = true,
      color = palette.onColor, outline = 5, outlineColor = palette.shadow,
      rect = kit.rect({ 0.5, 1 }, { 0, -230 }, { 980, 110 }, { 0.5, 1 }) })
  end
  for _, child in ipairs(opts.children or {}) do children[#children + 1] = child end
  return {
    name = opts.name or "Page",
    rect = opts.rect or kit.rect("fill"),
    active = opts.active,
    components = opts.components,
    children = children,
  }
end

-- Clips --------------------------------------------------------------------

--- The two curves that scale the object at `path` (the node itself for nil) evenly on
--- both axes through `keys`, a list of {time, scale}.
function kit.scaleCurves(path, keys)
  return { { path = path, property = "scale.x", keys = keys }, { path = path, property = "scale.y", keys = keys } }
end

--- A clip that only scales the object at `path` through `keys`; `wrap` as clips take it.
function kit.scaleClip(name, length, path, keys, wrap)
  return { name = name, length = length, wrap = wrap, curves = kit.scaleCurves(path, keys) }
end

--- A popup's window at `path` growing in ("Default"): from 0.8 just past its size and back.
function kit.popIn(path)
  return kit.scaleClip("Default", 0.25, path, { { 0, 0.8 }, { 0.18, 1.04 }, { 0.25, 1 } })
end

--- A popup's window at `path` shrinking to 0.7 in `length` seconds as it closes ("Close").
function kit.popOut(path, length)
  return kit.scaleClip("Close", length, path, { { 0, 1 }, { length, 0.7 } })
end

--- The component list of a view whose behaviour is in the script at `path`
--- ("Game/Home/HomePage"), with the compiled view class `viewType` before it.
function kit.scripted(viewType, path, fields)
  local view = { type = viewType }
  for k, v in pairs(fields or {}) do view[k] = v end
  return { view, { type = "LuaObjectBehaviour", LuaScriptPath = path } }
end

return kit

-- The feature tutorials' overlay: a dimming layer with a hole over the control to
-- press (round or a rounded rectangle), the guide who walks in beside a speech frame,
-- a speech pop-up with an arrow, the perk tip, the text beside a board item, a
-- button that takes a touch anywhere and the skip button. The manager stretches it
-- over the page it guides and draws it last there. It is made active, so that its
-- view finds its parts at once, and the manager closes it straight away.
local kit = require("layouts.kit")
local art = require("layouts.tutorial.art")
local theme = kit.theme
local palette, font = theme.palette, theme.font

-- The guide stands at the lower left; a guide on the right mirrors these x values.
local ROLE_X, DIALOG_X, CONTENT_X = -330, 120, 10

local function walk()
  return { name = "walk", length = 0.5, wrap = "once", curves = {
    { property = "scale.y", keys = { { 0, 0 }, { 0.3, 1.08 }, { 0.5, 1 } } },
  } }
end

local function layer(name, kind)
  return { name = name, active = false, rect = kit.rect("fill"), components = { { type = kind } } }
end

local function caption(name, text, rect, size)
  return kit.label({ name = name, text = text, size = size or font.body, color = palette.onColor, bold = true,
    outline = 3, outlineColor = palette.shadow, rect = rect })
end

local function dialogPop()
  -- Each arrow lies in a row of its own that the pop-up's layout stacks, so that the
  -- arrow itself is free to move along its edge to the control it points at. The arrow's
  -- picture points up: the top arrow as drawn, the bottom one turned over.
  local function arrowRow(row, name, euler)
    return { name = row, rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 760, 40 }), element = { preferredHeight = 40 },
      children = { { name = name, rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 64, 40 }),
        image = { sprite = art.speechArrow, raycast = false }, euler = euler } } }
  end
  return {
    name = "DialogPop",
    active = false,
    rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 760, 260 }),
    layout = { kind = "vertical", spacing = -4, controlWidth = false, controlHeight = false, expandHeight = false,
      align = "upper-center" },
    components = { { type = "UITutorialDialogPop" } },
    children = {
      arrowRow("TopRow", "Top", { 0, 0, 0 }),
      { name = "Body", rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 760, 180 }), element = { preferredHeight = 180 },
        image = { sprite = art.speech, type = "sliced", raycast = false },
        children = { kit.label({ name = "Message", text = "", size = font.body, color = palette.ink,
          rect = kit.rect("fill", { 0, 0 }, { -60, -40 }) }) } },
      arrowRow("BottomRow", "Bottom", { 0, 0, 180 }),
    },
  }
end

return {
  name = "TutorialClickView",
  rect = kit.rect("fill"),
  components = { { type = "UITutorialClickView", _roleX = ROLE_X, _roleScaleX = 1, _dialogX = DIALOG_X,
    _dialogSharpScaleX = 1, _dialogContentX = CONTENT_X } },
  children = {
    layer("CircleMask", "CircleShaderController"),
    layer("RectMask", "RectShaderController"),
    -- Over the dimmed board: the perk's own tip stands just above its button.
    { name = "PerkMaskClickTip", active = false, rect = kit.band("bottom", 120, 900),
      children = { caption("Text", "Tap anywhere to go on", kit.rect("fill"), font.small) } },
    {
      name = "ClickBtn",
      active = false,
      rect = kit.rect("fill"),
      image = { color = "#ffffff00" },
      button = {},
      children = { caption("Text", "Tap to continue", kit.rect({ 0.5, 0 }, { 0, 140 }, { 700, 80 }), font.body) },
    },
    {
      name = "Role",
      active = false,
      rect = kit.rect({ 0.5, 0 }, { ROLE_X, 160 }, { 300, 420 }, { 0.5, 0 }),
      image = { sprite = art.stickMan, preserveAspect = true, raycast = false },
      clips = { walk() },
    },
    {
      name = "DialogFrame",
      active = false,
      rect = kit.rect({ 0.5, 0 }, { DIALOG_X, 560 }, { 720, 260 }, { 0.5, 0 }),
      image = { sprite = art.speech, type = "sliced", raycast = false },
      children = {
        { name = "Content", rect = kit.rect("fill", { CONTENT_X, 0 }, { -70, -50 }),
          children = { kit.label({ name = "Text", text = "", size = font.body, color = palette.ink,
            rect = kit.rect("fill") }) } },
        { name = "Sharp", rect = kit.rect({ 0, 0 }, { 110, -30 }, { 64, 40 }),
          image = { sprite = art.speechArrow, raycast = false }, euler = { 0, 0, 180 } },
      },
    },
    { name = "TipArrow", active = false, rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 64, 40 }, { 0.5, 1 }),
      image = { sprite = art.speechArrow, raycast = false }, euler = { 0, 0, 180 } },
    caption("TxtPerks", "", kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 820, 120 }, { 0.5, 0 })),
    caption("TxtSpecialItemMerge", "", kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 820, 120 })),
    dialogPop(),
    kit.button({ name = "JumpTutoBtn", active = false, text = "Skip", color = palette.secondary, size = font.small,
      rect = kit.rect({ 1, 1 }, { -40, -220 }, { 220, 96 }, { 1, 1 }) }),
  },
}

-- The perk loadout of the home tab: two slot buttons beside the play button and the
-- pop container with the list of every perk (free ones in a row, paid ones in a grid)
-- under the info panel of the perk tapped. The views find their parts by these names;
-- the edited slot is moved in front of the container's dim, so the slots, the slot
-- back and the container are siblings.
local kit = require("layouts.kit")
local theme = kit.theme
local palette, font, spacing, sprites = theme.palette, theme.font, theme.spacing, theme.sprites

local BOTTOM_HEIGHT = 250
local SLOT = 184
local ENTRY = { 176, 204 }

local function perkArt(name, size)
  return { address = "art/perks/" .. name .. ".svg", size = { size or 128, size or 128 } }
end

local function countBadge(pos, size)
  return {
    name = "Count",
    active = false,
    rect = kit.rect({ 1, 0 }, pos, { size, size }, { 1, 0 }),
    image = { sprite = sprites.redDot, preserveAspect = true, raycast = false },
    children = {
      kit.label({ name = "Value", text = "", size = 28, bold = true, color = palette.onColor,
        outline = 3, outlineColor = palette.shadow }),
    },
  }
end

-- The swap: the icon shrinks away and pops back with the new perk.
local swapClip = {
  default = "Default",
  kit.scaleClip("Default", 0.7, "Prop/Icon", { { 0, 1 }, { 0.38, 0 }, { 0.56, 1.18 }, { 0.7, 1 } }, "once"),
}

local function slot(name, x, perk)
  return {
    name = name,
    rect = kit.rect({ 0.5, 0 }, { x, BOTTOM_HEIGHT + 172 }, { SLOT, SLOT }, { 0.5, 0 }),
    image = { color = "#ffffff00" },
    button = { normalColor = "#ffffff", pressedColor = "#d8d8e8" },
    components = { { type = "UIPropSelectButton" } },
    clips = swapClip,
    children = {
      {
        name = "Prop",
        rect = kit.rect("fill"),
        children = {
          kit.picture({ name = "PayBack", sprite = perkArt("LoadoutPaid"), active = false, rect = kit.rect("fill") }),
          kit.picture({ name = "FreeBack", sprite = perkArt("LoadoutFree"), rect = kit.rect("fill") }),
          kit.picture({ name = "Icon", sprite = perkArt(perk), rect = kit.inset(26) }),
          countBadge({ 10, -10 }, 64),
        },
      },
    },
  }
end

-- A list entry; the paid kind adds the count badge, the "+" and the locked back.
local function entry(name, viewType, paid)
  local children = {
    kit.picture({ name = "Back", sprite = perkArt(paid and "LoadoutPaid" or "LoadoutFree"),
      rect = kit.rect({ 0.5, 1 }, { 0, 0 }, { 156, 156 }, { 0.5, 1 }) }),
    kit.picture({ name = "Icon", sprite = perkArt("perk_201"),
      rect = kit.rect({ 0.5, 1 }, { 0, -20 }, { 116, 116 }, { 0.5, 1 }) }),
    kit.label({ name = "Name", text = "", size = 24, bold = true, color = palette.ink,
      rect = kit.rect({ 0.5, 0 }, { 0, 0 }, { ENTRY[1] + 10, 44 }, { 0.5, 0 }) }),
    { name = "Mask", active = false, rect = kit.rect({ 0.5, 1 }, { 0, 0 }, { 156, 156 }, { 0.5, 1 }),
      image = { sprite = sprites.button, type = "sliced", color = "#1d1b4b8c", raycast = false } },
    { name = "SelectMask", active = false, rect = kit.rect({ 0.5, 1 }, { 0, 0 }, { 156, 156 }, { 0.5, 1 }),
      image = { sprite = sprites.button, type = "sliced", color = "#2ec27e80", raycast = false },
      children = { kit.label({ name = "Label", text = "✓", size = 64, bold = true, color = palette.onColor,
        outline = 4, outlineColor = palette.shadow }) } },
    { name = "Tip", active = false, rect = kit.rect({ 0.5, 1 }, { 0, 56 }, { 230, 70 }, { 0.5, 1 }),
      image = { sprite = sprites.pill, type = "sliced", raycast = false },
      children = { kit.label({ name = "Label", text = "", size = 26, bold = true, color = palette.gold }) } },
  }
  if paid then
    children[#children + 1] = countBadge({ -2, 50 }, 56)
    children[#children + 1] = {
      name = "AddButton",
      rect = kit.rect({ 1, 0 }, { -2, 50 }, { 60, 60 }, { 1, 0 }),
      image = { sprite = sprites.button, type = "sliced", color = palette.success },
      button = { normalColor = "#ffffff", pressedColor = "#d0d0d0" },
      children = {
        kit.label({ name = "Caption", text = "+", size = font.body, bold = true, color = palette.onColor }),
      },
    }
    children[#children + 1] = kit.picture({ name = "LockBack", sprite = perkArt("LoadoutLocked"), active = false })
  end
  return {
    name = name,
    rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, ENTRY),
    element = { preferredWidth = ENTRY[1], preferredHeight = ENTRY[2] },
    image = { color = "#ffffff00" },
    button = { normalColor = "#ffffff", pressedColor = "#dcdcec" },
    components = { { type = viewType } },
    children = children,
  }
end

-- The perk picture of the info panel's pack row.
local packPicture = {
  name = "Template",
  rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 132, 132 }),
  image = { sprite = perkArt("LoadoutPaid"), preserveAspect = true, raycast = false },
  components = { { type = "UIPropsItem" } },
  children = {
    kit.picture({ name = "Icon", sprite = perkArt("perk_201"), rect = kit.inset(18) }),
    countBadge({ 8, -8 }, 54),
    kit.picture({ name = "FreeBack", sprite = perkArt("LoadoutFree"), active = false }),
  },
}

local function section(name, title, top, height, layout)
  return {
    name = name,
    rect = kit.rect({ 0.5, 1 }, { 0, top }, { 960, height }, { 0.5, 1 }),
    children = {
      kit.label({ name = "Title", text = title, size = font.small, bold = true, color = palette.inkSoft,
        align = "left",
        rect = kit.rect({ 0, 1 }, { 10, 0 }, { 600, 44 }, { 0, 1 }) }),
      { name = "Items", rect = kit.rect("fill", { 0, -24 }, { 0, -48 }), layout = layout },
    },
  }
end

local info = {
  name = "Info",
  active = false,
  rect = kit.rect({ 0.5, 1 }, { 0, -spacing.m }, { 960, 300 }, { 0.5, 1 }),
  image = { sprite = sprites.row, type = "sliced", color = palette.surfaceAlt, raycast = false },
  components = { { type = "UIPerksInfoView", _perkGap = 34 } },
  children = {
    {
      name = "Pack",
      rect = kit.rect({ 0, 0.5 }, { 40, 0 }, { 300, 300 }, { 0, 0.5 }),
      children = { { name = "Row", rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 0, 0 }) }, packPicture },
    },
    {
      name = "Panel",
      rect = kit.rect("fill", { 170, 0 }, { -360, -2 * spacing.m }),
      children = {
        kit.label({ name = "Name", text = "", size = font.heading, bold = true, color = palette.ink, align = "left",
          rect = kit.rect({ 0, 1 }, { 0, 0 }, { 600, 64 }, { 0, 1 }) }),
        -- The description and the two buttons are pivoted on their middles: the lesson's
        -- highlight grows about the pivot, and so stays even around them.
        kit.label({ name = "Desc", text = "", size = 28, color = palette.inkSoft, align = "left", valign = "top",
          rect = kit.rect({ 0, 1 }, { 300, -130 }, { 600, 120 }, { 0.5, 0.5 }) }),
        { name = "State", rect = kit.rect({ 0, 0 }, { 0, 0 }, { 330, 76 }, { 0, 0 }),
          image = { sprite = sprites.pill, type = "sliced", raycast = false },
          children = {
            kit.label({ name = "Label", text = "", size = font.small, bold = true, color = palette.gold }),
          } },
        {
          name = "PurchaseButton",
          active = false,
          rect = kit.rect({ 0, 0 }, { 165, 48 }, { 330, 96 }, { 0.5, 0.5 }),
          image = { color = "#ffffff00" },
          button = { normalColor = "#ffffff", pressedColor = "#d0d0d0", disabledColor = "#9a9aaa80" },
          children = {
            { name = "Face", rect = kit.rect("fill"),
              image = { sprite = sprites.button, type = "sliced", color = palette.primary } },
            kit.icon({ name = "Coin", sprite = theme.homeArt("coin", 96),
              rect = kit.rect({ 0, 0.5 }, { 24, 0 }, { 70, 70 }, { 0, 0.5 }) }),
            kit.label({ name = "Price", text = "", size = font.button, bold = true, color = palette.onColor,
              outline = 3, outlineColor = palette.shadow, rect = kit.rect("fill", { 40, 2 }, { -100, 0 }) }),
          },
        },
        kit.button({ name = "FreeButton", text = "Free", active = false, color = palette.success,
          rect = kit.rect({ 0, 0 }, { 165, 48 }, { 330, 96 }, { 0.5, 0.5 }) }),
        kit.button({ name = "SelectButton", text = "Use", active = false, color = palette.secondary,
          rect = kit.rect({ 1, 0 }, { 0, 0 }, { 200, 96 }, { 1, 0 }) }),
      },
    },
  },
}

local container = kit.panel({
  name = "Container",
  rect = kit.rect({ 0.5, 0 }, { 0, BOTTOM_HEIGHT + 380 }, { 1010, 1080 }, { 0.5, 0 }),
  children = {
    kit.label({ name = "Hint", text = "Tap a perk to read about it", size = font.small, color = palette.inkSoft,
      rect = kit.rect({ 0.5, 1 }, { 0, -spacing.m }, { 960, 300 }, { 0.5, 1 }) }),
    section("Free", "Free perks", -330, 250,
      { kind = "horizontal", spacing = 24, align = "middle-left", padding = { 10, 10, 0, 0 },
        expandWidth = false, expandHeight = false }),
    section("Pay", "Battle perks", -585, 480,
      { kind = "grid", cellSize = ENTRY, spacing = { 14, 16 }, align = "upper-left", columns = 5,
        padding = { 10, 10, 0, 0 } }),
    kit.closeButton(24),
    { name = "Templates", active = false, rect = kit.rect("fill"),
      children = { entry("Free", "UIPropFreeItemview", false), entry("Pay", "UIPropPayItemview", true) } },
  },
})
-- The info panel lies over the hint while a perk is shown.
table.insert(container.children[#container.children].children, info)

return {
  name = "Perks",
  rect = kit.rect("fill"),
  components = { { type = "UIPropView" } },
  children = {
    { name = "SlotBack", rect = kit.rect({ 0.5, 0 }, { 0, BOTTOM_HEIGHT + 150 }, { 1060, 230 }, { 0.5, 0 }),
      image = { color = "#ffffff00", raycast = false } },
    {
      name = "PopView",
      active = false,
      rect = kit.rect("fill"),
      image = { color = palette.dim },
      components = { { type = "UiPropPopView" } },
      children = { container },
    },
    slot("Slot1", -428, "perk_201"),
    slot("Slot2", 428, "perk_202"),
  },
}

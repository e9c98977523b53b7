-- The battle HUD around the board: the opponent's panel in the top band, the own
-- panel in the bottom band, each with avatar, name, score, pending-score bubble,
-- step marks and energy bar; the two turn clocks and the round board beside the
-- board; the expression panel; the turn banner, the waiting notice, the dark mask,
-- the disconnection count, the match-over banner, the loading overlay and the result
-- screen in front. The presenter finds each part by its name here.
local kit = require("layouts.kit")
local matchOverBanner = require("layouts.battle_hud.MatchOverBanner")
local expressionPanel = require("layouts.battle_hud.ExpressionPanel")
local modePanel = require("layouts.battle_hud.ModePanel")
local timeoutCount = require("layouts.battle_hud.TimeoutCount")
local theme = kit.theme
local palette, font = theme.palette, theme.font

local BAND = 430 -- canvas units of each band above and below the board

local function art(file, size, border)
  local b = border or 0
  return { address = "art/battle_hud/" .. file, size = size, border = { b, b, b, b }, sheet = theme.sheet }
end
local disc = art("disc.svg", { 128, 128 })
local glow = art("glow.svg", { 128, 128 })
local band = art("band.svg", { 64, 256 })
local ribbon = art("ribbon.svg", { 256, 128 })

-- A view with its script.
local function scripted(typeName, script)
  return { { type = typeName }, { type = "LuaObjectBehaviour", LuaScriptPath = "Game/Battle/UI/" .. script } }
end

local side = {
  user = { color = "#3f8cff", light = "#8fc2ff", anchor = 0, sign = 1 },
  other = { color = "#ff4f6d", light = "#ff9aae", anchor = 1, sign = -1 },
}

local function image(name, rect, sprite, color, extra)
  local node = { name = name, rect = rect, image = { sprite = sprite, color = color, raycast = false } }
  for k, v in pairs(extra or {}) do node[k] = v end
  return node
end

-- Three step slots, each holding the mark that shows a move left.
local function steps(s)
  local slots = {}
  for i = 1, 3 do
    local at = kit.rect({ 0, 0.5 }, { (i - 1) * 62, 0 }, { 52, 52 }, { 0, 0.5 })
    slots[i] = image("Step" .. i, at, disc, "#1a1650c0",
      { children = { image("Mark", kit.rect("fill", { 0, 0 }, { -10, -10 }), disc, palette.gold) } })
  end
  return { name = "Steps", rect = kit.rect({ 0, s.anchor }, { 250, s.sign * 150 }, { 186, 56 }, { 0, 0.5 }),
    components = { { type = "UIStepView" } }, children = slots }
end

local function energy(s)
  return {
    name = "Energy",
    rect = kit.rect({ 0, s.anchor }, { 250, s.sign * 210 }, { 420, 36 }, { 0, 0.5 }),
    image = { sprite = theme.sprites.row, type = "sliced", color = "#0e0c34d0", raycast = false },
    components = { { type = "UIProgressView" } },
    children = {
      image("Fill", kit.inset(5), theme.sprites.row, s.light,
        { image = { sprite = theme.sprites.row, type = "filled", fillMethod = "horizontal", fillAmount = 0,
          color = s.light, raycast = false } }),
      image("Full", kit.rect("fill", { 0, 0 }, { 60, 60 }), glow, palette.gold, { active = false }),
    },
  }
end

-- The hero's disc is its skill button: a press with a full charge plays the hero. It
-- lies over the hero's figure, so the figure's own pictures do not take the press.
local function skillPress()
  return { name = "SkillPress", rect = kit.rect({ 0, 0.5 }, { 125, 0 }, { 200, 200 }, { 0.5, 0.5 }),
    image = { color = "#ffffff00" }, button = {} }
end

local function preScore(s)
  return {
    name = "PreScore",
    active = false,
    rect = kit.rect({ 1, s.anchor }, { -120, s.sign * 220 }, { 180, 84 }),
    image = { sprite = theme.sprites.button, type = "sliced", color = palette.gold, raycast = false },
    components = { { type = "UIPreScoreView" } },
    children = { kit.label({ name = "Text", text = "0", size = font.heading, bold = true, color = "#7a3b00" }) },
  }
end

local function panel(name, s)
  local at = { 0.5, s.anchor }
  return {
    name = name,
    rect = kit.rect(at, { 0, s.sign * 24 }, { 1040, 270 }, at),
    components = scripted("UIPlayerView", "UIPlayerView"),
    children = {
      kit.panel({ name = "Plate", rect = kit.rect("fill"), color = "#ffffff1c", shadow = false }),
      image("Glow", kit.rect({ 0, 0.5 }, { 125, 0 }, { 340, 340 }, { 0.5, 0.5 }), glow, s.light, { active = false }),
      image("Avatar", kit.rect({ 0, 0.5 }, { 125, 0 }, { 200, 200 }, { 0.5, 0.5 }), disc, s.color, {
        children = {
          kit.label({ name = "Initial", text = "?", size = 110, bold = true, color = palette.onColor,
            outline = 3, outlineColor = "#00000060" }),
        },
      }),
      { name = "RoleParent", rect = kit.rect({ 0, 0.5 }, { 125, 0 }, { 10, 10 }, { 0.5, 0.5 }) },
      skillPress(),
      image("Flag", kit.rect({ 0, s.anchor }, { 250, s.sign * 80 }, { 66, 44 }, { 0, 0.5 }), nil, "#ffffff",
        { active = false }),
      kit.label({ name = "Name", text = "", size = font.body, bold = true, color = palette.onColor, align = "left",
        outline = 2, outlineColor = "#00000080",
        rect = kit.rect({ 0, s.anchor }, { 330, s.sign * 80 }, { 400, 60 }, { 0, 0.5 }) }),
      steps(s),
      energy(s),
      kit.label({ name = "Score", text = "0", size = 96, bold = true, color = palette.gold, align = "right",
        outline = 4, outlineColor = "#5a2a00",
        rect = kit.rect({ 1, 0.5 }, { -40, -s.sign * 22 }, { 360, 120 }, { 1, 0.5 }) }),
      preScore(s),
    },
  }
end

local function clock(name, s, y)
  return {
    name = name,
    rect = kit.rect({ 0.5, s.anchor }, { 0, s.sign * y }, { 520, 52 }),
    image = { sprite = theme.sprites.row, type = "sliced", color = "#0e0c34e0", raycast = false },
    components = { { type = "UICountdownView" } },
    children = {
      image("Fill", kit.inset(6), theme.sprites.row, s.color,
        { image = { sprite = theme.sprites.row, type = "filled", fillMethod = "horizontal", fillAmount = 0,
          color = s.color, raycast = false } }),
      kit.label({ name = "Text", text = "", size = font.small, bold = true, color = palette.onColor, outline = 2,
        outlineColor = "#00000090" }),
    },
  }
end

local function roundBoard()
  local cells = {}
  for i = 1, 5 do
    cells[i] = {
      name = "Round" .. i,
      rect = kit.rect({ 0, 0.5 }, { (i - 1) * 54, 0 }, { 46, 46 }, { 0, 0.5 }),
      components = { { type = "UIRoundEachView" } },
      children = {
        image("Gray", kit.rect("fill"), disc, "#55557a"),
        image("Blue", kit.rect("fill", { 0, 0 }, { -8, -8 }), disc, side.user.color, { active = false }),
        image("Red", kit.rect("fill", { 0, 0 }, { -8, -8 }), disc, side.other.color, { active = false }),
        image("BlueHighlight", kit.rect("fill", { 0, 0 }, { 14, 14 }), disc, side.user.light, { active = false }),
        image("RedHighlight", kit.rect("fill", { 0, 0 }, { 14, 14 }), disc, side.other.light, { active = false }),
        kit.label({ name = "Text", text = tostring(i), size = 26, bold = true, color = palette.onColor }),
      },
    }
  end
  return {
    name = "RoundBoard",
    rect = kit.rect({ 1, 1 }, { -20, -(BAND - 62) }, { 262, 52 }, { 1, 0.5 }),
    components = scripted("UIRoundboardView", "UIRoundboardView"),
    children = cells,
  }
end

-- The banner slides in from the right, holds, and leaves to the left.
local function slide(name, length, keys)
  return { name = name, length = length, curves = { { path = "Banner", property = "position.x", keys = keys } } }
end
local function roundTip()
  return {
    name = "RoundTip",
    rect = kit.rect("fill"),
    active = false,
    components = { { type = "UIRoundTipView" } },
    clips = {
      slide("Default", 0.35, { { 0, 1300 }, { 0.3, -30 }, { 0.35, 0 } }),
      slide("RoundTurn", 0.35, { { 0, 1300 }, { 0.3, -30 }, { 0.35, 0 } }),
      slide("Turn", 0.35, { { 0, 1300 }, { 0.3, -30 }, { 0.35, 0 } }),
      slide("EndRound", 0.25, { { 0, 0 }, { 0.25, -1300 } }),
      slide("EndTurn", 0.25, { { 0, 0 }, { 0.25, -1300 } }),
      slide("EndRoundForStep", 0.25, { { 0, 0 }, { 0.25, -1300 } }),
      slide("EndStep", 0.01, { { 0, -1300 } }),
    },
    children = {
      {
        name = "Banner",
        rect = kit.rect({ 0.5, 0.5 }, { 1300, 0 }, { 960, 420 }),
        children = {
          image("Shine", kit.rect("fill", { 0, 0 }, { 300, 200 }), glow, "#ffe07a90"),
          image("Ribbon", kit.rect({ 0.5, 0.5 }, { 0, -30 }, { 900, 300 }), ribbon, palette.primary),
          kit.label({ name = "RoundText", text = "ROUND 1", size = 72, bold = true, color = palette.onColor,
            outline = 5, outlineColor = "#8a3a00", rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 800, 100 }) }),
          kit.label({ name = "TurnText", text = "YOUR TURN", size = 60, bold = true, color = palette.gold,
            outline = 5, outlineColor = "#3a1a6a", rect = kit.rect({ 0.5, 0.5 }, { 0, -120 }, { 900, 90 }) }),
          { name = "Round", rect = kit.rect({ 0.5, 0.5 }, { -80, 0 }, { 10, 10 }), image = { color = "#00000000" } },
          { name = "RoundNum", rect = kit.rect({ 0.5, 0.5 }, { 80, 0 }, { 10, 10 }), image = { color = "#00000000" } },
          { name = "FinalRound", rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 10, 10 }), image = { color = "#00000000" } },
          { name = "Turn", rect = kit.rect({ 0.5, 0.5 }, { 0, -120 }, { 10, 10 }), image = { color = "#ffffff" } },
        },
      },
      kit.label({ name = "Waiting", text = "Waiting for the opponent...", size = font.body, bold = true,
        color = palette.onColor, outline = 3, outlineColor = "#000000a0",
        rect = kit.rect({ 0.5, 0.5 }, { 0, -300 }, { 900, 80 }) }),
    },
  }
end

local function fullImage(name, color, extra)
  local node = { name = name, rect = kit.rect("fill"), image = { color = color } }
  for k, v in pairs(extra or {}) do node[k] = v end
  return node
end

-- The opponent-turn hint pops when the player taps the board out of turn.
local function pop(name, from)
  local keys = { { 0, from }, { 0.15, 1.15 }, { 0.3, 1 } }
  return { name = name, length = 0.3, curves = { { property = "scale.x", keys = keys },
    { property = "scale.y", keys = keys } } }
end
local function otherRoundTip()
  local tip = kit.label({ name = "OtherRoundTip", text = "Opponent's turn!", size = font.heading, bold = true,
    color = palette.onColor, outline = 3, outlineColor = "#000000a0",
    rect = kit.rect({ 0.5, 1 }, { 0, -BAND - 70 }, { 800, 90 }) })
  tip.clips = { pop("Play", 0.6), pop("Default", 0) }
  return tip
end

-- The perk buttons: two slots in each player's panel, between the step marks and the
-- score, and the layer in front of the board where a perk's button waits while it runs.
local PERK_SLOT = 96
local function perkSlots()
  local children = {}
  local function slot(name, s, x)
    children[#children + 1] = { name = name, rect = kit.rect({ 0, s.anchor }, { x, s.sign * 174 },
      { PERK_SLOT, PERK_SLOT }, { 0.5, 0.5 }) }
  end
  slot("UserPerks1", side.user, 540)
  slot("UserPerks2", side.user, 650)
  slot("OpPerks1", side.other, 540)
  slot("OpPerks2", side.other, 650)
  children[#children + 1] = { name = "Front", rect = kit.rect("fill") }
  return { name = "Perks", rect = kit.rect("fill"), components = { { type = "PerksPresenter" } },
    children = children }
end

-- Offered only in the first tutorial battles, at the right end of the bottom band's row,
-- clear of the board and of the turn banners that show in the middle of either band.
local function skipTutorial()
  local button = kit.hidden(kit.button({ name = "SkipTutorial", text = "Skip", color = palette.secondary,
    size = font.body, rect = kit.rect({ 1, 0 }, { -40, BAND - 34 }, { 200, 70 }, { 1, 0.5 }) }))
  return button
end

local hud = {
  name = "BattleHud",
  rect = kit.rect("fill"),
  components = { { type = "UIBattlePresenter" } },
  children = {
    {
      name = "GameCanvas",
      rect = kit.rect("fill"),
      children = {
        image("TopBack", { anchorMin = { 0, 1 }, anchorMax = { 1, 1 }, pivot = { 0.5, 1 }, pos = { 0, 0 },
          size = { 0, BAND } }, band, "#ffffff", {
          children = { { name = "BottomEdge", rect = kit.rect({ 0.5, 0 }, { 0, 0 }, { 10, 10 }, { 0.5, 0.5 }) } },
        }),
        image("BottomBack", { anchorMin = { 0, 0 }, anchorMax = { 1, 0 }, pivot = { 0.5, 0 }, pos = { 0, 0 },
          size = { 0, BAND } }, band, "#ffffff"),
        { name = "MidBack", rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 1080, 1060 }),
          children = { { name = "User", rect = kit.rect() }, { name = "Other", rect = kit.rect() } } },
        { name = "RoleLayer", rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 1080, 1060 }) },
        { name = "BoardFrame", rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 1080, 1080 }) },
        panel("OtherPanel", side.other),
        panel("UserPanel", side.user),
        {
          name = "Countdown",
          rect = kit.rect("fill"),
          components = { { type = "UICountdownboardView" } },
          children = { clock("Other", side.other, BAND - 62), clock("User", side.user, BAND - 62) },
        },
        roundBoard(),
        {
          name = "SystemButtons",
          rect = kit.rect("fill"),
          components = scripted("UISystemBtnView", "UISystemBtnView"),
          children = {
            kit.button({ name = "Exit", text = "II", color = palette.secondary, size = font.body,
              rect = kit.rect({ 0, 1 }, { 40, -(BAND - 62) }, { 110, 70 }, { 0, 0.5 }) }),
            kit.popup({ name = "ExitConfirm", title = "Leave the battle?", width = 820, height = 520, order = 600,
              active = false,
              children = {
                kit.label({ name = "Message", text = "Leaving now counts as a loss.", color = palette.inkSoft,
                  rect = kit.rect({ 0.5, 0.5 }, { 0, 40 }, { 700, 120 }) }),
                kit.button({ name = "Leave", text = "Leave", color = palette.danger,
                  rect = kit.rect({ 0.5, 0 }, { -190, 60 }, { 320, 110 }, { 0.5, 0 }) }),
                kit.button({ name = "Cancel", text = "Stay", color = palette.success,
                  rect = kit.rect({ 0.5, 0 }, { 190, 60 }, { 320, 110 }, { 0.5, 0 }) }),
              } }),
          },
        },
        modePanel(BAND),
        expressionPanel(),
        otherRoundTip(),
        { name = "InputOverlay", active = false, rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 1080, 1080 }),
          image = { color = "#00000000" }, button = {} },
        fullImage("InputCover", "#00000000", { active = false }),
        skipTutorial(),
        perkSlots(),
        {
          name = "FrontCanvas",
          rect = kit.rect("fill"),
          canvas = { sortingOrder = 300 },
          children = {
            roundTip(),
            fullImage("BlackMask", "#00000000", { active = false }),
            timeoutCount,
            matchOverBanner(),
            {
              name = "Result",
              rect = kit.rect("fill"),
              active = false,
              components = scripted("UIResultView", "UIResultView"),
            },
            { name = "Loading", rect = kit.rect("fill"), active = false, canvasGroup = { alpha = 1 },
              image = { color = palette.night } },
          },
        },
      },
    },
  },
}

return hud

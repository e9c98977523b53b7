-- The home page: five tab pages side by side in one panel that the swipe pager and
-- the bottom tab bar move, the player's bar above them, and the layers the home
-- controller opens views on. The controller finds every part by the names here.
local kit = require("layouts.kit")
local theme = kit.theme
local palette, font, spacing, sprites = theme.palette, theme.font, theme.spacing, theme.sprites
local art = theme.homeArt
local heroViews = require("layouts.home.hero_views")
local prizeViews = require("layouts.rewards.prize_views")
local shopLayout = require("layouts.home.shop")
local collectPrize = require("layouts.home.collect_prize")

local SCREEN = { 1080, 1920 }
local TOP_HEIGHT, BOTTOM_HEIGHT = 190, 250

-- Page `i` (0..4) of the panel: one screen, centred on its fifth of the panel.
local function pageRect(i)
  return kit.rect({ (i + 0.5) / 5, 0.5 }, { 0, 0 }, SCREEN, { 0.5, 0.5 })
end

local perkLoadout = require("layouts.home.perks")
local teamLayout = require("layouts.home.team")
local tournamentLayout = require("layouts.home.tournament")
local booksLayout = require("layouts.home.books")
local cupProgress = require("layouts.home.cup_progress")
local seasonButtons = require("layouts.home.season_buttons")
local socialButtons = require("layouts.home.social_buttons")
local contestButtons = require("layouts.home.contest_buttons")
local giftColumn = require("layouts.home.gift_column")
local cardSelect = require("layouts.home.card_select")

-- One fire of the on-fire row: a dim flame, and the lit one over it.
local function fire(name, x)
  return {
    name = name,
    rect = kit.rect({ 0, 0.5 }, { x, 10 }, { 64, 64 }, { 0, 0.5 }),
    children = {
      kit.label({ name = "Dim", text = "🔥", size = 44, color = "#ffffff55" }),
      kit.hidden(kit.label({ name = "Lit", text = "🔥", size = 50 })),
    },
  }
end

-- A pop tip: a dark rounded note that grows to fit its line of text.
local function popTip(name, rect)
  return {
    name = name,
    active = false,
    rect = rect,
    canvas = { sortingOrder = 300 },
    components = { { type = "UICommonPopTip" } },
    children = {
      {
        name = "Background",
        rect = { anchorMin = { 0, 1 }, anchorMax = { 1, 1 }, pivot = { 0.5, 1 }, pos = { 0, 0 }, size = { 0, 100 } },
        image = { sprite = sprites.panel, type = "sliced", color = palette.night, raycast = false },
        children = {
          {
            name = "Content",
            rect = { anchorMin = { 0, 1 }, anchorMax = { 1, 1 }, pivot = { 0.5, 1 }, pos = { 0, 0 }, size = { 0, 0 } },
            layout = { kind = "vertical", padding = { spacing.m, spacing.m, spacing.s, spacing.s },
              expandHeight = false },
            fit = { vertical = "preferred" },
            children = {
              kit.label({ name = "Label", text = "", size = font.small, bold = true, color = palette.gold,
                element = { preferredHeight = 64 }, rect = kit.rect({ 0, 1 }, { 0, 0 }, { 0, 64 }, { 0.5, 1 }) }),
            },
          },
        },
      },
    },
  }
end

-- The on-fire animation, under the counter: once a run of wins catches fire, the chosen
-- hero pops out with a badge of the wins, stays a moment and goes (its script plays it).
local onfireAnim = {
  name = "Anim",
  rect = kit.rect({ 0, 0 }, { 0, -16 }, { 340, 170 }, { 0, 1 }),
  canvas = { sortingOrder = 290 },
  components = kit.scripted("UIMainPageOnfireAnim", "Game/Home/OnfireAnim"),
  clips = {
    kit.scaleClip("Play", 0.3, nil, { { 0, 0.3 }, { 0.2, 1.08 }, { 0.3, 1 } }),
    kit.scaleClip("Stay", 0.8, "Person", { { 0, 1 }, { 0.4, 1.06 }, { 0.8, 1 } }, "loop"),
    kit.scaleClip("Finish", 0.25, nil, { { 0, 1 }, { 0.25, 0 } }),
  },
  children = {
    kit.hidden(kit.picture({ name = "Person", sprite = art("card_101", { 130, 160 }),
      rect = kit.rect({ 0, 0.5 }, { 0, 0 }, { 130, 160 }, { 0, 0.5 }) })),
    kit.hidden({
      name = "WinCount",
      rect = kit.rect({ 1, 0.5 }, { 0, 0 }, { 210, 124 }, { 1, 0.5 }),
      image = { sprite = sprites.pill, type = "sliced", raycast = false },
      children = {
        kit.label({ name = "Title", text = "", size = 30, bold = true, color = palette.gold, outline = 3,
          outlineColor = palette.shadow, rect = kit.rect({ 0.5, 1 }, { 0, -10 }, { 196, 50 }, { 0.5, 1 }) }),
        kit.label({ name = "Value", text = "", size = 24, bold = true, color = palette.onColor, outline = 3,
          outlineColor = palette.shadow, rect = kit.rect({ 0.5, 0 }, { 0, 12 }, { 196, 44 }, { 0.5, 0 }) }),
      },
    }),
  },
}

-- The on-fire counter: a flame for each win of the run (up to three) with the wins out
-- of three under them, the big flame that burns while the player is on fire and, while
-- a timed fire runs, its time left.
local onfire = {
  name = "Onfire",
  rect = kit.rect({ 0, 1 }, { spacing.l, -TOP_HEIGHT - 50 }, { 300, 130 }, { 0, 1 }),
  image = { sprite = sprites.pill, type = "sliced" },
  button = { normalColor = "#ffffff", pressedColor = "#d8d8e8" },
  components = kit.scripted("UIMainPageOnfireView", "Game/Home/Onfire"),
  children = {
    {
      name = "Fires",
      rect = kit.rect("fill", { 0, 0 }, { -24, 0 }),
      components = { { type = "UIMainPageOnfireCountView" } },
      children = {
        fire("Fire1", 14), fire("Fire2", 76), fire("Fire3", 138),
        kit.label({ name = "Text", text = "", size = 24, bold = true, color = palette.onColor,
          outline = 3, outlineColor = palette.shadow, rect = kit.rect({ 0, 0 }, { 18, 6 }, { 170, 34 }, { 0, 0 }),
          align = "left" }),
      },
    },
    { name = "FlameBack", rect = kit.rect({ 1, 0.5 }, { -10, 0 }, { 88, 110 }, { 1, 0.5 }),
      image = { sprite = sprites.button, type = "sliced", color = "#ffffff18", raycast = false } },
    kit.icon({ name = "FlameDim", sprite = art("flame", 96), color = "#ffffff40",
      rect = kit.rect({ 1, 0.5 }, { -16, 12 }, { 76, 76 }, { 1, 0.5 }) }),
    kit.hidden(kit.icon({ name = "Flame", sprite = art("flame", 96),
      rect = kit.rect({ 1, 0.5 }, { -16, 12 }, { 76, 76 }, { 1, 0.5 }) })),
    kit.hidden(kit.label({ name = "Time", text = "", size = 22, bold = true, color = palette.gold,
      outline = 3, outlineColor = palette.shadow, rect = kit.rect({ 1, 0 }, { -10, 6 }, { 110, 34 }, { 1, 0 }),
      align = "right" })),
    kit.hidden(kit.label({ name = "Value", text = "", size = 24, bold = true, color = palette.gold,
      outline = 3, outlineColor = palette.shadow, rect = kit.rect({ 0, 0 }, { 0, -36 }, { 300, 34 }, { 0, 0 }) })),
    onfireAnim,
    popTip("FireTip", kit.rect({ 0, 0 }, { 0, -12 }, { 480, 0 }, { 0, 1 })),
  },
}

local protectCard = {
  name = "ProtectCard",
  active = false,
  rect = kit.rect({ 0, 1 }, { spacing.l, -TOP_HEIGHT - 220 }, { 300, 70 }, { 0, 1 }),
  image = { sprite = sprites.pill, type = "sliced", raycast = false },
  components = { { type = "UIMainProtectCardView" } },
  children = {
    kit.label({ name = "Shield", text = "🛡", size = 38,
      rect = kit.rect({ 0, 0.5 }, { 10, 0 }, { 60, 60 }, { 0, 0.5 }) }),
    kit.label({ name = "Time", text = "", size = 32, bold = true, color = palette.onColor,
      outline = 3, outlineColor = palette.shadow, rect = kit.rect("fill", { 30, 0 }, { -70, 0 }) }),
  },
}

-- The daily mode's entry, at the top between the on-fire counter and the cup progress
-- (the side columns below fill both edges): its calendar opens the mode's information
-- (a red dot until then), the countdown below it runs to the next mode.
local dailyMode = {
  name = "DailyMode",
  active = false,
  rect = kit.rect({ 0.5, 1 }, { -60, -TOP_HEIGHT - 46 }, { 170, 186 }, { 0.5, 1 }),
  components = { { type = "UIDailyModeBtn" } },
  children = {
    {
      name = "InfoButton",
      rect = kit.rect({ 0.5, 1 }, { 0, 0 }, { 140, 140 }, { 0.5, 1 }),
      image = { color = "#ffffff00" },
      button = { normalColor = "#ffffff", pressedColor = "#d8d8e8" },
      children = {
        kit.icon({ name = "Icon", sprite = art("icon_daily", 160), rect = kit.rect("fill") }),
        (function()
          local dot = kit.badge({ pos = { -6, -6 } })
          dot.components = { { type = "UIDailyModeBtnRed" } }
          return dot
        end)(),
      },
    },
    kit.label({ name = "Countdown", text = "", size = 24, bold = true, color = palette.onColor,
      outline = 3, outlineColor = palette.shadow, rect = kit.rect({ 0.5, 0 }, { 0, 0 }, { 200, 44 }, { 0.5, 0 }) }),
  },
}
local homePage = kit.page({
  name = "HomePage",
  rect = pageRect(2),
  background = false,
  components = kit.scripted("UIHomePagePresenter", "Game/Home/HomePage"),
  children = {
    -- The hero going into the next battle, on the card of its grade: narrow enough to
    -- leave both columns of season buttons clear on its right.
    {
      name = "Hero",
      rect = kit.rect({ 0.5, 0.5 }, { 0, 140 }, { 440, 566 }),
      image = { color = "#ffffff00" },
      button = { normalColor = "#ffffff", pressedColor = "#e0e0ee" },
      children = {
        kit.picture({ name = "Back", sprite = art("GradeBack_0", { 496, 640 }), rect = kit.rect("fill") }),
        kit.picture({ name = "Portrait", sprite = art("card_101", { 416, 512 }),
          rect = kit.rect({ 0.5, 0.5 }, { 0, 24 }, { 362, 445 }) }),
        kit.label({ name = "Name", text = "", size = font.heading, bold = true, color = palette.onColor,
          outline = 5, outlineColor = palette.shadow,
          rect = kit.rect({ 0.5, 0 }, { 0, 22 }, { 410, 70 }, { 0.5, 0 }) }),
      },
    },
    kit.button({ name = "HeroButton", text = "Heroes", color = palette.secondary, size = font.body,
      rect = kit.rect({ 0.5, 0.5 }, { 0, -290 }, { 360, 104 }) }),
    kit.button({ name = "PlayButton", text = "PLAY", color = palette.primary, size = font.title,
      rect = kit.rect({ 0.5, 0 }, { 0, BOTTOM_HEIGHT + 170 }, { 620, 190 }, { 0.5, 0 }) }),
    -- The on-fire counter: wins in a row, shown as flames; the protection card's
    -- countdown below it while one runs.
    onfire,
    protectCard,
    dailyMode,
    -- Progress to the next cup-road step, and its prizes.
    cupProgress,
    -- The season pass and the win streak.
    seasonButtons,
    -- The friends page.
    socialButtons,
    -- The contests' buttons: the weekly time rank and the tournament's ranking.
    contestButtons,
    -- The gift offers' buttons.
    giftColumn,
    -- The two perks going into the next battle, and the list to change them.
    perkLoadout,
    -- Covers the page, and takes every touch, until start-up is over.
    { name = "InitMask", rect = kit.rect("fill"), image = { color = "#00000001" } },
  },
})

-- A counter that takes a press (its pill is otherwise only a picture).
local function pressable(node)
  node.image.raycast = true
  node.button = { normalColor = "#ffffff", pressedColor = "#d8d8e8" }
  return node
end

local userBar = {
  name = "UserBar",
  rect = kit.rect("fill"),
  components = kit.scripted("UIHomeUserView", "Game/Home/UserBar"),
  children = {
    {
      name = "Avatar",
      rect = kit.rect({ 0, 0.5 }, { spacing.l, -10 }, { 130, 130 }, { 0, 0.5 }),
      image = { sprite = sprites.button, type = "sliced", color = palette.gold },
      children = {
        kit.picture({ name = "Picture", sprite = art("avatar", { 104, 128 }), rect = kit.inset(10) }),
      },
    },
    -- The name as its player typed it: drawn as plain text, never as markup.
    kit.label({ name = "Nick", text = "", size = font.small, bold = true, color = palette.onColor,
      align = "left", rich = false, wrap = false, overflow = "truncate",
      outline = 3, outlineColor = palette.shadow, rect = kit.rect({ 0, 0.5 }, { 190, 40 }, { 300, 50 }, { 0, 0.5 }) }),
    pressable(kit.counter({ name = "Cups", icon = art("cup", 96), value = "0",
      rect = kit.rect({ 0, 0.5 }, { 210, -30 }, { 230, 70 }, { 0, 0.5 }) })),
    popTip("CupTip", kit.rect({ 0, 0.5 }, { 190, -80 }, { 440, 0 }, { 0, 1 })),
    kit.counter({ name = "Coins", icon = art("coin", 96), value = "0", plus = true,
      rect = kit.rect({ 0, 0.5 }, { 500, -10 }, { 330, 80 }, { 0, 0.5 }) }),
    kit.iconButton({ name = "SettingButton", sprite = art("gear", 128), badge = true,
      rect = kit.rect({ 1, 0.5 }, { -spacing.l, -10 }, { 116, 116 }, { 1, 0.5 }) }),
  },
}

-- A tab button: its icon grows with the button; a hidden badge in its corner.
local function tabButton(name, icon, x)
  return {
    name = name,
    rect = kit.rect({ 0.5, 0.5 }, { x, 0 }, { 176, 197 }),
    image = { color = "#ffffff00" },
    button = { normalColor = "#ffffff", pressedColor = "#d8d8e8" },
    components = { { type = "UIHomeBottomBtnView", _selectAnchoredPosX = x } },
    children = {
      kit.icon({ name = "Icon", sprite = art(icon, 160), rect = kit.rect({ 0.5, 0.5 }, { 0, 14 }, { 124, 124 }) }),
      kit.badge({ pos = { -34, -22 } }),
    },
  }
end

-- Selected buttons are wider: each button's x is where it sits when selected.
local TAB_X = { -392, -196, 0, 196, 392 }
local HIGHLIGHT_WIDTH = 260

local tabBar = {
  name = "TabBar",
  rect = kit.rect("fill"),
  components = { { type = "UIHomeBottomView" } },
  children = {
    { name = "Back", rect = kit.rect("fill", { 0, -20 }, { 0, 40 }),
      image = { sprite = sprites.tabBar, type = "sliced", raycast = true } },
    {
      name = "Buttons",
      rect = kit.rect({ 0.5, 0.5 }, { 0, 10 }, { 1080, 197 }),
      children = {
        -- The highlight slides under the selected button with the tab's title beneath it.
        -- It is narrower than two buttons' spacing, so that it covers no neighbour's icon,
        -- and the outer tabs' highlights stay on the screen.
        { name = "Highlight", rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { HIGHLIGHT_WIDTH, 178 }),
          image = { sprite = sprites.tabHighlight, type = "sliced", raycast = false },
          children = {
            kit.label({ name = "Title", text = "", size = font.small, bold = true, color = palette.gold,
              outline = 3, outlineColor = palette.shadow, wrap = false,
              rect = kit.rect({ 0.5, 0 }, { 0, -38 }, { 360, 44 }, { 0.5, 0 }) }),
          } },
        tabButton("ShopButton", "tab_shop", TAB_X[1]),
        tabButton("TeamButton", "tab_team", TAB_X[2]),
        tabButton("HomeButton", "tab_home", TAB_X[3]),
        tabButton("TournamentButton", "tab_tournament", TAB_X[4]),
        tabButton("BookButton", "tab_album", TAB_X[5]),
      },
    },
    {
      name = "Arrows",
      rect = kit.rect({ 0.5, 0.5 }, { 0, 10 }, { 1080, 60 }),
      children = {
        kit.icon({ name = "Left", sprite = art("arrow", 64),
          rect = kit.rect({ 0, 0.5 }, { 4, 0 }, { 40, 40 }, { 0, 0.5 }) }),
        kit.icon({ name = "Right", sprite = art("arrow_right", 64),
          rect = kit.rect({ 1, 0.5 }, { -4, 0 }, { 40, 40 }, { 1, 0.5 }) }),
      },
    },
    { name = "BlackMask", active = false, rect = kit.rect("fill"), image = { color = palette.dim } },
  },
}

-- The flight of what the last battle brought: crowns and coins appear mid-screen and
-- land on the bar's counters (the end marks sit over them), ladder points on theirs.
local function flyer(name, sprite, size)
  return kit.icon({ name = name, sprite = sprite, active = false,
    rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { size, size }) })
end

local function spot(name, pos)
  return { name = name, rect = kit.rect({ 0.5, 0.5 }, pos, { 10, 10 }) }
end

local crownFly = {
  name = "CrownFly",
  rect = kit.rect("fill"),
  canvas = { sortingOrder = 400 },
  components = kit.scripted("UIMainPageCrownFly", "Game/Home/CrownFly"),
  children = {
    spot("CrownStart", { -160, 260 }),
    spot("CrownEnd", { -214, 832 }),
    spot("CoinStart", { 160, 260 }),
    spot("CoinEnd", { 136, 852 }),
    spot("PapaStart", { 0, 140 }),
    spot("PapaEnd", { 400, 700 }),
    flyer("CrownTemplate", art("cup", 96), 84),
    flyer("CoinTemplate", art("coin", 96), 76),
    flyer("PapaTemplate", art("cup", 96), 70),
    kit.counter({ name = "CoinPanel", icon = art("coin", 96), value = "0",
      rect = kit.rect({ 0.5, 1 }, { 0, -220 }, { 330, 80 }, { 0.5, 1 }) }),
  },
}
crownFly.children[#crownFly.children].active = false -- shown by the coin fly alone

-- Granted goods fly from the button that granted them to the coin counter; an opened
-- box's goods start mid-screen. Icon pieces get their picture from the id table.
local distributor = {
  name = "Distributor",
  rect = kit.rect("fill"),
  canvas = { sortingOrder = 420 },
  components = { { type = "RewardDistribution" } },
  children = {
    spot("Start", { 0, 0 }),
    spot("End", { 136, 852 }),
    flyer("CoinTemplate", art("coin", 96), 76),
    flyer("IconTemplate", art("coin", 96), 120),
    heroViews.cardWidget("CardTemplate"),
    prizeViews.perk("PerkTemplate", 120),
  },
}

local loading = {
  name = "Loading",
  rect = kit.rect("fill"),
  canvas = { sortingOrder = 450 },
  components = { { type = "UILoadingView" } },
  children = {
    { name = "Background", rect = kit.rect("fill"), image = { color = palette.dim } },
    kit.picture({ name = "Spinner", sprite = sprites.star, rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 180, 180 }) }),
    kit.panel({ name = "Prompt", active = false, rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 820, 180 }),
      color = palette.night, children = {
        kit.label({ name = "Label", text = "", size = font.body, color = palette.onColor,
          rect = kit.inset(spacing.m) }),
      } }),
    -- The item bubble; its script moves it onto the canvas, above every page.
    {
      name = "Tips",
      active = false,
      rect = kit.rect("fill"),
      canvas = { sortingOrder = 460 },
      components = kit.scripted("UITipsView", "Game/Home/TipsView"),
      children = {
        { name = "Catcher", rect = kit.rect("fill"), image = { color = "#00000000" },
          button = { normalColor = "#ffffff", pressedColor = "#ffffff" } },
        { name = "Bubble", rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 560, 210 }), image = { sprite = sprites.panel,
          type = "sliced", color = palette.night, raycast = false }, children = {
            kit.label({ name = "Name", text = "", size = font.small, bold = true, color = palette.gold,
              rect = kit.rect({ 0.5, 1 }, { 0, -spacing.m }, { 500, 50 }, { 0.5, 1 }) }),
            kit.label({ name = "Info", text = "", size = 26, color = palette.onColor,
              rect = kit.rect("fill", { 0, -30 }, { -48, -90 }) }),
          } },
      },
    },
  },
}

return {
  name = "Canvas",
  rect = kit.rect("fill"),
  canvas = { sortingOrder = 0 },
  children = {
    { name = "Background", rect = kit.rect("fill"), image = { sprite = sprites.background, raycast = false } },
    -- How far the player's bar slides up off the tournament and album tabs: the bar's height
    -- and the safe-area inset above it. It draws nothing.
    { name = "TopBlack", rect = kit.band("top", TOP_HEIGHT), components = { { type = "UITopPnlBlackView" } } },
    {
      name = "MainUI",
      rect = kit.rect("fill"),
      children = {
        {
          name = "Pages",
          rect = kit.rect("fill"),
          image = { color = "#ffffff01" },
          mask = "rect",
          scroll = { content = "MainPanel", horizontal = true, vertical = false, movement = "clamped" },
          components = { { type = "PageView", sensitivity = 1.5 } },
          children = {
            {
              name = "MainPanel",
              rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { SCREEN[1] * 5, SCREEN[2] }),
              components = { { type = "MainPanel" } },
              children = {
                shopLayout.page(pageRect(0)),
                teamLayout.page(pageRect(1)),
                homePage,
                tournamentLayout.page(pageRect(3)),
                booksLayout.page(pageRect(4)),
              },
            },
          },
        },
        {
          name = "Top",
          rect = kit.band("top", TOP_HEIGHT),
          children = {
            { name = "Band", rect = kit.rect("fill"), image = { color = palette.glass, raycast = false } },
            userBar,
          },
        },
      },
    },
    {
      name = "BottomUI",
      rect = kit.band("bottom", BOTTOM_HEIGHT),
      children = { tabBar },
    },
    -- On a screen wider than the design, the shades hide the neighbouring tab pages.
    {
      name = "EdgeMask",
      rect = kit.rect("fill"),
      components = { { type = "UIEdgeMaskView" } },
      children = {
        { name = "LeftShade", rect = { anchorMin = { 0, 0 }, anchorMax = { 0, 1 }, pivot = { 0, 0.5 },
          pos = { 0, 0 }, size = { 0, 0 } }, image = { color = palette.night, raycast = false } },
        { name = "RightShade", rect = { anchorMin = { 1, 0 }, anchorMax = { 1, 1 }, pivot = { 1, 0.5 },
          pos = { 0, 0 }, size = { 0, 0 } }, image = { color = palette.night, raycast = false } },
      },
    },
    cardSelect,
    { name = "Windows", rect = kit.rect("fill"), canvas = { sortingOrder = 300 } },
    -- The flags behind the shop tab's and the settings button's red dots.
    { name = "RedPoints", rect = kit.rect("fill"), components = { { type = "RedPointManage" } } },
    { name = "Order5", rect = kit.rect("fill"), canvas = { sortingOrder = 350 } },
    crownFly,
    distributor,
    -- Where bought goods fly to: the counter bar's corner of the screen, over the pages.
    { name = "FlyTransform", tag = "FlyTransform", rect = kit.rect("fill"), canvas = { sortingOrder = 420 } },
    { name = "WideMask", active = false, rect = kit.band("top", 60),
      image = { color = "#0b0a2640", raycast = false } },
    collectPrize.view(),
    loading,
  },
}

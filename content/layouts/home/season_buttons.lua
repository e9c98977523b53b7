-- The home page's column of season buttons: the season pass, the win streak with its
-- time left and a badge while a prize waits, the piggy bank with its coins, the weekly
-- activities and the device's timed offers. Each button is a round glossy badge with
-- its caption under it.
local kit = require("layouts.kit")
local theme = kit.theme
local palette = theme.palette

local badge = require("layouts.home.home_badge")
local SIZE = badge.SIZE

-- A button's time left sits on the top of its disc: the column is shorter than its
-- buttons, so each caption rides up over the foot of its own disc.
local TIME_RECT = kit.rect({ 0.5, 1 }, { 0, -2 }, { 170, 30 }, { 0.5, 1 })

local streak = badge("WinStreakButton", "🔥", palette.danger, "Streak", {
  kit.label({ name = "Time", text = "", size = 22, bold = true, color = palette.gold, outline = 3,
    outlineColor = palette.shadow, rect = TIME_RECT }),
})
streak.components = kit.scripted("UIWinStreakBtn", "Game/Season/WinStreakButton")

local richMan = kit.hidden(badge("RichManButton", "🎟", palette.gold, "Rich Man", {
  kit.label({ name = "Time", text = "", size = 22, bold = true, color = palette.onColor, outline = 3,
    outlineColor = palette.shadow, rect = TIME_RECT }),
}))
richMan.components = kit.scripted("UIGiftButton", "Game/Season/RichManButton")

-- The super sale's button: shown while the sale runs for the player, with its time left.
local superSale = kit.hidden(badge("SuperSaleButton", "💰", palette.danger, "Sale", {
  kit.label({ name = "Time", text = "", size = 22, bold = true, color = palette.gold, outline = 3,
    outlineColor = palette.shadow, rect = TIME_RECT }),
}))
superSale.components = kit.scripted("UIGiftButton", "Game/Season/SuperSaleButton")

-- The piggy bank's button: the pig in place of a glyph and the coins it holds over the
-- disc; shown while the bank runs for the player.
local piggy = kit.hidden(badge("PiggyBankBtn", "", "#ff6fa5", "Piggy", {
  kit.label({ name = "Coins", text = "", size = 22, bold = true, color = palette.gold, outline = 3,
    outlineColor = palette.shadow, rect = TIME_RECT }),
}))
piggy.children[1].children[1] = kit.picture({ name = "Pig", sprite = theme.homeArt("piggy_bank", 112),
  rect = kit.rect("fill", { 0, 2 }, { -20, -20 }) })
piggy.components = kit.scripted("UIPiggyBankButton", "Game/Season/PiggyBankButton")

-- The grand total's button: shown while its week runs.
local grandTotal = kit.hidden(badge("GrandTotalButton", "🏁", palette.success, "Points"))

-- The device's timed offers: each shows only while its offer runs, with its time left.
local function offer(name, glyph, color, caption, view)
  local button = kit.hidden(badge(name, glyph, color, caption, {
    kit.label({ name = "Time", text = "", size = 22, bold = true, color = palette.gold, outline = 3,
      outlineColor = palette.shadow, rect = TIME_RECT }),
  }))
  button.components = { { type = view } }
  return button
end

-- Four buttons a column, which ends above the second perk slot; more of them start a
-- second column to its left, close enough to the first (the discs are narrower than
-- their cells) to stay clear of the hero card. Beyond eight, the two columns take five
-- rows of smaller buttons rather than start a third column over the hero card.
local WIDTH, ROWS, GAP = 150, 4, 16

return {
  name = "SeasonColumn",
  rect = kit.rect({ 1, 1 }, { -24, -540 }, { 2 * WIDTH, ROWS * (SIZE + 44) + (ROWS - 1) * GAP }, { 1, 1 }),
  layout = { kind = "grid", cellSize = { WIDTH, SIZE + 44 }, spacing = { 0, GAP }, rows = ROWS,
    fill = "columns", corner = "upper-right", align = "upper-right", shrink = true },
  children = {
    badge("SeasonPassButton", "👑", palette.gem, "Pass"),
    streak,
    piggy,
    richMan,
    grandTotal,
    superSale,
    badge("FreeFireButton", "🎬", palette.primary, "Free Fire"),
    offer("DoubleGiftButton", "🎁", palette.success, "Double", "UIDoubleGiftButton"),
    offer("LocalIceButton", "❄", palette.secondary, "Ice Deal", "UILocalIceGiftBtn"),
    offer("OnfireAdButton", "📺", palette.danger, "On Fire", "UIOnfireWatchAdBtn"),
  },
}

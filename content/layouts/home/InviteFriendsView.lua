-- The invitation popup: the player's own code with its share button, the field for
-- a friend's code, and the panel of the prizes that entering one brings, claimed in
-- two steps. The code the player types is shown as typed. Two buttons open the
-- friends' ranking by cups and the inviter's prizes for the friends who joined.
local kit = require("layouts.kit")
local theme = kit.theme
local palette, font, spacing = theme.palette, theme.font, theme.spacing

local field = kit.field({ name = "CodeInput", placeholder = "Friend's code", limit = 16,
  rect = kit.rect({ 0.5, 1 }, { -110, -560 }, { 500, 120 }, { 0.5, 1 }) })

local function caption(name, text, y)
  return kit.label({ name = name, text = text, size = font.small, bold = true, color = palette.inkSoft,
    rect = kit.rect({ 0.5, 1 }, { 0, y }, { 760, 50 }, { 0.5, 1 }) })
end

-- The prizes for a friend's code: what they are, and the claim of the second step.
local prizes = {
  name = "Prizes",
  rect = kit.rect({ 0.5, 1 }, { 0, -730 }, { 780, 330 }, { 0.5, 1 }),
  image = { sprite = theme.sprites.row, type = "sliced", color = "#fff4d6" },
  components = kit.scripted("UIInviteFriendsInviteCodeRewardItemView", "Game/Social/InviteCodeReward"),
  children = {
    kit.label({ name = "Title", text = "Prizes for a friend's code", size = font.small, bold = true,
      rect = kit.rect({ 0.5, 1 }, { 0, -16 }, { 700, 50 }, { 0.5, 1 }) }),
    kit.label({ name = "Gifts", text = "", size = font.small, rich = false,
      rect = kit.rect({ 0.5, 1 }, { 0, -76 }, { 720, 110 }, { 0.5, 1 }) }),
    kit.button({ name = "Claim", text = "Claim the rest", color = palette.success, size = font.small,
      active = false, rect = kit.rect({ 0.5, 0 }, { 0, 24 }, { 420, 104 }, { 0.5, 0 }) }),
    kit.hidden(kit.label({ name = "ClaimDone", text = "All claimed ✓", size = font.body, bold = true,
      color = palette.success, rect = kit.rect({ 0.5, 0 }, { 0, 40 }, { 600, 70 }, { 0.5, 0 }) })),
  },
}

local function row(name, viewType, script, children)
  return {
    name = name,
    active = false,
    rect = kit.rect({ 0, 1 }, { 0, 0 }, { 0, 112 }, { 0.5, 1 }),
    element = { preferredHeight = 112 },
    image = { sprite = theme.sprites.row, type = "sliced", color = palette.surfaceAlt },
    components = kit.scripted(viewType, script),
    children = children,
  }
end

local text = kit.text

-- One friend of the ranking: place, name and team as they typed them, cups.
local rankRow = row("RankRow", "UIInviteFriendsListItemView", "Game/Social/InviteRankRow", {
  kit.hidden({ name = "SelfBg", rect = kit.rect("fill"),
    image = { sprite = theme.sprites.row, type = "sliced", color = palette.gold, raycast = false } }),
  text("Index", "1", font.body, kit.rect({ 0, 0.5 }, { spacing.m, 0 }, { 70, 80 }, { 0, 0.5 }), { bold = true }),
  text("Name", "", font.body, kit.rect({ 0, 0.5 }, { 100, 16 }, { 420, 54 }, { 0, 0.5 }),
    { align = "left", rich = false, wrap = false, overflow = "truncate" }),
  text("Team", "", font.small, kit.rect({ 0, 0.5 }, { 100, -26 }, { 420, 44 }, { 0, 0.5 }),
    { align = "left", rich = false, wrap = false, overflow = "truncate", color = palette.inkSoft }),
  kit.icon({ name = "CupIcon", sprite = theme.homeArt("cup", 64),
    rect = kit.rect({ 1, 0.5 }, { -190, 0 }, { 56, 56 }) }),
  text("Cups", "0", font.body, kit.rect({ 1, 0.5 }, { -spacing.m, 0 }, { 130, 80 }, { 1, 0.5 }),
    { bold = true, align = "left" }),
})

-- One prize of the inviter: its slot's number, the friend it is for with the friend's
-- picture (or a line saying the slot is still open) and, under it, the goods, so that a
-- long name and a long prize never meet. A slot a friend took is lit.
local rewardRow = row("RewardRow", "UIInviteFriendsRewardItemView", "Game/Social/InviteRewardRow", {
  kit.hidden({ name = "Background", rect = kit.rect("fill"),
    image = { sprite = theme.sprites.row, type = "sliced", color = "#fff4d6", raycast = false } }),
  text("Count", "1", font.body, kit.rect({ 0, 0.5 }, { spacing.m, 0 }, { 70, 80 }, { 0, 0.5 }), { bold = true }),
  kit.hidden({
    name = "Reward",
    rect = kit.rect({ 0, 0.5 }, { 100, 16 }, { 560, 54 }, { 0, 0.5 }),
    children = {
      kit.icon({ name = "Avatar", sprite = theme.homeArt("avatar", 54),
        rect = kit.rect({ 0, 0.5 }, { 0, 0 }, { 54, 54 }, { 0, 0.5 }) }),
      text("Name", "", font.body, kit.rect({ 0, 0.5 }, { 66, 0 }, { 494, 54 }, { 0, 0.5 }),
        { align = "left", rich = false, wrap = false, overflow = "truncate" }),
    },
  }),
  text("NoReward", "", font.body, kit.rect({ 0, 0.5 }, { 100, 16 }, { 560, 54 }, { 0, 0.5 }),
    { align = "left", wrap = false, overflow = "truncate", color = palette.inkSoft }),
  text("Gifts", "", font.small, kit.rect({ 0, 0.5 }, { 100, -26 }, { 560, 44 }, { 0, 0.5 }),
    { align = "left", color = palette.inkSoft }),
})

--- A panel over the popup's window: a title, a list of rows, a line and its buttons.
local function sheet(name, title, template, buttons)
  local children = {
    text("Title", title, font.heading, kit.rect({ 0.5, 1 }, { 0, -spacing.l }, { 760, 80 }, { 0.5, 1 }),
      { bold = true }),
    text("Note", "", font.small, kit.rect({ 0.5, 1 }, { 0, -110 }, { 780, 60 }, { 0.5, 1 }),
      { color = palette.inkSoft }),
    kit.list({ name = "List", rect = kit.rect("fill", { 0, -20 }, { -2 * spacing.l, -420 }), items = { template } }),
  }
  for _, button in ipairs(buttons) do children[#children + 1] = button end
  return kit.hidden(kit.panel({ name = name, rect = kit.rect("fill"), children = children }))
end

local friendsRank = sheet("FriendsRank", "Friends' ranking", rankRow, {
  kit.button({ name = "RankBackButton", text = "Back", color = palette.secondary,
    rect = kit.rect({ 0.5, 0 }, { 0, 40 }, { 380, 116 }, { 0.5, 0 }) }),
})
-- Claim shows only while prizes wait; the row centres Back alone when it is hidden.
local BUTTON = { preferredWidth = 380, preferredHeight = 116 }
local inviterPrizes = sheet("InviterPrizes", "Prizes for friends who joined", rewardRow, {
  {
    name = "Buttons",
    rect = kit.rect({ 0.5, 0 }, { 0, 40 }, { 800, 116 }, { 0.5, 0 }),
    layout = { kind = "horizontal", spacing = 40, align = "center", controlWidth = false,
      controlHeight = false, expandWidth = false, expandHeight = false },
    children = {
      kit.button({ name = "InviterClaimButton", text = "Claim", color = palette.success, element = BUTTON,
        rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 380, 116 }) }),
      kit.button({ name = "PrizesBackButton", text = "Back", color = palette.secondary, element = BUTTON,
        rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 380, 116 }) }),
    },
  },
})

local dialog = kit.popup({
  name = "Dialog",
  title = "Invite friends",
  width = 900,
  height = 1400,
  order = 440,
  children = {
    caption("CodeCaption", "Your invite code", -130),
    kit.label({ name = "Code", text = "…", size = font.title, bold = true, color = palette.secondary,
      rect = kit.rect({ 0.5, 1 }, { 0, -190 }, { 760, 100 }, { 0.5, 1 }) }),
    kit.button({ name = "ShareButton", text = "Share", color = palette.secondary,
      rect = kit.rect({ 0.5, 1 }, { 0, -310 }, { 420, 116 }, { 0.5, 1 }) }),
    caption("EnterCaption", "Got a friend's code?", -490),
    field,
    kit.button({ name = "RedeemButton", text = "Redeem", color = palette.primary, size = font.body,
      rect = kit.rect({ 0.5, 1 }, { 270, -560 }, { 240, 120 }, { 0.5, 1 }) }),
    prizes,
    kit.button({ name = "FriendsRankButton", text = "Friends", color = palette.secondary, size = font.small,
      rect = kit.rect({ 0.5, 0 }, { -205, 140 }, { 380, 104 }, { 0.5, 0 }) }),
    kit.button({ name = "InviterPrizesButton", text = "My prizes", color = palette.gold, size = font.small,
      rect = kit.rect({ 0.5, 0 }, { 205, 140 }, { 380, 104 }, { 0.5, 0 }) }),
    kit.label({ name = "Message", text = "", size = font.small, color = palette.inkSoft, rich = false,
      rect = kit.rect({ 0.5, 0 }, { 0, 40 }, { 800, 80 }, { 0.5, 0 }) }),
    friendsRank,
    inviterPrizes,
    kit.closeButton(),
  },
})

return {
  name = "InviteFriendsView",
  rect = kit.rect("fill"),
  components = kit.scripted("LUAPopupWindow", "Game/Social/InviteFriendsView", { _hideMainUI = true }),
  children = { dialog },
}

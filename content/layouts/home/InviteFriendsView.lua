-- The invitation popup: the player's own code with its share button, the field for
-- a friend's code, and the panel of the prizes that entering one brings, claimed in
-- two steps. The code the player types is shown as typed.
local kit = require("layouts.kit")
local theme = kit.theme
local palette, font, spacing = theme.palette, theme.font, theme.spacing

local function hidden(node)
  node.active = false
  return node
end

local field = {
  name = "CodeInput",
  rect = kit.rect({ 0.5, 1 }, { -110, -560 }, { 500, 120 }, { 0.5, 1 }),
  image = { sprite = theme.sprites.row, type = "sliced", color = palette.surfaceAlt },
  components = { { type = "InputField", characterLimit = 16 } },
  children = {
    kit.label({ name = "Text", text = "", size = font.body, align = "left", rich = false, wrap = false,
      rect = kit.rect("fill", { 0, 0 }, { -2 * spacing.m, 0 }) }),
    kit.label({ name = "Placeholder", text = "Friend's code", size = font.body, align = "left",
      color = palette.inkSoft, wrap = false, rect = kit.rect("fill", { 0, 0 }, { -2 * spacing.m, 0 }) }),
  },
}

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
    hidden(kit.label({ name = "ClaimDone", text = "All claimed ✓", size = font.body, bold = true,
      color = palette.success, rect = kit.rect({ 0.5, 0 }, { 0, 40 }, { 600, 70 }, { 0.5, 0 }) })),
  },
}

local dialog = kit.popup({
  name = "Dialog",
  title = "Invite friends",
  width = 900,
  height = 1240,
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
    kit.label({ name = "Message", text = "", size = font.small, color = palette.inkSoft, rich = false,
      rect = kit.rect({ 0.5, 0 }, { 0, 40 }, { 800, 80 }, { 0.5, 0 }) }),
    kit.iconButton({ name = "CloseButton", sprite = theme.homeArt("close", 96),
      rect = kit.rect({ 1, 1 }, { 20, 20 }, { 96, 96 }, { 1, 1 }) }),
  },
})

return {
  name = "InviteFriendsView",
  rect = kit.rect("fill"),
  components = kit.scripted("LUAPopupWindow", "Game/Social/InviteFriendsView", { _hideMainUI = true }),
  children = { dialog },
}

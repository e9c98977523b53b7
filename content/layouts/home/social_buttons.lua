-- The home page's column of social buttons, on the left: the friends page and the
-- invitations, whose red dot shows while an invitation prize waits.
local kit = require("layouts.kit")
local badge = require("layouts.home.home_badge")
local palette = kit.theme.palette

local invite = badge("InviteButton", "💌", palette.danger, "Invite")
invite.components = { { type = "UIHomeInviteFriendsButton" } }

return {
  name = "SocialColumn",
  rect = kit.rect({ 0, 1 }, { 24, -540 }, { 170, 400 }, { 0, 1 }),
  layout = { kind = "vertical", spacing = 16, align = "upper-center", expandWidth = false, expandHeight = false },
  children = {
    badge("FriendsButton", "👥", palette.secondary, "Friends"),
    invite,
  },
}

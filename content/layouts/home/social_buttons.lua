-- The home page's column of social buttons, on the left: the friends page, the
-- invitations, whose red dot shows while an invitation prize waits, and the two
-- contests' entry buttons (the weekly time rank and the tournament's ranking), each
-- with its time left and the player's place, shown while the contest runs for the player.
local kit = require("layouts.kit")
local badge = require("layouts.home.home_badge")
local palette = kit.theme.palette

local invite = badge("InviteButton", "💌", palette.danger, "Invite")
invite.components = { { type = "UIHomeInviteFriendsButton" } }

--- A contest's entry button: its time left above the caption, its place on the disc.
local function contest(name, glyph, color, caption)
  local button = badge(name, glyph, color, caption, {
    kit.label({ name = "Time", text = "", size = 22, bold = true, color = palette.gold, outline = 3,
      outlineColor = palette.shadow, rect = kit.rect({ 0.5, 1 }, { 0, -badge.SIZE + 30 }, { 170, 30 }, { 0.5, 1 }) }),
    kit.label({ name = "Rank", text = "", size = 24, bold = true, color = palette.onColor, outline = 3,
      outlineColor = palette.shadow, rect = kit.rect({ 0.5, 1 }, { 0, -4 }, { 120, 34 }, { 0.5, 1 }) }),
  })
  button.active = false
  button.components = kit.scripted("UITimeRankButton", "Game/Rank/TimeRankButton")
  return button
end

return {
  name = "SocialColumn",
  rect = kit.rect({ 0, 1 }, { 24, -540 }, { 170, 740 }, { 0, 1 }),
  layout = { kind = "vertical", spacing = 16, align = "upper-center", expandWidth = false, expandHeight = false },
  children = {
    badge("FriendsButton", "👥", palette.secondary, "Friends"),
    invite,
    contest("TimeRankBtn", "⏱", palette.secondary, "Weekly"),
    contest("AdvanceRankBtn", "🏆", palette.gold, "Ranking"),
  },
}

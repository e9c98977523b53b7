-- A team's card: emblem, name and description over the team's numbers, with Join for
-- another team, Edit and Leave for the player's own, and the leave confirmation. The
-- card pops in on "Default" and shrinks away on "Close".
local kit = require("layouts.kit")
local theme = kit.theme
local palette, font, spacing = theme.palette, theme.font, theme.spacing

-- The card's numbers, in reading order: the part's name and its caption.
local NUMBERS = {
  { "Members", "Members" }, { "SeasonStar", "Season stars" }, { "LastSeasonStar", "Last season" },
  { "WeeklyHelps", "Helps this week" }, { "RequiredLevel", "Cups to join" }, { "TeamType", "Type" },
}

local function number(entry)
  return {
    name = entry[1],
    rect = kit.rect({ 0, 1 }, { 0, 0 }, { 250, 140 }, { 0, 1 }),
    image = { sprite = theme.sprites.row, type = "sliced", color = palette.surfaceAlt, raycast = false },
    children = {
      kit.label({ name = "Value", text = "0", size = font.heading, bold = true, color = palette.secondary,
        rect = kit.rect({ 0.5, 1 }, { 0, -10 }, { 240, 70 }, { 0.5, 1 }) }),
      kit.label({ name = "Caption", text = entry[2], size = 26, color = palette.inkSoft,
        rect = kit.rect({ 0.5, 0 }, { 0, 12 }, { 240, 50 }, { 0.5, 0 }) }),
    },
  }
end

local numbers = {}
for i, entry in ipairs(NUMBERS) do numbers[i] = number(entry) end

local function action(name, text, color, x)
  return kit.button({ name = name, text = text, color = color, active = false,
    rect = kit.rect({ 0.5, 0 }, { x, spacing.l }, { 340, 120 }, { 0.5, 0 }) })
end

-- The leave confirmation: a small window of its own over the card, which the dimmed
-- screen under it keeps from taps until Leave or Stay is pressed.
local confirm = {
  name = "SureLeave",
  active = false,
  rect = kit.rect("fill"),
  image = { color = palette.dim },
  children = {
    kit.panel({
      name = "Box",
      rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 780, 520 }),
      color = palette.surface,
      children = {
        kit.label({ name = "Title", text = "Leave this team?", size = font.heading, bold = true,
          rect = kit.rect({ 0.5, 1 }, { 0, -spacing.l }, { 700, 80 }, { 0.5, 1 }) }),
        kit.label({ name = "Question", text = "Your helps this week stay with the team.", size = font.body,
          color = palette.inkSoft, rect = kit.rect({ 0.5, 0.5 }, { 0, 30 }, { 680, 140 }) }),
        kit.button({ name = "SureLeaveButton", text = "Leave", color = palette.danger,
          rect = kit.rect({ 0, 0 }, { spacing.l, spacing.l }, { 320, 116 }, { 0, 0 }) }),
        kit.button({ name = "CancelButton", text = "Stay", color = palette.secondary,
          rect = kit.rect({ 1, 0 }, { -spacing.l, spacing.l }, { 320, 116 }, { 1, 0 }) }),
      },
    }),
  },
}

local card = kit.popup({
  name = "Card",
  title = "Team",
  width = 900,
  height = 1240,
  order = 400,
  children = {
    kit.picture({ name = "Icon", sprite = { address = "art/teams/flag1.svg", size = { 256, 256 } },
      rect = kit.rect({ 0, 1 }, { 56, -130 }, { 200, 200 }, { 0, 1 }) }),
    kit.label({ name = "Name", text = "", size = font.heading, bold = true, align = "left", rich = false,
      wrap = false, overflow = "truncate", rect = kit.rect({ 0, 1 }, { 290, -150 }, { 560, 70 }, { 0, 1 }) }),
    kit.label({ name = "Desc", text = "", size = font.small, color = palette.inkSoft, align = "left",
      valign = "top", rich = false, rect = kit.rect({ 0, 1 }, { 290, -230 }, { 560, 110 }, { 0, 1 }) }),
    {
      name = "Numbers",
      rect = kit.rect({ 0.5, 1 }, { 0, -370 }, { 790, 300 }, { 0.5, 1 }),
      layout = { kind = "grid", cellSize = { 250, 140 }, spacing = { 20, 20 } },
      children = numbers,
    },
    kit.label({ name = "Note", text = "", size = font.small, color = palette.danger,
      rect = kit.rect({ 0.5, 0 }, { 0, 190 }, { 780, 60 }, { 0.5, 0 }) }),
    action("JoinButton", "Join", palette.success, 0),
    action("EditButton", "Edit", palette.secondary, -190),
    action("LeaveButton", "Leave", palette.danger, 190),
    kit.closeButton(),
  },
})
card.children[#card.children + 1] = confirm

return {
  name = "JoinOrLeaveTeam",
  rect = kit.rect("fill"),
  components = kit.scripted("UIJoinOrLeaveTeamView", "Game/Team/TeamCard", {
    _hideMainUI = true, _closeString = "TeamsClose", _openString = "TeamsOpen" }),
  clips = { default = "Default", kit.popIn("Card"), kit.popOut("Card", 0.3) },
  children = { card },
}

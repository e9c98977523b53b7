-- The team tab: the lock screen until teams open, the team list with the search
-- and the founding screen for a player without a team, and the team chat with its
-- help requests for a player in one. Names and lines players typed are drawn as
-- typed (no markup).
local kit = require("layouts.kit")
local prizeViews = require("layouts.rewards.prize_views")
local theme = kit.theme
local palette, font, spacing = theme.palette, theme.font, theme.spacing

local team = {}

local function emblem(name, size, rect)
  return kit.picture({ name = name, sprite = { address = "art/teams/flag1.svg", size = { size, size } }, rect = rect })
end

--- A text field in a row strip; `limit` characters at most.
local function field(name, placeholder, rect, limit)
  return kit.field({ name = name, placeholder = placeholder, rect = rect, limit = limit })
end

-- ---- Rows.

--- One team of the list: emblem, name, members and stars; the row opens the team's card.
local function teamRow()
  return {
    name = "TeamRow",
    active = false,
    rect = kit.rect({ 0, 1 }, { 0, 0 }, { 0, 132 }, { 0.5, 1 }),
    element = { preferredHeight = 132 },
    image = { sprite = theme.sprites.row, type = "sliced", color = palette.surfaceAlt },
    button = { normalColor = "#ffffff", pressedColor = "#d8dcf0" },
    components = kit.scripted("UITeamListDisplayView", "Game/Team/TeamRow"),
    children = {
      emblem("Icon", 128, kit.rect({ 0, 0.5 }, { spacing.m, 0 }, { 104, 104 }, { 0, 0.5 })),
      kit.label({ name = "Name", text = "", size = font.body, bold = true, align = "left", rich = false,
        wrap = false, overflow = "truncate", rect = kit.rect({ 0, 0.5 }, { 150, 18 }, { 460, 56 }, { 0, 0.5 }) }),
      kit.label({ name = "People", text = "", size = font.small, color = palette.inkSoft, align = "left",
        rect = kit.rect({ 0, 0.5 }, { 150, -30 }, { 300, 44 }, { 0, 0.5 }) }),
      kit.icon({ name = "StarIcon", sprite = theme.sprites.star,
        rect = kit.rect({ 1, 0.5 }, { -150, 0 }, { 56, 56 }) }),
      kit.label({ name = "Stars", text = "0", size = font.body, bold = true, align = "left",
        rect = kit.rect({ 1, 0.5 }, { -24, 0 }, { 100, 56 }, { 1, 0.5 }) }),
    },
  }
end

--- A chat line: the sender's name, the line and its time; `own` lines sit on the right.
local function messageRow(name, viewType, own)
  local x = own and -spacing.m or spacing.m
  return {
    name = name,
    active = false,
    rect = kit.rect({ 0, 1 }, { 0, 0 }, { 0, 150 }, { 0.5, 1 }),
    element = { preferredHeight = 150 },
    components = kit.scripted(viewType, "Game/Team/TeamMessage"),
    children = {
      {
        name = "Bubble",
        rect = kit.rect({ own and 1 or 0, 0.5 }, { x, 0 }, { 720, 140 }, { own and 1 or 0, 0.5 }),
        image = { sprite = theme.sprites.row, type = "sliced", color = own and "#dfe9ff" or palette.surfaceAlt },
        children = {
          kit.label({ name = "Nick", text = "", size = 26, bold = true,
            color = own and palette.secondary or palette.primary, align = "left", rich = false, wrap = false,
            rect = kit.rect({ 0, 1 }, { spacing.m, -6 }, { 460, 40 }, { 0, 1 }) }),
          kit.label({ name = "Post", text = "", size = 24, color = palette.inkSoft, align = "right",
            rect = kit.rect({ 1, 1 }, { -spacing.m, -6 }, { 200, 40 }, { 1, 1 }) }),
          kit.label({ name = "Msg", text = "", size = font.small, align = "left", valign = "top", rich = false,
            rect = kit.rect("fill", { 0, -22 }, { -2 * spacing.m, -60 }) }),
          kit.label({ name = "Time", text = "", size = 22, color = palette.inkSoft, align = "right",
            rect = kit.rect({ 1, 0 }, { -spacing.m, 4 }, { 200, 30 }, { 1, 0 }) }),
        },
      },
    },
  }
end

--- A help request: who asks for which card, the five-help counter, Help and Collect.
local function helpRow()
  local card = prizeViews.reward("Card", 170)
  card.rect = kit.rect({ 0, 0.5 }, { spacing.m, 0 }, { 170, 170 }, { 0, 0.5 })
  card.button = nil  -- the card only shows what is asked for
  local marks = {}
  for i = 1, 5 do
    marks[i] = { name = "Help" .. i, active = false,
      rect = kit.rect({ 0, 0.5 }, { (i - 1) * 52, 0 }, { 44, 44 }, { 0, 0.5 }),
      image = { sprite = theme.sprites.star, preserveAspect = true, color = palette.gold, raycast = false } }
  end
  return {
    name = "HelpRow",
    active = false,
    rect = kit.rect({ 0, 1 }, { 0, 0 }, { 0, 200 }, { 0.5, 1 }),
    element = { preferredHeight = 200 },
    image = { sprite = theme.sprites.row, type = "sliced", color = "#fff4d6" },
    components = kit.scripted("UITeamChatHelpItemView", "Game/Team/TeamHelpRow"),
    children = {
      card,
      kit.label({ name = "Nick", text = "", size = font.small, bold = true, align = "left", rich = false, wrap = false,
        rect = kit.rect({ 0, 1 }, { 290, -16 }, { 420, 44 }, { 0, 1 }) }),
      kit.label({ name = "Ask", text = "asks for a card", size = 26, color = palette.inkSoft, align = "left",
        rect = kit.rect({ 0, 1 }, { 290, -60 }, { 420, 40 }, { 0, 1 }) }),
      { name = "Count", rect = kit.rect({ 0, 0 }, { 290, 30 }, { 260, 44 }, { 0, 0 }),
        components = { { type = "UITeamHelpCountView" } }, children = marks },
      kit.button({ name = "HelpButton", text = "Help", color = palette.success, active = false,
        rect = kit.rect({ 1, 0.5 }, { -spacing.m, 0 }, { 200, 100 }, { 1, 0.5 }) }),
      kit.button({ name = "CollectButton", text = "Collect", color = palette.primary, active = false,
        rect = kit.rect({ 1, 0.5 }, { -spacing.m, 0 }, { 250, 100 }, { 1, 0.5 }) }),
    },
  }
end

-- ---- Screens.

local lock = kit.panel({
  name = "Lock",
  active = false,
  rect = kit.rect({ 0.5, 0.5 }, { 0, 40 }, { 900, 720 }),
  children = {
    kit.icon({ name = "Icon", sprite = theme.homeArt("tab_team", 256),
      rect = kit.rect({ 0.5, 1 }, { 0, -60 }, { 240, 240 }, { 0.5, 1 }) }),
    kit.label({ name = "Note", text = "Teams open at 600 cups: chat with your team and trade hero cards.",
      size = font.body, color = palette.inkSoft, rect = kit.rect({ 0.5, 0 }, { 0, 170 }, { 780, 240 }, { 0.5, 0 }) }),
    -- Shown once teams have opened for a player who has not unlocked them yet.
    kit.button({ name = "UnlockButton", text = "Unlock", color = palette.success, active = false,
      rect = kit.rect({ 0.5, 0 }, { 0, 50 }, { 420, 120 }, { 0.5, 0 }) }),
  },
})
lock.components = kit.scripted("UITeamLockView", "Game/Team/TeamLock")

local create = kit.panel({
  name = "Create",
  active = false,
  rect = kit.rect("fill"),
  children = {
    kit.label({ name = "Title", text = "Found a team", size = font.heading, bold = true,
      rect = kit.rect({ 0.5, 1 }, { 0, -spacing.l }, { 800, 70 }, { 0.5, 1 }) }),
    kit.iconButton({ name = "IconButton", sprite = { address = "art/teams/flag1.svg", size = { 256, 256 } },
      rect = kit.rect({ 0.5, 1 }, { 0, -140 }, { 180, 180 }, { 0.5, 1 }) }),
    field("NameInput", "Team name", kit.rect({ 0.5, 1 }, { 0, -350 }, { 820, 110 }, { 0.5, 1 }), 20),
    field("DescInput", "What is your team about?", kit.rect({ 0.5, 1 }, { 0, -480 }, { 820, 110 }, { 0.5, 1 }), 60),
    kit.button({ name = "TypeButton", text = "Open to all", color = palette.secondary,
      rect = kit.rect({ 0.5, 1 }, { 0, -620 }, { 440, 110 }, { 0.5, 1 }) }),
    kit.label({ name = "Note", text = "", size = font.small, color = palette.danger,
      rect = kit.rect({ 0.5, 0 }, { 0, 160 }, { 800, 50 }, { 0.5, 0 }) }),
    kit.button({ name = "FoundButton", text = "Found for 200", color = palette.success,
      rect = kit.rect({ 0.5, 0 }, { 170, spacing.l }, { 400, 120 }, { 0.5, 0 }) }),
    kit.button({ name = "BackButton", text = "Back", color = palette.inkSoft,
      rect = kit.rect({ 0.5, 0 }, { -250, spacing.l }, { 260, 120 }, { 0.5, 0 }) }),
  },
})
create.components = kit.scripted("UITeamTeamCreateView", "Game/Team/TeamCreate",
  { _teamCloseString = "TeamsClose", _openString = "TeamsOpen" })

local teamsPage = {
  name = "Teams",
  active = false,
  rect = kit.rect("fill", { 0, -120 }, { -60, -740 }),
  components = { { type = "UITeamTeamPageView" } },
  children = {
    {
      name = "Search",
      rect = kit.band("top", 120),
      components = kit.scripted("UITeamSearchPageView", "Game/Team/TeamSearch"),
      children = {
        field("SearchInput", "Find a team", kit.rect({ 0, 0.5 }, { 0, 0 }, { 700, 110 }, { 0, 0.5 }), 24),
        kit.button({ name = "SearchButton", text = "Find", color = palette.secondary,
          rect = kit.rect({ 1, 0.5 }, { 0, 0 }, { 250, 110 }, { 1, 0.5 }) }),
      },
    },
    {
      name = "TeamList",
      rect = kit.rect("fill", { 0, -20 }, { 0, -300 }),
      components = kit.scripted("UITeamTeamListView", "Game/Team/TeamList"),
      children = {
        kit.list({ name = "List", rect = kit.rect("fill"), items = { teamRow() } }),
        kit.label({ name = "Empty", active = false, text = "No teams yet: found the first one!", size = font.body,
          color = palette.inkSoft, rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 760, 200 }) }),
      },
    },
    kit.button({ name = "CreateButton", text = "Found a team", color = palette.primary,
      rect = kit.rect({ 0.5, 0 }, { 0, 0 }, { 520, 120 }, { 0.5, 0 }) }),
    create,
  },
}

--- A team mate's challenge to a friend battle, with the sent state over it.
local function challengeButton()
  local button = kit.button({ name = "ChallengeButton", text = "Battle", size = 26, color = palette.primary,
    rect = kit.rect({ 1, 0.5 }, { -300, 0 }, { 140, 72 }, { 1, 0.5 }) })
  button.children[#button.children + 1] = { name = "Sent", active = false, rect = kit.rect("fill"),
    image = { sprite = theme.sprites.button, type = "sliced", color = "#9aa0c8" },
    children = { kit.label({ name = "Caption", text = "Sent", size = 26, bold = true, color = palette.onColor,
      rect = kit.rect("fill", { 0, 4 }) }) } }
  return button
end

--- One team mate: place, name as typed, cups and the cards sent to the team, and the
--- challenge button.
local function mateRow()
  return {
    name = "MateRow",
    active = false,
    rect = kit.rect({ 0, 1 }, { 0, 0 }, { 0, 112 }, { 0.5, 1 }),
    element = { preferredHeight = 112 },
    image = { sprite = theme.sprites.row, type = "sliced", color = palette.surfaceAlt },
    components = kit.scripted("UITeammateListDisplayView", "Game/Team/TeamMateRow"),
    children = {
      kit.label({ name = "Index", text = "1", size = font.body, bold = true, color = palette.secondary,
        rect = kit.rect({ 0, 0.5 }, { spacing.m, 0 }, { 70, 60 }, { 0, 0.5 }) }),
      kit.label({ name = "Nick", text = "", size = font.small, bold = true, align = "left", rich = false,
        wrap = false, overflow = "truncate", rect = kit.rect({ 0, 0.5 }, { 110, 16 }, { 320, 48 }, { 0, 0.5 }) }),
      kit.label({ name = "Role", text = "", size = 24, color = palette.inkSoft, align = "left",
        rect = kit.rect({ 0, 0.5 }, { 110, -24 }, { 300, 36 }, { 0, 0.5 }) }),
      challengeButton(),
      kit.icon({ name = "CupIcon", sprite = theme.homeArt("cup", 96),
        rect = kit.rect({ 1, 0.5 }, { -250, 0 }, { 50, 50 }) }),
      kit.label({ name = "Cups", text = "0", size = font.small, bold = true, align = "left",
        rect = kit.rect({ 1, 0.5 }, { -120, 0 }, { 100, 48 }, { 1, 0.5 }) }),
      kit.label({ name = "Helps", text = "", size = 24, color = palette.inkSoft, align = "right",
        rect = kit.rect({ 1, 0.5 }, { -spacing.m, 0 }, { 100, 40 }, { 1, 0.5 }) }),
    },
  }
end

local members = kit.panel({
  name = "Members",
  active = false,
  rect = kit.rect("fill", { 0, -75 }, { 0, -150 }),
  children = {
    kit.label({ name = "Title", text = "Members", size = font.heading, bold = true,
      rect = kit.rect({ 0.5, 1 }, { 0, -spacing.m }, { 600, 64 }, { 0.5, 1 }) }),
    kit.iconButton({ name = "MembersCloseButton", sprite = theme.homeArt("close", 96),
      rect = kit.rect({ 1, 1 }, { -spacing.s, -spacing.s }, { 80, 80 }, { 1, 1 }) }),
    kit.list({ name = "List", rect = kit.rect("fill", { 0, -50 }, { -2 * spacing.m, -140 }), items = { mateRow() } }),
  },
})
members.components = kit.scripted("UITeamChatMemberListView", "Game/Team/TeamMembers")

local chatPage = {
  name = "Chat",
  active = false,
  rect = kit.rect("fill", { 0, -120 }, { -60, -740 }),
  components = { { type = "UITeamChatPageView" } },
  children = {
    {
      name = "ChatList",
      rect = kit.rect("fill"),
      components = kit.scripted("UITeamChatListView", "Game/Team/TeamChat"),
      children = {
        kit.panel({
          name = "Header",
          rect = kit.band("top", 150),
          children = {
            emblem("TeamIcon", 128, kit.rect({ 0, 0.5 }, { spacing.m, 0 }, { 120, 120 }, { 0, 0.5 })),
            kit.label({ name = "TeamName", text = "", size = font.body, bold = true, align = "left", rich = false,
              wrap = false, overflow = "truncate", rect = kit.rect({ 0, 0.5 }, { 170, 22 }, { 480, 56 }, { 0, 0.5 }) }),
            kit.label({ name = "Online", text = "", size = font.small, color = palette.inkSoft, align = "left",
              rect = kit.rect({ 0, 0.5 }, { 170, -30 }, { 480, 44 }, { 0, 0.5 }) }),
            kit.icon({ name = "StarIcon", sprite = theme.sprites.star,
              rect = kit.rect({ 1, 0.5 }, { -250, 0 }, { 56, 56 }) }),
            kit.label({ name = "Stars", text = "0", size = font.body, bold = true, align = "left",
              rect = kit.rect({ 1, 0.5 }, { -120, 0 }, { 100, 56 }, { 1, 0.5 }) }),
            kit.iconButton({ name = "MembersButton", sprite = theme.homeArt("avatar", 96),
              rect = kit.rect({ 1, 0.5 }, { -330, 0 }, { 90, 90 }, { 1, 0.5 }) }),
            kit.iconButton({ name = "InfoButton", sprite = theme.homeArt("arrow_right", 96),
              rect = kit.rect({ 1, 0.5 }, { -spacing.s, 0 }, { 90, 90 }, { 1, 0.5 }) }),
          },
        }),
        kit.list({ name = "Messages", rect = kit.rect("fill", { 0, -10 }, { 0, -310 }),
          items = { messageRow("SelfMsg", "UITeamChatSelfMsgItemView", true),
                    messageRow("OtherMsg", "UITeamChatOtherMsgItemView", false), helpRow() } }),
        field("MsgInput", "Say something", kit.rect({ 0, 0 }, { 0, 0 }, { 560, 120 }, { 0, 0 }), 80),
        kit.button({ name = "SendButton", text = "Send", color = palette.secondary,
          rect = kit.rect({ 1, 0 }, { -230, 0 }, { 200, 120 }, { 1, 0 }) }),
        kit.button({ name = "AskButton", text = "Ask", color = palette.primary,
          rect = kit.rect({ 1, 0 }, { 0, 0 }, { 210, 120 }, { 1, 0 }) }),
        members,
      },
    },
  },
}

-- The bar over the team screens: the team's chat, the list of teams and the search.
local function toggleTab(name, text, x)
  return kit.tab({ name = name, text = text, rect = kit.rect({ x, 0.5 }, { 0, 0 }, { 300, 96 }, { x, 0.5 }) })
end

local topToggle = {
  name = "TopToggle",
  active = false,
  rect = kit.rect({ 0.5, 1 }, { 0, -350 }, { 960, 100 }, { 0.5, 1 }),
  components = { { type = "UITeamTopToggleView" } },
  children = {
    toggleTab("ChatTab", "Chat", 0),
    toggleTab("TeamsTab", "Teams", 0.5),
    toggleTab("SearchTab", "Search", 1),
  },
}

--- The team tab at `rect` (its page slot on the home page).
function team.page(rect)
  return kit.page({
    name = "TeamPage",
    rect = rect,
    background = false,
    title = "Team",
    components = kit.scripted("UITeamPagePresenter", "Game/Home/TeamPage"),
    children = { lock, topToggle, teamsPage, chatPage },
  })
end

return team

-- The bar over the team screens: Chat (the player's team, for a member only), Teams
-- (the list of teams, with founding for a player without one) and Search (the list
-- with the search field). The team tab's script wires it and picks its tab.
local HomeUI = require("Game/Home/HomeUI")

local TeamTopToggle = {}

-- The tabs in order: the toggle's field, its text field, its key and its part of the page.
TeamTopToggle.TABS = {
  { name = "ChatTab", field = "_teamChatToggleGroup", text = "_textChatToggle", key = "team.tab.chat" },
  { name = "TeamsTab", field = "_teamTeamsToggleGroup", text = "_textTeamToggle", key = "team.tab.teams" },
  { name = "SearchTab", field = "_teamSearchToggleGroup", text = "_textSearchToggle", key = "team.tab.search" },
}
TeamTopToggle.CHAT, TeamTopToggle.TEAMS, TeamTopToggle.SEARCH = 1, 2, 3

local ROOT = "TopToggle/"

local function view(page)
  return page:Presenter()._teamTopToggleView
end

--- Takes the bar's parts and calls `onSelect(index)` when a tab is chosen; once.
function TeamTopToggle.Wire(page, onSelect)
  local bar = view(page)
  local function part(path, class)
    local found = HomeUI.Find(page, path)
    return found and found:GetComponentOfType(class)
  end
  local screens = page:Presenter()
  bar._teamChatPageView = screens._teamChatPageView
  bar._teamTeamPageView = screens._teamTeamPageView
  bar._teamSearchPageView = screens._teamSearchPageView
  for i, tab in ipairs(TeamTopToggle.TABS) do
    bar[tab.field] = part(ROOT .. tab.name, "Toggle")
    bar[tab.text] = part(ROOT .. tab.name .. "/Caption", "UiText")
    local caption = HomeUI.Text(tab.key)
    HomeUI.SetText(page, ROOT .. tab.name .. "/Caption", caption)
    HomeUI.SetText(page, ROOT .. tab.name .. "/Selected/Caption", caption)
    HomeUI.OnToggle(page, ROOT .. tab.name, function(isOn)
      if isOn then onSelect(i) end
    end)
  end
end

--- Lights tab `index`; the chat tab is offered to a team's member only.
function TeamTopToggle.Select(page, index, inTeam)
  local bar = view(page)
  HomeUI.Show(page, ROOT .. "ChatTab", inTeam)
  for i, tab in ipairs(TeamTopToggle.TABS) do
    HomeUI.Show(page, ROOT .. tab.name .. "/Selected", i == index)
    local toggle = bar[tab.field]
    if toggle then toggle:SetIsOnWithoutNotify(i == index) end
  end
end

return TeamTopToggle

-- The ranking screen by taps: the settings' Rankings row opens it on the board of all
-- players, where the player's own row is lit; the region and team tabs load their
-- boards; a long board scrolls with a screenful of rows, the names of players with a
-- month card dressed by their level; the cross closes the screen.
drive.home()

local function rankView()
  local found = Native.HomeUITools.Find(Native.MainPageController.Instance().MainPageTsfm:GetSceneObject(), "RankView")
  return found and found:GetComponentOfType("UIRankView")
end

--- A board of `count` players after the real one, as the server would send it.
local function fillBoard(board, count)
  local rows = board.rankList
  for i = #rows + 1, count do
    local row = Native.Pelorin.Match3.Datas.ResultPlayerRank()
    row.uid = "row-" .. i
    row.nick_name = ("<b>Player</b> \"%d\" 🐙"):format(i)
    row.g_cup = 1000 - i
    -- The second to fourth rows hold month cards: silver, gold and diamond names.
    row.monthlyCardLevel = i <= 4 and i - 1 or 0
    rows[i] = row
  end
  board.rankList = rows
  return #board.rankList
end

drive.tap("SettingButton")
drive.waitFor(function() return drive.where("RankButton") ~= nil end, 3)
drive.tap("RankButton")
drive.waitFor(function() return rankView() ~= nil end, 3)
local view = rankView()
local service = Native.HttpService.Instance()
drive.waitFor(function() return #service.PersonWorldRanksResult.rankList > 0 end, 5)
drive.wait(0.5)
drive.screenshot("rank_world.png")

local world = service.PersonWorldRanksResult.rankList
assert(world[1].uid == service.Uid, "the only player tops the world board")
local page = view._globalRankPage
local first = page._pageScroller:CellAt(0)
assert(first and first.uid == service.Uid, "the first row shows the player")
assert(Native.HomeUITools.Find(first:GetSceneObject(), "SelfBg"):ActiveSelf(), "the own row is lit")

drive.tap("CountryTab")
drive.waitFor(function() return view._countryRankIsLoad end, 3)
drive.waitFor(function() return #service.PersonCountryRanksResult.rankList > 0 end, 5)
drive.wait(0.3)
drive.screenshot("rank_region.png")
drive.tap("TeamTab")
drive.waitFor(function() return view._teamRankIsLoad end, 3)
drive.wait(0.5)
drive.screenshot("rank_teams.png")

-- A long board: a thousand rows keep a screenful of cells however far they scroll,
-- and the pinned own row slides in once the player's row is out of sight.
drive.tap("GlobalTab")
local long = fillBoard(service.PersonWorldRanksResult, 1000)
page:ShowList()
local made = page._pageScroller:MadeCellCount()
drive.wait(0.6)
drive.screenshot("rank_vip_names.png")
local function nameOf(index)
  return Native.HomeUITools.Find(page._pageScroller:CellAt(index):GetSceneObject(), "Player/Name")
    :GetComponentOfType("UiText")
end
assert(nameOf(0):Font() == nil, "a player without a month card keeps the plain name")
for index = 1, 3 do assert(nameOf(index):Font() ~= nil, "a month card's name takes the VIP font") end
assert(page._pageScroller:NumberOfCells() == long, "the list holds every row")
for _ = 1, 6 do
  drive.drag(540, 1500, 540, 500)
  drive.wait(0.2)
end
assert(page._pageScroller:CellAt(0) == nil, "the first row scrolled away")
assert(page.isShow, "the pinned own row came in")
assert(page._pageScroller:MadeCellCount() <= made + 2, "scrolling reuses the cells")
drive.wait(0.4)
drive.screenshot("rank_long.png")

drive.tap("BackButton")
drive.waitFor(function() return rankView() == nil end, 3)

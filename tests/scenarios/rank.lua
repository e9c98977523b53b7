-- The ranking screen by taps: the settings' Rankings row opens it on the board of all
-- players, where the player's own row is lit; the region and team tabs load their
-- boards; a long board scrolls with a screenful of rows, the names of players with a
-- month card dressed by their level; the cross closes the screen. Then the weekly time
-- rank, once the player is past its cups: the week's end brings its place's prizes home.
drive.home()

local function rankView()
  local found = drive.homePart("RankView")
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

-- The weekly time rank's prize. Robot battles, each settled by the server as a search's
-- robot battle is, take the player past the rank's cups; the battle that crosses them
-- counts for the week, where the player is alone and so first. Once the week is over,
-- the next home page's button opens the panel: it names the place, and the place's
-- prizes (coins and a hero) fly home as the server granted them, once.
local HOUR = 3600000
local STARTING_HERO = 101
local function bestCups() return drive.post("/UserService/getUserBasicInfo").team.max_cup end
local battles = 0
while bestCups() < Native.Defines.Val.TimeRankUnlockCup do
  battles = battles + 1
  assert(battles <= 60, "the rank's cups are reached by robot battles")
  local start = drive.post("/MatchMoreService/getMatchBattleInitInfo",
    { cardId = STARTING_HERO, itemList = {}, modelType = 0 })
  drive.post("/BattleService/getMatchSettleInfo",
    { roomNo = start.roomNo, myScore = 900, oppositeScore = 10, concedeStatus = false })
end
-- The client reads its cups at the login; a new login would bring these.
local team = drive.post("/UserService/getUserBasicInfo").team
service.LoginResult.team.cup, service.LoginResult.team.max_cup = team.cup, team.max_cup
drive.homeAgain()
drive.closePopups()
local week = drive.post("/MatchActivityService/getAssignActivityInfo", { activityId = 7 })
assert(week.activityInfo.selfRank.rankNum == 1, "the battle past the cups ranks the player")
drive.screenshot("rank_time_rank_home.png")

drive.tap("TimeRankBtn")
drive.waitFor(function() return drive.pressable("TimeRankPlayButton") end, 5)
drive.wait(0.6)
drive.screenshot("rank_time_rank.png")
drive.tap("CloseButton")
drive.waitFor(function() return drive.where("TimeRankPlayButton") == nil end, 5)

-- The server's return breaks the chat link, which comes back by itself.
drive.allowErrors("WebSocket OnError!")
drive.allowErrors("WebSocket OnClosed!")
local coins = drive.post("/UserService/getUserBasicInfo").team.coin
drive.shiftClock(week.endTime - Native.LurvikTools.Instance():GetTimeStamp(false) + HOUR)
-- The next home page reads every activity (and closes a season's end met on the way):
-- the week's grant still waits for the panel.
drive.homeAgain()
drive.closePopups()
drive.tap("TimeRankBtn")
drive.waitFor(function() return drive.pressable("TimeRankPlayButton") end, 5)
local panel = Native.engine.SceneObject.Find("TimeRankPanelView")
local note = Native.HomeUITools.Find(panel, "Window/Body/Note"):GetComponentOfType("UiText")
drive.waitFor(function() return note:Text():find("1st", 1, true) ~= nil end, 5)
drive.wait(0.4)
drive.screenshot("rank_time_rank_prize.png")
drive.wait(Native.RewardDistribution.kFlySeconds + 0.5)
drive.waitFor(drive.inputBack, 10)
local server = drive.expectHoldingsAsServer("after the time rank's prize")
assert(server.coin == coins + 1000 and server.cards[102] == 1, "the first place's coins and hero came home")
drive.tap("CloseButton")
drive.waitFor(function() return drive.where("TimeRankPlayButton") == nil end, 5)
-- Opened again, the panel names the place but grants nothing more.
drive.tap("TimeRankBtn")
drive.waitFor(function() return drive.pressable("TimeRankPlayButton") end, 5)
drive.wait(Native.RewardDistribution.kFlySeconds + 0.5)
assert(drive.expectHoldingsAsServer("the panel opened again").coin == server.coin, "the prize is granted once")
drive.tap("CloseButton")

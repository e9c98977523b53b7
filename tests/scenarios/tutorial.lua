-- A new player's first run, by following the hand alone: from an empty data folder the
-- game opens the first training battle against the stick-man; the welcome is read, and
-- every move the player makes is the swipe the hand shows, or the tap it points at. The
-- result leads to the training page, whose play button opens the card page; the hand
-- points at the hero card and then at the battle button; the second training battle is
-- played the same way and its result leads to the home page. A tap beside the hand's
-- target moves nothing. Pictures of the welcome, the hand on the board and on the card
-- page, a tip, and the home page at the end.
local pressable = drive.pressable
drive.firstRun()

local level = drive.tutorialLevel
local function battle() return Native.Match3Controller.Instance() end
local hand = drive.trainingHand
local tapHand = drive.tapHand

drive.waitFor(function() return pressable("AgreeButton") or battle() ~= nil end, 20)
if pressable("AgreeButton") then drive.tap("AgreeButton") end
drive.waitFor(function() return battle() ~= nil end, 30)
assert(level() == 1, "a new player starts with the first training battle")
-- The first battle shows no energy: a lock lies over each side's energy bar.
local covers = { "BlueEnergyCover", "RedEnergyCover" }
drive.waitFor(function() return Native.engine.SceneObject.Find(covers[2]) ~= nil end, 20)
for _, name in ipairs(covers) do
  local cover = Native.engine.SceneObject.Find(name)
  local bar = cover:GetTransform():Parent()
  assert(bar and bar:GetSceneObject():Name() == "Energy" and cover:ActiveInHierarchy(), name .. " covers a bar")
end

-- The round's step tokens set out from where the round banner rests, in the middle of the
-- window, and not from the banner itself, which slides out of the window first.
local tip = battle().UIBattlePresenter._roundTipView
drive.waitFor(function() return tip._containerTsfm ~= nil end, 10)
local originX = drive.canvasPoint(tip:Owner(), tip._containerTsfm:Position())
assert(originX and math.abs(originX - 540) < 60, "the step tokens start mid-window: " .. tostring(originX))

local shots = {}
local function once(name)
  if shots[name] then return end
  shots[name] = true
  drive.screenshot(name .. ".png")
end

local function playTraining(n) drive.playTraining(n, once) end

playTraining(1)
-- The home page under the training page takes the pointer once its opening has ended.
drive.waitFor(function()
  return pressable("TrainingPlayButton") and Native.engine.EventSystem.PointerInputEnabled()
end, 40)
assert(level() == 2, "the first battle moved the player on")
drive.screenshot("tutorial_training_page.png")
drive.tap("TrainingPlayButton")
drive.waitFor(function() local h = hand(); return h ~= nil and not h.IsSliding end, 10)
drive.wait(0.5)
drive.screenshot("tutorial_hand_card.png")
-- A tap beside the highlight, on the dimmed page's battle button, moves nothing.
local bx, by = drive.where("BattleButton")
drive.drag(bx, by, bx, by)
drive.wait(2)
assert(battle() == nil and Native.engine.SceneObject.Find("CardSelect") ~= nil, "a tap outside the card is ignored")
-- The hand points at the hero card; the card is pressed, then the card's play button.
tapHand(hand())
drive.wait(0.5)
drive.screenshot("tutorial_hand_play.png")
tapHand(hand())
-- The staged search before it names the trainer and gives both sides the second battle's cups.
drive.waitFor(function() return Native.engine.SceneObject.Find("UITutorialSearchView") ~= nil end, 10)
local search = Native.engine.SceneObject.Find("UITutorialSearchView")
local function searchText(path)
  return Native.HomeUITools.Find(search, path):GetComponentOfType("UiText"):Text()
end
local trainer = Native.LurvikTools.Instance():GetLocalizedString("guide.trainer.level2", "")
assert(searchText("Opponent/Body/Name") == trainer, "the search names the trainer")
assert(searchText("Opponent/Body/Cups/Value") == "60" and searchText("Self/Body/Cups/Value") == "30",
  "the second battle's cups")
drive.screenshot("tutorial_search.png")
drive.waitFor(function() return battle() ~= nil end, 20)
playTraining(2)
drive.waitFor(drive.homeUp, 40)
assert(level() == 3, "both training battles are over")
-- The first run's 60 cups reach the cup road's first reward: its lesson comes next.
drive.waitFor(function() return Native.TutorialManager.Instance().IsShowing end, 15)
assert(not Native.engine.SceneObject.Find("UITutorialMainPageView"), "the training page is gone")
local team = Native.HttpService.Instance().LoginResult.team
assert(team and team.g_cup == 60, "the first run's settlement granted its cups: " .. tostring(team and team.g_cup))
drive.screenshot("tutorial_home.png")
-- The new player's first home page has the chat link, where friends' challenges come,
-- and is signed in to the friends.
drive.waitFor(function() return Native.ChatService.Instance():IsConnected() end, 10)
assert(Native.FacebookAdapter.Instance():IsLogin(), "the new player is signed in to the friends")

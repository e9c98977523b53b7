-- The first run's way through the game: a new player goes from the loading screen
-- straight into the first training battle; between the two battles the home page shows
-- the training page over itself; once both are over the tutorial's presenter goes and
-- the normal home page remains. The stored tutorial level says where the player is
-- (1: battle 1 next, 2: battle 2 next, 3: done), so quitting at any step comes back there.
local TutorialFlow = {}

local DONE_LEVEL = 3

function TutorialFlow.Level()
  return Native.PersistentService.Instance():LoadTutorialLevel()
end

--- The first run is not over yet.
function TutorialFlow.IsRunning()
  return TutorialFlow.Level() < DONE_LEVEL
end

-- The key under which the device keeps the feature lessons' progress.
local LESSONS_KEY = "TutorialStateKey"
--- Set when the feature lessons' progress is to be rebuilt from the account.
TutorialFlow.recoverLessons = false

--- After the login: a known account on a device without its tutorial state (a new data
--- folder) does not play the first run again once the server has settled it, and its
--- feature lessons' progress is rebuilt from the account when the home page shows.
function TutorialFlow.RecoverFromAccount(login)
  if not login or login.isNew then return end
  local store = Native.PersistentService.Instance()
  if login.tutorialDone and TutorialFlow.IsRunning() then store:SaveTutorialLevel(DONE_LEVEL) end
  if not Native.engine.Preferences.HasKey(LESSONS_KEY) then TutorialFlow.recoverLessons = true end
end

local PRESENTER = "TutorialPresenter"
local presenter = nil -- set up once, kept across scenes until the first run is over

--- Runs `fn` with the presenter, made from its layout and set up on first need.
local function withPresenter(fn)
  if presenter and pcall(function() return presenter:Owner():ActiveSelf() end) then return fn(presenter) end
  local kept = Native.engine.SceneObject.Find(PRESENTER)
  local found = kept and kept:GetComponentOfType(PRESENTER)
  local function setUp(tutorial)
    presenter = tutorial
    tutorial:Init()
    return fn(tutorial)
  end
  if found then return setUp(found) end
  Native.ConfigResourceLoader.Instance():LoadTutorial(function(layout)
    if not layout then return end
    local object = layout:Instantiate(nil)
    object:DontDestroyOnLoad()
    setUp(object:GetComponentOfType(PRESENTER))
  end)
end

--- From the loading screen: true when the first battle was started instead of the home page.
function TutorialFlow.EnterFromLoading()
  if TutorialFlow.Level() > 1 then return false end
  withPresenter(function(tutorial) tutorial:Direct2Tutorial1() end)
  return true
end

--- The home page is up: between the battles the training page opens over it; after
--- the last one the presenter is let go.
function TutorialFlow.OnHomePage(home)
  if not TutorialFlow.IsRunning() then
    Native.TutorialPresenter.ReleaseAfterFirstRun()
    presenter = nil
    return
  end
  local canvas = home:GetMainUICanvas()
  withPresenter(function(tutorial) tutorial:InitPages(canvas, canvas) end)
end

--- The card page's battle button during the first run: on to the second training battle.
function TutorialFlow.PlayFromCardSelect(item)
  if item and item.TutorialOnPlayCB then item.TutorialOnPlayCB() end
  withPresenter(function(tutorial) tutorial:ShowSearch() end)
end

--- The battle that just ended was a training battle: the level moves on and the battle
--- ends on the scores as they stand. After the last one the first run is settled with
--- the server, which grants its cups.
function TutorialFlow.EndTrainingBattle()
  local store = Native.PersistentService.Instance()
  local level = store:LoadTutorialLevel()
  if level < DONE_LEVEL then store:SaveTutorialLevel(level + 1) end
  if level + 1 >= DONE_LEVEL then
    local log = Native.SignalBus.OnLogTutorial
    if log then log("2999") end
    Native.TutorialSettle.Send(false, function() end)
  end
  local surrender = Native.SignalBus.OnSurrender
  if surrender then surrender() end
end

return TutorialFlow

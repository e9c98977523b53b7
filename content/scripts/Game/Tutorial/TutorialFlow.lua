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

local initialised = false

--- The presenter, set up once a run of the game.
local function presenter()
  local tutorial = Native.TutorialPresenter.Instance()
  if not initialised then
    initialised = true
    tutorial:Init()
  end
  return tutorial
end

--- From the loading screen: true when the first battle was started instead of the home page.
function TutorialFlow.EnterFromLoading()
  if TutorialFlow.Level() > 1 then return false end
  presenter():Direct2Tutorial1()
  return true
end

--- The home page is up: between the battles the training page opens over it; after
--- the last one the presenter is let go.
function TutorialFlow.OnHomePage(home)
  if not TutorialFlow.IsRunning() then
    Native.TutorialPresenter.ReleaseAfterFirstRun()
    return
  end
  local canvas = home:GetMainUICanvas()
  presenter():InitPages(canvas, canvas)
end

--- The card page's battle button during the first run: on to the second training battle.
function TutorialFlow.PlayFromCardSelect(item)
  if item and item.TutorialOnPlayCB then item.TutorialOnPlayCB() end
  presenter():ShowSearch()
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

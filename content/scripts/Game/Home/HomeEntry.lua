-- The way from the login to the home page: once the player is logged in and the
-- game's tables are in, the player's init info is fetched, the home page's resources
-- are asked for and the home scene replaces the loading scene; one tick later the
-- home page starts its set-up. A new player goes to the first training battle instead.
local HomeData = require("Game/Home/HomeData")
local AdRules = require("Game/Home/AdRules")
local TutorialFlow = require("Game/Tutorial/TutorialFlow")
local Invitations = require("Game/Social/Invitations")
local Spins = require("Game/Home/Spins")

local HomeEntry = { state = "waiting" }

local LOADING_SCENE = "MainLoading"
local HOME_SCENE = "MainPage"

local function ready(login, config)
  return login.result ~= nil and config.done
end

local function hideLoading()
  -- The loading screen is kept over every scene until the flow moves past it.
  local loading = Native.engine.SceneObject.Find("UIRoot")
  if loading then loading:SetActive(false) end
end

local function enter()
  AdRules.Install()
  Spins.Register()
  -- Before the home scene: its Invite button's methods are these patches.
  Invitations.Install()
  local loader = Native.ConfigResourceLoader.Instance()
  -- The texts come with the page's resources; the first training battle needs them too.
  loader:LoadPageResource(nil)
  if TutorialFlow.EnterFromLoading() then
    HomeEntry.state = "training"
    return
  end
  Native.HttpService.Instance().LastScene = LOADING_SCENE
  HomeEntry.state = loader:LoadScene(HOME_SCENE, LOADING_SCENE) and "entered" or "failed"
end

local function start()
  local home = Native.MainPageController.Instance()
  if not home then return end
  home:LateStart()
  hideLoading()
  HomeEntry.state = "started"
end

--- Moves the flow on by at most one step; the launcher calls it every tick.
function HomeEntry.Update(login, config)
  if HomeEntry.state == "waiting" and ready(login, config) then
    HomeEntry.state = "fetching"
    HomeData.Fetch(function() HomeEntry.state = "fetched" end)
  elseif HomeEntry.state == "fetched" then
    enter()
  elseif HomeEntry.state == "entered" then
    start()
  elseif HomeEntry.state == "training" and Native.Match3Controller.Instance() then
    hideLoading()
    HomeEntry.state = "started"
  end
end

return HomeEntry

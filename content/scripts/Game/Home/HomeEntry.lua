-- The way from the login to the home page: once the player is logged in and the
-- game's tables are in, the home page's resources are asked for and the home scene
-- replaces the loading scene; one tick later the home page starts its set-up.
local HomeEntry = { state = "waiting" }

local LOADING_SCENE = "MainLoading"
local HOME_SCENE = "MainPage"

local function ready(login, config)
  return login.result ~= nil and config.done
end

--- Moves the flow on by at most one step; the launcher calls it every tick.
function HomeEntry.Update(login, config)
  if HomeEntry.state == "waiting" and ready(login, config) then
    local loader = Native.ConfigResourceLoader.Instance()
    loader:LoadPageResource(nil)
    Native.HttpService.Instance().LastScene = LOADING_SCENE
    if loader:LoadScene(HOME_SCENE, LOADING_SCENE) then
      HomeEntry.state = "entered"
    else
      HomeEntry.state = "failed"
    end
  elseif HomeEntry.state == "entered" then
    local home = Native.MainPageController.Instance()
    if home then
      home:LateStart()
      -- The loading screen is kept over every scene until the flow moves past it.
      local loading = Native.engine.SceneObject.Find("UIRoot")
      if loading then loading:SetActive(false) end
      HomeEntry.state = "started"
    end
  end
end

return HomeEntry

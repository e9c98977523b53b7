-- The start-up configuration load: the game's tables and the launch assets, once per
-- run. `done` turns true when every part has arrived.
local ConfigLoading = { done = false }

function ConfigLoading.Start(onDone)
  local loader = Native.ConfigResourceLoader.Instance()
  loader:Init()
  loader:LoadResource(function()
    ConfigLoading.done = true
    if onDone then onDone() end
  end)
end

return ConfigLoading

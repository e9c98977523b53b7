-- The version-2 activities as the screens read them: one request for the whole list,
-- whose entries go into the activity cache (the list itself when the cache has none
-- yet). A failed request keeps what the cache held.
local Server = require("Game/Season/Server")

local Activities = {}

--- Asks for the list and fills the cache, then `onDone(cache)`.
function Activities.Fetch(onDone)
  Server.Quiet("/ActivityV2Service/findActivityList", function(answer)
    local http = Native.HttpService.Instance()
    local cache = Native.Ver2ActivityManager.Instance()
    if not http.Ver2ActivityInfos then
      http.Ver2ActivityInfos = answer
    else
      for _, entry in ipairs(answer.items or {}) do cache:UpdateActivityInfo(entry.aid, entry) end
    end
    if onDone then onDone(cache) end
  end)
end

return Activities

-- The cycle of the weekly activities (the win streak, the rich man), counted from
-- the first season's start: the number of the week a time falls in, when a week
-- starts, and the player's record of the running week, made fresh when a new week
-- begins.
local season = require("season")

local weekly = {}

weekly.LENGTH = 7 * 86400000

--- The number of the week running at `now` (1 for the first).
function weekly.index(now)
  return (now - season.EPOCH) // weekly.LENGTH + 1
end

--- When week `index` starts.
function weekly.start(index)
  return season.EPOCH + (index - 1) * weekly.LENGTH
end

--- `doc[key]` while it belongs to the running week; otherwise `fresh(index)`, stored
--- there in its place. The record keeps its week in `week`.
function weekly.state(doc, key, now, fresh)
  local index = weekly.index(now)
  local state = doc[key]
  if not state or state.week ~= index then
    state = fresh(index)
    doc[key] = state
  end
  return state
end

return weekly

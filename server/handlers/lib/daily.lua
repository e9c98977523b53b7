-- The daily mode: one mode a UTC day, in turn from the modes below, open to players whose
-- best cups reach the limit. The period ends at the next UTC midnight.
local daily = {}

daily.LIMIT = 60
daily.MODES = { 401, 421, 424, 437 }
local DAY_MS = 86400000

--- The five fields of the daily mode's state for `doc` at `now` (ms since 1970 UTC).
function daily.state(doc, now)
  local day = now // DAY_MS
  return {
    modeUserStatus = (doc.maxCup or 0) >= daily.LIMIT,
    modeStatus = true,
    modeLimit = daily.LIMIT,
    modeUpdateTime = (day + 1) * DAY_MS,
    modeList = json.array({ daily.MODES[day % #daily.MODES + 1] }),
  }
end

return daily

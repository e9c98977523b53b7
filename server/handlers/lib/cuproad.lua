-- The cup road: its steps, read from the ladder table's "item" column
-- ("cro:id,count|cro:id,count"), and the state of each step for a player, as the
-- login hands it over: reached by the best cups, and claimed or not. The league's
-- record names the road's version, by which a client tells that its cached road is old.
local cuproad = {}

cuproad.LEAGUE_ACTIVITY = 1 -- the activity kind of the league
cuproad.LEAGUE = 1          -- every player rides the one league here
-- The version of the road's rows: raise it whenever the ladder table changes, so that
-- clients holding an older road fetch it again.
cuproad.VERSION = 1

-- States of a step in the ladder list.
cuproad.LOCKED, cuproad.READY, cuproad.CLAIMED = 0, 1, 2

local function rows()
  return tables["Configs/hight_ladder_config"] or tables.hight_ladder_config or {}
end

--- The season road as the client stores it: {configs = [rows]}, the rows as the
--- ladder table has them. Every league rides the same road here.
function cuproad.config()
  local configs = json.array()
  for _, row in ipairs(rows()) do configs[#configs + 1] = row end
  return { configs = configs }
end

--- The prizes of the step at `cro` cups, or nil when no step lies there.
function cuproad.prizes(cro)
  local prizes = json.array()
  for _, row in ipairs(rows()) do
    for at, id, count in string.gmatch(row.item or "", "(%d+):(%d+),(%d+)") do
      if tonumber(at) == cro then prizes[#prizes + 1] = { id = tonumber(id), count = tonumber(count) } end
    end
  end
  return #prizes > 0 and prizes or nil
end

--- The cups of every step, lowest first, each once.
function cuproad.steps()
  local seen, list = {}, {}
  for _, row in ipairs(rows()) do
    for at in string.gmatch(row.item or "", "(%d+):%d+,%d+") do
      local cro = tonumber(at)
      if not seen[cro] then
        seen[cro] = true
        list[#list + 1] = cro
      end
    end
  end
  table.sort(list)
  return list
end

function cuproad.claimed(doc, cro)
  for _, at in ipairs(doc.ladderClaimed or {}) do
    if at == cro then return true end
  end
  return false
end

--- Every step with its state: {cup, status}.
function cuproad.ladderList(doc)
  local list = json.array()
  for _, cro in ipairs(cuproad.steps()) do
    local status = cuproad.LOCKED
    if cuproad.claimed(doc, cro) then
      status = cuproad.CLAIMED
    elseif (doc.maxCup or 0) >= cro then
      status = cuproad.READY
    end
    list[#list + 1] = { cup = cro, status = status }
  end
  return list
end

--- The cups of the last step up to which every step has been claimed (0 for none).
function cuproad.receivedCup(doc)
  local received = 0
  for _, cro in ipairs(cuproad.steps()) do
    if not cuproad.claimed(doc, cro) then break end
    received = cro
  end
  return received
end

return cuproad

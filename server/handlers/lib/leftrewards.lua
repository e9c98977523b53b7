-- The rewards the server's operator leaves for the players: a list given when the
-- server starts, each entry left once on every account that logs in while the entry's
-- time lasts. The account keeps the `rid` of every entry it was given under
-- `commonRewardsLeft`, so an entry collected is never left again, and waits in its
-- `commonRewards` until the home page's reward popup collects it.
local leftrewards = {}

-- The operator's entries, as `set` accepted them.
local entries = {}

local MAX_RID = 64

local function knownGoods(id)
  for _, row in ipairs(tables["Configs/id_config"] or {}) do
    if row.id == id then return true end
  end
  return false
end

local function isTime(value) return value == nil or (math.type(value) == "integer" and value >= 0) end

--- The entry as the account keeps it, or nil and why it is refused.
local function checked(entry, index, seen)
  local function refuse(why) return nil, ("reward %d: %s"):format(index, why) end
  if type(entry) ~= "table" then return refuse("not an object") end
  local rid = entry.rid
  if type(rid) ~= "string" or rid == "" or #rid > MAX_RID then
    return refuse("rid must be a text of 1 to " .. MAX_RID .. " characters")
  end
  if seen[rid] then return refuse("rid " .. rid .. " is given twice") end
  if entry.title ~= nil and type(entry.title) ~= "string" then return refuse("title must be a text") end
  if entry.claimType ~= nil and math.type(entry.claimType) ~= "integer" then
    return refuse("claimType must be a whole number")
  end
  if not isTime(entry.startTime) or not isTime(entry.endTime) then
    return refuse("startTime and endTime must be times in milliseconds")
  end
  if entry.startTime and entry.endTime and entry.endTime <= entry.startTime then
    return refuse("endTime must come after startTime")
  end
  if type(entry.rewardList) ~= "table" or #entry.rewardList == 0 then return refuse("rewardList is empty") end
  local prizes = json.array()
  for i, prize in ipairs(entry.rewardList) do
    local id, count = type(prize) == "table" and prize.id, type(prize) == "table" and prize.count
    if math.type(id) ~= "integer" or not knownGoods(id) then return refuse(("goods %d: no such goods"):format(i)) end
    if math.type(count) ~= "integer" or count <= 0 then
      return refuse(("goods %d: count must be a whole number above 0"):format(i))
    end
    prizes[#prizes + 1] = { id = id, count = count }
  end
  seen[rid] = true
  return { rid = rid, title = entry.title or "", claimType = entry.claimType or 1, startTime = entry.startTime,
    endTime = entry.endTime, rewardList = prizes }
end

--- Takes the operator's list in place of the one before; a list with any bad entry is
--- refused whole (the answer is why), leaving the one before.
function leftrewards.set(list)
  if type(list) ~= "table" then return "the rewards must be a list" end
  local accepted, seen = {}, {}
  for index, entry in ipairs(list) do
    local kept, why = checked(entry, index, seen)
    if not kept then return why end
    accepted[#accepted + 1] = kept
  end
  entries = accepted
  return nil
end

local function holds(list, rid)
  for _, item in ipairs(list or {}) do
    if item == rid or (type(item) == "table" and item.rid == rid) then return true end
  end
  return false
end

--- Leaves on the account each entry it was not given yet whose time lasts at `now`.
function leftrewards.leave(doc, now)
  for _, entry in ipairs(entries) do
    local due = (not entry.startTime or now >= entry.startTime) and (not entry.endTime or now < entry.endTime)
    if due and not holds(doc.commonRewardsLeft, entry.rid) then
      doc.commonRewardsLeft = doc.commonRewardsLeft or json.array()
      doc.commonRewardsLeft[#doc.commonRewardsLeft + 1] = entry.rid
      -- One the account already keeps waiting under this rid is not doubled.
      if not holds(doc.commonRewards, entry.rid) then
        local prizes = json.array()
        for _, prize in ipairs(entry.rewardList) do prizes[#prizes + 1] = { id = prize.id, count = prize.count } end
        doc.commonRewards = doc.commonRewards or json.array()
        doc.commonRewards[#doc.commonRewards + 1] = { rid = entry.rid, title = entry.title,
          claimType = entry.claimType, status = 0, rewardList = prizes }
      end
    end
  end
end

return leftrewards

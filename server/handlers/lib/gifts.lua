-- The gift rules and the gift offers they make. The client evaluates the rules (their
-- moment, conditions and player filters) and asks for the offer of the rule that won;
-- the server makes that offer for a number of hours, one offer a type at a time. An
-- offer shows an offer pack (lib/offers.lua), whose price and buys are kept there.
local goods = require("goods")
local offers = require("offers")

local gifts = {}

local HOUR = 3600000

-- Offer types (the rules' `type`) and check moments (`trigger`). ICE is the big deal;
-- FIRST_DEAL and COIN_DEAL, the game's own types after the shared ones, are the
-- ice-break (first) deal and the coin pack's deal.
local DAILY, STAGE, SELECT, TEAR, ICE, SKIN = 10001, 10002, 10003, 10004, 10005, 10006
local RANK, FIRST_DEAL, COIN_DEAL = 10012, 10014, 10015
local BACK_HOME, LOGIN, BATTLE_END = 1, 2, 5
local ON_ASK = 0 -- a moment the client never checks: the offer is made when a screen asks for it

-- The rules, in the order the client weighs equal priorities. `pack` is the offer
-- pack the offer shows and `hours` how long it runs; neither is sent to the client.
gifts.RULES = {
  -- Back home with fewer than 1500 coins: a skin deal.
  { id = 1, type = SKIN, trigger = BACK_HOME, trigger_content = "3:1500", priority = 3, filter_content = "",
    pack = 7005, hours = 24, icon = "pkg_btn_skin", bkg = "pkg_bg_skin", title = "pkg_title_skin" },
  -- A battle lost after five defeats in all, for players of the first two cup sections: a hero deal.
  { id = 2, type = SELECT, trigger = BATTLE_END, trigger_content = "4:5", priority = 2, filter_content = "3:1,2",
    pack = 7003, hours = 12, icon = "pkg_btn_select", bkg = "pkg_bg_select", title = "pkg_title_select" },
  -- The day's login deal, which the login makes (login rules are the server's to weigh).
  { id = 4, type = DAILY, trigger = LOGIN, trigger_content = "", priority = 1, filter_content = "",
    pack = 7201, hours = 24, icon = "pkg_btn_daily", bkg = "pkg_bg_daily", title = "pkg_title_daily" },
  -- The stage gift, which the shop asks for: three stages taken in order, the first free.
  { id = 6, type = STAGE, trigger = ON_ASK, trigger_content = "", priority = 1, filter_content = "",
    stages = { 7301, 7302, 7303 }, hours = 72, icon = "pkg_btn_stage", bkg = "pkg_bg_stage",
    title = "pkg_title_stage" },
  -- Back home after three defeats in all: the big-spender deal.
  { id = 5, type = ICE, trigger = BACK_HOME, trigger_content = "4:3", priority = 2, filter_content = "",
    pack = 7202, hours = 6, icon = "pkg_btn_ice", bkg = "pkg_bg_ice", title = "pkg_title_ice" },
  -- A battle lost to a stronger hero: copies of that hero (the rule's card), for coins.
  { id = 7, type = TEAR, trigger = BATTLE_END, trigger_content = "10:104", priority = 1, filter_content = "",
    pack = 7401, hours = 2, icon = "pkg_btn_tear", bkg = "pkg_bg_tear", title = "pkg_title_tear" },
  { id = 8, type = TEAR, trigger = BATTLE_END, trigger_content = "10:105", priority = 1, filter_content = "",
    pack = 7402, hours = 2, icon = "pkg_btn_tear", bkg = "pkg_bg_tear", title = "pkg_title_tear" },
  -- Back home from the first win of a run: the ice-break deal, a first buy made cheap.
  { id = 9, type = FIRST_DEAL, trigger = BACK_HOME, trigger_content = "12:1", priority = 1, filter_content = "",
    pack = 7002, hours = 24, icon = "pkg_btn_ice", bkg = "pkg_bg_ice", title = "pkg_title_ice" },
  -- Back home from a run of two wins, a climb in the rankings: the ranking gift, two packs
  -- bought in any order.
  { id = 10, type = RANK, trigger = BACK_HOME, trigger_content = "12:2", priority = 1, filter_content = "",
    pair = { 7801, 7802 }, hours = 24, icon = "pkg_btn_rank", bkg = "pkg_bg_rank", title = "pkg_title_rank" },
  -- A won battle that crosses 1500 cups: the same hero deal, first.
  { id = 3, type = SELECT, trigger = BACK_HOME, trigger_content = "1:1500", priority = 1, filter_content = "",
    pack = 7003, hours = 12, icon = "pkg_btn_select", bkg = "pkg_bg_select", title = "pkg_title_select" },
  -- The coin pack's deal, which its popup shows when a screen asks for it: coins for
  -- fewer coins, twice.
  { id = 11, type = COIN_DEAL, trigger = ON_ASK, trigger_content = "", priority = 1, filter_content = "",
    pack = 7001, hours = 24, icon = "pkg_btn_sale", bkg = "pkg_bg_sale", title = "pkg_title_sale" },
}

local function ruleOf(id)
  for _, rule in ipairs(gifts.RULES) do
    if rule.id == id then return rule end
  end
  return nil
end

--- The rules as the login gift result lists them: the gift table's columns only.
function gifts.ruleRecords()
  local list = json.array()
  for i, rule in ipairs(gifts.RULES) do
    list[i] = { id = rule.id, type = rule.type, trigger = rule.trigger, trigger_content = rule.trigger_content,
      priority = rule.priority, filter_content = rule.filter_content }
  end
  return list
end

-- The account keeps each running offer as {rule, endTime} under its type.
local function stored(doc)
  doc.giftOffers = doc.giftOffers or {}
  return doc.giftOffers
end

local function soldOut(pack) return pack.buyTimes >= pack.limit end

-- A stage gift's part of its record: every stage's pack in order and the stages taken
-- (sold out from the first on); none once the last stage is sold out.
local function stages(doc, rule)
  local list, taken = json.array(), 0
  for i, id in ipairs(rule.stages) do
    local pack = offers.record(doc, id)
    pack.bkg, pack.title = rule.bkg, rule.title
    list[i] = pack
    if taken == i - 1 and soldOut(pack) then taken = i end
  end
  if taken == #list then return nil end
  return list, taken
end

-- A pair's part of its record: both packs with their buys; none once both are sold out.
local function pair(doc, rule)
  local list, left = json.array(), false
  for i, id in ipairs(rule.pair) do
    local pack = offers.record(doc, id)
    pack.bkg, pack.title = rule.bkg, rule.title
    list[i] = pack
    left = left or not soldOut(pack)
  end
  return left and list or nil
end

--- The offer record the client keeps: its type, moment, priority, end and pack; none
--- once its pack is sold out.
local function record(doc, entry)
  local rule = ruleOf(entry.rule)
  if rule and rule.pair then
    local list = pair(doc, rule)
    if not list then return nil end
    return { triggerType = rule.type, trigger = rule.trigger, priority = rule.priority, endTime = entry.endTime,
      icon = rule.icon, multi = true, multiGift = list, gift = list[1] }
  end
  if rule and rule.stages then
    local list, taken = stages(doc, rule)
    if not list then return nil end
    return { triggerType = rule.type, trigger = rule.trigger, priority = rule.priority, endTime = entry.endTime,
      icon = rule.icon, multi = true, multiGift = list, receiveStage = taken, gift = list[taken + 1] }
  end
  local pack = rule and offers.record(doc, rule.pack)
  if not pack or soldOut(pack) then return nil end
  pack.bkg, pack.title = rule.bkg, rule.title
  return { triggerType = rule.type, trigger = rule.trigger, priority = rule.priority, endTime = entry.endTime,
    icon = rule.icon, gift = pack }
end

--- The player's offers still running at `now`, by type.
function gifts.running(doc, now)
  local list, types = json.array(), {}
  for key, entry in pairs(stored(doc)) do
    if entry.endTime > now then types[#types + 1] = tonumber(key) end
  end
  table.sort(types) -- one order whatever the document's
  for _, type in ipairs(types) do
    local offer = record(doc, stored(doc)[tostring(type)])
    if offer then list[#list + 1] = offer end
  end
  return list
end

--- Makes the offer of rule `id` at `now`. An offer of the rule's type still running is
--- answered as it is: one offer a type, and a repeated ask makes no second one. A rule
--- whose pack is sold out makes none.
function gifts.create(doc, id, now)
  local rule = math.type(id) == "integer" and ruleOf(id) or nil
  if not rule then return nil, goods.NO_SUCH_GOODS, "no such gift rule" end
  if rule.stages then
    if not stages(doc, rule) then return nil, offers.SOLD_OUT, "sold out" end
  elseif rule.pair then
    if not pair(doc, rule) then return nil, offers.SOLD_OUT, "sold out" end
  elseif soldOut(offers.record(doc, rule.pack)) then
    return nil, offers.SOLD_OUT, "sold out"
  end
  local byType = stored(doc)
  local key = tostring(rule.type)
  local entry = byType[key]
  if not entry or entry.endTime <= now then
    entry = { rule = rule.id, endTime = now + rule.hours * HOUR }
    byType[key] = entry
  end
  return record(doc, entry)
end

--- The login's own offers: each login rule makes its offer when none of its type runs.
function gifts.login(doc, now)
  for _, rule in ipairs(gifts.RULES) do
    local entry = stored(doc)[tostring(rule.type)]
    if rule.trigger == LOGIN and not (entry and entry.endTime > now) then gifts.create(doc, rule.id, now) end
  end
end

--- The login gift result: the player's running offers, once the login's own are made,
--- and the rules that make new ones.
function gifts.loginGift(doc, now)
  gifts.login(doc, now)
  return { list = gifts.running(doc, now), param = gifts.ruleRecords() }
end

return gifts

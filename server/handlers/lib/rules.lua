-- What a new account owns and how a robot battle is set up. The game's tables win
-- where they have a say: the hero list comes from the "card" table when there is one.
local rules = {}

rules.startCoins = 1000
rules.startHero = 101
rules.startPerks = { 201, 202 }
rules.startPerkCount = 3
-- What the first run's settlement grants.
rules.tutorial = { cups = 60, coins = 0 }

-- Purchases: the commodity types the shop sells by, the card table's coin price type,
-- and the skins' buy type that is sold for coins.
rules.commodity = { Shop = 2, SelectCard = 3, Buy5 = 4, Watch_video_card = 6, Super_spin = 7, Item_gift = 13,
  REPLENISH = 27, SHOP_FIX_POSITION_SKIN = 39, MonthCard = 43 }
rules.coinPriceType = 2
rules.skinBuyType = 1

rules.battle = {
  rounds = 5,
  time = 20,       -- seconds a turn
  stepNum = 2,     -- moves a turn
  colorNum = 5,    -- the board deals 2 to 6 colours
  charge = 10,     -- hero energy capacity, both sides
  robotLevel = 2,  -- Normal
}

-- The play modes a battle may be dealt, with their settings: `ratio` is a chance in
-- 10,000 per missing item, `min` and `max` bound how many of the mode's items or
-- covers stand. Only modes with a rule of their own are dealt.
rules.modes = {
  { id = 401 },                                -- basic specials pop after every drop
  { id = 402 }, { id = 408 },                  -- colour boom, arcade slash (their rules are scripts)
  { id = 413 }, { id = 415 },                  -- colour bounties, column ladder
  { id = 417, ratio = 1500, min = 3, max = 6 }, -- butterflies
  { id = 421 },                                -- green glows
  { id = 424 },                                -- laser matches (a script)
  { id = 425, max = 3 },                       -- extra-move covers
  { id = 426, ratio = 1200, min = 2, max = 4 }, -- bombs
  { id = 428 },                                -- crush down (a script)
  { id = 429 }, { id = 430 },                  -- score market, column mania
  { id = 431, max = 3 },                       -- colour diamonds
  { id = 437 },                                -- moves go anywhere
  { id = 438 },                                -- red danger
  { id = 441 },                                -- the mover's multiplier resets
  { id = 485, ratio = 1500, min = 3, max = 6 }, -- musical notes
}
rules.modesPerBattle = { 0, 2 } -- fewest and most modes one battle is dealt
-- Modes never dealt together: basic specials that pop after every drop, and bombs that
-- drop in with every refill, would refill the board for ever; the growing and the fixed
-- column multipliers would share one row of labels, whose ten at most the two together
-- pass.
rules.modeConflicts = { { 401, 426 }, { 415, 430 } }

local function conflicting(a, b)
  for _, pair in ipairs(rules.modeConflicts) do
    if (pair[1] == a and pair[2] == b) or (pair[1] == b and pair[2] == a) then return true end
  end
  return false
end

-- The special elements, one of which a battle may carry, with their settings
-- (`ratio` a chance in 10,000; `min` and `max` what each element says of them).
rules.elements = {
  { id = 501, ratio = 2500, min = 2, max = 4 }, -- crowns
  { id = 502, ratio = 800, min = 2, max = 4 },  -- vines
  { id = 503, ratio = 0, min = 0, max = 2 },    -- monsters
  { id = 504, ratio = 5000, min = 0, max = 2 }, -- treasure chests
  { id = 505, ratio = 1500, min = 2, max = 4 }, -- beans
  { id = 506, ratio = 2000, min = 0, max = 3 }, -- crystals
  { id = 507, ratio = 0, min = 0, max = 4 },    -- double score
  { id = 508, ratio = 0, min = 0, max = 3 },    -- rainbows
  { id = 509, ratio = 0, min = 0, max = 1 },    -- the bull's-eye
  { id = 510, ratio = 600, min = 2, max = 4 },  -- arrows
  { id = 511, ratio = 0, min = 0, max = 3 },    -- extra-move covers
}
rules.elementChance = 60 -- per cent of battles that carry an element

-- Cups and coins a robot battle settles with.
rules.settle = { winCups = 30, loseCups = 15, winCoins = 100, loseCoins = 20 }

rules.robotNames = { "Mira", "Toko", "Basil", "Juno", "Pike", "Rolo", "Wren", "Zaza" }
rules.robotCountries = { "US", "GB", "DE", "FR", "BR", "JP", "KR", "ES" }

--- The battle's modes: a number between the bounds of different ones, in table
--- order. Returns the settings list and the list of ids.
function rules.dealModes()
  local pool = {}
  for i = 1, #rules.modes do pool[i] = i end
  local picked = {}
  for _ = 1, random(rules.modesPerBattle[1], rules.modesPerBattle[2]) do
    if #pool == 0 then break end
    local index = table.remove(pool, random(1, #pool))
    picked[#picked + 1] = index
    for i = #pool, 1, -1 do
      if conflicting(rules.modes[pool[i]].id, rules.modes[index].id) then table.remove(pool, i) end
    end
  end
  table.sort(picked)
  local settings, ids = json.array(), json.array()
  for _, index in ipairs(picked) do
    local mode = rules.modes[index]
    settings[#settings + 1] = { id = mode.id, ratio = mode.ratio or 0, min = mode.min or 0, max = mode.max or 0 }
    ids[#ids + 1] = mode.id
  end
  return settings, ids
end

--- The battle's element description: one element's settings, or "" for none; and the
--- colours the board deals with it.
function rules.dealElement()
  if random(1, 100) > rules.elementChance then return "", rules.battle.colorNum end
  local element = rules.elements[random(1, #rules.elements)]
  return json.encode(element), rules.colorNumWith(element.id)
end

-- The monsters take over items of the sixth colour: a battle that carries them is dealt
-- six colours, or none would ever come.
local MONSTERS = 503

function rules.colorNumWith(elementId)
  if elementId == MONSTERS then return 6 end
  return rules.battle.colorNum
end

--- The hero cards the game knows: the "card" table's ids, or the first hero alone.
function rules.heroIds()
  local ids = {}
  for _, row in ipairs(tables.card or {}) do
    if type(row) == "table" and math.type(row.id) == "integer" then ids[#ids + 1] = row.id end
  end
  if #ids == 0 then ids[1] = rules.startHero end
  return ids
end

return rules

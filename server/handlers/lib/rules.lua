-- What a new account owns and how a robot battle is set up. The game's tables win
-- where they have a say: the hero list comes from the "card" table when there is one.
local rules = {}

rules.startCoins = 1000
rules.startHero = 101
rules.startPerks = { 201, 202 }
rules.startPerkCount = 3

rules.battle = {
  rounds = 5,
  time = 20,       -- seconds a turn
  stepNum = 2,     -- moves a turn
  colorNum = 5,    -- the board deals 2 to 6 colours
  charge = 10,     -- hero energy capacity, both sides
  robotLevel = 2,  -- Normal
}

-- Cups and coins a robot battle settles with.
rules.settle = { winCups = 30, loseCups = 15, winCoins = 100, loseCoins = 20 }

rules.robotNames = { "Mira", "Toko", "Basil", "Juno", "Pike", "Rolo", "Wren", "Zaza" }
rules.robotCountries = { "US", "GB", "DE", "FR", "BR", "JP", "KR", "ES" }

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

-- luacheck: globals drive (the scenario gives the driver its board-to-canvas mapping)
-- Each play mode and special element with a rule of its own, alone in a seeded robot
-- battle: the rule is seen at work on the board, in a picture of each. The modes and
-- elements that put something on the board are counted on the first board the player
-- may move on; the modes that change what a match does get a board laid out for it and
-- one real swipe; Moves Multiplier is seen over a turn. The scoring modes that only
-- multiply the board's cells or colours have their own scenarios
-- (mode_multipliers.lua, mode_fixed_multipliers.lua), as do Bombing, Butterfly Effect,
-- Extra Moves and Double Score (modes_battle.lua).
local SEED = 20261230

local Types = Native.Pelorin.Match3.Types
local ItemType, ColorType, CoverType = Types.ItemType, Types.ColorType, Types.CoverType
local net = Native.NetService.Instance()
local controller = drive.battleController
local state = drive.battleState
local OWN = ColorType.Color6 -- never dealt: only the laid items are of it

local function driver() return controller().LevelPresenter end
local function cells() return driver().GridPresenter.ExistingCells end

local function countItems(test)
  local count = 0
  for i = 0, cells().Count - 1 do
    local item = cells()[i].MatchItem
    if item and not item.IsExploding and test(item) then count = count + 1 end
  end
  return count
end
local function ofKind(kind) return function() return countItems(function(item) return item.ItemType == kind end) end end
local function covered(kind)
  return function()
    local count = 0
    for i = 0, cells().Count - 1 do
      local cell = cells()[i]
      local cover = cell.Cover or (cell.MatchItem and cell.MatchItem.Cover)
      if cover and cover.CoverType == kind then count = count + 1 end
    end
    return count
  end
end
local function vines()
  local count = 0
  for _, kind in ipairs({ "VineRocketH", "VineRocketV", "VineBomb", "VineLightning" }) do
    count = count + covered(CoverType[kind])()
  end
  return count
end

local function ownTurnReady()
  local c = controller()
  return c ~= nil and state() == "CheckInputState" and net:IsSelfTurn()
    and c.LevelPresenter._inputManager:IsInputAvailable()
end

local function setting(id) return { id = id, ratio = 10000, min = 3, max = 5 } end

-- What spawns: the setting, and what the first board the player may move on must hold.
local SPAWNS = {
  { name = "color_diamonds", modes = { setting(431) }, count = ofKind(ItemType.Diamond) },
  { name = "musical_notes", modes = { setting(485) }, count = ofKind(ItemType.MusicalNote) },
  { name = "green_best", modes = { setting(421) },
    count = function()
      return countItems(function(item) return item.ColorType == ColorType.Color3 and item.FXParticleLight ~= nil end)
    end },
  { name = "crowns", element = setting(501), count = ofKind(ItemType.Crown) },
  -- Vines wrap the specials as they come: the bombs that Bombing drops in.
  { name = "vines", element = setting(502), modes = { setting(426) }, count = vines },
  { name = "monsters", element = setting(503), colorNum = 6, count = ofKind(ItemType.Monster) },
  { name = "treasure", element = setting(504), count = ofKind(ItemType.Treasure) },
  { name = "beans", element = setting(505), count = ofKind(ItemType.Bean) },
  { name = "crystals", element = setting(506), count = ofKind(ItemType.Crystal) },
  { name = "rainbow", element = setting(508), count = covered(CoverType.Rainbow) },
  { name = "bullseye", element = setting(509), count = covered(CoverType.Bullseye) },
  { name = "arrows", element = setting(510), count = ofKind(ItemType.Arrow) },
  { name = "extra_moves", element = setting(511), count = covered(CoverType.ExtraMove) },
}

local function plainOfOwnColour()
  return countItems(function(item) return item.ItemType == ItemType.NormalColor and item.ColorType == OWN end)
end

--- The items now on the given cells, to tell later which were replaced.
local function itemsOn(at)
  local items = {}
  for i, xy in ipairs(at) do items[i] = driver().GridPresenter:GetCell(xy[1], xy[2]).MatchItem end
  return items
end
local function coloursOn(at)
  local colours = {}
  for i, item in ipairs(itemsOn(at)) do colours[i] = item and item.ColorType end
  return colours
end
local function allReplaced(at, before)
  for i, xy in ipairs(at) do
    if driver().GridPresenter:GetCell(xy[1], xy[2]).MatchItem == before[i] then return false end
  end
  return true
end

-- A row of four of the sixth colour, made by the swipe (3, 2) to (3, 3).
local ROW_OF_FOUR = { { 1, 3 }, { 2, 3 }, { 4, 3 }, { 3, 2 } }
local FOUR_SWIPE = { 3, 2, 3, 3 }
local function column(x)
  local at = {}
  for y = 0, 6 do at[#at + 1] = { x, y } end
  return at
end
local function row(y)
  local at = {}
  for x = 0, 6 do at[#at + 1] = { x, y } end
  return at
end

-- What a match does: the setting, the laid items of the sixth colour, the swipe, and
-- what the settled board shows of the rule (given what `prepare` noted before it).
local MATCHES = {
  -- Every plain item of the colour goes, the two far from the line too (the rocket the
  -- four made keeps it).
  { name = "color_boom", modes = { setting(402) }, cells = ROW_OF_FOUR, extra = { { 0, 0 }, { 6, 6 } },
    swipe = FOUR_SWIPE, holds = function() return plainOfOwnColour() == 0 end },
  -- A lion runs the whole row or column of the match.
  { name = "arcade_slash", modes = { setting(408) }, cells = ROW_OF_FOUR, swipe = FOUR_SWIPE,
    prepare = function() return { itemsOn(row(3)), itemsOn(column(3)) } end,
    holds = function(noted) return allReplaced(row(3), noted[1]) or allReplaced(column(3), noted[2]) end },
  -- Tramcars crush down the match's columns, to the bottom row.
  { name = "crush_down", modes = { setting(428) }, cells = ROW_OF_FOUR, swipe = FOUR_SWIPE,
    prepare = function() return itemsOn({ { 1, 6 }, { 2, 6 }, { 3, 6 }, { 4, 6 } }) end,
    holds = function(noted) return allReplaced({ { 1, 6 }, { 2, 6 }, { 3, 6 }, { 4, 6 } }, noted) end },
  -- A line of three links to the next item of its colour further along the row.
  { name = "laser_matches", modes = { setting(424) }, cells = { { 1, 3 }, { 2, 3 }, { 3, 2 } }, extra = { { 6, 3 } },
    swipe = FOUR_SWIPE, holds = function() return plainOfOwnColour() == 0 end },
  -- The rocket the four made goes off by itself once the board has dropped.
  { name = "pop_pop_pop", modes = { setting(401) }, cells = ROW_OF_FOUR, swipe = FOUR_SWIPE,
    holds = function()
      return ofKind(ItemType.VRocket)() + ofKind(ItemType.HRocket)() + ofKind(ItemType.Bomb)()
        + ofKind(ItemType.Lightning)() == 0
    end },
  -- The opponent's pieces in the player's match charge the opponent's hero as they go:
  -- a line of the opponent's colour (the second; the player leads).
  { name = "red_danger", modes = { setting(438) }, colour = ColorType.Color2,
    cells = { { 1, 3 }, { 2, 3 }, { 3, 2 } }, swipe = FOUR_SWIPE,
    prepare = function() return Native.BattleInfo.OpInfo:GetEnergy() end,
    holds = function(noted)
      drive.wait(2) -- the energy flies to the opponent's bar
      return Native.BattleInfo.OpInfo:GetEnergy() > noted
    end },
  -- A swap that makes no match stays made: the two colours have changed places. Three
  -- items of the sixth colour far from it leave the board a move, so it is not reshuffled.
  { name = "free_moves", modes = { setting(437) }, cells = { { 5, 5 }, { 6, 5 }, { 4, 4 } }, swipe = { 0, 0, 1, 0 },
    prepare = function() return coloursOn({ { 0, 0 }, { 1, 0 } }) end,
    holds = function(noted)
      local now = coloursOn({ { 0, 0 }, { 1, 0 } })
      return now[1] == noted[2] and now[2] == noted[1] and noted[1] ~= noted[2]
    end },
}

local function openBattle(case)
  local options = { seed = SEED, userLeads = true, robotPerks = {}, modes = case.modes or {} }
  if case.element then options.element = case.element end
  options.colorNum = case.colorNum
  drive.openBattle(options)
  drive.waitFor(ownTurnReady, 60)
end

drive.home()
drive.expectMissingBattleArt()
for _, case in ipairs(SPAWNS) do
  openBattle(case)
  drive.wait(1.5) -- what comes in as the turn starts (monsters) has landed
  local count = case.count()
  assert(count >= 1, case.name .. ": the first board shows the rule's work")
  Native.PLDebug.Log(("modes each: %s shows %d"):format(case.name, count))
  drive.screenshot(("modes_each_%s.png"):format(case.name))
end

for _, case in ipairs(MATCHES) do
  openBattle(case)
  drive.layPlainBoard()
  for _, at in ipairs(case.cells) do drive.putItem(at[1], at[2], ItemType.NormalColor, case.colour or OWN) end
  for _, at in ipairs(case.extra or {}) do drive.putItem(at[1], at[2], ItemType.NormalColor, OWN) end
  local noted = case.prepare and case.prepare() or nil
  drive.swipe(case.swipe[1], case.swipe[2], case.swipe[3], case.swipe[4])
  drive.wait(0.5)
  drive.screenshot(("modes_each_%s.png"):format(case.name))
  drive.waitFor(function() return ownTurnReady() or not net:IsSelfTurn() end, 60)
  assert(case.holds(noted), case.name .. ": the settled board shows the rule's work")
end

-- Moves Multiplier: a multiplier the player had raised (as butterflies raise it) starts
-- again at x1 when the player's next turn comes.
openBattle({ modes = { setting(441) } })
local user = Native.BattleInfo.UserInfo
user.ScoreMultiple = 4 -- luacheck: ignore 122 (a record the butterflies would have raised)
drive.waitFor(function() return not net:IsSelfTurn() end, 60)
drive.waitFor(ownTurnReady, 90)
drive.screenshot("modes_each_moves_multiplier.png")
assert(user.ScoreMultiple == 1, "moves_multiplier: the player's turn starts again at x1")

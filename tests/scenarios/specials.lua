-- luacheck: globals drive (the scenario gives the driver its board-to-canvas mapping)
-- Every special item and every merge of two specials, made by real swipes in a robot
-- battle. On each of the player's turns the board is laid out for one case: the plain
-- board that matches nowhere (`drive.layPlainBoard`), and over it the items of the case
-- in the sixth colour, which the battle never deals, or the two specials to merge. After
-- each swipe the special (or the merged pair) must show on the board, and once the
-- battle takes the player's input again the board is full, still and holds no lock.
local SEED = 20261231

local Types = Native.Pelorin.Match3.Types
local ItemType, ColorType = Types.ItemType, Types.ColorType
local net = Native.NetService.Instance()
local controller = drive.battleController
local state = drive.battleState
local OWN = ColorType.Color6

-- A special made by a match: the cells set to the sixth colour, then the swipe that
-- completes the shape. Rows count from the top; a row of four makes the rocket that
-- fires along the column, a column of four the one that fires along the row.
local MADE = {
  { name = "a row of four", makes = ItemType.VRocket,
    cells = { { 1, 3 }, { 2, 3 }, { 4, 3 }, { 3, 2 } }, swipe = { 3, 2, 3, 3 } },
  { name = "a column of four", makes = ItemType.HRocket,
    cells = { { 3, 1 }, { 3, 2 }, { 3, 4 }, { 2, 3 } }, swipe = { 2, 3, 3, 3 } },
  { name = "an L of five", makes = ItemType.Bomb,
    cells = { { 1, 3 }, { 2, 3 }, { 3, 4 }, { 3, 5 }, { 3, 2 } }, swipe = { 3, 2, 3, 3 } },
  { name = "a row of five", makes = ItemType.Lightning,
    cells = { { 1, 3 }, { 2, 3 }, { 4, 3 }, { 5, 3 }, { 3, 2 } }, swipe = { 3, 2, 3, 3 } },
}

-- Two specials side by side, the first swiped onto the second: the kind they merge into.
local MERGED = {
  { ItemType.HRocket, ItemType.HRocket, ItemType.HVRocket },
  { ItemType.Bomb, ItemType.Bomb, ItemType.DoubleBomb },
  { ItemType.Lightning, ItemType.Lightning, ItemType.DoubleLightning },
  { ItemType.HRocket, ItemType.Lightning, ItemType.HRocketLightning },
  { ItemType.VRocket, ItemType.Lightning, ItemType.VRocketLightning },
  { ItemType.HRocket, ItemType.Bomb, ItemType.HRocketBomb },
  { ItemType.VRocket, ItemType.Bomb, ItemType.VRocketBomb },
  { ItemType.Bomb, ItemType.Lightning, ItemType.BombLightning },
}

local function grid() return controller().LevelPresenter.GridPresenter end
local put, plainColour = drive.putItem, drive.plainColour

local function ownTurnReady()
  local c = controller()
  return c ~= nil and state() == "CheckInputState" and net:IsSelfTurn()
    and c.LevelPresenter._inputManager:IsInputAvailable()
end

local function over() return state() == "BattleEndState" or state() == "SurrenderEndState" end

local function openBattle()
  drive.openBattle({ seed = SEED, userLeads = true })
  assert(grid().ExistingCells.Count == 49, "a full seven by seven board")
end

--- Waits for the player's next turn, opening a new battle over one that has ended.
local function awaitOwnTurn()
  drive.waitFor(function() return ownTurnReady() or over() end, 120)
  if over() then
    openBattle()
    drive.waitFor(ownTurnReady, 120)
  end
end

--- True once some cell holds an item of the kind.
local function onBoard(itemType)
  local cells = grid().ExistingCells
  for i = 0, cells.Count - 1 do
    local item = cells[i].MatchItem
    if item and item.ItemType == itemType then return true end
  end
  return false
end

--- The board the battle hands back: every cell holds an item and none is locked.
local function checkSettled(what)
  local cells = grid().ExistingCells
  for i = 0, cells.Count - 1 do
    local cell = cells[i]
    assert(cell.MatchItem ~= nil, what .. ": the board is full again")
    assert(cell.LockCount == 0, what .. ": no lock is left")
  end
  assert(not controller().LevelPresenter.CellPresenter:IsDropping(), what .. ": nothing falls")
end

--- Swipes and waits until the kind shows on the board, then until the battle settles.
local function swipeFor(what, swipe, shows, picture)
  drive.swipe(swipe[1], swipe[2], swipe[3], swipe[4])
  local deadline = drive.seconds() + 5
  while not onBoard(shows) do
    if drive.seconds() > deadline then error(what .. ": no item of kind " .. tostring(shows) .. " came", 2) end
    drive.wait(1 / 60)
  end
  if picture then
    drive.wait(0.15)
    drive.screenshot(picture)
  end
  drive.waitFor(function() return ownTurnReady() or not net:IsSelfTurn() or over() end, 60)
  if ownTurnReady() then checkSettled(what) end
end

drive.home()
drive.expectMissingBattleArt()
openBattle()
for _, case in ipairs(MADE) do
  awaitOwnTurn()
  drive.layPlainBoard()
  for _, at in ipairs(case.cells) do put(at[1], at[2], ItemType.NormalColor, OWN) end
  swipeFor(case.name, case.swipe, case.makes)
end

for i, merge in ipairs(MERGED) do
  awaitOwnTurn()
  drive.layPlainBoard()
  put(3, 3, merge[1], plainColour(3, 3))
  put(3, 4, merge[2], plainColour(3, 4))
  local picture = (merge[3] == ItemType.DoubleLightning or merge[3] == ItemType.HRocketBomb)
    and ("specials_merge_%d.png"):format(i) or nil
  swipeFor(("merge %d"):format(i), { 3, 3, 3, 4 }, merge[3], picture)
end

-- The last turn played out: the board the battle hands back is whole.
awaitOwnTurn()
checkSettled("after the merges")
drive.screenshot("specials_after.png")

-- What a match explodes and makes: every matched cell once, the cells a hero skill
-- kept to go with the match, and a special item on each shape that earns one, on
-- the swapped cell when the swap is part of the shape and no bull's-eye holds it.
local Match3Util = Native.Pelorin.Match3.Utilities.Match3Util
local ItemType = Native.Pelorin.Match3.Types.ItemType
local CoverType = Native.Pelorin.Match3.Types.CoverType

local MatchPlan = { cells = nil, specials = {} }

local function contains(list, cell)
  for i = 0, list.Count - 1 do
    if list[i].X == cell.X and list[i].Y == cell.Y then return true end
  end
  return false
end

--- A hit bull's-eye keeps its item a moment longer before it explodes it, so a special
--- made there would find the cell still taken.
local function holdsItem(cell)
  return cell:IsCovered(CoverType.Bullseye)
end

--- The cell of the shape that gets its special: a swapped cell in it, else the shape's
--- own choice, and never a cell whose item stays for a while.
local function targetOf(combo, cells)
  for _, moved in ipairs({ cells:GetMovedCell0(), cells:GetMovedCell1() }) do
    if moved and contains(combo.ComboCells, moved) and not holdsItem(moved) then return moved end
  end
  local target = combo.TargetCell or cells:GetTargetCell(combo.ComboCells)
  if not target or not holdsItem(target) then return target end
  for i = 0, combo.ComboCells.Count - 1 do
    local cell = combo.ComboCells[i]
    if cell.MatchItem and not holdsItem(cell) then return cell end
  end
  return nil
end

function MatchPlan.Prepare(driver, cells)
  local list = {}
  local seen = {}
  local function add(cell)
    local key = cell.X * 100 + cell.Y
    if not seen[key] then
      seen[key] = true
      list[#list + 1] = cell
    end
  end
  MatchPlan.specials = {}
  local combos = driver.MatchCombos
  for i = 0, combos.Count - 1 do
    local combo = combos[i]
    for j = 0, combo.ComboCells.Count - 1 do add(combo.ComboCells[j]) end
    local special = Match3Util.GetMatchItemType(combo.MatchType)
    if special ~= ItemType.None then
      local target = targetOf(combo, cells)
      if target then
        MatchPlan.specials[#MatchPlan.specials + 1] = { cell = target, itemType = special, color = combo.ColorType }
        if target.MatchItem then target.MatchItem.IsSpecialCreated = true end
      end
    end
  end
  local kept = driver.ExplodeWithMatchCells
  for i = 0, kept.Count - 1 do add(kept[i]) end
  kept:Clear()
  MatchPlan.cells = list
end

--- The special items of the exploded shapes, on cells the explosion emptied. A cell
--- that is not free gets none, and must not be left short: the old item was marked as
--- going into the special, so its going owed the refill nothing. When it is still there
--- (a cover took the blast), it owes its cell when it goes; when a refill already gave
--- the cell to a falling item, the route owes the one item the cell's emptying did not.
function MatchPlan.MakeSpecials(driver)
  local Direction = Native.Pelorin.Match3.Types.Direction
  for _, special in ipairs(MatchPlan.specials) do
    local cell = special.cell
    if cell.MatchItem then
      cell.MatchItem.IsSpecialCreated = false
    elseif cell.PresetItem then
      driver.CellPresenter:Add2StartCellCounts(cell)
    else
      driver.ItemPresenter:CreateItem(cell, special.itemType, special.color, CoverType.None, Direction.None)
    end
  end
  MatchPlan.specials = {}
end

return MatchPlan

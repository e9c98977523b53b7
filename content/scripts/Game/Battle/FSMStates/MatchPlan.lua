-- What a match explodes and makes: every matched cell once, the cells a hero skill
-- kept to go with the match, and a special item on each shape that earns one, on
-- the swapped cell when the swap is part of the shape.
local Match3Util = Native.Pelorin.Match3.Utilities.Match3Util
local ItemType = Native.Pelorin.Match3.Types.ItemType

local MatchPlan = { cells = nil, specials = {} }

local function contains(list, cell)
  for i = 0, list.Count - 1 do
    if list[i].X == cell.X and list[i].Y == cell.Y then return true end
  end
  return false
end

local function targetOf(combo, cells)
  for _, moved in ipairs({ cells:GetMovedCell0(), cells:GetMovedCell1() }) do
    if moved and contains(combo.ComboCells, moved) then return moved end
  end
  return combo.TargetCell or cells:GetTargetCell(combo.ComboCells)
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

--- The special items of the exploded shapes, on cells the explosion emptied.
function MatchPlan.MakeSpecials(driver)
  local CoverType = Native.Pelorin.Match3.Types.CoverType
  local Direction = Native.Pelorin.Match3.Types.Direction
  for _, special in ipairs(MatchPlan.specials) do
    if not special.cell.MatchItem then
      driver.ItemPresenter:CreateItem(special.cell, special.itemType, special.color, CoverType.None, Direction.None)
    end
  end
  MatchPlan.specials = {}
end

return MatchPlan

-- The rules of the play modes whose compiled part is only a score hook. Each widens
-- what a match explodes and shows its effect first; the match goes on once every
-- effect is done. They read only the board, so both clients widen alike.
--   Color Boom: a match of four or more takes every piece of its colour.
--   Arcade Slash: a match of four or more takes its whole row (or column).
--   Crush Down: a match of four or more takes every cell below it in its columns.
--   Laser Matches: a line of three reaches on to the next piece of its colour along
--   its line, and takes the cells up to it.
local ModeRules = {}

local ModeType = Native.Pelorin.Match3.Types.ModeType
local MatchType = Native.Pelorin.Match3.Types.MatchType
local ItemType = Native.Pelorin.Match3.Types.ItemType

local LASER_SECONDS = 1.0 -- the laser line stays this long before the match goes on

local function running(driver, modeType)
  local modes = driver.ModeElements
  for i = 0, modes.Count - 1 do
    if modes[i].ModeType == modeType then return true end
  end
  return false
end

local function big(combo)
  return combo.MatchType ~= MatchType.None and combo.MatchType ~= MatchType.Line3
end

local function listOf(cells)
  local list = {}
  for i = 0, cells.Count - 1 do list[#list + 1] = cells[i] end
  return list
end

--- The combo's cells share a row: a horizontal line.
local function horizontal(cells)
  for i = 2, #cells do
    if cells[i].Y ~= cells[1].Y then return false end
  end
  return true
end

local function plain(cell, color)
  local item = cell and cell.Exists and cell.MatchItem
  return item and item.ItemType == ItemType.NormalColor and (color == nil or item.ColorType == color)
end

local function colorBoom(grid, combo)
  local taken = {}
  local existing = grid.ExistingCells
  for i = 0, existing.Count - 1 do
    if plain(existing[i], combo.ColorType) then taken[#taken + 1] = existing[i] end
  end
  return taken
end

local function slashLine(grid, combo)
  local cells = listOf(combo.ComboCells)
  local line = {}
  if horizontal(cells) then
    for x = 0, grid.Width - 1 do
      local cell = grid:GetCell(x, cells[1].Y)
      if cell and cell.Exists then line[#line + 1] = cell end
    end
  else
    for y = 0, grid.Height - 1 do
      local cell = grid:GetCell(cells[1].X, y)
      if cell and cell.Exists then line[#line + 1] = cell end
    end
  end
  return line
end

--- The lowest matched cell of each column, left to right.
local function crushTops(combo)
  local lowest = {}
  for _, cell in ipairs(listOf(combo.ComboCells)) do
    if not lowest[cell.X] or cell.Y > lowest[cell.X].Y then lowest[cell.X] = cell end
  end
  local tops = {}
  for _, cell in pairs(lowest) do tops[#tops + 1] = cell end
  table.sort(tops, function(a, b) return a.X < b.X end)
  return tops
end

local function crushed(grid, tops)
  local taken = {}
  for _, top in ipairs(tops) do
    for y = top.Y + 1, grid.Height - 1 do
      local cell = grid:GetCell(top.X, y)
      if cell and cell.Exists then taken[#taken + 1] = cell end
    end
  end
  return taken
end

--- Walks from `from` by (dx, dy) to the first piece of `color`: that cell and the cells on the way.
local function walk(grid, from, dx, dy, color)
  local path = {}
  local x, y = from.X + dx, from.Y + dy
  while x >= 0 and y >= 0 and x < grid.Width and y < grid.Height do
    local cell = grid:GetCell(x, y)
    if not cell or not cell.Exists then return nil end
    path[#path + 1] = cell
    if plain(cell, color) then return cell, path end
    x, y = x + dx, y + dy
  end
  return nil
end

--- Beyond the line's far end first, then beyond its near end: the next piece of its
--- colour along the line, the end it starts from and the cells on the way.
local function laserReach(grid, combo)
  local cells = listOf(combo.ComboCells)
  if #cells < 2 then return nil end
  local dx, dy = 0, 1
  if horizontal(cells) then dx, dy = 1, 0 end
  table.sort(cells, function(a, b) return a.X + a.Y < b.X + b.Y end)
  local far, near = cells[#cells], cells[1]
  local to, path = walk(grid, far, dx, dy, combo.ColorType)
  if to then return far, to, path end
  to, path = walk(grid, near, -dx, -dy, combo.ColorType)
  if to then return near, to, path end
  return nil
end

--- Widens `cells` by the rules of the modes that run and calls `go` with the result.
function ModeRules.Widen(state, cells, go)
  local driver = state:Driver()
  local grid, fx = driver.GridPresenter, driver.FXPresenter
  local seen, all, pending, effects = {}, {}, 1, {}
  local function add(list)
    for _, cell in ipairs(list) do
      local key = cell.X * 100 + cell.Y
      if not seen[key] then
        seen[key] = true
        all[#all + 1] = cell
      end
    end
  end
  local function done()
    pending = pending - 1
    if pending > 0 then return end
    if #all > #cells then Native.PLDebug.Log(("mode rules: the match takes %d more cells"):format(#all - #cells)) end
    go(all)
  end
  local function effect(show)
    pending = pending + 1
    effects[#effects + 1] = show
  end
  add(cells)
  local boom, slash, crush = running(driver, ModeType.ColorBoom), running(driver, ModeType.ArcadeSlash),
    running(driver, ModeType.CrushDown)
  local laser = running(driver, ModeType.LaserMatches)
  local combos = driver.MatchCombos
  for i = 0, combos.Count - 1 do
    local combo = combos[i]
    if boom and big(combo) then
      local taken = colorBoom(grid, combo)
      add(taken)
      effect(function() fx:ShowColorBombExplode(taken, done) end)
    end
    if slash and big(combo) then
      local line = slashLine(grid, combo)
      add(line)
      effect(function() fx:ShowArcadeSlashExplode({ line }, done) end)
    end
    if crush and big(combo) then
      local tops = crushTops(combo)
      add(crushed(grid, tops))
      effect(function() fx:ShowCrushDownExplode(tops, done) end)
    end
    if laser and combo.MatchType == MatchType.Line3 then
      local from, to, path = laserReach(grid, combo)
      if from then
        add(path)
        effect(function()
          local line = fx:CreateModeLine_424_LaserMatches({ from, to })
          state:After(LASER_SECONDS, function()
            if line then Native.BattleResourceLoader.Instance():RemoveFX(line) end
            done()
          end)
        end)
      end
    end
  end
  if not fx then pending = 1 end -- no presenter: nothing to show, nothing to wait for
  if fx then
    for _, show in ipairs(effects) do show() end
  end
  done()
end

return ModeRules

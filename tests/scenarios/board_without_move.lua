-- luacheck: globals drive (the scenario gives the driver its board-to-canvas mapping)
-- A board left without a move is reshuffled. On the player's turn in a robot battle the
-- board is laid out so that one real swipe makes the only match, three of the sixth
-- colour along the top row, and the three items that fall in after it (the next colours
-- the columns hold) leave no move anywhere. The battle finds none, reshuffles the items,
-- and hands back a full, still board that offers a move. Pictures before and during the
-- reshuffle.
local SEED = 20261231
local W, H = 7, 7

local Types = Native.Pelorin.Match3.Types
local ItemType, ColorType = Types.ItemType, Types.ColorType
local DetectUtil = Native.Pelorin.Match3.Utilities.DetectUtil
local net = Native.NetService.Instance()
local controller = drive.battleController
local state = drive.battleState
local OWN = ColorType.Color6

-- The colour grids below are indexed [x][y] with colour values, rows from the top.
local function lineAt(g, x, y, dx, dy)
  local c = g[x][y]
  for i = 1, 2 do
    local nx, ny = x + dx * i, y + dy * i
    if nx >= W or ny >= H or g[nx][ny] ~= c then return false end
  end
  return true
end

local function hasMatch(g)
  for x = 0, W - 1 do
    for y = 0, H - 1 do
      if lineAt(g, x, y, 1, 0) or lineAt(g, x, y, 0, 1) then return true end
    end
  end
  return false
end

local function swapped(g, x1, y1, x2, y2)
  local h = {}
  for x = 0, W - 1 do
    h[x] = {}
    for y = 0, H - 1 do h[x][y] = g[x][y] end
  end
  h[x1][y1], h[x2][y2] = g[x2][y2], g[x1][y1]
  return h
end

local function hasMove(g)
  for x = 0, W - 1 do
    for y = 0, H - 1 do
      if x + 1 < W and hasMatch(swapped(g, x, y, x + 1, y)) then return true end
      if y + 1 < H and hasMatch(swapped(g, x, y, x, y + 1)) then return true end
    end
  end
  return false
end

-- Plain boards that match nowhere and offer no move: neighbours along a row and down
-- a column always differ by a fixed step of five colours, in some order of the colours.
local STEPS = { { 1, 2 }, { 2, 1 }, { 1, 3 }, { 3, 1 } }

local function plainBoard(step, order)
  local g = {}
  for x = 0, W - 1 do
    g[x] = {}
    for y = 0, H - 1 do g[x][y] = order[(step[1] * x + step[2] * y) % 5 + 1] end
  end
  return g
end

local function orders()
  local all = {}
  local function permute(prefix, left)
    if #left == 0 then
      all[#all + 1] = prefix
      return
    end
    for i, c in ipairs(left) do
      local rest = {}
      for j, d in ipairs(left) do if j ~= i then rest[#rest + 1] = d end end
      local next = { table.unpack(prefix) }
      next[#next + 1] = c
      permute(next, rest)
    end
  end
  local five = {}
  for i = 0, 4 do five[#five + 1] = ColorType.Color1 + i end
  permute({}, five)
  return all
end

--- A board for the case: the sixth colour on (0, 0), (1, 0) and (2, 1); the swipe
--- (2, 1) to (2, 0) lines them up, and nothing else matches before or after it. With
--- the incoming colours on the top row's first three cells the board has no move.
local function deadEndBoard(incoming)
  for _, step in ipairs(STEPS) do
    for _, order in ipairs(orders()) do
      local g = plainBoard(step, order)
      g[0][0], g[1][0], g[2][1] = OWN, OWN, OWN
      local after = swapped(g, 2, 1, 2, 0)
      -- The swipe's own three stand apart: no other line forms beside them.
      after[0][0], after[1][0], after[2][0] = -1, -2, -3
      if not hasMatch(g) and not hasMatch(after) then
        for x = 0, 2 do after[x][0] = incoming[x + 1] end
        if not hasMatch(after) and not hasMove(after) then return g end
      end
    end
  end
  return nil
end

local function driver() return controller().LevelPresenter end

local function ownTurnReady()
  local c = controller()
  return c ~= nil and state() == "CheckInputState" and net:IsSelfTurn()
    and c.LevelPresenter._inputManager:IsInputAvailable()
end

local function lay(g)
  local grid, items = driver().GridPresenter, driver().ItemPresenter
  for x = 0, W - 1 do
    for y = 0, H - 1 do
      local cell = grid:GetCell(x, y)
      local old = cell.MatchItem
      if old then
        old:RemoveItem()
        cell.MatchItem = nil
      end
      assert(items:CreateItem(cell, ItemType.NormalColor, g[x][y], Types.CoverType.None, Types.Direction.None))
    end
  end
end

drive.home()
drive.expectMissingBattleArt()
drive.openBattle({ seed = SEED, userLeads = true })
drive.waitFor(ownTurnReady, 60)
assert(driver().GridPresenter.ExistingCells.Count == W * H, "a full seven by seven board")

-- The colours that fall into the top row's first three cells next.
local incoming = {}
for x = 0, 2 do
  local queue = driver().PreCreatedColors[x]
  assert(queue.Count > 0, "column " .. x .. " holds its next colours")
  incoming[x + 1] = queue[0]
end
local board = deadEndBoard(incoming)
assert(board, "a board that the swipe leaves without a move")
lay(board)
assert(DetectUtil.DetectPossibleSwaps().Count > 0, "the laid board offers its one move")
drive.screenshot("board_without_move_laid.png")

local shuffled = false
drive.swipe(2, 1, 2, 0)
drive.waitFor(function()
  shuffled = shuffled or state() == "ShuffleState"
  return shuffled
end, 15)
drive.wait(0.4)
drive.screenshot("board_without_move_shuffle.png")
drive.waitFor(function() return ownTurnReady() or not net:IsSelfTurn() end, 30)

local cells = driver().GridPresenter.ExistingCells
for i = 0, cells.Count - 1 do
  assert(cells[i].MatchItem ~= nil, "the reshuffled board is full")
  assert(cells[i].LockCount == 0, "no lock is left")
end
assert(DetectUtil.DetectPossibleSwaps().Count > 0, "the reshuffled board offers a move")

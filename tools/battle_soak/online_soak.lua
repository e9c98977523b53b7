-- luacheck: globals drive BATTLES SEED DROPS
-- One side of an online soak: BATTLES battles against whoever the server pairs this
-- client with, the own moves through the board's real input. Each turn's end prints
-- the board, both scores and energies and the battle generator's state, the leader's
-- side first, so that the two sides' lines can be compared as they are. The last line
-- is the summary. With DROPS the link is cut now and then at a turn's end; the game
-- comes back on its own.
local function say(text) print("online " .. text) end

local function number(value)
  return math.tointeger(tonumber(value)) or tostring(value)
end

--- The state both sides must share at a turn's end, in one line.
local function turnState()
  local info = Native.BattleInfo
  local first, second = info.UserInfo, info.OpInfo
  if info.GenInfo.Possession ~= first.UserId then first, second = second, first end
  local cells = Native.Match3Controller.Instance().LevelPresenter.GridPresenter.ExistingCells
  local board = {}
  for i = 0, cells.Count - 1 do
    local cell = cells[i]
    local item = cell.MatchItem
    board[#board + 1] = item and ("%d.%d"):format(number(item.ItemType), number(item.ColorType)) or "-"
  end
  return ("scores=%d:%d energies=%d:%d draws=%d board=%s"):format(first.Score, second.Score, first.Energy,
    second.Energy, Native.RandomTool.count, table.concat(board, ","))
end

math.randomseed(SEED)
drive.countErrors(true)
drive.home()
local finished = 0
for battle = 1, BATTLES do
  local turn = 0
  drive.tap("PlayButton")
  drive.waitFor(function() return Native.NetService.Instance():IsNetwork() end, 60)
  local ok, result = pcall(drive.finishBattle, {
    onTurnEnd = function()
      turn = turn + 1
      local info = Native.BattleInfo
      say(("turn battle=%d turn=%d seed=%d round=%d side=%d %s"):format(battle, turn, info.InitInfo.random,
        info.GenInfo.Round, info.GenInfo.Side, turnState()))
      if DROPS and math.random() < 0.25 then Native.WSManager.GetInstance():Disconnect(false) end
    end,
  })
  if not ok then
    say(("battle %d failed: %s"):format(battle, tostring(result)))
    break
  end
  finished = finished + 1
  say(("battle %d over score=%d:%d"):format(battle, result.myScore, result.opponentScore))
end
say(("battles=%d finished=%d errors=%d"):format(BATTLES, finished, drive.errorCount()))

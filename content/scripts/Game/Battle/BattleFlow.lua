-- The battle's turn arithmetic, shared by the flow states: whose turn comes next,
-- moves per turn, and the turn record's advance. Round and side count from 1; side 1
-- is the leader's turn of the round.
local BattleFlow = {}

local function info() return Native.BattleInfo end

function BattleFlow.TotalRounds()
  local start = info().InitInfo
  return start and start.rounds or 3
end

function BattleFlow.StepsPerTurn()
  local start = info().InitInfo
  return start and start.step or 3
end

function BattleFlow.Leader()
  return info().GenInfo.Possession
end

--- The player who moves in `side` of a round.
function BattleFlow.PlayerOfSide(side)
  local user, op = info().UserInfo, info().OpInfo
  local leaderIsUser = BattleFlow.Leader() == user.UserId
  if side == 1 then return leaderIsUser and user or op end
  return leaderIsUser and op or user
end

--- Round and side of the turn that comes after the running one; `begun` false
--- means no turn has run yet.
function BattleFlow.NextTurn(begun)
  local gen = info().GenInfo
  if not begun then return 1, 1 end
  if gen.Side == 1 then return gen.Round, 2 end
  return gen.Round + 1, 1
end

--- Moves the turn record on to (round, side) and fills the mover's moves.
function BattleFlow.Advance(round, side)
  local gen = info().GenInfo
  gen.Round = round
  gen.Side = side
  local mover = BattleFlow.PlayerOfSide(side)
  gen.SidePlayer = mover.UserId
  mover.Step = BattleFlow.StepsPerTurn()
  return mover
end

function BattleFlow.IsLastTurn()
  local gen = info().GenInfo
  return gen.Side == 2 and gen.Round >= BattleFlow.TotalRounds()
end

return BattleFlow

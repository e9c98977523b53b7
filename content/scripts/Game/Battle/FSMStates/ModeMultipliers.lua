-- The tables of the two multiplier modes that move with the play. Column Mania grows
-- the multiplier of every column a move matched in; Score Market makes the colours a
-- move matched cheaper and the others dearer. Each match reports its cells before it
-- explodes, and once the move has settled the modes update their tables: their score
-- hook, called without a swap, is that update. Both clients report the same matches,
-- so their tables stay equal.
local ModeMultipliers = {}

local ColumnMania = Native.ModeColumnMania
local ScoreMarket = Native.ModeScoreMarket

--- Notes the cells of the matches about to explode, for the modes that run.
function ModeMultipliers.NoteMatches(combos)
  local bus = Native.SignalBus
  local columns, colors = bus.OnModeColumnMania ~= nil, bus.OnModeScoreMarket ~= nil
  if not combos or not (columns or colors) then return end
  for i = 0, combos.Count - 1 do
    local cells = combos[i].ComboCells
    if columns then ColumnMania.AddColumns(cells) end
    if colors then ScoreMarket.AddColors(cells) end
  end
end

--- The move has settled: the tables move on by what it matched.
function ModeMultipliers.Settle()
  local bus = Native.SignalBus
  if bus.OnModeColumnMania then bus.OnModeColumnMania(nil) end
  if bus.OnModeScoreMarket then bus.OnModeScoreMarket(nil) end
end

return ModeMultipliers

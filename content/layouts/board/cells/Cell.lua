-- A board cell: its tile, the touch collider and the nine frame pieces around it
-- (1 2 3 / 4 5 6 / 7 8 9 from the upper left; the frame builder shows the ones it
-- needs and removes the rest). One cell is 1.52 units; the frame pieces are one cell
-- wide and centred on the cell's corners, edges and middle.
local CELL = 1.52
local HALF = CELL / 2
local TILE_ORDER = 10 -- above the frame, below covers (tile + 1) and items (100)

local borders = {}
for slot = 1, 9 do
  local column, row = (slot - 1) % 3, (slot - 1) // 3
  borders[slot] = {
    name = "Border" .. slot,
    rect = { pos = { (column - 1) * HALF, (1 - row) * HALF } },
    sprite = { order = 0 },
    active = false,
  }
end

local children = { { name = "Tile", sprite = { order = TILE_ORDER } } }
for _, border in ipairs(borders) do
  children[#children + 1] = border
end

-- Touches find cells on their own layer.
return { name = "Cell", layer = "Cell", collider = { size = { CELL, CELL } }, children = children }

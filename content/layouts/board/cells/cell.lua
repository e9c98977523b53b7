-- A board cell: the checkerboard tile under the items (the board picks its picture by
-- the cell's parity) and the box a finger touches.
return {
  name = "Cell",
  collider = { size = { 1.44, 1.44 } },
  children = {
    { name = "Tile", sprite = { order = -10 } },
  },
}

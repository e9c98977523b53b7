-- Every perk of the game, one row each: its id, the view class that runs it, the
-- icon drawn for it (tools/art/perks_art.py), whether it is free, the texts of its
-- name, what it does and the hint it shows on the board, and `built`: only built
-- perks get a button layout, so a perk still being made is never offered.
return {
  { id = 201, class = "HammerView", icon = "hammer", free = true, built = true,
    name = "Hammer", tip = "Smash the item you tap.", hint = "Tap an item to smash it" },
  { id = 202, class = "ShuffleView", icon = "shuffle", free = true, built = true,
    name = "Shuffle", tip = "Shuffle every item on the board.", hint = "" },
  { id = 203, class = "ExplodeColumnView", icon = "column", free = false, built = true,
    name = "Column Blast", tip = "Blast a whole column of items.", hint = "Tap an item to blast its column" },
  { id = 205, class = "DetonatorView", icon = "detonator", free = false, built = true,
    name = "Detonator", tip = "Set off every special item on the board.", hint = "No special item to set off" },
  { id = 206, class = "TeleportView", icon = "teleport", free = false, built = true,
    name = "Teleport", tip = "Swap any two items, near or far.", hint = "Tap two items to swap them" },
  { id = 208, class = "StarMakerView", icon = "gem", free = false, built = true,
    name = "Gem Maker", tip = "Turn a handful of items into your colour.", hint = "No item to change" },
  { id = 209, class = "MiniWandView", icon = "wand", free = false, built = true,
    name = "Mini Wand", tip = "Turn items of one colour into specials.", hint = "No item to enchant" },
  { id = 210, class = "MiniMastermindView", icon = "mastermind", free = false, built = true,
    name = "Mastermind", tip = "Up to three good swaps are made for you at once.", hint = "" },
  { id = 211, class = "BombDeliveryView", icon = "bomb", free = false, built = true,
    name = "Bomb Delivery", tip = "Drop bombs onto the board.", hint = "No room for a bomb" },
  { id = 212, class = "CreateLightningsView", icon = "lightning", free = false, built = true,
    name = "Lightning", tip = "Turn items into lightning items.", hint = "No item to charge" },
  { id = 213, class = "FreeMoveView", icon = "move", free = false, built = true,
    name = "Free Move", tip = "Your next swap costs no move.", hint = "Your next swap is free" },
  { id = 214, class = "DoubleScoreView", icon = "double", free = false, built = true,
    name = "Double Score", tip = "Your next match scores double.", hint = "Your next match scores double" },
}

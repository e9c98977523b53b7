-- What a soaked robot battle may be set up with: only what the battle plays today.
-- Whoever makes a hero, a perk, a play mode or a special element playable adds its id
-- here, and `tools/soak --battles` starts mixing it into its random battles.
return {
  -- Hero ids (the card table's); the first is the one every account starts with.
  heroes = { 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120,
    121, 122, 123, 124, 125, 126, 127, 128, 129, 130, 131 },
  -- Perk ids; a battle takes two different ones.
  perks = { 201, 202, 203, 205, 206, 208, 209, 210, 211, 212, 213, 214 },
  -- Play mode ids; a battle takes none, one or two.
  modes = { 401, 402, 408, 413, 415, 417, 421, 424, 425, 426, 428, 429, 430, 431, 437, 438, 441, 485 },
  -- Play modes the server never deals together (its rules' modeConflicts): a battle
  -- that draws both keeps the first.
  modeConflicts = { { 401, 426 } },
  -- Special element ids (501 to 511); a battle takes at most one.
  elements = { 501, 502, 503, 504, 505, 506, 507, 508, 509, 510, 511 },
}

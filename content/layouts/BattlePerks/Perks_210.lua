-- One perk button of the perk family (layouts/BattlePerks/family.lua).
return require("layouts.BattlePerks.family")[210]

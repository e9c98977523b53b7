-- Dreamer: the same rule as Sweep, a dream cloud in place of the smoke.
local CardManager = require("Game/Card/CardManager")
local SweepView = require("Game/Card/SweepView")

local DreamerView = CardManager.Extend()

function DreamerView:ExecuteCard() SweepView.Sweep(self, "Music_Dreamer", "Skill_Dreamer") end

return DreamerView

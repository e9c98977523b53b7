-- A perk holds the board until it sends the event that leaves this state; the
-- opponent's clicks reach it while it waits for them. A hero's step parked for the
-- next settled board stays parked: the perk's end settles the board (its "Finish"
-- leads through the drop), and the step runs there, not beside the perk's own work.
local BaseState = require("Game/Battle/FSMStates/BaseState")
local SkillState = require("Game/Battle/FSMStates/SkillState")
local PerksState = BaseState.extend()

PerksState.Tick = SkillState.Tick
PerksState.ReplayQueued = SkillState.ReplayQueued

return PerksState

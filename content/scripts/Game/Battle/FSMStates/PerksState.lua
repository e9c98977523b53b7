-- A perk holds the board until it sends the event that leaves this state; the
-- opponent's clicks reach it while it waits for them.
local BaseState = require("Game/Battle/FSMStates/BaseState")
local SkillState = require("Game/Battle/FSMStates/SkillState")
local PerksState = BaseState.extend()

PerksState.Enter = SkillState.Enter
PerksState.Tick = SkillState.Tick
PerksState.ReplayQueued = SkillState.ReplayQueued

return PerksState

-- The first fill falls in; once the board has settled the battle starts. The first
-- training battle opens with its welcome, whose end starts the battle; the training
-- battles offer their skip.
local BaseState = require("Game/Battle/FSMStates/BaseState")
local TutorialFlow = require("Game/Tutorial/TutorialFlow")
local InitDropState = BaseState.extend()

function InitDropState:Enter()
  self:WaitUntil(function() return self:IsQuiet() end, function()
    BaseState.Raise("OnDropNoneStateDone")
    BaseState.Raise("OnBattleStart")
    local training = self:Net():IsTutorial()
    local hud = self:Hud()
    if training and hud then hud:OpenSkipTutorial() end
    local welcomes = training and TutorialFlow.Level() == 1 and Native.SignalBus.OnBattleStart
    if not welcomes then self:Send("Finish") end
  end)
end

return InitDropState

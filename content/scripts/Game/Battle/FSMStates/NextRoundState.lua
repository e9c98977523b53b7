-- Between two rounds (and before the first): the coming turn's banner, then the
-- round gate; the driver raises "Next" once the banner has gone.
local BaseState = require("Game/Battle/FSMStates/BaseState")
local TurnBanner = require("Game/Battle/FSMStates/TurnBanner")
local NextRoundState = BaseState.extend()

function NextRoundState:Enter()
  TurnBanner.Show(self)
end

return NextRoundState

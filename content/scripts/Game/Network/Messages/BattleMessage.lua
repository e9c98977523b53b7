-- The own operations of a battle, sent to the opponent over the battle link. A
-- robot battle has no opponent on a link: every send does nothing and says so.
-- The link's socket module sets `transport`, a function taking the frame's text.
local json = require("rapidjson")

local BattleMessage = {}

-- The relayed operation kinds, as the envelope numbers them.
local Kind = { Click = 1, Move = 2, Perks = 3, CancelPerks = 4, Card = 5, CancelCard = 6,
  Timeup = 7, Expression = 8 }
BattleMessage.Kind = Kind

BattleMessage.transport = nil

local function ownId()
  local user = Native.BattleInfo.UserInfo
  return user and user.UserId or ""
end

--- Builds the envelope and hands it to the link; false when nothing was sent.
function BattleMessage.SendCustom(kind, content)
  if not Native.NetService.Instance():IsNetwork() then return false end
  if not BattleMessage.transport then
    Native.PLDebug.LogWarning("BattleMessage: no battle link to send on")
    return false
  end
  local envelope = { Sender = ownId(), DataType = kind, Content = content and json.encode(content) or "" }
  BattleMessage.transport(json.encode(envelope))
  return true
end

function BattleMessage.SendCustomMove(fromX, fromY, toX, toY)
  return BattleMessage.SendCustom(Kind.Move, { FromX = fromX, FromY = fromY, ToX = toX, ToY = toY })
end

function BattleMessage.SendCustomClick(x, y)
  return BattleMessage.SendCustom(Kind.Click, { X = x, Y = y })
end

function BattleMessage.SendCustomPerks(perksId)
  return BattleMessage.SendCustom(Kind.Perks, { PerksId = perksId })
end

function BattleMessage.SendCustomCancelPerks(perksId)
  return BattleMessage.SendCustom(Kind.CancelPerks, { PerksId = perksId })
end

function BattleMessage.SendCustomCard()
  return BattleMessage.SendCustom(Kind.Card, nil)
end

function BattleMessage.SendCustomCancelCard()
  return BattleMessage.SendCustom(Kind.CancelCard, nil)
end

function BattleMessage.SendCustomExpression(expressionId)
  return BattleMessage.SendCustom(Kind.Expression, { ExpressionId = expressionId })
end

function BattleMessage.SendCustomTimeUp()
  return BattleMessage.SendCustom(Kind.Timeup, nil)
end

return BattleMessage

-- The lose panel of the result screen: the shared result panel's behaviour, and the
-- month-card offer at the screen's foot, which comes in after the button home.
local UIResultPanel = require("Game/Battle/UI/UIResultPanel")
local BattleMonthCard = require("Game/Battle/UI/BattleMonthCard")

local UIResultLoseView = setmetatable({}, { __index = UIResultPanel })
UIResultLoseView.__index = UIResultLoseView

-- Seconds after the panel opens when the offer comes in: the button home is in by then.
local OFFER_AT = 2.1

function UIResultLoseView.new()
  return setmetatable({}, UIResultLoseView)
end

-- The battle-over result's win kinds of a battle played to its end: none given, or a
-- plain loss. A battle given up or left (a technical loss) is lost whatever the scores.
local PLAYED_OUT = { [0] = true, [5] = true }

--- Equal scores end a battle played out as a loss for both sides: the headline says
--- it was a draw.
function UIResultLoseView:HeadlineKind() -- luacheck: ignore 212
  local info = Native.BattleInfo
  local user, other, over = info.UserInfo, info.OpInfo, info.EndInfo
  if over and not PLAYED_OUT[over.wintype] then return "lose" end
  if user and other and user:GetScore() == other:GetScore() then return "draw" end
  return "lose"
end

function UIResultLoseView:Init()
  UIResultPanel.Init(self)
  local offer = self.view._uIBattleMonthCardView
  if not offer then return end
  -- The battle's records go with the session right after "Open": the hero is taken now.
  local user = Native.BattleInfo.UserInfo
  local hero = { cardId = user and user.CardId or 0, skinId = user and user.SkinId or 0 }
  self.monthCard = BattleMonthCard.new(self.gameObject, offer, hero)
end

function UIResultLoseView:Open()
  UIResultPanel.Open(self)
  if not self.monthCard then return end
  Native.LurvikTools.Instance():DOLateExec(OFFER_AT, function() self.monthCard:Show() end)
end

return UIResultLoseView

-- The lottery popup's script: it hands the compiled popup the activity's entry, its
-- data and the services, lets it build the prizes and wire the buttons, and opens and
-- closes it. The back key closes it as the close button does.
local Activities = require("Game/Home/Activities")

local LotteryTicket = {}
LotteryTicket.__index = LotteryTicket

LotteryTicket.AID = 21

function LotteryTicket.new()
  return setmetatable({ closed = false }, LotteryTicket)
end

function LotteryTicket:View()
  return self.gameObject:GetComponentOfType("UILotteryTicketView")
end

--- Fills the popup from the activity cache; a lottery that is not running closes it.
function LotteryTicket:Init(_, isPositive)
  local view = self:View()
  local entry = Native.Ver2ActivityManager.Instance():GetActivityInfoList(LotteryTicket.AID)
  if not entry then return view:Close() end
  view._serverInfo = entry
  view.richManData = Native.UILotteryTicketView.ReadData(entry)
  view.lurvikTools = Native.LurvikTools.Instance()
  view.activityManager = Native.Ver2ActivityManager.Instance()
  view.httpService = Native.HttpService.Instance()
  view:AddShowReward()
  view:AddButtonClick()
  view:ResetViewUI()
  view:Open(isPositive)
end

function LotteryTicket:Open(isPositive)
  local view = self:View()
  Native.SignalBus.OnPlayAudio("AL_switch")
  Native.base(Native.PopupWindow, "Open", view, isPositive)
  view:AddPopupOpenedRecord()
end

function LotteryTicket:Close()
  if self.closed then return end
  self.closed = true
  local view = self:View()
  if view.ActivityTiming then view.ActivityTiming:Kill(false) end
  Native.base(Native.PopupWindow, "Close", view)
  self.gameObject:Destroy()
end

--- The back key closes the popup as its close button does.
function LotteryTicket:MobileBackDismiss()
  self:View():Close()
  return true
end

--- Opens the lottery through the popup queue once the activity list is known.
function LotteryTicket.OpenFromButton()
  local function push() Native.SignalBus.OnPushWindow(Native.PopupWindowType.LotteryTicket, true, nil) end
  if Native.Ver2ActivityManager.Instance():GetActivityInfoList(LotteryTicket.AID) then return push() end
  Activities.Fetch(function(cache)
    if cache:GetActivityInfoList(LotteryTicket.AID) then push() end
  end)
end

return LotteryTicket

-- The win streak popup: the server's streak record (wins in a row, losses, the steps
-- claimed) shown as its ladder, bar, prize and lost battles, with the time left. The
-- compiled popup claims the prize (which flies home), unlocks the streak after three
-- losses and counts down; this script lays the parts out and refreshes them from the
-- server after each change. The back key and the close button end the popup.
local HomeUI = require("Game/Home/HomeUI")
local Server = require("Game/Season/Server")
local Purchase = require("Game/Home/Purchase")
local HomeData = require("Game/Home/HomeData")

local WinStreak = {}
WinStreak.__index = WinStreak

local BODY = "Window/Body/"
local ACTIVITY = 13 -- the win streak's activity kind
local LOCKED = 1
-- Seconds after a claim within which its grant flies; a claim that brought nothing back
-- lets the button be pressed again.
local CLAIM_PATIENCE = 4

function WinStreak.new()
  return setmetatable({ steps = {}, wired = false, closed = false, registered = false }, WinStreak)
end

function WinStreak:View()
  return self.gameObject:GetComponentOfType("UIWinStreakView")
end

local function part(self, path, typeName)
  local object = HomeUI.Find(self, BODY .. path)
  return object and object:GetComponentOfType(typeName)
end

function WinStreak:Init()
  if self.wired then return end
  self.wired = true
  local view = self:View()
  view._uIWinStreakLosePnl = part(self, "Lose", "UIWinStreakLosePnl")
  view._uIWinStreakProgress = part(self, "Progress", "UIWinStreakProgress")
  view._uIWinStreakGetPrize = part(self, "Prize", "UIWinStreakGetPrize")
  view._winStreakTimeText = part(self, "Time", "UiText")
  view._starTransfron = HomeUI.Find(self, BODY .. "Prize/Icon"):GetTransform()
  view._uIWinStreakProgress:Init()
  view._uIWinStreakGetPrize:Init()
  view._uIWinStreakGetPrize.OnClickPrize = function(transform) view:ClickPrize(transform) end
  view:ListenCloseVictory()
  HomeUI.OnClick(self, BODY .. "CloseButton", function() view:Close() end)
  HomeUI.OnClick(self, BODY .. "Unlock", function() self:Unlock() end)
end

--- Runs twice from the popup queue (first with false): shows the popup and reads the
--- streak once.
function WinStreak:Open(isPositive)
  local view = self:View()
  Native.base(Native.PopupWindow, "Open", view, isPositive)
  if not self.registered then
    self.registered = true
    view:AddPopupOpenedRecord()
    self:Fetch()
  end
end

function WinStreak:Fetch()
  Server.Call("/MatchActivityService/getActivityInfo", {}, function(answer)
    for _, record in ipairs(answer.activityList or {}) do
      if record.activityId == ACTIVITY then return self:Show(record) end
    end
  end)
end

function WinStreak.Record(view)
  return view._uIWinStreakactive
end

function WinStreak:Show(record)
  if self.closed or not Server.Alive(self.gameObject) then return end
  local view = self:View()
  view._uIWinStreakactive = record
  Native.ActivityManager.Instance():UpdateActivityInfo(view._uIWinStreakactive)
  local info = view._uIWinStreakactive.activityInfo
  local rewards = Server.Elements(record.activityInfo.rewardList)
  if #self.steps == 0 then
    for i = 1, #rewards do
      local object = Native.engine.SceneObject.Instantiate(HomeUI.Find(self, BODY .. "Templates/Step"),
        HomeUI.Find(self, BODY .. "Ladder"):GetTransform(), false)
      object:SetName("Step" .. i)
      object:SetActive(true)
      local stepView = object:GetComponentOfType("UIWinProgressItem")
      stepView:Init(info, i)
      self.steps[i] = stepView
    end
  end
  for _, stepView in ipairs(self.steps) do stepView:UpdateItemState(info) end
  local top = rewards[#rewards] and rewards[#rewards].level or 1
  local progress = view._uIWinStreakProgress
  if self.shown then
    progress:SetData(math.min(record.activityInfo.winCount, top), top)
  else
    progress:SetDefProgre(top, math.min(record.activityInfo.winCount, top))
  end
  self.shown = true
  view._uIWinStreakGetPrize:UPdataPrize(info, view._starTransfron)
  view._uIWinStreakLosePnl:Init(view._uIWinStreakactive)
  view:UpdataBtnState()
  view:TimeDown()
end

--- The next step to claim, or nil when every step is claimed.
function WinStreak.NextStep(info)
  local rewards = Server.Elements(info.rewardList)
  return rewards[(info.receiveStatus or 0) + 1]
end

function WinStreak:UpdataBtnState()
  local record = self:View()._uIWinStreakactive
  if not record then return end
  local info = record.activityInfo
  -- An unlock that just went through: the streak runs again, so its button goes at once
  -- (a second press would be refused as not locked) and the streak is read again; it
  -- cost coins, so the bar shows the server's total.
  local unlocked = self.unlocking
  self.unlocking = false
  HomeUI.Show(self, BODY .. "Unlock", info.winsType == LOCKED and not unlocked)
  HomeUI.SetText(self, BODY .. "Unlock/Face/Caption", "Unlock · " .. (info.unlockCoins or 0))
  if unlocked then
    Server.Call("/UserService/getUserBasicInfo", {}, function(user)
      local bus = Native.SignalBus
      if user.team and bus.OnCoinFromServer then bus.OnCoinFromServer(user.team.coin) end
    end)
    self:Fetch()
  end
end

--- The prize panel's claim: the compiled claim flies the prize home.
function WinStreak:ClickPrize()
  local record = self:View()._uIWinStreakactive
  local step = record and WinStreak.NextStep(record.activityInfo)
  if self.claiming or not step or record.activityInfo.winCount < step.level then return end
  self.claiming = true
  Native.MobileTaskManager.Instance():SetEnable(false)
  self:View():GetPrize()
  Native.LurvikTools.Instance():LateExec(CLAIM_PATIENCE, function() self.claiming = false end)
end

function WinStreak:Unlock()
  local record = self:View()._uIWinStreakactive
  local price = record and record.activityInfo.unlockCoins or 0
  -- One unlock at a time: a press while the last one awaits its answer is the same unlock.
  if self.unlocking then return end
  if HomeData.Coins() < price then return Purchase.ShowRefusal(Purchase.TOO_FEW_COINS) end
  self.unlocking = true
  self:View():CleanFile()
  -- A refused unlock brings no answer to the script: the button takes presses again.
  Native.LurvikTools.Instance():LateExec(CLAIM_PATIENCE, function() self.unlocking = false end)
end

--- The claimed prize has landed: the streak is read again.
function WinStreak:FinishFly()
  self.claiming = false
  if not self.closed and Server.Alive(self.gameObject) then self:Fetch() end
end

function WinStreak:FinishBox()
  self:FinishFly()
end

function WinStreak:CloseVictoryView()
  self:View():Close()
end

function WinStreak.Closeinfo() end

function WinStreak.FinishProgress() end

function WinStreak:MobileBackDismiss()
  self:View():Close()
  return true
end

function WinStreak:Close()
  if self.closed then return end
  self.closed = true
  local view = self:View()
  Native.base(Native.PopupWindow, "Close", view)
  self.gameObject:Destroy()
end

return WinStreak

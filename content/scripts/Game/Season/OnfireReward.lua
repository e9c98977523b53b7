-- The on-fire video reward popup: the rewards of one watched advert, the watches left
-- today and, once none is left, the time until tomorrow's. A watched advert claims the
-- reward from the server, which flies home; an advert closed early or a refused claim
-- takes nothing and gives the back key back.
local HomeUI = require("Game/Home/HomeUI")
local Server = require("Game/Season/Server")

local OnfireReward = {}
OnfireReward.__index = OnfireReward

local BODY = "Window/Body/"
local PLACEMENT = "OnfireVideo"
local LOCATION = "UIOnfireVidoeRewardView"
local ONFIRE_AD = 38 -- the claim's kind and the grant's source

function OnfireReward.new()
  return setmetatable({ wired = false, closed = false }, OnfireReward)
end

function OnfireReward:View()
  return self.gameObject:GetComponentOfType("UIOnfireVidoeRewardView")
end

local function backKey(on) Native.MobileTaskManager.Instance():SetEnable(on) end

function OnfireReward:initView(isPositive)
  local view = self:View()
  if not self.wired then
    self.wired = true
    view._content = HomeUI.Find(self, BODY .. "List"):GetTransform()
    view._timeTxt = HomeUI.Find(self, BODY .. "Time"):GetComponentOfType("UiText")
    HomeUI.OnClick(self, BODY .. "Watch", function() view:OnClickWatchAd() end)
    HomeUI.OnClick(self, BODY .. "CloseButton", function() view:Close() end)
  end
  Native.base(Native.PopupWindow, "Open", view, isPositive)
  view:AddPopupOpenedRecord()
  self:Fetch()
end

function OnfireReward:Fetch()
  Server.Call("/BusinessService/getAdRewardInfo", {}, function(answer)
    if self.closed or not Server.Alive(self.gameObject) then return end
    self.offer = answer.onfire
    self:AddRwdToContent()
    self:ShowLeft()
  end)
end

function OnfireReward:AddRwdToContent()
  if self.filled or not self.offer then return end
  self.filled = true
  local Goods = Native.Pelorin.Match3.Datas.BaseCommodity
  local template = HomeUI.Find(self, BODY .. "Templates/Reward")
  for _, reward in ipairs(self.offer.rewardList or {}) do
    local object = Native.engine.SceneObject.Instantiate(template, self:View()._content, false)
    object:SetActive(true)
    object:GetComponentOfType("RewardItemView"):SetData(Goods.Make(reward.id, reward.count), nil, 1, true, true,
      false, nil)
  end
end

--- The watches left today, or the time until tomorrow's first.
function OnfireReward:ShowLeft()
  local left = self.offer.left or 0
  HomeUI.Show(self, BODY .. "Watch", left > 0)
  if self.countdown then self.countdown:Kill(false) end
  if left > 0 then
    return HomeUI.SetText(self, BODY .. "Time",
      left == 1 and HomeUI.Text("reward.onfire.left.one") or HomeUI.Format("reward.onfire.left", left))
  end
  local nextDay = self.offer.nextDay
  self.countdown = Native.LurvikTools.Instance():DOLoopExec(1, self.gameObject, function()
    HomeUI.SetText(self, BODY .. "Time", HomeUI.Format("reward.onfire.more", Server.TimeLeft(nextDay)))
  end, false)
end

function OnfireReward:OnClickWatchAd()
  self:View():WatchAdVideo()
end

function OnfireReward:WatchAdVideo()
  local ads = Native.PLADManager.Instance()
  if not ads:IsRewardReady(PLACEMENT) then
    return Native.LurvikTools.Instance():OpenTip("error.no.video.tittle", "error.no.video.doc", "error.no.video.btn",
      nil, "")
  end
  local watched = false
  backKey(false)
  ads:ShowReward(PLACEMENT, LOCATION, function()
    watched = true
    -- The answer is a plain table, not the view's purchase record: it goes to this
    -- script's own SendReward, which is all the view's would call.
    Server.Call("/BusinessService/receiveReward", { type = ONFIRE_AD, index = 0 }, function(answer)
      self:SendReward(answer)
    end, function() backKey(true) end)
  end, function()
    if not watched then backKey(true) end
  end)
end

--- The claimed reward flies home; its landing reads the offer again.
function OnfireReward:SendReward(answer)
  -- The landing may come after the popup has closed: it ends here, not on the gone view.
  Server.Fly(answer, ONFIRE_AD, function() self:FinishFly() end)
end

function OnfireReward:FinishFly()
  backKey(true)
  if not self.closed and Server.Alive(self.gameObject) then self:Fetch() end
end

function OnfireReward:MobileBackDismiss()
  self:View():Close()
  return true
end

function OnfireReward:Close()
  HomeUI.ClosePopup(self)
end

return OnfireReward

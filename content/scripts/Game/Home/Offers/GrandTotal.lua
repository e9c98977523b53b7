-- The grand-total activity's script: the week's points, the time left, the milestones
-- spaced along the bar (each with its points, its prize and, once reached, its claim
-- button) and the bar filled up to the points. A claim flies its prize home and shows
-- the activity again as the server has it. The popup closes by its close button, by
-- "Keep playing" when nothing is left to claim, or by the back key. The home button
-- opens its plain form; a return home with a prize waiting opens its thanks form.
local HomeUI = require("Game/Home/HomeUI")
local LocalOffers = require("Game/Home/Offers/LocalOffers")
local Server = require("Game/Season/Server")
local json = require("rapidjson")

local GrandTotal = {}
GrandTotal.__index = GrandTotal

GrandTotal.AID = 18
local GRANT = 35 -- the claim's grant source, a commodity type
local TO_CLAIM, CLAIMED = 1, 2

function GrandTotal.new()
  return setmetatable({ cells = {} }, GrandTotal)
end

function GrandTotal:View()
  return self.gameObject:GetComponentOfType("UIGrandTotalView")
end

local function tools() return Native.LurvikTools.Instance() end

function GrandTotal:Init(isPositive)
  local view = self:View()
  view._httpService = Native.HttpService.Instance()
  view.ActivityId = GrandTotal.AID
  view._ticket = HomeUI.Find(self, "Window/Ticket"):GetComponentOfType("UiText")
  view._endTime = HomeUI.Find(self, "Window/EndTime"):GetComponentOfType("UiText")
  view._progress = HomeUI.Find(self, "Window/Progress"):GetComponentOfType("Scrollbar")
  view._itemTemplate = HomeUI.Find(self, "PointTemplate"):GetComponentOfType("GrandTotalPointItem")
  view._uiClaimBtn = HomeUI.Find(self, "Window/ClaimButton"):GetComponentOfType("Button")
  view._uiBtnUnClaim = HomeUI.Find(self, "Window/UnClaimButton"):GetComponentOfType("Button")
  view._sAnim = self.gameObject:GetComponentOfType("ClipPlayer")
  HomeUI.Localize(self, {
    ["Window/Ribbon/Title"] = HomeUI.MarkedKey(self, "Window/Ribbon", { "offer.total.title", "offer.total.thanks" }),
    ["Window/Hint"] = "offer.total.hint",
    ["Window/ClaimButton/Face/Caption"] = "offer.claim",
    ["Window/UnClaimButton/Face/Caption"] = "offer.keep.playing",
    ["PointTemplate/Collect/Claim/Face/Caption"] = "offer.claim",
  })
  HomeUI.OnClick(self, "Window/CloseButton", function() self:Close() end)
  HomeUI.OnClick(self, "Window/UnClaimButton", function() self:Close() end)
  HomeUI.OnClick(self, "Window/ClaimButton", function() self:ClaimNext() end)
  self:Fetch(function()
    view:AddPopupOpenedRecord()
    view:Open(isPositive)
    if view._sAnim then view._sAnim:Play("Default") end
  end)
end

--- Asks for the activity and shows it; without one the popup closes.
function GrandTotal:Fetch(onShown)
  local view = self:View()
  local param = Native.SOneActivityInfoV2Param()
  param.aid = GrandTotal.AID
  tools():SetEventSystemEnable(false)
  view._httpService:RequestActivityByAid(param, function(entry)
    tools():SetEventSystemEnable(true)
    if not Server.Alive(self.gameObject) then return end
    local ok, data = pcall(json.decode, entry and entry.data or "")
    if not ok or type(data) ~= "table" then return self:Close() end
    -- Shown first: the milestones' cells wake, and can be filled, only in a shown popup.
    if onShown then onShown() end
    self:Show(entry, data)
  end, function()
    tools():SetEventSystemEnable(true)
    if Server.Alive(self.gameObject) then self:Close() end
  end)
end

--- Where milestone i of n sits along the bar, from 0 to 1: the middle of its column.
function GrandTotal.Place(i, n) return (i - 0.5) / n end

--- How far the bar fills for `points`: up to each milestone reached, and between the
--- last one reached and the next in proportion.
function GrandTotal.Fill(points, milestones)
  local n = #milestones
  local fromPoints, fromPlace = 0, 0
  for i, milestone in ipairs(milestones) do
    local place = GrandTotal.Place(i, n)
    if points < milestone.value then
      return fromPlace + (points - fromPoints) / (milestone.value - fromPoints) * (place - fromPlace)
    end
    fromPoints, fromPlace = milestone.value, place
  end
  return 1
end

function GrandTotal:Show(entry, data)
  local view = self:View()
  view._serverInfo = entry
  -- The cache hears what the server said: a claimed milestone no longer waits.
  Native.Ver2ActivityManager.Instance():UpdateActivityInfo(GrandTotal.AID, entry)
  local info = Native.Pelorin.Match3.Datas.ActivityGrandTotalData()
  info.claim = data.claim or 0
  info.unlockCup = data.unlockCup or 0
  view._activityInfo = info
  local milestones = data.progressRewards or {}
  view._ticket:SetText(HomeUI.Format("offer.total.points", info.claim))
  self:ShowMilestones(view, milestones)
  local fill = GrandTotal.Fill(info.claim, milestones)
  view._progress:SetValueWithoutNotify(fill)
  HomeUI.Find(self, "Window/Progress/Fill"):GetComponentOfType("UiImage").fillAmount = fill
  local toClaim, allClaimed = false, #milestones > 0
  for _, milestone in ipairs(milestones) do
    toClaim = toClaim or milestone.status == TO_CLAIM
    allClaimed = allClaimed and milestone.status == CLAIMED
  end
  view.isAllClaim = allClaimed
  HomeUI.Show(self, "Window/ClaimButton", toClaim)
  HomeUI.Show(self, "Window/UnClaimButton", not toClaim)
  if view._timeTrick then view._timeTrick:Kill(false) end
  view._timeTrick = LocalOffers.Countdown(self, "Window/EndTime", function() return entry.endTime or 0 end)
end

function GrandTotal:ShowMilestones(view, milestones)
  if #self.cells == #milestones and #milestones > 0 then
    -- Shown again after a claim: the same milestones take their new states, prizes kept.
    for i, milestone in ipairs(milestones) do self.cells[i]:SetData(milestone, i - 1, true, true) end
    return
  end
  for _, cell in ipairs(self.cells) do cell:Owner():DestroyNow() end
  self.cells = {}
  local sizes = {}
  local parent = HomeUI.Find(self, "Window/Points")
  local template = view._itemTemplate:Owner()
  local n = #milestones
  for i, milestone in ipairs(milestones) do
    sizes[i] = GrandTotal.Place(i, n)
    local object = Native.engine.SceneObject.Instantiate(template, parent:GetTransform(), false)
    object:SetName("Point" .. i)
    object:SetActive(true)
    local cell = { gameObject = object }
    local item = object:GetComponentOfType("GrandTotalPointItem")
    item._collectPoint = HomeUI.Find(cell, "Collect")
    item._ticket = HomeUI.Find(cell, "Collect/Ticket"):GetComponentOfType("UiText")
    item._parent = HomeUI.Find(cell, "Collect/Prize"):GetTransform()
    item.rewardItemPre = HomeUI.Find(self, "RewardTemplate")
    item._btnClaim = HomeUI.Find(cell, "Collect/Claim"):GetComponentOfType("Button")
    item._btnClaim:Owner():SetName("ClaimPoint" .. i)
    item._sAnim = item._collectPoint:GetComponentOfType("ClipPlayer")
    item._uiCount = HomeUI.Find(cell, "Collect/Count"):GetComponentOfType("UiText")
    item.OnClickClaim = function(index) self:Claim(index) end
    item:SetData(milestone, i - 1, true, false)
    self.cells[i] = item
  end
  view.progressSize = sizes
end

--- Claims milestone `index` (from 0); its prize flies home, then the activity shows again.
function GrandTotal:Claim(index)
  local view = self:View()
  local param = Native.SGetVer2ReceiveRewardInfoParam()
  param.aid = GrandTotal.AID
  param.index = index
  param.id = view._serverInfo and view._serverInfo.id or 0
  tools():SetEventSystemEnable(false)
  Native.MobileTaskManager.Instance():SetEnable(false)
  local function settle()
    tools():SetEventSystemEnable(true)
    Native.MobileTaskManager.Instance():SetEnable(true)
  end
  view._httpService:GetVer2ActivityReward(param, function(result)
    settle()
    if not Server.Alive(self.gameObject) then return end
    local cell = self.cells[index + 1]
    if cell then cell:PlayClaimAnim() end
    LocalOffers.FlyHome(result, GRANT, function()
      if Server.Alive(self.gameObject) then self:Fetch() end
    end)
  end, function(code)
    settle()
    require("Game/Home/Purchase").ShowRefusal(code)
  end)
end

--- Whether the week's points have reached a milestone whose prize waits, as the
--- activity cache last heard it from the server.
function GrandTotal.PrizeWaiting()
  local entry = Native.Ver2ActivityManager.Instance():GetActivityInfoList(GrandTotal.AID)
  if not entry or (entry.endTime or 0) <= tools():GetTimeStamp(false) then return false end
  local ok, data = pcall(json.decode, entry.data or "")
  for _, milestone in ipairs(ok and type(data) == "table" and data.progressRewards or {}) do
    if milestone.status == TO_CLAIM then return true end
  end
  return false
end

--- A return home with a prize waiting thanks the player for playing, once a session:
--- the thanks form of the popup opens by itself. True when it was queued.
function GrandTotal.ThankOnReturn()
  local state = Native.HttpService.Instance().ActiveState
  if not state or state.beShowGrandTotal or not GrandTotal.PrizeWaiting() then return false end
  state.beShowGrandTotal = true
  Native.SignalBus.OnPushWindow(Native.PopupWindowType.GrandTotal, false, nil)
  return true
end

function GrandTotal:ClaimNext()
  local data = self:View()._serverInfo
  local ok, decoded = pcall(json.decode, data and data.data or "")
  for i, milestone in ipairs(ok and decoded.progressRewards or {}) do
    if milestone.status == TO_CLAIM then return self:Claim(i - 1) end
  end
end

return LocalOffers.Closable(GrandTotal)

-- The common reward popup's script: the compiled popup leaves its filling, opening,
-- collecting and closing here. It shows the rewards that the login left waiting, one
-- at a time; Collect claims the shown one, its goods fly home through the reward
-- distribution, and the next one shows; after the last the popup closes.
local HomeUI = require("Game/Home/HomeUI")
local Server = require("Game/Season/Server")

local CommonReward = {}
CommonReward.__index = CommonReward

local CLAIM_PATH = "/MatchMoreService/receiveCommonReward"
-- The flight's source: these rewards have no commodity type of their own.
local GRANT_TYPE = 0

-- The popup on screen: the compiled view's patched calls reach its script through it.
local current

local Patches = {
  Open = function(_, isPositive) if current then current:Open(isPositive) end end,
  Close = function() if current then current:Close() end end,
  SetItem = function() if current then current:SetItem() end end,
  CollectReward = function() if current then current:Collect() end end,
  FinishFly = function() if current then current:FinishFly() end end,
}

local function install()
  if CommonReward.installed then return end
  CommonReward.installed = true
  for name, fn in pairs(Patches) do Native.patch(Native.CommonRewardView, name, fn) end
end

function CommonReward.new()
  return setmetatable({ closed = false, busy = false, cells = {} }, CommonReward)
end

function CommonReward:View()
  return self.gameObject:GetComponentOfType("CommonRewardView")
end

--- The rewards still waiting, as the login listed them.
local function waiting()
  local info = Native.HttpService.Instance().InitInfo
  return info and info.commonRewardList or {}
end

function CommonReward:initView(isPositive)
  install()
  current = self
  HomeUI.OnClick(self, "Window/Collect", function() self:View():CollectReward() end)
  if #waiting() == 0 then return self:View():Close() end
  self:View():SetItem()
  self:View():Open(isPositive)
end

--- Shows the first waiting reward: its title and a cell for each of its goods.
function CommonReward:SetItem()
  for _, cell in ipairs(self.cells) do cell:Destroy() end
  self.cells = {}
  local entry = waiting()[1]
  if not entry then return end
  local title = entry.title and entry.title ~= "" and HomeUI.Text(entry.title) or ""
  if title ~= "" then HomeUI.SetText(self, "Window/Ribbon/Title", title) end
  local Goods = Native.Pelorin.Match3.Datas.BaseCommodity
  local template = HomeUI.Find(self, "Window/Templates/Reward")
  local list = HomeUI.Find(self, "Window/List"):GetTransform()
  for _, reward in ipairs(entry.rewardList or {}) do
    local object = Native.engine.SceneObject.Instantiate(template, list, false)
    object:SetActive(true)
    object:GetComponentOfType("RewardItemView"):SetData(Goods.Make(reward.id, reward.count), nil, 1, true, true,
      false, nil)
    self.cells[#self.cells + 1] = object
  end
end

function CommonReward:Open(isPositive)
  local view = self:View()
  Native.SignalBus.OnPlayAudio("AL_switch")
  Native.base(Native.PopupWindow, "Open", view, isPositive)
  view:AddPopupOpenedRecord()
end

--- Claims the shown reward; a refusal keeps it waiting and the popup open.
function CommonReward:Collect()
  local entry = waiting()[1]
  if self.busy or self.closed or not entry then return end
  self.busy = true
  Server.Call(CLAIM_PATH, { type = entry.claimType or 0, rid = entry.rid }, function(answer)
    self.busy = false
    table.remove(waiting(), 1)
    if self.closed or not Server.Alive(self.gameObject) then return Server.Fly(answer, GRANT_TYPE) end
    Server.Fly(answer, GRANT_TYPE, function() self:View():FinishFly() end)
  end, function() self.busy = false end)
end

--- The goods have landed: the next waiting reward, or the end.
function CommonReward:FinishFly()
  if self.closed or not Server.Alive(self.gameObject) then return end
  if #waiting() > 0 then return self:View():SetItem() end
  self:View():Close()
end

function CommonReward:Close()
  if self.closed then return end
  self.closed = true
  if current == self then current = nil end
  Native.base(Native.PopupWindow, "Close", self:View())
  self.gameObject:Destroy()
end

--- The back key closes the popup; what is still waiting shows at the next login.
function CommonReward:MobileBackDismiss()
  if not self.busy then self:View():Close() end
  return true
end

return CommonReward

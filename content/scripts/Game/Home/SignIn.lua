-- The daily sign-in popup: the week's seven days from the server, each with its prize;
-- today's is collected with Collect, and a missed day of the week may be made up for
-- coins. A collected prize flies home through the reward distributor, and the days, the
-- bar and the sign-in's red dot show the server's week again. A refused or failed request
-- takes nothing, and input and the back key come back with its tip.
local HomeUI = require("Game/Home/HomeUI")
local Server = require("Game/Season/Server")

local SignIn = {}
SignIn.__index = SignIn

local WINDOW = "Window/"
local DAYS = 7
local SIGN = 1 -- the sign request's kind
local SIGN_IN = 24 -- the grant's source
-- Day states of the server's week.
SignIn.TO_COME, SignIn.TODAY, SignIn.SIGNED, SignIn.MISSED = 0, 1, 2, 3

function SignIn.new()
  return setmetatable({ wired = false, closed = false, filled = {} }, SignIn)
end

function SignIn:View()
  return self.gameObject:GetComponentOfType("UISignPresenter")
end

--- Whether the week offers today's prize.
function SignIn.TodayOpen(info)
  for _, day in ipairs(info and info.daySignList or {}) do
    if day.status == SignIn.TODAY then return true end
  end
  return false
end

--- The sign-in's red dot, and the settings' dot that gathers it.
function SignIn.ShowRedPoint(info)
  local dots = Native.RedPointManage.Instance()
  if not dots then return end
  dots:SettingSignRedPointState(SignIn.TodayOpen(info))
  dots:SettingRedPointState()
end

--- On the home page's arrival: the red dot from the server's week.
function SignIn.Check()
  Server.Quiet("/MatchMoreService/getSignInfo", function(info) SignIn.ShowRedPoint(info) end)
end

function SignIn:Init() end -- luacheck: ignore self

function SignIn:Wire()
  self.wired = true
  HomeUI.OnClick(self, WINDOW .. "CloseButton", function() self:View():Close() end)
  HomeUI.OnClick(self, WINDOW .. "SignCollect", function() self:Collect() end)
  for day = 1, DAYS do
    HomeUI.OnClick(self, ("%sDays/Day%d/MakeUp%d"):format(WINDOW, day, day), function() self:MakeUp(day) end)
  end
end

function SignIn:Open(isPositive)
  if not self.wired then self:Wire() end
  local view = self:View()
  Native.base(Native.PopupWindow, "Open", view, isPositive)
  view:AddPopupOpenedRecord()
  if Native.SignalBus.OnPlayAudio then Native.SignalBus.OnPlayAudio("AL_switch") end
  self:Fetch()
end

function SignIn:Fetch()
  Server.Call("/MatchMoreService/getSignInfo", {}, function(info)
    if self.closed or not Server.Alive(self.gameObject) then return end
    self.info = info
    self:Show()
    SignIn.ShowRedPoint(info)
  end)
end

--- One day's cell: its prize (set once), today's light, the tick of a signed day and the
--- make-up of a missed one.
function SignIn:ShowDay(record)
  local path = ("%sDays/Day%d/"):format(WINDOW, record.day)
  local status = record.status
  if not self.filled[record.day] then
    local prize = (record.rewardList or {})[1]
    local cell = HomeUI.Find(self, path .. "Prize")
    if prize and cell then
      self.filled[record.day] = true
      cell:GetComponentOfType("RewardItemView"):SetData(
        Native.Pelorin.Match3.Datas.BaseCommodity.Make(prize.id, prize.count), nil, 1, true, true, false, nil)
    end
  end
  HomeUI.Show(self, path .. "Selected", status == SignIn.TODAY)
  HomeUI.Show(self, path .. "Mask", status == SignIn.SIGNED or status == SignIn.MISSED)
  HomeUI.Show(self, path .. "Check", status == SignIn.SIGNED)
  HomeUI.Show(self, path .. "Missed", status == SignIn.MISSED)
  HomeUI.Show(self, path .. "MakeUp" .. record.day, status == SignIn.MISSED)
end

--- The milestone cells of the month's list, copied once from the template.
function SignIn:ShowTargets()
  local targets = self.info.monthSignList or {}
  HomeUI.Show(self, WINDOW .. "Targets", #targets > 0)
  if self.targetsMade or #targets == 0 then return end
  self.targetsMade = true
  local template = HomeUI.Find(self, WINDOW .. "Templates/Target")
  local parent = HomeUI.Find(self, WINDOW .. "Targets"):GetTransform()
  for _, record in ipairs(targets) do
    local cell = Native.engine.SceneObject.Instantiate(template, parent, false)
    cell:SetActive(true)
    local prize = (record.rewardList or {})[1]
    Native.HomeUITools.SetText(cell, "DayText", HomeUI.Format("signin.target", record.day))
    Native.HomeUITools.Show(cell, "Checked", record.status == SignIn.SIGNED)
    if prize then
      Native.HomeUITools.Find(cell, "Prize"):GetComponentOfType("RewardItemView"):SetData(
        Native.Pelorin.Match3.Datas.BaseCommodity.Make(prize.id, prize.count), nil, 1, true, true, false, nil)
    end
  end
end

function SignIn:Show()
  local info = self.info
  for _, record in ipairs(info.daySignList or {}) do self:ShowDay(record) end
  local signed = info.signCount or 0
  HomeUI.SetText(self, WINDOW .. "Progress/Count", ("%d / %d"):format(signed, DAYS))
  HomeUI.Find(self, WINDOW .. "Progress/Fill"):GetComponentOfType("UiImage").fillAmount = math.min(signed / DAYS, 1)
  self:ShowTargets()
  local open = SignIn.TodayOpen(info)
  HomeUI.Show(self, WINDOW .. "SignCollect", open)
  HomeUI.Show(self, WINDOW .. "Signed", not open)
end

--- Signs today's day in, or (`missDay`) makes a missed one up for coins.
function SignIn:Sign(missDay)
  if self.busy or self.closed or not self.info then return end
  self.busy = true
  local body = { type = SIGN, signDay = self.info.currentDay, missDay = missDay or -1 }
  Server.Call("/MatchMoreService/sign", body, function(answer)
    Server.Fly(answer, SIGN_IN, function() self:Landed() end)
  end, function() self:Landed() end)
end

function SignIn:Collect()
  if SignIn.TodayOpen(self.info) then self:Sign(nil) end
end

function SignIn:MakeUp(day)
  self:Sign(day)
end

function SignIn:Landed()
  self.busy = false
  if not self.closed and Server.Alive(self.gameObject) then self:Fetch() end
end

function SignIn:MobileBackDismiss()
  self:View():Close()
  return true
end

function SignIn:Close()
  HomeUI.ClosePopup(self)
end

return SignIn

-- The season pass popup: the server's pass (levels with a free and a premium prize,
-- the stars and the level reached, what was claimed) drawn as one row a level. A
-- reached level's prize is claimed by its button and flies home; the premium track
-- opens for coins. A refused request changes nothing. A tap on a prize previews it in
-- the bottom strip. The back key and the close button end the popup.
local HomeUI = require("Game/Home/HomeUI")
local Server = require("Game/Season/Server")
local FeatureLessons = require("Game/Tutorial/FeatureLessons")

local SeasonPass = {}
SeasonPass.__index = SeasonPass

local BODY = "Window/Body/"
local HEADER = BODY .. "Outer/Content/Header/"
local LEVELS = BODY .. "Outer/Content/Levels/Content"
local PATH = "/SeasonPassService/"
local AID = 2 -- the season pass's activity
local SEASON_PASS_GRANT = 10 -- the grant's source, a commodity type
local PROGRESS_WIDTH = 520

function SeasonPass.new()
  return setmetatable({ rows = {}, wired = false, closed = false }, SeasonPass)
end

--- Opens the popup from the home page.
function SeasonPass.Open(isPositive)
  local home = Native.MainPageController.Instance()
  local object = home and home:CreateWindow("SeasonPassView", home.MainPageTsfm)
  local view = object and object:GetComponentOfType("LUAPopupWindow")
  if not view then return nil end
  local pass = view:ScriptTable()
  pass:Init(isPositive)
  return pass
end

function SeasonPass:View()
  return self.gameObject:GetComponentOfType("LUAPopupWindow")
end

function SeasonPass:Init(isPositive)
  local view = self:View()
  view:Init(Native.PopupWindowType.SeasonPass, isPositive)
  view:Open(isPositive)
  view:AddPopupOpenedRecord()
  if not self.wired then self:Wire() end
  self:Fetch()
end

function SeasonPass:Wire()
  self.wired = true
  HomeUI.OnClick(self, BODY .. "CloseButton", function() self:Close() end)
  HomeUI.OnClick(self, HEADER .. "Unlock", function() self:Unlock() end)
  local strip = HomeUI.Find(self, BODY .. "Strip"):GetComponentOfType("UISeasonPassDownPopView")
  strip:Init()
  strip.OnclickPopPrize = function(level) self:ScrollTo(level) end
  self.strip = strip
end

function SeasonPass:Fetch()
  Server.Call(PATH .. "getSeasonInfo", { aid = AID }, function(pass) self:Show(pass) end)
end

local function claimed(list, level)
  for _, at in ipairs(list or {}) do
    if at == level then return true end
  end
  return false
end

function SeasonPass:AddRow(level, free, pay)
  local template = HomeUI.Find(self, BODY .. "Templates/Row")
  local object = Native.engine.SceneObject.Instantiate(template, HomeUI.Find(self, LEVELS):GetTransform(), false)
  object:SetName("Level" .. level)
  object:SetActive(true)
  local row = { gameObject = object, level = level }
  row.view = object:GetComponentOfType("UISeasonPassIteamPrize")
  row.view:SetIndex(level)
  row.view:SetPrize(free, pay)
  -- Each claim button is named by its level and track, so that taps find the one meant.
  row.freeClaim, row.payClaim = "ClaimFree" .. level, "ClaimPay" .. level
  HomeUI.Find(row, "Free/Claim"):SetName(row.freeClaim)
  HomeUI.Find(row, "Pay/Claim"):SetName(row.payClaim)
  HomeUI.OnClick(row, "Free/" .. row.freeClaim, function() self:Claim(level, false) end)
  HomeUI.OnClick(row, "Pay/" .. row.payClaim, function() self:Claim(level, true) end)
  HomeUI.OnClick(row, "Free/Icon", function() self.strip:ChangePrize(free) end)
  HomeUI.OnClick(row, "Pay/Icon", function() self.strip:ChangePrize(pay) end)
  self.rows[level] = row
end

function SeasonPass.ShowRow(row, pass)
  local user, reached = pass.userInfo, row.level <= pass.currentLevel
  local freeDone, payDone = claimed(user.receiveFreeList, row.level), claimed(user.receiveList, row.level)
  HomeUI.Show(row, "Free/" .. row.freeClaim, reached and not freeDone)
  HomeUI.Show(row, "Free/Done", freeDone)
  HomeUI.Show(row, "Pay/" .. row.payClaim, reached and user.isVIP and not payDone)
  HomeUI.Show(row, "Pay/Done", payDone)
  HomeUI.Show(row, "Pay/Lock", not user.isVIP)
end

--- The season's name in the player's language, from its number ("S13"); the server's
--- own title stands for a season it numbers otherwise.
function SeasonPass.Title(info)
  local number = tostring(info.id or ""):match("^S(%d+)$")
  return number and HomeUI.Format("season.pass.title", number) or info.title or ""
end

function SeasonPass:Show(pass)
  if self.closed or not Server.Alive(self.gameObject) then return end
  self.pass = pass
  local info, user = pass.activeInfo, pass.userInfo
  if not next(self.rows) then
    local free, pay = Server.Elements(info.rewardFreeList), Server.Elements(info.rewardList)
    for i, prize in ipairs(free) do self:AddRow(prize.level or i, prize, pay[i]) end
  end
  for _, row in pairs(self.rows) do SeasonPass.ShowRow(row, pass) end
  HomeUI.SetText(self, HEADER .. "Season", SeasonPass.Title(info))
  local levelCount = #Server.Elements(info.rewardFreeList)
  local stars = user.seasonPassStar or 0
  HomeUI.SetText(self, HEADER .. "Stars", HomeUI.Format("season.pass.level", stars, pass.currentLevel, levelCount))
  -- The front bar shows the way to the next level, the back bar the whole pass.
  local perLevel = 2
  local slider = HomeUI.Find(self, HEADER .. "Progress"):GetComponentOfType("UISeasonSliderview")
  slider:SetPostpositionSlider(40)
  slider:SetPreposeSlider(40)
  local toNext = pass.currentLevel >= levelCount and 1 or (stars % perLevel) / perLevel
  self:SetBarWidths(toNext, pass.currentLevel / math.max(levelCount, 1))
  HomeUI.Show(self, HEADER .. "Unlock", not user.isVIP)
  HomeUI.SetText(self, HEADER .. "Unlock/Face/Caption", HomeUI.Format("season.pass.unlock", info.unlockCoins or 0))
  HomeUI.Show(self, HEADER .. "Premium", user.isVIP)
  self:StartCountdown(info.endTime)
  FeatureLessons.PublishSeasonPass(pass)
  FeatureLessons.SeasonPassShown(self)
end

function SeasonPass:SetBarWidths(front, back)
  for path, share in pairs({ Front = front, Back = back }) do
    local rect = HomeUI.Find(self, HEADER .. "Progress/" .. path):GetTransform()
    rect:SetSizeDelta({ x = PROGRESS_WIDTH * share, y = rect:SizeDelta().y })
  end
end

--- The season's time left, once a second until it ends.
function SeasonPass:StartCountdown(endTime)
  if self.countdown then self.countdown:Kill(false) end
  local tools = Native.LurvikTools.Instance()
  self.countdown = tools:DOLoopExec(1, self.gameObject, function()
    local left = endTime - tools:GetTimeStamp(false)
    HomeUI.SetText(self, HEADER .. "Ends", left > 0 and HomeUI.Format("season.pass.ends", Server.TimeLeft(endTime))
      or HomeUI.Text("season.end.title"))
  end, false)
end

function SeasonPass:Claim(level, isVIP)
  Server.Call(PATH .. "receiveReward", { aid = AID, level = level, isVIP = isVIP }, function(answer)
    if self.closed or not Server.Alive(self.gameObject) then return end
    Server.Fly(answer, SEASON_PASS_GRANT)
    FeatureLessons.SeasonPassClaimed(self)
    self:Fetch()
  end)
end

function SeasonPass:Unlock()
  Server.Call(PATH .. "unlockLevel", { aid = AID }, function(pass)
    local bus = Native.SignalBus
    if pass.coin and pass.coin ~= -1 and bus.OnCoinFromServer then bus.OnCoinFromServer(pass.coin) end
    if not self.closed and Server.Alive(self.gameObject) then self:Show(pass) end
  end)
end

--- The strip's tap: the list shows the previewed level.
function SeasonPass:ScrollTo(level)
  local list = HomeUI.Find(self, BODY .. "Outer/Content/Levels"):GetComponentOfType("UISeasonPassChildScrollRect")
  local count = 0
  for _ in pairs(self.rows) do count = count + 1 end
  if count > 1 then list:SetVerticalNormalizedPosition(1 - (level - 1) / (count - 1)) end
end

function SeasonPass:MobileBackDismiss()
  self:Close()
  return true
end

function SeasonPass:Close()
  if self.closed then return end
  self.closed = true
  if self.countdown then self.countdown:Kill(false) end
  local view = self:View()
  view:Close()
  self.gameObject:Destroy()
end

return SeasonPass

-- The advert stage ladder's popup and its button in the home page's gift column. The
-- popup's opening hands over to this script: the ladder comes from the session (or,
-- the first time, from the server), becomes the popup's record and the popup opens.
-- The button opens the popup; its red dot shows while a stage is ready to watch.
local HomeUI = require("Game/Home/HomeUI")
local Server = require("Game/Season/Server")

local AdStageReward = {}
AdStageReward.__index = AdStageReward

local BUTTON = "AdStageButton"
local STAGES = 6

function AdStageReward.new()
  return setmetatable({}, AdStageReward)
end

local function service() return Native.HttpService.Instance() end
local function now() return Native.LurvikTools.Instance():GetTimeStamp(false) end

function AdStageReward:Popup()
  return self.gameObject:GetComponentOfType("UIAdStageReward")
end

local function show(self, popup, ladder)
  if not Server.Alive(self.gameObject) then return end
  if not ladder then return popup:Close() end
  service().AdStageReward = ladder
  popup.rewardData = ladder
  popup:AddPopupOpenedRecord()
  popup:Open(popup.IsPositive)
end

--- The popup's opening: the session's ladder, or the server's when it has none or it
--- has been reset since.
function AdStageReward:Init(isPositive)
  local popup = self:Popup()
  if not popup then return end
  popup.IsPositive = isPositive
  local ladder = service().AdStageReward
  if ladder and (ladder.lockTime or 0) > now() then return show(self, popup, ladder) end
  service():GetStageReward(function(fetched) show(self, popup, fetched) end, function()
    if Server.Alive(self.gameObject) then popup:Close() end
  end, ladder ~= nil)
end

--- True while the ladder has a stage to take now.
local function stageReady(ladder)
  if not ladder then return false end
  return (ladder.claimIndex or 0) < STAGES and now() >= (ladder.cdTime or 0)
end

--- The ladder's button, made once per home page from the gift column's button
--- template, after the offers' buttons.
function AdStageReward.PlaceButton(template, column)
  if not template or not column then return end
  if column:Find(BUTTON) then return end
  local object = Native.engine.SceneObject.Instantiate(template:Owner(), column, false)
  object:SetName(BUTTON)
  object:SetActive(true)
  local view = { gameObject = object }
  HomeUI.SetText(view, "Disc/Glyph", "▶")
  HomeUI.SetText(view, "Caption", HomeUI.Text("ad.reward.button"))
  HomeUI.SetText(view, "Time", "")
  local button = object:GetComponentOfType("UIGiftButton")
  button._redPoint = HomeUI.Find(view, "RedPoint")
  HomeUI.OnClick(view, "", function()
    Native.SignalBus.OnPlayAudio("AL_Normal_Click")
    Native.SignalBus.OnPushWindow(Native.PopupWindowType.AdStageReward, true, nil)
  end)
  local refresh = function() button:SetRedPoint(stageReady(service().AdStageReward)) end
  if not service().AdStageReward then
    service():GetStageReward(function(ladder)
      if ladder then service().AdStageReward = ladder end
      if Server.Alive(object) then refresh() end
    end, function() end, false)
  end
  button._activeTimeDown = Native.LurvikTools.Instance():DOLoopExec(1, object, refresh, false)
  -- The column fits its viewport to the buttons it now holds.
  Native.SignalBus.OnAddGiftTrigger()
end

return AdStageReward

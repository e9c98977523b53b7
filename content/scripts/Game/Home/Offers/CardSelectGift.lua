-- The card-select deal: while the card-select activity runs and buys remain, its own
-- button (`UICardSelecctGiftButton`) in the home page's gift column shows the hero on
-- sale and the time left; a tap opens the compiled popup with the activity, which is
-- made once a home page and kept for the next showing. The button goes when the
-- activity ends or its last buy is made.
local HomeUI = require("Game/Home/HomeUI")
local Server = require("Game/Season/Server")

local CardSelectGift = {}

local ACTIVITY = 12 -- the card-select activity
local BUTTON = "CardSelectGiftButton"
local LAYOUT = "UICardSelecctGiftView"

local popup -- the popup of the current home page

local function now() return Native.LurvikTools.Instance():GetTimeStamp(false) end
local function cached() return Native.ActivityManager.Instance():GetActivityInfoResult(ACTIVITY) end

--- True while the activity runs and has buys left.
local function running(record)
  local info = record and record.activityInfo
  return info ~= nil and (info.limit or 0) - (info.buyCount or 0) > 0 and (record.endTime or 0) > now()
end

--- True while `component` and its object exist; a destroyed one refuses even `Owner`.
local function alive(component)
  if not component then return false end
  local ok, owner = pcall(component.Owner, component)
  return ok and Server.Alive(owner)
end

--- Opens the popup with the cached activity; false without a home page or an activity.
function CardSelectGift.Open(isPositive)
  local home = Native.MainPageController.Instance()
  local record = cached()
  if not home or not running(record) then return false end
  if not alive(popup) then
    local object = home:CreateWindow(LAYOUT, home.MainPageTsfm)
    popup = object and object:GetComponentOfType("UICardSelecctGiftView")
    if not popup then return false end
    popup:Init()
  end
  popup:OpenView(record, isPositive)
  return popup
end

--- The name of the hero the deal sells (its first reward), or the heroes' caption.
local function heroName(record)
  local rewards = record.activityInfo.rewardList
  local reward = rewards and (type(rewards) == "table" and rewards[1] or rewards[0])
  local name = reward and HomeUI.Text("card.name." .. reward.id) or ""
  return name ~= "" and name or HomeUI.Text("home.heroes")
end

local function part(view, path, class)
  local object = HomeUI.Find(view, path)
  return object and object:GetComponentOfType(class)
end

local function makeButton(template, column)
  local object = Native.engine.SceneObject.Instantiate(template:Owner(), column, false)
  object:SetName(BUTTON)
  object:SetActive(true)
  local view = { gameObject = object }
  local button = object:GetComponentOfType("UICardSelecctGiftButton")
  button._CardSelectBtn = object:GetComponentOfType("Button")
  button._cardSelecctGiftDownTimebtText = part(view, "Time", "UiText")
  button._cardSelecctGiftCardNameText = part(view, "Caption", "UiText")
  button._cardSelecctGiftCardNameText:SetText(heroName(cached()))
  HomeUI.Show(view, "RedPoint", true)
  HomeUI.OnClick(view, "", function()
    Native.SignalBus.OnPlayAudio("AL_Normal_Click")
    HomeUI.Show(view, "RedPoint", false)
    button._uICardSelecctGiftView = CardSelectGift.Open(true) or nil
  end)
  button._csGiftTimeDown = Native.LurvikTools.Instance():DOLoopExec(1, object, function()
    local record = cached()
    if not running(record) then return object:Destroy() end
    button._cardSelecctGiftDownTimebtText:SetText(Server.TimeLeft(record.endTime))
  end, false)
  Native.SignalBus.OnAddGiftTrigger()
end

--- The home page's arrival, with the server's activity list: the activity, then its
--- button in the column.
function CardSelectGift.PlaceButton(template, column, answer)
  if not template or not column then return end
  for _, record in ipairs(answer.activityList or {}) do
    if record.activityId == ACTIVITY then
      Native.ActivityManager.Instance():UpdateActivityInfo(record)
      -- The home page may be gone by the answer.
      if running(cached()) and alive(column) and not column:Find(BUTTON) then
        makeButton(template, column)
      end
      return
    end
  end
end

return CardSelectGift

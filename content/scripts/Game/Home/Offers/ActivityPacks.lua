-- The offer packs the server runs as first-generation activities (the on-fire deal,
-- the returning player's pack):
-- while one runs with buys left, a button of the gift column stands for it, and a tap
-- opens its compiled popup, which reads the activity from the cache. The button goes
-- when the activity ends or its last buy is made.
local Server = require("Game/Season/Server")

local ActivityPacks = {}

-- Each pack activity by its kind: the popup it opens in and the name of its button.
ActivityPacks.PACKS = {
  [8] = { popup = "OnfireGift", button = "OnfireDealButton" }, -- the on-fire deal
  [11] = { popup = "BackGift", button = "BackGiftButton" }, -- the returning player's pack
}

local function cache() return Native.ActivityManager.Instance() end
local function now() return Native.LurvikTools.Instance():GetTimeStamp(false) end

--- The cached record of pack activity `kind`, while it runs with buys left; else nil.
function ActivityPacks.Running(kind)
  local record = cache():GetActivityInfoResult(kind)
  local info = record and record.activityInfo
  if not info or (info.limit or 0) - (info.buyCount or 0) <= 0 or (record.endTime or 0) <= now() then return nil end
  return record
end

--- Opens the popup of pack activity `kind`, as the player asked for it.
function ActivityPacks.Open(kind)
  local pack = ActivityPacks.PACKS[kind]
  if not pack or not ActivityPacks.Running(kind) then return false end
  Native.SignalBus.OnPushWindow(Native.PopupWindowType[pack.popup], true, nil)
  return true
end

--- True while `component` and its object exist; a destroyed one refuses even `Owner`.
local function alive(component)
  local ok, owner = pcall(component.Owner, component)
  return ok and Server.Alive(owner)
end

--- The home page's arrival, with the server's activity list: the cache takes the pack
--- activities, and each that runs and has no button yet gets one from the gift
--- buttons' template.
function ActivityPacks.PlaceButtons(template, column, answer)
  if not template or not column then return end
  for _, record in ipairs(answer.activityList or {}) do
    local pack = ActivityPacks.PACKS[record.activityId]
    if pack then
      cache():UpdateActivityInfo(record)
      local running = ActivityPacks.Running(record.activityId)
      if running and alive(column) and not column:Find(pack.button) then
        local object = Native.engine.SceneObject.Instantiate(template:Owner(), column, false)
        object:SetName(pack.button)
        -- First in the column, where a new offer's button goes: the column shows one whole.
        object:GetTransform():SetAsFirstSibling()
        object:SetActive(true)
        object:GetComponentOfType("UIGiftButton"):Init(running)
        Native.SignalBus.OnAddGiftTrigger()
      end
    end
  end
end

return ActivityPacks

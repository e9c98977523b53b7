-- The home page's button of one gift offer, or of a pack the server runs as an
-- activity: its icon, its time left and a red dot while it has not been opened. A tap
-- opens its popup; the button goes when the offer ends or is sold out.
local HomeUI = require("Game/Home/HomeUI")
local Server = require("Game/Season/Server")
local LuaGiftManager = require("Game/Common/LuaGiftManager")
local ActivityPacks = require("Game/Home/Offers/ActivityPacks")

local GiftButton = {}
GiftButton.__index = GiftButton

-- The glyph of each kind of offer on its button, and its caption.
local LOOKS = {
  [10001] = { glyph = "📅", caption = "Daily deal" },
  [10003] = { glyph = "🦸", caption = "Hero deal" },
  [10004] = { glyph = "⚔️", caption = "Revenge" },
  [10005] = { glyph = "💎", caption = "Big deal" },
  [10006] = { glyph = "👗", caption = "Skin deal" },
  [10012] = { glyph = "🏆", caption = "Ranking gift" },
  [10014] = { glyph = "🧊", caption = "First deal" },
  [10015] = { glyph = "🪙", caption = "Coin deal" },
  [910011] = { glyph = "⚡", caption = "Perks" },
}
local DEFAULT_LOOK = { glyph = "🎁", caption = "Deal" }
-- The look of each pack activity's button, by its activity kind.
local ACTIVITY_LOOKS = {
  [8] = { glyph = "🔥", caption = "On-fire deal" },
  [11] = { glyph = "👋", caption = "Welcome back" },
}

function GiftButton.new()
  return setmetatable({ wired = false }, GiftButton)
end

function GiftButton:View()
  return self.gameObject:GetComponentOfType("UIGiftButton")
end

local over = LuaGiftManager.IsOver

--- Shows `look` and the red dot, and wires the tap once.
function GiftButton:Dress(look)
  local view = self:View()
  view._redPoint = view._redPoint or HomeUI.Find(self, "RedPoint")
  HomeUI.SetText(self, "Disc/Glyph", look.glyph)
  HomeUI.SetText(self, "Caption", HomeUI.Text(look.caption))
  view:SetRedPoint(true)
  if not self.wired then
    self.wired = true
    HomeUI.OnClick(self, "", function() self:Tap() end)
  end
end

--- Counts down to `endTime()` once a second; the button goes once `ended()` holds.
function GiftButton:CountDown(ended, endTime)
  local view = self:View()
  if view._activeTimeDown then view._activeTimeDown:Kill(false) end
  view._activeTimeDown = Native.LurvikTools.Instance():DOLoopExec(1, self.gameObject, function()
    if ended() then
      view:Close()
      return
    end
    HomeUI.SetText(self, "Time", Server.TimeLeft(endTime()))
  end, false)
end

--- A pack activity's form: the activity's record, whose kind says which pack it is.
function GiftButton:InitActivity(record)
  local kind = record and record.activityId
  if not ActivityPacks.PACKS[kind] then return end
  self.kind, self.offer = kind, nil
  self:View()._selfActivitytype = kind
  self:Dress(ACTIVITY_LOOKS[kind] or DEFAULT_LOOK)
  self:CountDown(function() return ActivityPacks.Running(kind) == nil end, function()
    local running = ActivityPacks.Running(kind)
    return running and running.endTime or 0
  end)
end

--- The gift manager's form, an offer record; or ("InitActivity", record, false), the
--- form of an activity's button.
function GiftButton:checkInit(offer, record)
  if offer == "InitActivity" then return self:InitActivity(record) end
  local view = self:View()
  if type(offer) ~= "table" and type(offer) ~= "userdata" then return end
  self.offer, self.kind = offer, nil
  view._selfGiftType = offer.triggerType
  self:Dress(LOOKS[offer.triggerType] or DEFAULT_LOOK)
  self:CountDown(function() return over(self.offer) end, function() return self.offer.endTime end)
end

function GiftButton:Tap()
  if self.kind then
    if not ActivityPacks.Running(self.kind) then return end
  elseif not self.offer or over(self.offer) then
    return
  end
  self:View():SetRedPoint(false)
  Native.SignalBus.OnPlayAudio("AL_Normal_Click")
  if self.kind then
    ActivityPacks.Open(self.kind)
  else
    LuaGiftManager.GetInstance():Open(self.offer, true)
  end
end

return GiftButton

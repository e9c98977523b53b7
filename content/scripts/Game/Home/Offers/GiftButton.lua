-- The home page's button of one gift offer: the offer's icon, its time left and a red
-- dot while it has not been opened. A tap opens the offer's popup; the button goes
-- when the offer ends or is sold out.
local HomeUI = require("Game/Home/HomeUI")
local Server = require("Game/Season/Server")
local LuaGiftManager = require("Game/Common/LuaGiftManager")

local GiftButton = {}
GiftButton.__index = GiftButton

-- The glyph of each kind of offer on its button, and its caption.
local LOOKS = {
  [10001] = { glyph = "📅", caption = "Daily deal" },
  [10003] = { glyph = "🦸", caption = "Hero deal" },
  [10004] = { glyph = "⚔️", caption = "Revenge" },
  [10005] = { glyph = "💎", caption = "Big deal" },
  [10006] = { glyph = "👗", caption = "Skin deal" },
  [910011] = { glyph = "⚡", caption = "Perks" },
}
local DEFAULT_LOOK = { glyph = "🎁", caption = "Deal" }

function GiftButton.new()
  return setmetatable({ wired = false }, GiftButton)
end

function GiftButton:View()
  return self.gameObject:GetComponentOfType("UIGiftButton")
end

local function over(offer)
  local gift = offer.gift
  local soldOut = gift and gift.limit and gift.limit > 0 and (gift.buyTimes or 0) >= gift.limit
  return soldOut or (offer.endTime or 0) <= Native.LurvikTools.Instance():GetTimeStamp(false)
end

--- The gift manager's form: an offer record.
function GiftButton:checkInit(offer)
  local view = self:View()
  if type(offer) ~= "table" and type(offer) ~= "userdata" then return end
  self.offer = offer
  view._selfGiftType = offer.triggerType
  view._redPoint = view._redPoint or HomeUI.Find(self, "RedPoint")
  local look = LOOKS[offer.triggerType] or DEFAULT_LOOK
  HomeUI.SetText(self, "Disc/Glyph", look.glyph)
  HomeUI.SetText(self, "Caption", HomeUI.Text(look.caption))
  view:SetRedPoint(true)
  if not self.wired then
    self.wired = true
    HomeUI.OnClick(self, "", function() self:Tap() end)
  end
  if view._activeTimeDown then view._activeTimeDown:Kill(false) end
  view._activeTimeDown = Native.LurvikTools.Instance():DOLoopExec(1, self.gameObject, function()
    if over(self.offer) then
      view:Close()
      return
    end
    HomeUI.SetText(self, "Time", Server.TimeLeft(self.offer.endTime))
  end, false)
end

function GiftButton:Tap()
  if not self.offer or over(self.offer) then return end
  self:View():SetRedPoint(false)
  Native.SignalBus.OnPlayAudio("AL_Normal_Click")
  LuaGiftManager.GetInstance():Open(self.offer, true)
end

return GiftButton

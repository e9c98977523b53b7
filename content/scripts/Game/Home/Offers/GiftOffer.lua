-- The gift offer popups that a script fills (the select-card, skin and perks offers):
-- the compiled popup hands over its opening, and this fills it from the offer the popup
-- queue handed over or, without one, the gift manager's offer of the popup's own kind
-- or of the gift button tapped last. The popup counts down, sells and closes by itself.
local GiftOffer = {}
GiftOffer.__index = GiftOffer

-- The views this script drives, the popup kind each reports and, for a popup of one
-- kind of offer, that offer type; in lookup order.
local VIEWS = {
  { class = "UISelectGiftView", kind = 11 },
  { class = "SkinGiftView", kind = 31 },
  { class = "UIPerksGiftView", kind = 33, offerType = 910011 },
}
local LAST_TAPPED = -1 -- the gift manager's lookup of the last tapped gift button

function GiftOffer.new()
  return setmetatable({}, GiftOffer)
end

local function popupOf(self)
  for _, view in ipairs(VIEWS) do
    local popup = self.gameObject:GetComponentOfType(view.class)
    if popup then return popup, view.kind, view.offerType end
  end
  return nil
end

--- The popup's opening: `offer` is the queued record, when there is one.
function GiftOffer:Init(isPositive, offer)
  local popup, kind, offerType = popupOf(self)
  if not popup then return end
  offer = offer or Native.GiftManager.Instance():GetGiftData(offerType or LAST_TAPPED)
  popup:InitGiftData(isPositive, kind, offer)
  if offer then popup:AddRewardItem(offer) end
end

return GiftOffer

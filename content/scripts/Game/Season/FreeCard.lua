-- The card page's free hero: its button reads today's offer from the server, fills the
-- offer list the layer shows and opens the layer; a tap on a hero picks it, its watch
-- button plays the advert (the compiled layer claims and flies the card).
local HomeUI = require("Game/Home/HomeUI")
local Purchase = require("Game/Home/Purchase")
local Server = require("Game/Season/Server")

local FreeCard = {}

local LAYER = "FreeCardLayer"
local OFFERED = 3
local CARD_ADVERT = 2 -- the advert kind of the card page's free hero

local function layerOf(page)
  local presenter = page.gameObject:GetComponentOfType("UICardSelectPresenter")
  if not presenter then return nil end
  if not presenter._movieLayer then
    -- The page is set up before it first shows, so before it takes its parts itself.
    local object = HomeUI.Find(page, LAYER)
    presenter._movieLayer = object and object:GetComponentOfType("UISelectCardMovieLayer")
  end
  return presenter._movieLayer
end

--- Wires the page's free-hero button and the layer's parts, once.
function FreeCard.Wire(page)
  local layer = layerOf(page)
  if not layer then return end
  local window = LAYER .. "/Window/Body/"
  local cards, watches = {}, {}
  for i = 1, OFFERED do
    local offer = window .. "Offer" .. i
    cards[i] = HomeUI.Find(page, offer .. "/Card"):GetComponentOfType("UICardView")
    watches[i] = HomeUI.Find(page, offer .. "/Watch" .. i):GetComponentOfType("Button")
    HomeUI.OnClick(page, offer, function() layer:OnClickChooseIdx(i - 1) end)
    HomeUI.OnClick(page, offer .. "/Watch" .. i, function() layer:OnClickWatchMovie(i - 1) end)
  end
  layer._cardPanel = cards
  layer._btnMovies = watches
  layer._btnClose = HomeUI.Find(page, window .. "CloseButton"):GetComponentOfType("Button")
  HomeUI.OnClick(page, window .. "CloseButton", function() layer:Close() end)
  layer:Init()
  HomeUI.OnClick(page, "FreeCardButton", function() FreeCard.Open(page) end)
end

--- Today's offer from the server into the offer list, then the layer.
function FreeCard.Open(page)
  local http = Native.HttpService.Instance()
  local param = Native.SWatchAdParam()
  param.type = CARD_ADVERT
  local tools = Native.LurvikTools.Instance()
  tools:SetEventSystemEnable(false)
  http:GetWatchAdByType(param, function(offer)
    tools:SetEventSystemEnable(true)
    if not Server.Alive(page.gameObject) then return end
    local none = not offer or offer.items.Count == 0
    http.SelectCardViewWatchAdCardList = not none and offer or nil
    local layer = layerOf(page)
    if layer then layer:Show() end
    if none then tools:OpenTip("freecard.taken.title", "freecard.taken.doc", "win.btn.yes", nil, "") end
  end, function(code)
    tools:SetEventSystemEnable(true)
    Purchase.ShowRefusal(code)
  end)
end

return FreeCard

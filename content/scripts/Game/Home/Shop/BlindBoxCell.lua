-- The blind-box cell: a mystery box for coins that opens into one good the server
-- draws. The compiled cell only names the parts; this draws it, checks the price on a
-- buy click and, once bought, shows what came out over the box and then writes it into
-- the player's records.
local HomeUI = require("Game/Home/HomeUI")
local HomeData = require("Game/Home/HomeData")
local Goods = require("Game/Home/Goods")

local BlindBoxCell = {}

-- How long the drawn good stands over the box before it flies, in seconds.
local REVEAL_SECONDS = 0.8

local function view(cell)
  return { gameObject = cell:Owner() }
end

--- The cell's buy button, which the page names by the offer.
function BlindBoxCell.ButtonName(offer)
  return "BuyBtn" .. offer.id
end

--- "{0}/{1} left" and the like: the localised format with the numbers in place.
local function format(key, ...)
  local values = { ... }
  return (HomeUI.Text(key):gsub("{(%d)}", function(i) return tostring(values[tonumber(i) + 1]) end))
end

--- Shows the buy button while purchases are left, the purchased mark after.
local function refresh(cell, offer)
  local left = offer.buyCount < offer.limit
  local v = view(cell)
  HomeUI.Show(v, BlindBoxCell.ButtonName(offer), left)
  HomeUI.Show(v, "PurchasedImg", not left)
  HomeUI.Show(v, "AvailableText", offer.limit > 1)
  HomeUI.SetText(v, "AvailableText", format("win.gift.dialy.deal.available", offer.limit - offer.buyCount,
    offer.limit))
end

local function showPrice(cell, offer)
  local v = view(cell)
  local button = BlindBoxCell.ButtonName(offer)
  local free = offer.money <= 0
  HomeUI.SetText(v, button .. "/Price", free and HomeUI.Text("win.buy.card.free") or offer.money)
  if free then HomeUI.Show(v, button .. "/Coin", false) end
end

--- Draws the cell for `offer`, uncovered.
function BlindBoxCell.Init(cell, offer)
  local v = view(cell)
  HomeUI.Show(v, "MaskBuyBtn", false)
  HomeUI.Show(v, "Prize", false)
  HomeUI.Show(v, "NotCardImg", true)
  showPrice(cell, offer)
  refresh(cell, offer)
end

--- The buy click, once a cell: coins short of the price show the prompt; otherwise the
--- button is covered and `onBuy` runs.
function BlindBoxCell.Wire(cell, offer, onBuy)
  local v = view(cell)
  HomeUI.OnClick(v, BlindBoxCell.ButtonName(offer), function()
    if HomeData.Coins() < offer.money then
      local loading = Native.UILoadingView.Instance()
      if loading then loading:OpenPromp(HomeUI.Text("prop.buy.no.Epic")) end
      return
    end
    HomeUI.Show(v, "MaskBuyBtn", true)
    onBuy()
  end)
end

--- The purchase went through: the drawn good shows over the box, then is taken;
--- `onDone` runs after that.
function BlindBoxCell.BuySuccess(cell, offer, result, onDone)
  local v = view(cell)
  offer.buyCount = offer.buyCount + 1
  refresh(cell, offer)
  local first = Goods.Elements(result.productList)[1]
  local sprite = first and Goods.Sprite(first.id)
  if sprite then
    HomeUI.SetSprite(v, "Prize", sprite)
    HomeUI.Show(v, "Prize", true)
    HomeUI.Show(v, "NotCardImg", false)
  end
  local function finish()
    HomeUI.Show(v, "MaskBuyBtn", false)
    HomeUI.Show(v, "Prize", false)
    HomeUI.Show(v, "NotCardImg", true)
    onDone()
  end
  -- The cell writes what came out into the player's records once it has been seen.
  Native.LurvikTools.Instance():DOLateExec(REVEAL_SECONDS, function()
    Goods.ApplyTotals(result.userProduct)
    finish()
  end)
end

return BlindBoxCell

-- Buying goods with coins from the home screens: a question first, then the server's
-- purchase; the screens' input is off while it runs. What the server granted goes to the
-- player's card list and coin total; a refusal says why in a tip, and nothing changes.
local HomeData = require("Game/Home/HomeData")

local Purchase = {}

Purchase.COIN_PRICE = 2 -- a card row's price type for coins
Purchase.TOO_FEW_COINS = 4103

-- Commodity types of the purchases made here.
Purchase.ONE_CARD = 3
Purchase.FIVE_CARDS = 4
Purchase.END_REST = 27 -- plays a resting hero now
Purchase.SKIN = 39

local function tools() return Native.LurvikTools.Instance() end

--- Opens the two-button question; `onYes` runs when the player confirms.
function Purchase.Confirm(titleKey, docKey, detail, onYes)
  tools():OpenTipWithTwoBtn(titleKey, docKey, "common.cancel", nil, "common.buy", onYes, detail)
end

--- Tells the player why a purchase was refused.
function Purchase.ShowRefusal(code)
  if code == Purchase.TOO_FEW_COINS then
    tools():OpenTip("shop.nocoins.title", "shop.nocoins.doc", "win.btn.yes", nil, "")
  else
    tools():OpenTip("connection.error.problem.tittle", "connection.error.problem.doc",
      "connection.error.problem.btn", nil, tostring(code))
  end
end

--- The elements of a list the compiled side hands over: a script array or a native list.
local function elements(list)
  if type(list) == "table" then return list end
  local copy = {}
  for i = 0, (list and list.Count or 0) - 1 do copy[#copy + 1] = list[i] end
  return copy
end

--- Takes a purchase result: the coin total and the new totals of the cards bought.
--- Cards come back as {id, count}; a skin as its goods id, which `onSkin` places.
--- Other goods (spins, perks, fire) are the buying screen's to apply.
local function apply(result, onSkin)
  local user = result and result.userProduct
  if not user then return end
  HomeData.SetCoins(user.coin)
  for _, goods in ipairs(elements(user.userProductList)) do
    local kind = Native.Match3Util.GetIdType(goods.id)
    if kind == Native.IdType.CardSkin then
      if onSkin then onSkin(goods.id) end
    elseif kind == Native.IdType.Card then
      HomeData.ApplyCard(string.format('{"id":%d,"count":%d,"lockTime":%d}', goods.id, goods.count,
        goods.lockTime))
    end
  end
end

--- Posts the purchase of goods `id` by commodity `type`; `onDone` runs after a grant,
--- `onFailed` after the refusal's tip.
function Purchase.Buy(type, id, onDone, onSkin, onFailed)
  local param = Native.SPurchaseCommodityParam()
  param.type = type
  param.id = id
  tools():SetEventSystemEnable(false)
  Native.HttpService.Instance():RequestBuyProduct(param, function(result)
    tools():SetEventSystemEnable(true)
    apply(result, onSkin)
    if onDone then onDone(result) end
  end, function(code)
    tools():SetEventSystemEnable(true)
    Purchase.ShowRefusal(code)
    if onFailed then onFailed(code) end
  end)
end

--- Buys a skin (its goods id) for the owned card `cardId`.
function Purchase.BuySkin(cardId, skinGoodsId, onDone)
  Purchase.Buy(Purchase.SKIN, skinGoodsId, onDone, function(goodsId) HomeData.AddSkin(cardId, goodsId) end)
end

return Purchase

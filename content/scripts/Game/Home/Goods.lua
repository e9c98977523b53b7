-- Goods as the home screens show and keep them: a good's picture by its id, and the
-- player's new totals from a grant, handed to the records that hold each kind.
local HomeData = require("Game/Home/HomeData")
local Books = require("Game/Home/Album/Books")

local Goods = {}

local function kindOf(id) return Native.Match3Util.GetIdType(id) end
-- The plain goods record (the script-table record of the same name is another class).
local PlainGoods = Native.Pelorin.Match3.Datas.BaseCommodity

--- The picture of good `id`: a hero's portrait, a perk's icon, else its home icon.
function Goods.Sprite(id)
  local kind = kindOf(id)
  if kind == Native.IdType.Card then return Native.CardPictures.CardImage("card_" .. id) end
  if kind == Native.IdType.Perks then
    local perk = Native.PerksStock.Row(id)
    return perk and Native.PerksStock.Icon(perk.icon or "") or nil
  end
  local row = Native.ConfigResourceLoader.Instance():GetIdConfig(id)
  local icon = row and row.icon or ""
  return icon ~= "" and Native.PerksStock.HomeIcon(icon) or nil
end

--- The elements of a list the compiled side hands over: a script array or a native list.
function Goods.Elements(list)
  if type(list) == "table" then return list end
  local copy = {}
  for i = 0, (list and list.Count or 0) - 1 do copy[#copy + 1] = list[i] end
  return copy
end

-- How each kind's new total reaches the player's records.
local APPLY = {
  [Native.IdType.Card] = function(item)
    HomeData.ApplyCard(string.format('{"id":%d,"count":%d,"lockTime":%d}', item.id, item.count, item.lockTime or 0))
  end,
  [Native.IdType.Perks] = function(item)
    Native.HttpService.Instance():ApplyPropCommodity(PlainGoods.Make(item.id, item.count))
  end,
  [Native.IdType.Spin] = function(item)
    Native.HttpService.Instance():ApplySpinFromServer(false, item.count, Native.SpinType.NormalSpin, nil, nil)
  end,
  [Native.IdType.SuperSpin] = function(item)
    Native.HttpService.Instance():ApplySpinFromServer(false, item.count, Native.SpinType.SuperSpin, nil, nil)
  end,
  [Native.IdType.Stickers] = function(item) Books.ApplyTotal(item) end,
}

--- Takes the totals of a grant (`userProduct`): the coins, then each good it names.
function Goods.ApplyTotals(userProduct)
  if not userProduct then return end
  HomeData.SetCoins(userProduct.coin)
  for _, item in ipairs(Goods.Elements(userProduct.userProductList)) do
    local apply = APPLY[kindOf(item.id)]
    if apply then apply(item) end
  end
end

return Goods

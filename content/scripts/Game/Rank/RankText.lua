-- Texts the contest screens share: a localised text with its "{0}", "{1}", ... filled,
-- a short line of goods ("🪙800 🎰1") and a finishing place's name.
local RankText = {}

-- How a few goods read; any other good shows a gift and its count.
local GOODS = { [1] = "🪙", [4] = "🎡", [5] = "🎰", [102] = "🃏" }

--- The text of key `k` with its numbered places filled in order.
function RankText.Fill(k, ...)
  local values = { ... }
  local text = Native.LurvikTools.Instance():GetLocalizedString(k, "")
  return (text:gsub("{(%d)}", function(i) return tostring(values[tonumber(i) + 1] or "") end))
end

--- One line of `goods` ({id, count} records, a script array or a native list).
function RankText.Goods(goods)
  local parts = {}
  local list = goods
  if type(list) ~= "table" then
    list = {}
    for i = 0, (goods and goods.Count or 0) - 1 do list[#list + 1] = goods[i] end
  end
  for _, item in ipairs(list) do parts[#parts + 1] = ("%s%d"):format(GOODS[item.id] or "🎁", item.count or 0) end
  return table.concat(parts, " ")
end

--- A finishing place as the contests name it ("1st"), or its number past the named ones.
function RankText.PlaceName(place)
  local key = Native.Defines.LocalLizedKey.TournamentRewardPlaceFormat:gsub("{0}", tostring(place))
  local text = Native.LurvikTools.Instance():GetLocalizedString(key, "")
  return text:find("win.tournaments", 1, true) and tostring(place) or text
end

return RankText

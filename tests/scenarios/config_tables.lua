-- Start-up reads the game's tables: once the privacy terms are agreed the game script
-- starts the configuration load, and every table is there as rows when it ends.
drive.agree(2)

drive.waitFor(function()
  local loading = package.loaded["Game/Config/ConfigLoading"]
  return loading ~= nil and loading.done
end, 5)

local configs = Native.ConfigResourceLoader.Instance()
local card = configs:GetCardConfig(101)
assert(card ~= nil and card.icon == "card_101", "the hero table is read")
assert(configs:GetSkinConfig(110101).card_id == 101, "skins are found by their skin id")
assert(configs.CardConfigs.Count > 0 and configs.AILevelConfigs.Count > 0, "every table has rows")
assert(configs:GetBookPrize(11).Count == 3, "sticker pages are grouped")
assert(configs.ConstConfig.popupTimesLimit > 0, "the constants are read")
for _, name in ipairs({ "LoadingPrefab", "TipPrefab", "TextTipPrefab" }) do
  local layout = configs[name]
  assert(layout ~= nil, name .. " is loaded")
  assert(layout:Instantiate(nil) ~= nil, name .. " builds")
end

-- The battle's assets load from the shipped pack: the item, cell and tile templates,
-- the four levels and the camera shake, in one load that ends; the pools then spawn
-- the board's objects and take them back.
drive.agree(2)
drive.waitFor(function()
  local loading = package.loaded["Game/Config/ConfigLoading"]
  return loading ~= nil and loading.done
end, 5)

local loader = Native.BattleResourceLoader.Instance()
local done = false
loader:LoadResource(function() done = true end)
drive.waitFor(function() return done end, 5)

assert(loader.ItemPrefabDict.Count >= 72, "every item template: " .. loader.ItemPrefabDict.Count)
assert(loader.CellPrefab ~= nil, "the cell template")
assert(loader.CellImages.Count == 2, "both tiles")
assert(#loader.BattleLevels == 4, "the four levels")
assert(loader.CurBattleLevel.Width == 7 and loader.CurBattleLevel.Height == 7, "a full 7 x 7 board first")
assert(loader.CameraShakeData ~= nil, "the camera shake")

loader:CreatePools()
local item = loader:CreateItem(1, 4, { x = 0, y = 0, z = 0 }, { x = 0, y = 0, z = 0, w = 1 }, nil)
assert(item ~= nil and item:Name() == "Item3", "an item of the third colour")
loader:RemoveItem(item:GetTransform())
assert(not item:ActiveSelf(), "back in its pool")
assert(loader:CreateCell({ x = 0, y = 0, z = 0 }, { x = 0, y = 0, z = 0, w = 1 }, nil) ~= nil, "a cell")
loader:Release()

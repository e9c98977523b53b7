-- The collect-prize view: a claim's prizes, a picture and a count each, until the
-- player takes them with "Collect"; then the view closes and the claim's own
-- follow-up (the goods' flight home) runs. One claim at a time: a new one replaces
-- the prizes shown.
local HomeUI = require("Game/Home/HomeUI")
local Goods = require("Game/Home/Goods")

local CollectPrize = {}
CollectPrize.__index = CollectPrize

local ROW = "Window/Body/Prizes"

function CollectPrize.new()
  return setmetatable({ cells = {}, onCollect = nil, wired = false }, CollectPrize)
end

function CollectPrize:View()
  return self.gameObject:GetComponentOfType("UICollectPrizeView")
end

function CollectPrize:Wire()
  if self.wired then return end
  self.wired = true
  HomeUI.SetText(self, "Window/Body/Title", HomeUI.Text("prize.collect.title"))
  HomeUI.OnClick(self, "Window/Body/CollectButton", function() self:Collect() end)
end

function CollectPrize:ClearCells()
  for _, cell in ipairs(self.cells) do cell:DestroyLater() end
  self.cells = {}
end

--- Shows `prizes` ({ {id =, count =}, ... }); `onCollect` runs once they are taken.
function CollectPrize:Show(prizes, onCollect)
  self:Wire()
  self:ClearCells()
  local template = HomeUI.Find(self, ROW .. "/PrizeTemplate")
  for i, prize in ipairs(prizes) do
    local copy = Native.engine.SceneObject.Instantiate(template, template:GetTransform():Parent(), false)
    copy:SetName("Prize" .. i)
    copy:SetActive(true)
    local cell = { gameObject = copy }
    HomeUI.SetSprite(cell, "Icon", Goods.Sprite(prize.id))
    HomeUI.SetText(cell, "Count", "x" .. prize.count)
    self.cells[#self.cells + 1] = copy
  end
  self.onCollect = onCollect
  self:View():Open()
  if Native.SignalBus.OnPlayAudio then Native.SignalBus.OnPlayAudio("AL_switch") end
end

function CollectPrize:Collect()
  local onCollect = self.onCollect
  self.onCollect = nil
  self:View():Close()
  self:ClearCells()
  if onCollect then onCollect() end
end

--- Shows `prizes` on the home page's collect-prize view; without one (another scene),
--- `onCollect` runs at once so that nothing granted is left unshown.
function CollectPrize.Present(prizes, onCollect)
  local view = Native.UICollectPrizeView.Instance()
  if not view then
    if onCollect then onCollect() end
    return
  end
  view:ScriptTable():Show(prizes, onCollect)
end

return CollectPrize

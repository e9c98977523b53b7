-- The box view: the box shakes until tapped, then shows what came out with its counts;
-- "Collect" takes the goods into the player's records and closes the view, and tells
-- whoever granted the box that its opening is over.
local HomeUI = require("Game/Home/HomeUI")
local Goods = require("Game/Home/Goods")

local OpenBox = {}
OpenBox.__index = OpenBox

function OpenBox.new()
  return setmetatable({ result = nil, type = 0, opened = false, collected = false }, OpenBox)
end

function OpenBox:Init()
  HomeUI.SetText(self, "Title", HomeUI.Text("box.open.title"))
  HomeUI.SetText(self, "Hint", HomeUI.Text("box.open.tap"))
  HomeUI.OnClick(self, "BoxButton", function() self:Reveal() end)
  HomeUI.OnClick(self, "CollectButton", function() self:Collect() end)
end

--- What the box holds: the contents of every box entry of the grant.
local function contents(result)
  local prizes = {}
  for _, entry in ipairs(Goods.Elements(result.productList)) do
    for _, inside in ipairs(Goods.Elements(entry.boxProductList)) do prizes[#prizes + 1] = inside end
  end
  return prizes
end

function OpenBox:OpenBox(result, type)
  self.result, self.type = result, type
  self.gameObject:SetActive(true)
  if Native.SignalBus.OnPlayAudio then Native.SignalBus.OnPlayAudio("AL_switch") end
end

function OpenBox:Reveal()
  if self.opened then return end
  self.opened = true
  HomeUI.Show(self, "BoxButton", false)
  HomeUI.Show(self, "Hint", false)
  HomeUI.Show(self, "Prizes", true)
  local template = HomeUI.Find(self, "Prizes/PrizeTemplate")
  for i, prize in ipairs(contents(self.result)) do
    local copy = Native.engine.SceneObject.Instantiate(template, template:GetTransform():Parent(), false)
    copy:SetName("Prize" .. i)
    copy:SetActive(true)
    local cell = { gameObject = copy }
    HomeUI.SetSprite(cell, "Icon", Goods.Sprite(prize.id))
    HomeUI.SetText(cell, "Count", "x" .. prize.count)
  end
  HomeUI.Show(self, "CollectButton", true)
end

function OpenBox:Collect()
  if self.collected then return end
  self.collected = true
  Goods.ApplyTotals(self.result and self.result.userProduct)
  local view = self.gameObject:GetComponentOfType("UIOpenBoxView")
  if view then view:FinishOpen(self.type) end
  self.gameObject:DestroyLater()
end

return OpenBox

-- One season of the cup ladder, in the cup road popup: its title and the cups it opens
-- at, its prize, a bar of the player's best cups on the way there, and the lit look
-- once they reach it; the gift button shows or hides what the season brings.
local HomeUI = require("Game/Home/HomeUI")
local RankText = require("Game/Rank/RankText")

local SeasonLadderItem = {}
SeasonLadderItem.__index = SeasonLadderItem

function SeasonLadderItem.new()
  return setmetatable({ wired = false }, SeasonLadderItem)
end

function SeasonLadderItem:View()
  return self.gameObject:GetComponentOfType("UILengerItemBaseView")
end

local function image(self, path)
  local found = HomeUI.Find(self, path)
  return found and found:GetComponentOfType("UiImage")
end

--- Takes the item's parts once and wires the gift button.
function SeasonLadderItem:Wire()
  self.wired = true
  local view = self:View()
  view._seasonOpen, view._seasonClose = HomeUI.Find(self, "Open"), HomeUI.Find(self, "Closed")
  view._seasonPrizeView = HomeUI.Find(self, "PrizeView")
  view._seasonPrizeParent = HomeUI.Find(self, "Prizes"):GetTransform()
  view._sliderVal = image(self, "Slider/Fill")
  view._sliderText = HomeUI.Find(self, "Slider/Value"):GetComponentOfType("UiText")
  view._sliderFullHeight = HomeUI.Find(self, "Slider"):GetComponentOfType("RectTransform"):SizeDelta().x
  HomeUI.OnClick(self, "SeasonGiftButton", function()
    view._prizeViewState = not view._prizeViewState
    HomeUI.Show(self, "PrizeView", view._prizeViewState)
  end)
end

--- Shows season `row` (a row of the cup ladder table) against the player's `best`
--- cups; `addPrize(parent, prize)` draws one of its prizes ({id, count}) under `parent`.
function SeasonLadderItem:Show(row, best, addPrize)
  if not self.wired then self:Wire() end
  local view = self:View()
  view.SelfConfig = row
  local open = best >= row.crown
  view._seasonOpen:SetActive(open)
  view._seasonClose:SetActive(not open)
  HomeUI.SetText(self, "Title", HomeUI.Text(row.title))
  HomeUI.SetText(self, "Cups", RankText.Fill("season.ladder.cups", row.crown))
  HomeUI.SetText(self, "PrizeView/Info", HomeUI.Text(row.info))
  local fraction = row.crown > 0 and math.min(best / row.crown, 1) or 1
  view._sliderHeight = view._sliderFullHeight * fraction
  local fill = HomeUI.Find(self, "Slider/Fill"):GetComponentOfType("RectTransform")
  fill:SetSizeDelta({ x = math.max(view._sliderHeight, 1), y = fill:SizeDelta().y })
  view._sliderText:SetText(("%d / %d"):format(math.min(best, row.crown), row.crown))
  if self.prizesShown then return end
  self.prizesShown = true
  local parent = HomeUI.Find(self, "Prizes")
  for id, count in string.gmatch(row.rwd or "", "(%d+),(%d+)") do
    addPrize(parent, { id = tonumber(id), count = tonumber(count) })
  end
end

return SeasonLadderItem

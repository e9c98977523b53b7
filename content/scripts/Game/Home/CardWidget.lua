-- The card widget's look: the grade back, the hero (or the skin's picture), its stars
-- and the copies. The compiled widget forwards its calls here by name.
local HomeUI = require("Game/Home/HomeUI")

local CardWidget = {}
CardWidget.__index = CardWidget

local Pictures = Native.CardPictures

function CardWidget.new()
  return setmetatable({}, CardWidget)
end

function CardWidget:Init(card, count, _, sprite, skin)
  if not card then return end
  HomeUI.SetSprite(self, "Back", Pictures.GradeBack(card.grade))
  if sprite then
    HomeUI.SetSprite(self, "Role", sprite)
  else
    self:SetRoleImg(skin and skin.skin_icon or card.icon)
  end
  local stars = HomeUI.Find(self, "Stars")
  local row = stars and stars:GetComponentOfType("UICardStarView")
  if row then row:SetStar(card.star) end
  self:showCount(count)
end

function CardWidget:SetRoleImg(name)
  HomeUI.SetSprite(self, "Role", Pictures.CardImage(name or ""))
end

function CardWidget:showCount(count)
  HomeUI.Show(self, "Count", (count or 0) > 1)
  HomeUI.SetText(self, "Count", "x" .. tostring(count or 0))
end

function CardWidget:PlayChoose() HomeUI.Show(self, "Stars", true) end
function CardWidget:PlayIdle() HomeUI.Show(self, "Stars", true) end
function CardWidget:PlayCancle() HomeUI.Show(self, "Stars", false) end

return CardWidget

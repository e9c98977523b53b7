-- The card select page: the heroes the player owns, one chosen for the next battle.
local CardSelect = {}
CardSelect.__index = CardSelect

function CardSelect.new()
  return setmetatable({ opened = false }, CardSelect)
end

function CardSelect.Init() end

function CardSelect:GetIE()
  return function()
    self:Init()
    return true
  end
end

function CardSelect:Open(battleType)
  self.battleType = battleType
  self.opened = true
  self.gameObject:SetActive(true)
end

function CardSelect:Close()
  self.opened = false
  self.gameObject:SetActive(false)
end

function CardSelect:Des()
  self.opened = false
end

return CardSelect

-- The card select page: one cell a hero of the game's table, made from the template
-- of the hero's grade; owned heroes can be chosen, the others show locked or hidden
-- as their row says. The chosen hero is kept for the next battle; "Battle!" closes
-- the page and asks for a match with it.
local HomeUI = require("Game/Home/HomeUI")
local HomeData = require("Game/Home/HomeData")
local Battle = require("Game/Home/Battle")

local CardSelect = {}
CardSelect.__index = CardSelect

-- The template of each grade (0 Copper .. 4 Legend).
local TEMPLATES = {
  [0] = { "Templates/CardCopper" },
  [1] = { "Templates/CardSilver" },
  [2] = { "Templates/CardGold" },
  [3] = { "Templates/CardDiamonds" },
  [4] = { "Templates/CardLegend" },
}

function CardSelect.new()
  return setmetatable({ cells = {}, chosen = nil, opened = false, wired = false }, CardSelect)
end

--- The table's heroes in their sort order.
local function heroRows()
  local rows = {}
  local list = Native.ConfigResourceLoader.Instance().CardConfigs
  for i = 0, (list and list.Count or 0) - 1 do rows[#rows + 1] = list[i] end
  table.sort(rows, function(a, b)
    if a.sort ~= b.sort then return a.sort < b.sort end
    return a.id < b.id
  end)
  return rows
end

function CardSelect:MakeCell(row, owned)
  local template = TEMPLATES[row.grade] or TEMPLATES[0]
  local cell = HomeUI.CopyCell(self, template[1], "Cards/Content")
  if not cell then return nil end
  cell.CardConfig = row
  cell.CardId = row.id
  cell.CardCommodity = owned[row.id]
  cell.OnSelect = function() self:Choose(cell) end
  cell:Init()
  return cell
end

function CardSelect:Init()
  if self.wired then return end
  self.wired = true
  HomeUI.OnClick(self, "Top/BackButton", function() self:Close() end)
  HomeUI.OnClick(self, "Chosen/BattleButton", function()
    self:Close()
    Battle.Start()
  end)
  local owned = HomeData.OwnedCards()
  for _, row in ipairs(heroRows()) do
    local cell = self:MakeCell(row, owned)
    if cell then self.cells[#self.cells + 1] = cell end
  end
end

--- The page's start-up step: builds the cells in the first frame.
function CardSelect:GetIE()
  return function()
    self:Init()
    return true
  end
end

function CardSelect:FindCell(cardId)
  for _, cell in ipairs(self.cells) do
    if cell.CardId == cardId then return cell end
  end
  return nil
end

function CardSelect:Choose(cell)
  if self.chosen and self.chosen ~= cell then self.chosen:UnSelect() end
  self.chosen = cell
  cell:Select(true)
  cell:CloseNew()
  HomeData.Choose(cell.CardId)
  HomeUI.SetText(self, "Chosen/Name", HomeUI.Text(cell.CardConfig.name))
end

function CardSelect:Open(battleType)
  self.battleType = battleType
  self.opened = true
  self.gameObject:SetActive(true)
  local team = Native.HttpService.Instance().LoginResult
  team = team and team.team
  HomeUI.SetText(self, "Top/Coins/Value", team and team.coin or 0)
  local chosen = self:FindCell(HomeData.ChosenCard())
  if chosen then self:Choose(chosen) end
  local show = Native.SignalBus.CheckMainUIShow
  if show then show(Native.HideType.None) end
end

function CardSelect:Close()
  self.opened = false
  self.gameObject:SetActive(false)
  local home = Native.MainPageController.Instance()
  local page = home and home.HomePagePresenter and home.HomePagePresenter:ScriptTable()
  if page then page:ShowHero() end
  local show = Native.SignalBus.CheckMainUIShow
  if show then show(Native.HideType.None) end
end

--- The cell of `cardId` as the tutorial reads it: its object, transform and two calls.
function CardSelect:FindCard(cardId)
  local cell = self:FindCell(cardId)
  if not cell then return nil end
  return {
    gameObject = cell:Owner(),
    transform = cell:Owner():GetTransform(),
    GetPlayBtnPos = function() return cell:GetPlayBtnPos() end,
    OnSelect = function() self:Choose(cell) end,
  }
end

--- True when an owned hero is still marked new.
function CardSelect:CheckNewCard()
  for _, cell in ipairs(self.cells) do
    if cell:IsOwned() and Native.engine.Preferences.HasKey("NewCard" .. cell.CardId) then return true end
  end
  return false
end

function CardSelect:UpdateCardEnableLayout()
  for _, cell in ipairs(self.cells) do cell:RefreshInfo() end
end

function CardSelect:Des()
  self.cells = {}
  self.chosen = nil
end

return CardSelect

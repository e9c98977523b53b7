-- The card select page: one cell a hero of the game's table, made from the template
-- of the hero's grade; owned heroes can be chosen, the others show locked with their
-- coin price, or hidden, as their row says. A locked card's price, or the "+" of the
-- chosen card, opens the card detail: its copies bought with coins fly into the cell.
-- Under the cards the chosen hero's skins can be worn or bought. The chosen hero is
-- kept for the next battle; "Battle!" closes the page and asks for a match with it,
-- unless the hero is resting, when the play confirmation offers it at once.
local HomeUI = require("Game/Home/HomeUI")
local FreeCard = require("Game/Season/FreeCard")
local HomeData = require("Game/Home/HomeData")
local Battle = require("Game/Home/Battle")
local Purchase = require("Game/Home/Purchase")
local TutorialFlow = require("Game/Tutorial/TutorialFlow")

local CardSelect = {}
CardSelect.__index = CardSelect

-- The template of each grade (0 Copper .. 4 Legend).
local TEMPLATES = {
  [0] = "Templates/CardCopper",
  [1] = "Templates/CardSilver",
  [2] = "Templates/CardGold",
  [3] = "Templates/CardDiamonds",
  [4] = "Templates/CardLegend",
}

-- The detail view shows the five-copy purchase as a fan of five.
local FAN_COPIES = 5

function CardSelect.new()
  return setmetatable({ cells = {}, chosen = nil, opened = false, wired = false, tutorialItems = {} }, CardSelect)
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

--- A cell as the home helpers take a view: by its scene object.
local function asView(cell)
  return { gameObject = cell:Owner() }
end

--- The compiled view `class` on the page's object at `path`, or nil.
function CardSelect:View(path, class)
  local object = HomeUI.Find(self, path)
  return object and object:GetComponentOfType(class)
end

function CardSelect:MakeCell(row, owned)
  local cell = HomeUI.CopyCell(self, TEMPLATES[row.grade] or TEMPLATES[0], "Cards/Content")
  if not cell then return nil end
  -- Named by its card, so that a finger (or a test) can find each hero.
  cell:Owner():SetName("Card" .. row.id)
  cell.CardConfig = row
  cell.CardId = row.id
  cell.CardCommodity = owned[row.id]
  cell.OnSelect = function() self:Choose(cell) end
  cell.OnAddCard = function() self:OpenDetail(cell) end
  cell.OnMoneyAddCard = function() self:OfferSkin(cell) end
  -- The card's own play button shows only while the tutorial leads to the second battle.
  cell.OnPlay = function()
    self:Close()
    TutorialFlow.PlayFromCardSelect(self.tutorialItems[cell.CardId])
  end
  cell:Init()
  cell:CheckSeasonSale()
  HomeUI.OnClick(asView(cell), "InfoButton", function() self:OpenDetail(cell) end)
  self:ShowOffer(cell)
  return cell
end

--- A locked card shows its lock and, when it is sold for coins, its price; a resting
--- card says so.
function CardSelect.ShowOffer(_, cell)
  local locked = not cell:IsOwned()
  local forCoins = locked and cell.CardConfig.price_type == Purchase.COIN_PRICE
  HomeUI.Show(asView(cell), "Body/Lock", locked)
  HomeUI.Show(asView(cell), "InfoButton", forCoins)
  if forCoins then HomeUI.SetText(asView(cell), "InfoButton/Face/Caption", cell.CardConfig.price) end
  HomeUI.Show(asView(cell), "Body/Cooldown", not locked and HomeData.RestLeft(cell.CardId) > 0)
end

function CardSelect:ShowCoins()
  HomeUI.SetText(self, "Top/Coins/Value", HomeData.Coins())
end

--- The cell's record after the server changed it: copies, skin, lock.
function CardSelect:Refresh(cell)
  cell.CardCommodity = HomeData.OwnedCards()[cell.CardId]
  cell:RefreshInfo()
  self:ShowOffer(cell)
  self:ShowCoins()
end

function CardSelect:WireDetail()
  local detail = self:View("AddDiamondsCardView", "UIAddDiamondsCardView")
  if not detail then return end
  self.detail = detail
  detail:Init()
  detail.OnBuyCard = function(card) self:BuyFromDetail(card) end
  -- An offer's copies have reached the player's record: the cell shows them as they fly in.
  detail.OnMoneyBuy = function(handBack)
    local cell = self.detailCell
    if not cell then return end
    self:Refresh(cell)
    handBack(cell)
  end
  detail.OnChangeSkinSuccess = function()
    if self.detailCell then self:Refresh(self.detailCell) end
  end
  detail.OnWindowsClose = function()
    local cell = self.detailCell
    self.detailCell = nil
    if cell and cell:IsOwned() then self:Choose(cell) end
  end
end

function CardSelect:WireConfirm()
  local confirm = self:View("CardConfirmView", "UICardConfirmView")
  if not confirm then return end
  self.confirm = confirm
  confirm:Init()
  confirm.OnBuyPlayCard = function(card) self:PayRest(card.id) end
  confirm.OnAddCoin = function()
    confirm:Close()
    self:Close()
    local buy = Native.SignalBus.OnNavigationBuyCoin
    if buy then buy() end
  end
  confirm.OnClickAD = function() self:StartBattle() end
end

function CardSelect:Init()
  if self.wired then return end
  self.wired = true
  self.skinView = self:View("Chosen/SkinSelect", "UISelectCardSkinView")
  if self.skinView then self.skinView:Init() end
  self:WireDetail()
  self:WireConfirm()
  HomeUI.OnClick(self, "Top/BackButton", function() self:Close() end)
  HomeUI.OnClick(self, "Chosen/BattleButton", function()
    -- During the first run the button leads to the second training battle.
    if TutorialFlow.IsRunning() then
      self:Close()
      TutorialFlow.PlayFromCardSelect(self.chosen and self.tutorialItems[self.chosen.CardId])
    else
      self:Play()
    end
  end)
  HomeUI.OnClick(self, "Chosen/SkinSelect/DetailButton", function()
    if self.chosen then self:OpenDetail(self.chosen) end
  end)
  FreeCard.Wire(self)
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

--- `byPlayer` false: the tutorial chose for the player, which its hint does not hear.
function CardSelect:Choose(cell, byPlayer)
  if self.chosen and self.chosen ~= cell then
    self.chosen:UnSelect()
    HomeUI.Show(asView(self.chosen), "AddButton", false)
  end
  self.chosen = cell
  local presenter = self.gameObject:GetComponentOfType("UICardSelectPresenter")
  if presenter then presenter._curCardDisplayView = cell end
  cell:Select(true)
  cell:CloseNew()
  HomeUI.Show(asView(cell), "AddButton", true)
  HomeData.Choose(cell.CardId)
  HomeUI.SetText(self, "Chosen/Name", HomeUI.Text(cell.CardConfig.name))
  if self.skinView then self.skinView:SelectCard(cell) end
  local item = self.tutorialItems[cell.CardId]
  if byPlayer ~= false and item and item.TutorialSelectCB then
    Native.HomeUITools.Show(cell:Owner(), "PlayButton", true)
    item.TutorialSelectCB(true)
  end
end

--- An offer button's captions: its copies and price, regular and on sale alike.
function CardSelect:CaptionOffer(button, offer)
  local row = offer and Native.ConfigResourceLoader.Instance():GetCommonGiftConfig(offer.goodId)
  local caption = row and HomeUI.Format(row.name, row.price) or ""
  for _, face in ipairs({ "Face/Regular", "Face/Sale" }) do
    HomeUI.SetText(asView(self.detail), "Window/Card/Buy/" .. button .. "/" .. face, caption)
  end
end

--- The card detail over `cell`: its copies, for coins or by the card's offers, and its skins.
function CardSelect:OpenDetail(cell)
  if not self.detail then return end
  self.detailCell = cell
  cell:CheckSeasonSale()
  self:CaptionOffer("OfferOne", cell._buyOneCard)
  self:CaptionOffer("OfferFive", cell._buyFiveCard)
  self.detail:Open(cell, FAN_COPIES, cell._buyOneCard, cell._buyFiveCard, false)
end

--- The detail view's coin purchase: one copy or the fan's five, then the copies fly.
function CardSelect:BuyFromDetail(card)
  local cell = self.detailCell
  if not cell then return end
  local kind = self.detail.BuyIndex == 1 and Purchase.FIVE_CARDS or Purchase.ONE_CARD
  self.detail:SetBuyMask(true)
  Purchase.Buy(kind, card.id, function()
    self:Refresh(cell)
    if kind == Purchase.ONE_CARD then self:MakeBoughtCard(card) end
    self.detail:FlyCard(cell)
    self.detail:SetBuyMask(false)
  end, nil, function() self.detail:SetBuyMask(false) end)
end

--- The single bought copy, at the detail's one-card spot, for the flight into the cell.
function CardSelect:MakeBoughtCard(card)
  local spot = self.detail._oneCardNode:GetTransform()
  local made = self.detail:GenerateCard(spot:Position(), spot:Rotation(), true)
  if made then made:Init(card, 1, false, nil, nil) end
end

--- The chosen card's skin, when it is one the player can buy: asks, then buys it with coins.
function CardSelect:OfferSkin(cell)
  local skin = self.skinView and self.skinView.selectSkiinConfig
  if not skin or skin.card_id ~= cell.CardId then return end
  local goods = Native.ConfigResourceLoader.Instance():GetIdConfig(skin.skin_id)
  local price = goods and math.tointeger(tonumber(goods.param))
  if not price then return end
  local name = HomeUI.Text(skin.name_id)
  Purchase.Confirm("skin.buy.title", "skin.buy.doc", string.format("%s: %d", name, price), function()
    Purchase.BuySkin(cell.CardId, goods.id, function()
      self:ShowCoins()
      self.skinView:OnCardViewSelectSkin(0)
    end)
  end)
end

--- "Battle!": a resting hero is offered through the play confirmation first.
function CardSelect:Play()
  local cell = self.chosen
  local record = cell and HomeData.OwnedCards()[cell.CardId]
  if record and self.confirm and HomeData.RestLeft(cell.CardId) > 0 then
    self.confirm:Open(cell.CardConfig, cell.CardCommodity, cell.CardConfig.price, record.lockTime)
    return
  end
  self:StartBattle()
end

function CardSelect:StartBattle()
  local home = Native.MainPageController.Instance()
  local presenter = home and home.CardSelectPresenter
  local friend = presenter and presenter._isFriendMatch
  if self.confirm then self.confirm:Close() end
  self:Close()
  Battle.Start(friend)
end

--- Pays coins to end the chosen hero's rest, then goes to battle.
function CardSelect:PayRest(cardId)
  Purchase.Buy(Purchase.END_REST, cardId, function()
    local cell = self:FindCell(cardId)
    if cell then self:Refresh(cell) end
    self:StartBattle()
  end)
end

function CardSelect:Open(battleType)
  self.battleType = battleType
  self.opened = true
  self.gameObject:SetActive(true)
  -- Heroes may have come or gone away from the page (an offer's copies, a battle's rest):
  -- every cell reads the player's record again.
  for _, cell in ipairs(self.cells) do self:Refresh(cell) end
  local chosen = self:FindCell(HomeData.ChosenCard())
  if chosen then self:Choose(chosen) end
  local show = Native.SignalBus.CheckMainUIShow
  if show then show(Native.HideType.None) end
  -- On the back key's stack: Escape goes back to the home page, as the arrow does.
  local presenter = self.gameObject:GetComponentOfType("UICardSelectPresenter")
  if presenter then presenter:AddPopupOpenedRecord() end
end

function CardSelect:MobileBackDismiss()
  self:Close()
  return true
end

function CardSelect:Close()
  self.opened = false
  -- A friend battle's selection is over: the next one is the player's own again.
  local home = Native.MainPageController.Instance()
  if home and home.CardSelectPresenter then home.CardSelectPresenter._isFriendMatch = false end
  self.gameObject:SetActive(false)
  local page = home and home.HomePagePresenter and home.HomePagePresenter:ScriptTable()
  if page then page:ShowHero() end
  local show = Native.SignalBus.CheckMainUIShow
  if show then show(Native.HideType.None) end
end

--- The cell of `cardId` as the tutorial reads it: its object, transform and two calls.
function CardSelect:FindCard(cardId)
  local cell = self:FindCell(cardId)
  if not cell then return nil end
  -- Kept by the page: the tutorial's two callbacks are set in it.
  local item = {
    gameObject = cell:Owner(),
    transform = cell:Owner():GetTransform(),
    GetPlayBtnPos = function() return cell:GetPlayBtnPos() end,
    OnSelect = function(_, byPlayer) self:Choose(cell, byPlayer) end,
  }
  self.tutorialItems[cardId] = item
  return item
end

--- True while a new-card display is up, which the tutorial's card hint waits for. The
--- page shows a new hero by the mark on its cell, with no display of its own: never.
function CardSelect.CheckNewCard()
  return false
end

function CardSelect:UpdateCardEnableLayout()
  for _, cell in ipairs(self.cells) do self:Refresh(cell) end
end

function CardSelect:Des()
  self.cells = {}
  self.chosen = nil
end

return CardSelect

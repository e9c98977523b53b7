-- The piggy bank's panel: the bank's level, the coins it holds against its capacity,
-- what a star drops into it (or that it is full), the battles and cups since the last
-- break, and the button that breaks a full bank for its price. It shows the cached bank
-- at once and the server's record when it comes. Bought, the bank's coins fly home, the
-- panel stays until they have landed and then shows the bank at its next level. The
-- back key and the cross close it, but not while a purchase or its flight runs.
local HomeUI = require("Game/Home/HomeUI")
local Server = require("Game/Season/Server")
local LocalOffers = require("Game/Home/Offers/LocalOffers")
local PiggyBank = require("Game/Season/PiggyBank")

local PiggyBankPanel = {}
PiggyBankPanel.__index = PiggyBankPanel

local WINDOW = "Window/"
local BUY = WINDOW .. "BuyButton"

function PiggyBankPanel.new()
  return setmetatable({ wired = false, closed = false, buying = false }, PiggyBankPanel)
end

function PiggyBankPanel:View()
  return self.gameObject:GetComponentOfType("UIPiggyBankPanelView")
end

function PiggyBankPanel:BuyButton()
  return HomeUI.Find(self, BUY):GetComponentOfType("Button")
end

function PiggyBankPanel:Init()
  if self.wired then return end
  self.wired = true
  HomeUI.OnClick(self, WINDOW .. "CloseButton", function() self:MobileBackDismiss() end)
  HomeUI.OnClick(self, BUY, function() self:Buy() end)
  self:Show()
  PiggyBank.Fetch(function() self:Refresh() end)
end

function PiggyBankPanel:Open(isPositive)
  local view = self:View()
  Native.base(Native.PopupWindow, "Open", view, isPositive)
  view:AddPopupOpenedRecord()
  if Native.SignalBus.OnPlayAudio then Native.SignalBus.OnPlayAudio("AL_switch") end
end

--- The bank again, unless the panel has gone or a purchase runs.
function PiggyBankPanel:Refresh()
  if Server.Alive(self.gameObject) and not self.closed and not self.buying then self:Show() end
end

function PiggyBankPanel:Show()
  local bank = PiggyBank.Manager()
  local coins, capacity = bank:GetCurrentCoins(), bank:GetProgressMaxCoins()
  local full = bank:IsBankFull()
  HomeUI.SetText(self, WINDOW .. "Level", HomeUI.Format("piggy.level", bank:GetLevel()))
  HomeUI.SetText(self, WINDOW .. "Bar/Coins", ("%d / %d"):format(coins, capacity))
  local fill = HomeUI.Find(self, WINDOW .. "Bar/Fill"):GetComponentOfType("UiImage")
  fill.fillAmount = capacity > 0 and math.min(coins / capacity, 1) or 0
  local key = full and Native.Defines.LocalLizedKey.Piggy_FullTip or Native.Defines.LocalLizedKey.Piggy_EarnTip
  HomeUI.SetText(self, WINDOW .. "Tip", HomeUI.Format(key, full and coins or bank:GetEachStarToCoinUnit()))
  local battles, cups = PiggyBank.SinceCounting()
  local signedCups = (cups >= 0 and "+" or "") .. cups
  HomeUI.SetText(self, WINDOW .. "Since", battles == 1 and HomeUI.Format("piggy.since.one", signedCups)
    or HomeUI.Format("piggy.since", battles, signedCups))
  LocalOffers.ShowPrice(self, BUY, PiggyBank.Price())
  -- Only a full bank breaks: before that the button shows the price, greyed.
  self:BuyButton().interactable = full
  HomeUI.Show(self, BUY .. "/Locked", not full)
  HomeUI.SetText(self, WINDOW .. "BuyNote", HomeUI.Text(full and "piggy.break.full" or "piggy.break.later"))
end

--- The shared purchase of the bank by its level's gift id; its coins fly home.
function PiggyBankPanel:Buy()
  local bank = PiggyBank.Manager()
  if self.buying or not bank:IsBankFull() then return end
  self.buying = true
  local button = self:BuyButton()
  button.interactable = false
  Native.OfferPurchase.Buy(PiggyBank.GRANT, bank:GetGiftId(), button, function(result)
    PiggyBank.Broken()
    PiggyBank.Changed(PiggyBank.Record())
    LocalOffers.FlyBought(result, PiggyBank.GRANT, function()
      self.buying = false
      self:Refresh()
      PiggyBank.Fetch(function(record)
        self:Refresh()
        PiggyBank.Changed(record)
      end)
    end)
  end, function()
    -- The server's bank may differ from the cached one: show the server's.
    self.buying = false
    PiggyBank.Fetch(function(record)
      self:Refresh()
      PiggyBank.Changed(record)
    end)
  end)
end

function PiggyBankPanel:MobileBackDismiss()
  if not self.buying then self:Close() end
  return true
end

function PiggyBankPanel:Close()
  HomeUI.ClosePopup(self)
end

return PiggyBankPanel

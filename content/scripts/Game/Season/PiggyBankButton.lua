-- The home page's piggy bank button: shown while the bank runs for the player, with the
-- coins it holds over the disc and a badge once it is full. A tap opens the bank's
-- panel through the popup queue. Each time the home page shows, the button takes the
-- cached bank at once and the server's record when it comes.
local HomeUI = require("Game/Home/HomeUI")
local Server = require("Game/Season/Server")
local PiggyBank = require("Game/Season/PiggyBank")

local PiggyBankButton = {}
PiggyBankButton.__index = PiggyBankButton

local PATH = "SeasonColumn/" .. Native.Defines.NameVal.Button_PiggyBank

function PiggyBankButton.new()
  return setmetatable({ wired = false }, PiggyBankButton)
end

--- On each showing of the home page: the button shows the cached bank, then the server's.
function PiggyBankButton.Show(page)
  local object = HomeUI.Find(page, PATH)
  local button = object and object:GetComponentOfType("UIPiggyBankButton")
  if not button then return end
  button:Init(PiggyBank.Record())
  PiggyBank.Fetch(function(record)
    if Server.Alive(object) then button:Init(record) end
  end)
end

function PiggyBankButton:Init(record)
  PiggyBank.button = self
  if not self.wired then
    self.wired = true
    HomeUI.OnClick(self, "", function()
      Native.SignalBus.OnPushWindow(Native.PopupWindowType.PiggyBank, true, nil)
    end)
  end
  local shown = record ~= nil and record.activityInfo ~= nil
  self.gameObject:SetActive(shown)
  if not shown then return end
  -- The counting of battles starts with the bank's first showing.
  local bank = PiggyBank.Manager()
  bank:InitCache()
  HomeUI.SetText(self, "Coins", ("%d/%d"):format(bank:GetCurrentCoins(), bank:GetProgressMaxCoins()))
  HomeUI.Show(self, "RedPoint", bank:IsBankFull())
end

return PiggyBankButton

-- The piggy bank as its button, its panel and the battle's result share it. The bank is
-- the server's: its record (the bank's level, the coins it holds and the levels'
-- rows) comes with the activity answers into the activity cache, which the manager
-- reads. A battle's stars fill the cached bank at once, as the server fills its own,
-- and count the battle. A full bank is broken for its level's price: its coins fly
-- home, the counting starts anew and the bank comes back at its next level.
local Server = require("Game/Season/Server")

local PiggyBank = {}

PiggyBank.ACTIVITY = 14 -- the bank's activity kind
PiggyBank.GRANT = 33    -- the commodity type it is bought by, and its grant's source

local ASSIGN_PATH = "/MatchActivityService/getAssignActivityInfo"

function PiggyBank.Manager() return Native.PiggyBankManager.Instance() end

--- The cached record of the bank, or nil while it does not run for the player.
function PiggyBank.Record()
  return PiggyBank.Manager():GetRewardActivityInfoList()
end

--- The server's record into the cache; `onRecord(record)` then. A failure leaves the
--- cache and what the screens show as they were.
function PiggyBank.Fetch(onRecord)
  Server.Quiet(ASSIGN_PATH, function(record)
    if not record.activityInfo then return end
    Native.ActivityManager.Instance():UpdateActivityInfo(record)
    if onRecord then onRecord(record) end
  end, { activityId = PiggyBank.ACTIVITY })
end

--- A settled battle's `stars` into the cached bank, and one more battle counted.
function PiggyBank.AfterBattle(stars)
  local bank = PiggyBank.Manager()
  if not PiggyBank.Record() then return end
  bank:InitCache()
  bank:BattleCount(bank:BattleCount() + 1)
  bank:AddBankCoins(stars or 0)
end

--- The price of the bank's level: the server names it beside the level's row.
function PiggyBank.Price()
  local bank = PiggyBank.Manager()
  local info = PiggyBank.Record() and PiggyBank.Record().activityInfo
  for _, row in ipairs(Server.Elements(info and info.piggyBankList)) do
    if row.level == bank:GetLevel() then return row.price or 0 end
  end
  return 0
end

--- Since the counting began: the battles counted and the cups won (lost as negative).
function PiggyBank.SinceCounting()
  local bank = PiggyBank.Manager()
  local login = Native.HttpService.Instance().LoginResult
  local cups = login and login.team and login.team.g_cup or 0
  local start = Native.engine.Preferences.GetInt(Native.Defines.CacheKey.PiggyBankCupCount, cups)
  return bank:BattleCount(), cups - start
end

--- The bank was broken: the cached bank is empty until the server's record names its
--- next level, and the counting starts anew from the cups the player has now.
function PiggyBank.Broken()
  local record = PiggyBank.Record()
  if record then record.activityInfo.userBankCoin = 0 end
  local bank = PiggyBank.Manager()
  bank:ClearCache()
  bank:InitCache()
end

--- Tells the home button, when one shows, that the bank changed.
function PiggyBank.Changed(record)
  local button = PiggyBank.button
  if button and Server.Alive(button.gameObject) then button:Init(record) end
end

return PiggyBank

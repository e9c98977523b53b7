-- The home page's season buttons: the season pass opens its popup; the win-streak
-- button reads its streak each time the home page shows; the weekly activities'
-- buttons show while their activities run.
local HomeUI = require("Game/Home/HomeUI")
local SeasonPass = require("Game/Season/SeasonPass")
local SeasonEnd = require("Game/Season/SeasonEnd")
local Server = require("Game/Season/Server")
local Activities = require("Game/Home/Activities")

local SeasonButtons = {}

local COLUMN = "SeasonColumn/"

function SeasonButtons.Init(page)
  if not page.seasonWired then
    page.seasonWired = true
    HomeUI.OnClick(page, COLUMN .. "SeasonPassButton", function() SeasonPass.Open(true) end)
    HomeUI.OnClick(page, COLUMN .. "GrandTotalButton", function()
      Native.SignalBus.OnPushWindow(Native.PopupWindowType.GrandTotalDefualt, true, nil)
    end)
    HomeUI.OnClick(page, COLUMN .. "FreeFireButton", function()
      Native.SignalBus.OnPushWindow(Native.PopupWindowType.RewardView, true, nil)
    end)
    -- Once a home scene: a season that ended for the player shows its popup.
    SeasonEnd.Check()
  end
  local streak = HomeUI.Find(page, COLUMN .. "WinStreakButton")
  local button = streak and streak:GetComponentOfType("UIWinStreakBtn")
  if button then button:Init() end
  SeasonButtons.FetchActivities(page)
end

local RICH_MAN, GRAND_TOTAL, SUPER_SALE = 17, 18, 19

--- The gift button at `name` in the column, or nil.
local function giftButton(page, name)
  local object = HomeUI.Find(page, COLUMN .. name)
  return object and object:GetComponentOfType("UIGiftButton")
end

--- The version-2 activities: the cache takes them (the whole list when there is none
--- yet), the rich man's and the super sale's buttons show their entries and the grand
--- total's shows while it runs.
function SeasonButtons.FetchActivities(page)
  Activities.Fetch(function(cache)
    if not Server.Alive(page.gameObject) then return end
    local entry = cache:GetActivityInfoList(RICH_MAN)
    local button = giftButton(page, "RichManButton")
    if entry and button then button:Init(entry, true) end
    local sale = cache:GetActivityInfoList(SUPER_SALE)
    button = giftButton(page, "SuperSaleButton")
    if sale and button then button:Init(sale, not cache:IsActivityClosed(SUPER_SALE)) end
    local total = cache:GetActivityInfoList(GRAND_TOTAL)
    HomeUI.Show(page, COLUMN .. "GrandTotalButton",
      total ~= nil and total.endTime > Native.LurvikTools.Instance():GetTimeStamp(false))
  end)
end

return SeasonButtons

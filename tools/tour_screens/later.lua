-- luacheck: globals drive Tour
-- What only days bring, on a server of this part's own, whose clock the part moves as
-- the days go by: after a won battle, the rich man's claim once the hunt is over (the
-- ticket flying, the prize, its coins), the season's end with its prize page and what
-- Collect brings, and the returning player's pack, offered three days after the last
-- battle.
Tour.area = "later"
local shot, open, stop = Tour.shot, Tour.open, Tour.stop

local HOUR = 3600000
local DAY = 24 * HOUR
local RICH_MAN = 17

local function now() return Native.LurvikTools.Instance():GetTimeStamp(false) end

-- Each move of the clock brings the server back on it, which breaks the chat link for
-- a moment: it comes back by itself.
drive.allowErrors("WebSocket OnError!")
drive.allowErrors("WebSocket OnClosed!")

drive.home()

-- A won battle enters the player in the season and earns a rich man ticket.
local battleAt
stop("battle", function()
  for seed = 7, 9 do
    local result = drive.battle({ seed = seed, stay = true })
    Tour.toHome()
    battleAt = now()
    if result.myScore > result.opponentScore then return end
  end
  error("no battle was won")
end)

--- The server's entry of the rich man.
local function richMan()
  for _, entry in ipairs(drive.post("/ActivityV2Service/findActivityList").items) do
    if entry.aid == RICH_MAN then return entry end
  end
  error("the server runs no rich man")
end

-- The hunt is over an hour ago: the popup offers the claim; a tap sends the tickets
-- flying, the server's prize for them is listed, and its coins fly home.
stop("rich_man", function()
  drive.shiftClock(richMan().endTime - now() + HOUR)
  open("RichManButton", function() return drive.pressable("Claim") end)
  shot("rich_man_claim", 0.8)
  drive.tap("Claim")
  shot("rich_man_ticket", 0.6)
  -- In place of the prizes on offer, the server's prize for the one ticket: one good.
  local popup = Tour.find("UIRichManView"):GetComponentOfType("UIRichManView")
  Tour.waitFor(function() return popup.content:ChildCount() == 1 end, 10)
  shot("rich_man_prize", 0.5)
  shot("rich_man_coins", 2.0) -- the prize is granted two seconds after it is listed
  Tour.waitFor(function() return Tour.find("UIRichManView") == nil end, 10)
  Tour.settle()
end)

-- The season the player played is over an hour ago: the next home page opens its end,
-- whose prize page lists what its cups earned; Collect takes them.
stop("season_end", function()
  local running = drive.post("/SeasonPassService/getSeasonInfo").activeInfo
  drive.shiftClock(running.endTime - now() + HOUR)
  drive.homeAgain()
  Tour.waitFor(function() return drive.pressable("ToPrizes") end, 15)
  shot("season_end", 0.6)
  open("ToPrizes", function() return drive.pressable("Collect") end)
  shot("season_end_prizes")
  drive.tap("Collect")
  shot("season_end_collect", 0.6)
  Tour.waitFor(function() return drive.pressable("GoOn") end, 10)
  Tour.settle(Native.RewardDistribution.kFlySeconds)
  shot("season_end_collected")
end)

-- Three days after the last battle the player is back: the home page's fetch of the
-- activities brings the returning player's pack, whose button waits in the gift column.
stop("back_gift", function()
  local away = battleAt + 3 * DAY + HOUR - now()
  if away > 0 then drive.shiftClock(away) end
  drive.homeAgain()
  Tour.reachGift("BackGiftButton")
  shot("back_gift_button")
  open("BackGiftButton", function() return Tour.find("BackGiftView") ~= nil and drive.pressable("BuyButton") end)
  shot("back_gift", 0.3)
end)

Tour.finish()

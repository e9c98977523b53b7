-- luacheck: globals drive
-- One life of a client that tools/rough kills at a random moment: it starts on the data
-- folder of the lives before it, must reach the home page (or the battle it was in)
-- with its progress, and then plays on at random (purchases, battles, settings) until
-- it is killed. Its lines tell tools/rough what it found:
--   rough uid UID            the account the start logged into
--   rough home COINS CUPS TUTORIAL  the home page is up, its holdings and cups are the
--                            server's, and the tutorial is at step TUTORIAL
-- With ZIN_ROUGH_LAST set it stops after the check instead of playing on.
local random = math.random
math.randomseed(tonumber(os.getenv("ZIN_ROUGH_SEED") or "") or 1)
-- The lines the game writes at error level on purpose for what random presses provoke:
-- a purchase refused for too few coins, the rich man's claim refused for want of tickets
-- (logged as its code), an advert's spin or an activity's reward the server refuses as
-- not due, a player without a flag.
local PROVOKED = { "RequestBuyProduct Error:", "4113", "Error:4105", "GetCountryFlagSprite" }
for _, line in ipairs(PROVOKED) do drive.allowErrors(line) end

local function battle() return Native.Match3Controller.Instance() end

-- The start: the terms on a first start, a battle the last life left, the home page.
drive.waitFor(function() return drive.pressable("AgreeButton") or battle() ~= nil or drive.homeUp() end, 60)
-- What the lives before earned may open over the home page (a ladder's reward): a
-- player closes it.
if battle() ~= nil then drive.finishBattle({ seconds = 300, dismissPopups = true }) end
drive.home({ dismissPopups = true })
-- Only now: on a first start the terms come before the login, and no account is known.
print("rough uid " .. tostring(Native.HttpService.Instance().Uid))
local server = drive.expectHoldingsAsServer("after the restart")
local cups = Native.HttpService.Instance().LoginResult.team.cup or 0
local serverCups = drive.post("/UserService/getUserBasicInfo").team.cup or 0
assert(cups == serverCups, ("after the restart: cups %d, server %d"):format(cups, serverCups))
print(("rough home %d %d %d"):format(server.coin, cups, Native.PersistentService.Instance():LoadTutorialLevel()))
if os.getenv("ZIN_ROUGH_LAST") then return end

-- Playing on until the kill: a robot battle now and then, and presses at random.
local NEVER = { QuitButton = true }
while true do
  if random() < 0.15 and drive.pressable("PlayButton") then
    drive.battle({ seed = random(1, 1000), dismissPopups = true })
  else
    local names = {}
    for _, name in ipairs(drive.buttons()) do
      if not NEVER[name] then names[#names + 1] = name end
    end
    if random() < 0.1 or #names == 0 then drive.back() else pcall(drive.tap, names[random(#names)]) end
    drive.wait(0.2)
  end
end

-- From the home page a battle is requested and found: the search screen opens with the player's card and
-- a running clock, no opponent answers, the robot fallback asks the server for a robot
-- battle, the battle records are filled from its start record, the roll settles on the
-- robot, and the battle scene opens. Pictures of the search and of the settled roll.
drive.reachHome()

-- The starting hero and the two free perks, as the home page's loadout leaves them.
local net = Native.NetService.Instance()
net.UserCardId = 101
net.Perks0Id = 201
net.Perks1Id = 202

local presenter = Native.UISearchPresenter.Create(nil)
assert(presenter, "the search screen is made")
presenter:StartMatching(Native.BattleType.NormalMode)
drive.waitFor(function() return presenter._isLocalAvailable end, 5)
assert(presenter._signupParam.cardId == 101, "the sign-up names the hero")
local perks = presenter._signupParam.itemList
assert((type(perks) == "table" and #perks or perks.Count) == 2, "and both perks")
drive.wait(2.2)
assert(presenter._timeStart >= 2, "the elapsed clock runs")
drive.screenshot("search_searching.png")

-- No player answers here: after ten seconds the robot battle is asked for.
drive.waitFor(function() return presenter._isInitInfoReceived end, 12)
local BattleInfo = Native.Pelorin.Match3.Datas.BattleInfo
assert(net:IsLocalAI(), "a robot battle")
assert(BattleInfo.OpInfo.UserId == "robot", "the robot is the opponent")
assert(BattleInfo.UserInfo.CardId == 101, "the own hero from the start record")
assert(BattleInfo.UserInfo.Perks1Id == 201 and BattleInfo.UserInfo.Perks2Id == 202, "and the own perks")
assert(BattleInfo.GenInfo.Round == 1 and BattleInfo.GenInfo.Side == 1, "the first turn of the first round")
assert(BattleInfo.OpInfo.CountryCode ~= "", "the robot has a country")
drive.wait(2.8)
drive.screenshot("search_found.png")

drive.waitForBattle(10)
drive.wait(1)
drive.screenshot("search_battle.png")

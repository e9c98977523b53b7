-- The way from the home page to a battle: the chosen hero goes to the battle set-up,
-- then the search screen opens over the home page and asks for a match.
local HomeData = require("Game/Home/HomeData")

local Battle = {}

local FREE_PERKS = { 201, 202 }

--- A search screen's class, or nil while the client has none.
local function searchScreen(name)
  local ok, class = pcall(function() return Native[name] end)
  return ok and class or nil
end

--- Starts matchmaking with the chosen hero; false when it cannot. A friend battle
--- (the card selection's friend match) has its own search screen, which pairs the
--- player only with the friend who agreed to it; a tournament round (`kind`
--- `BattleType.TournamentMode`) is fought against its bracket's opponent.
function Battle.Start(friend, kind)
  local home = Native.MainPageController.Instance()
  local http = Native.HttpService.Instance()
  if not home or not http.CanMatch then return false end
  local hero = HomeData.ChosenCard()
  HomeData.Choose(hero)
  -- The battle set-up takes the hero and the two perk slots; a slot the loadout never
  -- filled carries the free perk of its side (hammer, shuffle).
  local net = Native.NetService.Instance()
  local Preferences = Native.engine.Preferences
  net.UserCardId = hero
  net.Perks0Id = Preferences.GetInt("PropBt1", FREE_PERKS[1])
  net.Perks1Id = Preferences.GetInt("PropBt2", FREE_PERKS[2])
  local Search = searchScreen(friend and "UISearchFriendPresenter" or "UISearchPresenter")
  if not Search then
    Native.PLDebug.LogWarning("Battle: no search screen to start from")
    return false
  end
  local screen = Search.Create(home:GetMainUICanvas())
  if not screen then return false end
  -- Searching, the player is busy: friends' challenges are answered as such.
  http.CanMatch = false
  local BattleType = Native.BattleType
  kind = kind or (friend and BattleType.FriendBattleMode or BattleType.NormalMode)
  -- The home page that comes back after a tournament round leads on to the hall: it
  -- empties the popup queue and starts no after-battle popups. Any other battle ends that.
  http.IsTournamentRunning = kind == BattleType.TournamentMode
  screen:StartMatching(kind)
  HomeData.StartRest(hero)
  return true
end

return Battle

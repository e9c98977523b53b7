-- The game's own social network: every other player of the game's server is the
-- player's friend, under the game uid as the social-network id. No social service
-- stands behind the adapter, so these patches sign the player in and take the
-- friends' profiles from the server's board of all players.
local LocalFriends = { installed = false }

local function adapter() return Native.FacebookAdapter.Instance() end

local function ownUid() return Native.HttpService.Instance().Uid end

--- The profile of one board row.
function LocalFriends.Profile(row)
  local profile = Native.Pelorin.Tools.FacebookAdapter.UserProfile()
  profile._userId = row.uid
  profile._name = row.nick_name
  profile._imageUrl = row.u_icon
  return profile
end

--- Replaces the adapter's friends with the board's players other than the player.
function LocalFriends.Fill(rows, own)
  local friends = adapter():GetFriends()
  friends:Clear()
  for _, row in ipairs(rows) do
    if row.uid ~= own then friends:Add(LocalFriends.Profile(row)) end
  end
  return friends
end

local Patches = {}

function Patches.IsLogin() return ownUid() ~= "" end

function Patches.Login(self, onSuccess)
  if self:IsLogin() and onSuccess then onSuccess() end
end

--- The player's own profile: the game uid and nickname.
function Patches.GetMyInfo(self, onSuccess, onFailure)
  if not self:IsLogin() then
    if onFailure then onFailure() end
    return
  end
  local profile = self:GetProfile()
  local login = Native.HttpService.Instance().LoginResult
  profile._userId = ownUid()
  profile._name = login and login.nickName or ""
  if onSuccess then onSuccess(profile) end
end

function Patches.GetFriendsInfo(self, onComplete)
  if not self:IsLogin() then return end
  local param = Native.SGetPlayerRankParam()
  param.type = "player"
  Native.HttpService.Instance():RequestRankPlayersList(param, function(board)
    if not board then return end
    local friends = LocalFriends.Fill(board.rankList, ownUid())
    -- As the adapter's own rule: nobody to offer, no answer.
    if onComplete and friends.Count > 0 then onComplete(friends) end
  end, nil)
end

--- Fills the adapter's slots once.
function LocalFriends.Install()
  if LocalFriends.installed then return end
  LocalFriends.installed = true
  for name, fn in pairs(Patches) do Native.patch(Native.FacebookAdapter, name, fn) end
end

return LocalFriends

-- The profile card's script: the player's picture, flag, name and cups, then the
-- numbers from the server. Only the player's own card offers the rename button; a
-- change elsewhere redraws the open card.
local HomeUI = require("Game/Home/HomeUI")
local ProfileRequests = require("Game/Profile/ProfileRequests")

local PlayerInfo = {}
PlayerInfo.__index = PlayerInfo

local BODY = "Card/Window/Body/"
local REFRESH_EVENTS = { "OnNickNameChanged", "OnAvataChanged", "OnFlagChanged" }
-- The card's numbers: the part and how the general info gives its value.
local NUMBERS = {
  { "StarsEarned", function(info) return info.totalStar end },
  { "BestMoveScore", function(info) return info.maxScore end },
  { "WinningGames", function(info) return info.winCount end },
  { "LongestWinStreak", function(info) return info.longWinCount end },
  { "CurrentWinStreak", function(info) return info.currentWinCount end },
  { "GamePlayed", function(info) return info.totalGameCount end },
  { "BestGameScore", function(info) return info.maxScore end },
  { "AverageScore", function(info) return info.avgScore end },
  { "WinRateScore", function(info)
    if info.totalGameCount <= 0 then return "0%" end
    return ("%d%%"):format(math.floor(info.winCount * 100 / info.totalGameCount + 0.5))
  end },
}

function PlayerInfo.new()
  return setmetatable({ wired = false }, PlayerInfo)
end

function PlayerInfo:View()
  return self.gameObject:GetComponentOfType("UIPlayerInfoView")
end

local function service()
  return Native.HttpService.Instance()
end

function PlayerInfo:Init()
  if self.wired then return end
  self.wired = true
  HomeUI.OnClick(self, BODY .. "CloseButton", function() self:Close() end)
  HomeUI.OnClick(self, BODY .. "ChangeNameButton", function()
    local open = Native.SignalBus.OnChangeNickNameOpen
    if open then open(Native.ChangeNameType.SelectChange) end
  end)
  self.onChange = function() self:ShowPlayerInfo(self.uid) end
  for _, name in ipairs(REFRESH_EVENTS) do Native.add(Native.SignalBus, name, self.onChange) end
end

function PlayerInfo:DoDestroy()
  if not self.onChange then return end
  for _, name in ipairs(REFRESH_EVENTS) do Native.remove(Native.SignalBus, name, self.onChange) end
  self.onChange = nil
end

function PlayerInfo:ShowFace(info)
  local name = info.nickName ~= "" and info.nickName or Native.Match3Util.GetDefaultNickName(info.uid)
  HomeUI.SetText(self, BODY .. "Name", name)
  HomeUI.SetText(self, BODY .. "Cups/Value", tostring(info.cup or 0))
  -- The flag and the picture as the player chose them: the profile's choice before the
  -- country, a built-in picture before a downloaded one, the default until either comes.
  local function show(path)
    return function(sprite)
      if self.gameObject:IsAlive() then HomeUI.SetSprite(self, BODY .. path, sprite) end
    end
  end
  Native.Match3Util.GetUserCountrySprite(info.countryCode or "", info.avatar, show("Flag"))
  Native.Match3Util.GetUserPhotoSprite(info.icon or "", info.avatar, show("Icon"))
end

function PlayerInfo:ShowNumbers(info)
  for _, entry in ipairs(NUMBERS) do
    HomeUI.SetText(self, BODY .. "Numbers/" .. entry[1] .. "/Value", tostring(entry[2](info) or 0))
  end
end

function PlayerInfo:ShowPlayerInfo(uid)
  self.uid = uid
  local own = uid == service().Uid
  HomeUI.Show(self, BODY .. "ChangeNameButton", own)
  local view = self:View()
  view._isRequestingUserData = true
  ProfileRequests.GeneralInfo(uid, function(info)
    view._isRequestingUserData = false
    if not info then return end
    self:ShowFace(info)
    self:ShowNumbers(info)
  end, function()
    view._isRequestingUserData = false
  end)
end

function PlayerInfo:Open()
  self.gameObject:SetActive(true)
end

function PlayerInfo:Close()
  self.gameObject:DestroyLater()
end

return PlayerInfo

-- One ranking row: the place (a badge for the first three), the player's picture,
-- flag, name, team and cups, or the team's name and stars. The player's own row is
-- lit. Names are shown as typed (the labels draw no markup), in the look of the
-- player's VIP level.
local RankRow = {}
RankRow.__index = RankRow

local BADGED_PLACES = 3
local DEFAULT_ICON = "DefaultUserIcon"

function RankRow.new()
  return setmetatable({}, RankRow)
end

function RankRow:Cell()
  return self.gameObject:GetComponentOfType("UIRankListItemView")
end

local function set(self, path, text)
  Native.HomeUITools.SetText(self.gameObject, path, text)
end

local function show(self, path, shown)
  Native.HomeUITools.Show(self.gameObject, path, shown)
end

--- The place: a badge for the first three, the number below them, "-" off the board.
function RankRow:ShowPlace(index)
  local cell = self:Cell()
  local badged = index >= 0 and index < BADGED_PLACES
  set(self, "Index", index >= 0 and tostring(index + 1) or "-")
  show(self, "Index", not badged)
  if badged and cell._rankNumberView then
    cell._rankNumberView:Show(index)
  else
    show(self, "RankNumber", false)
  end
end

local function loader()
  return Native.ConfigResourceLoader.Instance()
end

--- A web picture is downloaded for this row; a picture name is one of the game's own.
function RankRow:ShowIcon(icon)
  local cell = self:Cell()
  -- The picture of the row this cell showed before is no longer wanted.
  if cell.loadIconPostTask then cell.loadIconPostTask:Stop() end
  cell.loadIconPostTask = nil
  if icon and icon:find("^https?://") then
    cell:UpdatePlayerIcon(loader():GetUserLocalIconImage(DEFAULT_ICON), "")
    -- Kept by the cell, which stops it when it is disabled.
    cell.loadIconPostTask = Native.HttpService.Instance():RequestUserIcon(icon, function(sprite, url)
      -- The row may have gone while the picture came: a gone row throws here.
      local ok, live = pcall(function() return cell:IsActiveAndEnabled() end)
      if ok and live then cell:UpdatePlayerIcon(sprite, url) end
    end, function() end)
  else
    local name = (icon and icon ~= "") and icon or DEFAULT_ICON
    cell:UpdatePlayerIcon(loader():GetUserLocalIconImage(name) or loader():GetUserLocalIconImage(DEFAULT_ICON), "")
  end
end

function RankRow:ShowPlayerInfo(rank, index)
  local cell = self:Cell()
  cell.uid = rank.uid or ""
  cell.tid = rank.tid or 0
  show(self, "Player", true)
  show(self, "Team", false)
  self:ShowPlace(index)
  set(self, "Player/Name", rank.nick_name ~= "" and rank.nick_name or Native.Match3Util.GetDefaultNickName(rank.uid))
  self:DressName(rank.monthlyCardLevel or 0)
  set(self, "Player/TeamName", rank.t_name or "")
  set(self, "Player/Cups/Value", tostring(rank.g_cup or 0))
  cell:UpdateFlag(loader():GetCountryFlagSprite(rank.t_city or ""))
  self:ShowIcon(rank.u_icon)
  local own = rank.uid == Native.HttpService.Instance().Uid
  show(self, "SelfBg", own)
  show(self, "OtherBg", not own)
end

--- The name's look by the player's VIP level (0 none, 1 silver, 2 gold, 3 diamond).
function RankRow:DressName(level)
  local name = Native.HomeUITools.Find(self.gameObject, "Player/Name")
  local effect = name and name:GetComponentOfType("UIUserNameEffect")
  if effect then effect:SetVIP(level) end
end

function RankRow:ShowTeamInfo(rank, index)
  local cell = self:Cell()
  cell.uid = ""
  cell.tid = rank.tid or 0
  show(self, "Player", false)
  show(self, "Team", true)
  self:ShowPlace(index)
  set(self, "Team/Name", rank.t_name or "")
  local icon = loader():GetTeamIconImage(rank.t_icon or "")
  if icon then Native.HomeUITools.SetSprite(self.gameObject, "Team/Icon", icon) end
  set(self, "Team/Stars/Value", tostring(rank.score or 0))
  local login = Native.HttpService.Instance().LoginResult
  local own = login and login.team and login.team.tid == rank.tid and rank.tid ~= 0
  show(self, "SelfBg", own)
  show(self, "OtherBg", not own)
end

function RankRow:updateInfo()
  local cell = self:Cell()
  if cell.PlayerRank then self:ShowPlayerInfo(cell.PlayerRank, cell.Itemindex) end
  if cell.TeamRank then self:ShowTeamInfo(cell.TeamRank, cell.Itemindex) end
end

return RankRow

-- The ladder event's friends' ranking: one row a friend, most points first, over the
-- page until its back button or the back key.
local HomeUI = require("Game/Home/HomeUI")
local Server = require("Game/Season/Server")
local RankRows = require("Game/Rank/RankRows")

local PapaLadderRank = {}
PapaLadderRank.__index = PapaLadderRank

local CONTENT = "Panel/Body/List/Body/Viewport/Content"

function PapaLadderRank.new()
  return setmetatable({ wired = false, rows = {} }, PapaLadderRank)
end

function PapaLadderRank:View()
  return self.gameObject:GetComponentOfType("UIPPRankView")
end

function PapaLadderRank:Init(config)
  local view = self:View()
  view.config = config
  if not self.wired then
    self.wired = true
    HomeUI.OnClick(self, "RankBackButton", function() view:Close() end)
    HomeUI.SetText(self, "Panel/Body/Title", HomeUI.Text("papa.friends.title"))
    HomeUI.SetText(self, "RankBackButton/Face/Caption", HomeUI.Text("papa.back.btn"))
  end
  self.gameObject:SetActive(true)
end

function PapaLadderRank:RefreshRankList(data)
  self.rows = Server.Elements(data.friendRank)
  RankRows.Fill(HomeUI.Find(self, CONTENT), "RankItem", #self.rows, function(cell, index)
    cell:GetComponentOfType("UIPPRankItem"):Init(self.rows[index], self:View().config, index)
  end)
end

--- The player's own row, when listed.
function PapaLadderRank:SelePapaData()
  local uid = Native.HttpService.Instance().Uid
  for _, row in ipairs(self.rows) do
    if row.uid == uid then return row end
  end
  return nil
end

function PapaLadderRank:Close()
  self.gameObject:SetActive(false)
end

return PapaLadderRank

-- What the win and the lose panel's scripts share: both players' names and scores,
-- the cups this battle moved, the ladder points it earned, the pop when it opens, and
-- the button that ends the result stage.
local UIResultPanel = {}
UIResultPanel.__index = UIResultPanel

local Parts = Native.UIParts
local BODY = "Window/Body/"

function UIResultPanel.new()
  return setmetatable({}, UIResultPanel)
end

local function showPlayer(self, path, data)
  if not data then return end
  local name = data.NickName ~= "" and data.NickName or "Player"
  Parts.SetText(self.gameObject, BODY .. path .. "/Name", name)
  Parts.SetText(self.gameObject, BODY .. path .. "/Avatar/Initial", string.upper(string.sub(name, 1, 1)))
  Parts.SetText(self.gameObject, BODY .. path .. "/Score", tostring(data:GetScore()))
end

function UIResultPanel:Init()
  local info = Native.BattleInfo
  showPlayer(self, "User", info.UserInfo)
  showPlayer(self, "Other", info.OpInfo)
end

function UIResultPanel:IsPapaScore(score)
  self.ladderScore = score
  local earned = score ~= nil and score > 0
  Parts.SetActive(self.gameObject, BODY .. "Ladder", earned)
  if earned then Parts.SetText(self.gameObject, BODY .. "Ladder/Points", ("+%d ladder points"):format(score)) end
end

function UIResultPanel:SetCompleteAction(onComplete)
  Parts.OnClick(self.gameObject, BODY .. "Ok", function()
    Parts.OnClick(self.gameObject, BODY .. "Ok", nil)
    if onComplete then onComplete() end
  end)
end

function UIResultPanel:Open()
  Parts.Play(self.gameObject, "", "Open")
end

return UIResultPanel

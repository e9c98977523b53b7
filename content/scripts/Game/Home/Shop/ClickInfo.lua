-- The tooltip of a tapped good: its name and what it is for. A tap anywhere on it
-- closes it; the compiled view shows it before calling here.
local HomeUI = require("Game/Home/HomeUI")

local ClickInfo = {}
ClickInfo.__index = ClickInfo

-- What each kind of good is for, by the id table's kinds.
local INFO = {
  [Native.IdType.coin] = "goods.info.coin",
  [Native.IdType.Firecount] = "goods.info.fire",
  [Native.IdType.Spin] = "goods.info.spin",
  [Native.IdType.SuperSpin] = "goods.info.spin",
  [Native.IdType.Card] = "goods.info.card",
  [Native.IdType.Box] = "goods.info.box",
}

function ClickInfo.new()
  return setmetatable({ wired = false }, ClickInfo)
end

--- The good's name, as the tooltip and the item bubble title it.
function ClickInfo.NameOf(id)
  local loader = Native.ConfigResourceLoader.Instance()
  local card = loader:GetCardConfig(id)
  if card then return HomeUI.Text(card.name or "") end
  local row = loader:GetIdConfig(id)
  return row and HomeUI.Text(row.localizeKey or "") or tostring(id)
end

--- What the good is for.
function ClickInfo.InfoOf(id)
  local kind = Native.Match3Util.GetIdType(id)
  if kind == Native.IdType.Perks then return HomeUI.Text("item.info.guide" .. id) end
  return HomeUI.Text(INFO[kind] or "")
end

-- The scale the callers give is the layout's own (1).
function ClickInfo:showClickInfo(id, count)
  if not self.wired then
    self.wired = true
    HomeUI.OnClick(self, "Close", function() self:Hide() end)
  end
  local name = ClickInfo.NameOf(id)
  if count and count > 1 then name = name .. " x" .. count end
  HomeUI.SetText(self, "Name", name)
  HomeUI.SetText(self, "Info", ClickInfo.InfoOf(id))
end

function ClickInfo:ShowLocalizInfo(key)
  HomeUI.SetText(self, "Name", "")
  HomeUI.SetText(self, "Info", HomeUI.Text(key))
end

function ClickInfo:Hide()
  self.gameObject:SetActive(false)
end

function ClickInfo:Cleaninfo()
  HomeUI.SetText(self, "Name", "")
  HomeUI.SetText(self, "Info", "")
end

return ClickInfo

-- The versus card's script: fills both players' cards from the battle records (portrait,
-- flag, name, cup stage and cups), names the stage of a cup count, and flies the cards
-- in when the search screen hands over its icons, while the opponent's portrait rolls
-- through the portrait atlas and drops onto the real one.
local UISearchView = {}
UISearchView.__index = UISearchView

local BattleInfo = Native.BattleInfo
local Parts = Native.UIParts

local ROLL = "Other/Body/Roll"
-- Seconds the opponent's portrait rolls once the cards have flown in, before it drops.
local ROLL_SECONDS = 0.5

-- The cup stages, lowest first: a player is in the last stage whose floor they reach.
-- Their names are read in the player's language each time a card is filled.
local STAGES = {
  { floor = 0, key = "search.stage.rookie" },
  { floor = 100, key = "search.stage.bronze" },
  { floor = 300, key = "search.stage.silver" },
  { floor = 700, key = "search.stage.gold" },
  { floor = 1500, key = "search.stage.diamond" },
  { floor = 3000, key = "search.stage.legend" },
}

function UISearchView.new()
  return setmetatable({}, UISearchView)
end

local function stageOf(cup)
  local index = 1
  for i, stage in ipairs(STAGES) do
    if (cup or 0) >= stage.floor then index = i end
  end
  return index, Native.LurvikTools.Instance():GetLocalizedString(STAGES[index].key, "")
end

local function setText(text, value)
  if text then text:SetText(value) end
end

local function setSprite(image, sprite)
  if image and sprite then image.sprite = sprite end
end

-- One side's card; `prefix` is "user" or "other", naming the view's fields.
function UISearchView:Fill(prefix, player, fallbackIcon)
  local view = self.view
  if not view or not player then return end
  local loader = Native.ConfigResourceLoader.Instance()
  setSprite(view["_" .. prefix .. "IconImg"], player.Icon or fallbackIcon)
  -- A player who chose no country shows no flag.
  local country = player.CountryCode or ""
  local flag = view["_" .. prefix .. "FlagImg"]
  if country ~= "" then
    setSprite(flag, loader:GetCountryFlagSprite(country))
  elseif flag then
    flag:GetSceneObject():SetActive(false)
  end
  setText(view["_" .. prefix .. "NameText"], player.NickName or "")
  local index, name = stageOf(player.Cup)
  setText(view["_" .. prefix .. "StageIndexText"], tostring(index))
  setText(view["_" .. prefix .. "StageNameText"], name)
  setText(view["_" .. prefix .. "CupText"], tostring(player.Cup or 0))
end

function UISearchView:Init()
  self.view = self.view or self.gameObject:GetComponentOfType("UISearchView")
  local loader = Native.ConfigResourceLoader.Instance()
  self:Fill("user", BattleInfo.UserInfo, loader:GetDefaultUserIconImage())
  self:Fill("other", BattleInfo.OpInfo, loader:GetDefaultOtherIconImage())
  self:StartRoll()
end

-- The roll covers the opponent's portrait until its drop ends on the column's last
-- picture, which then shows the opponent's own.
function UISearchView:StartRoll()
  local window = Parts.Object(self.gameObject, ROLL)
  local roll = window and window:GetComponentOfType("UIRollPollingPlayerView2")
  if not roll then return end
  self.roll = roll
  roll.OnRollingStopped = function()
    Parts.SetActive(self.gameObject, ROLL, false)
  end
  roll:InitRolling(function() roll:StartRolling() end)
end

--- The name of the stage a player of `cup` cups is in.
function UISearchView:GetStage(cup) -- luacheck: ignore 212
  local _, name = stageOf(cup)
  return name
end

--- The search screen's own icons give way to the card's, which swoop in.
function UISearchView:FlyIcon(selfIconTrans, otherIconTrans)
  for _, icon in ipairs({ selfIconTrans, otherIconTrans }) do
    if icon then icon:GetSceneObject():SetActive(false) end
  end
  Parts.Play(self.gameObject, "", "Fly")
  local roll = self.roll
  if roll then
    Native.LurvikTools.Instance():DOLateExec(ROLL_SECONDS, function()
      if roll:IsAlive() then roll:StopRolling() end
    end)
  end
end

return UISearchView

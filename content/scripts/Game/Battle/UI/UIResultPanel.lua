-- What the win and the lose panel's scripts share. "Init" fills the panel from the
-- battle records while they still exist (the result stage resets the session right
-- after "Open"): both players' portraits, flags, names and scores, the lettered
-- headline, the stars, the cups and coins the battle moved and the doubled-cups note.
-- "Open" then brings the parts in one after another; the button home comes last and
-- ends the result stage once. The battle's stars also drop into the piggy bank.
local PiggyBank = require("Game/Season/PiggyBank")

local UIResultPanel = {}
UIResultPanel.__index = UIResultPanel

local Parts = Native.UIParts
local BODY = "Window/Body/"

-- When each part comes in, in seconds after the panel opens, and the clip it plays. The
-- stars, the gains and the ladder points start their own steps (see `Open`).
local STEPS = {
  { at = 0.1, anim = "_resultAnim" },
  { at = 0.3, anim = "_descAnim" },
  { at = 0.35, anim = "_vsAnim" },
  { at = 0.5, stars = true },
  { at = 1.3, anim = "_earnAnim", gains = true },
  { at = 1.6, anim = "_papaAnim", ladder = true },
  { at = 1.8, anim = "_okAnim" },
}
-- Seconds a gain takes to count up from 0.
local COUNT_SECONDS = 0.5
local COUNT_STEPS = 10

function UIResultPanel.new()
  return setmetatable({}, UIResultPanel)
end

-- A part of the panel's view, or nil: the win and the lose panel carry different parts.
local function field(view, name)
  local ok, value = pcall(function() return view[name] end)
  return ok and value or nil
end

local function setText(text, value)
  if text then text:SetText(value) end
end

local function setSprite(image, sprite)
  if image and sprite then image.sprite = sprite end
end

local function play(anim, clip)
  if anim and anim:IsAlive() then anim:Play(clip or "Show") end
end

-- The string table's text of `key` in the player's language, {0} filled with `value`.
local function localized(key, value)
  local text = Native.LurvikTools.Instance():GetLocalizedString(key, "")
  return (text:gsub("{0}", tostring(value or "")))
end

local function signed(n)
  return (n > 0 and "+" or "") .. tostring(n)
end

function UIResultPanel:ShowPlayer(prefix, data, fallbackIcon)
  local view = self.view
  if not data then return end
  local loader = Native.ConfigResourceLoader.Instance()
  setSprite(field(view, "_" .. prefix .. "PortraitImg"), data.Icon or fallbackIcon)
  -- A player who chose no country shows no flag.
  local country = data.CountryCode or ""
  local flag = field(view, "_" .. prefix .. "FlagImg")
  if country ~= "" then
    setSprite(flag, loader:GetCountryFlagSprite(country))
  elseif flag then
    flag:GetSceneObject():SetActive(false)
  end
  local name = data.NickName ~= "" and data.NickName or "Player"
  Parts.SetText(self.gameObject, BODY .. (prefix == "user" and "User" or "Other") .. "/Name", name)
  setText(field(view, "_" .. prefix .. "ScoreText"), tostring(data:GetScore()))
end

-- The headline in words, for a language the battle's pictures do not letter.
local HEADLINES = { win = "VICTORY!", lose = "DEFEAT", draw = "DRAW" }

-- The headline lettered in the player's language; where the battle's pictures are of
-- another language (they fall back to English), or lack it, the words say it instead.
function UIResultPanel:ShowHeadline(kind)
  self.headline = kind
  local locale = Native.ConfigResourceLoader.Instance().LocaleCode
  local lettered = Native.BattleResourceLoader.BattleLanguage(locale) == locale
  local atlas = Native.BattleResourceLoader.Instance().LocBattleAtlas
  local sprite = lettered and atlas and atlas:GetSprite("headline_" .. kind)
  if not sprite or not field(self.view, "_resultImg") then
    local words = Native.LurvikTools.Instance():GetLocalizedString(HEADLINES[kind], "")
    if words ~= "" then Parts.SetText(self.gameObject, BODY .. "Headline/Text", words) end
    return
  end
  field(self.view, "_resultImg").sprite = sprite
  Parts.SetActive(self.gameObject, BODY .. "Headline/Picture", true)
  Parts.SetActive(self.gameObject, BODY .. "Headline/Text", false)
end

--- The headline's picture name: "win", "lose" or "draw". The panels override it.
function UIResultPanel:HeadlineKind() -- luacheck: ignore 212
  return "win"
end

function UIResultPanel:Init()
  local info = Native.BattleInfo
  local loader = Native.ConfigResourceLoader.Instance()
  self:ShowPlayer("user", info.UserInfo, loader:GetDefaultUserIconImage())
  self:ShowPlayer("other", info.OpInfo, loader:GetDefaultOtherIconImage())
  self:ShowHeadline(self:HeadlineKind())
  local over = info.EndInfo
  self.stars = over and over.star or 0
  self.cups = over and over.rewardCup or 0
  self.coins = over and over.coins or 0
  self.doubled = over ~= nil and over.doubleCup >= 2
  if over then PiggyBank.AfterBattle(self.stars) end
  setText(field(self.view, "_crownText"), "0")
  setText(field(self.view, "_coinText"), "0")
  local stars = field(self.view, "_resultStarView")
  if stars then stars:Init() end
end

function UIResultPanel:IsPapaScore(score)
  self.ladderScore = score or 0
end

function UIResultPanel:SetCompleteAction(onComplete)
  Parts.OnClick(self.gameObject, BODY .. "Buttons/Ok", function()
    Parts.OnClick(self.gameObject, BODY .. "Buttons/Ok", nil)
    if onComplete then onComplete() end
  end)
end

-- Counts a gain's text up from 0 to `total`, then bumps it.
local function countUp(text, anim, total)
  if not text then return end
  local tools = Native.LurvikTools.Instance()
  for i = 1, COUNT_STEPS do
    tools:DOLateExec(COUNT_SECONDS * i / COUNT_STEPS, function()
      if text:IsAlive() then text:SetText(signed(total * i // COUNT_STEPS)) end
      if i == COUNT_STEPS then play(anim, "Bump") end
    end)
  end
end

function UIResultPanel:ShowGains()
  countUp(field(self.view, "_crownText"), field(self.view, "_crownAnim"), self.cups)
  countUp(field(self.view, "_coinText"), field(self.view, "_coinAnim"), self.coins)
  if self.doubled and field(self.view, "_tipText") then
    Parts.SetActive(self.gameObject, BODY .. "OnFire", true)
    field(self.view, "_tipText"):SetText(localized("result.onfire.doubled"))
    play(field(self.view, "_onfireAnim"), "Bump")
  end
end

function UIResultPanel:ShowLadder()
  local score = self.ladderScore or 0
  Parts.SetActive(self.gameObject, BODY .. "Ladder", score > 0)
  if score <= 0 then return false end
  setText(field(self.view, "_papaText") or field(self.view, "_papaScoreText"), localized("result.ladder.points", score))
  return true
end

function UIResultPanel:Step(step)
  if not self.gameObject:IsAlive() then return end
  if step.stars then
    local stars = field(self.view, "_resultStarView")
    if stars then stars:ScriptTable():Show(self.stars) end
    return
  end
  if step.ladder and not self:ShowLadder() then return end
  play(field(self.view, step.anim))
  if step.gains then self:ShowGains() end
end

function UIResultPanel:Open()
  Parts.Play(self.gameObject, "", "Open")
  local tools = Native.LurvikTools.Instance()
  for _, step in ipairs(STEPS) do
    tools:DOLateExec(step.at, function() self:Step(step) end)
  end
end

return UIResultPanel

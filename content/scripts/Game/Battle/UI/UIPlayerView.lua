-- A player panel in battle: name and avatar initial, the score, the pending-score
-- bubble, the step marks and the energy bar. The compiled panel calls these
-- functions; the parts are found under the panel by name.
local UIPlayerView = {}
UIPlayerView.__index = UIPlayerView

local Parts = Native.UIParts
local MAX_STEP_MARKS = 3
local COVER_MARGIN = 6 -- layout units the energy cover overlaps its bar by

function UIPlayerView.new()
  return setmetatable({ full = false }, UIPlayerView)
end

local function steps(self)
  self.steps = self.steps or Parts.StepView(self.gameObject, "Steps")
  return self.steps
end

local function bubble(self)
  self.bubble = self.bubble or Parts.PreScoreView(self.gameObject, "PreScore")
  return self.bubble
end

local function energyBar(self)
  self.bar = self.bar or Parts.ProgressView(self.gameObject, "Energy")
  return self.bar
end

local function showScore(self, score)
  Parts.SetText(self.gameObject, "Score", tostring(score))
end

--- The side's country flag beside the name; hidden when the side has none.
local function showFlag(self, sprite)
  local flag = Parts.Object(self.gameObject, "Flag")
  if not flag then return end
  local picture = flag:GetComponentOfType("UiImage")
  if picture and sprite then picture.sprite = sprite end
  flag:SetActive(picture ~= nil and sprite ~= nil)
end

--- Marks for the moves of a turn, as many as the layout holds at most.
local function stepMarks()
  local start = Native.BattleInfo.InitInfo
  local perTurn = start and start.step or MAX_STEP_MARKS
  return math.max(1, math.min(perTurn, MAX_STEP_MARKS))
end

--- The own hero's disc plays the hero when pressed with a full charge on the player's
--- move; the opponent's disc takes no press.
local function onSkillPressed(self)
  local data = self.data
  local user = Native.BattleInfo.UserInfo
  if not data or not user or data.UserId ~= user.UserId then return end
  local battle = Native.Match3Controller.Instance()
  local fsm = battle and battle.FsmOwner
  if not fsm or fsm:CurrentStateName(true) ~= "CheckInputState" then return end
  if not Native.NetService.Instance():IsSelfTurn() or data:GetEnergy() < data.MaxEnergy then return end
  battle.LevelPresenter:Card(data.UserId)
end

function UIPlayerView:Init(playerData)
  self.data = playerData
  self.full = false
  local name = playerData and playerData.NickName or ""
  if name == "" then name = "Player" end
  Parts.SetText(self.gameObject, "Name", name)
  Parts.SetText(self.gameObject, "Avatar/Initial", string.upper(string.sub(name, 1, 1)))
  -- The flag of the side's country, as the result screen, the rankings and the profile
  -- show it; a side without a country shows none.
  local country = playerData and playerData.CountryCode or ""
  showFlag(self, country ~= "" and Native.ConfigResourceLoader.Instance():GetCountryFlagSprite(country) or nil)
  local marks = steps(self)
  if marks then
    marks:Init(stepMarks())
    marks:UpdateStep(playerData and playerData.Step or 0)
  end
  local bar = energyBar(self)
  if bar then bar:Init(0) end
  local pending = bubble(self)
  if pending then pending:Init() end
  showScore(self, playerData and playerData:GetScore() or 0)
  Parts.OnClick(self.gameObject, "SkillPress", function() onSkillPressed(self) end)
end

--- Lays the first training battle's lock over the energy bar, which then shows no
--- energy: the cover fills the bar with a small margin and draws above its fill and glow.
function UIPlayerView:CoverEnergyView(energyLockedView)
  local bar = Parts.Object(self.gameObject, "Energy")
  if not bar or not energyLockedView then return end
  energyLockedView:SetParent(bar:GetTransform(), false)
  energyLockedView:SetAnchors({ x = 0, y = 0 }, { x = 1, y = 1 })
  energyLockedView:SetOffsetMin({ x = -COVER_MARGIN, y = -COVER_MARGIN })
  energyLockedView:SetOffsetMax({ x = COVER_MARGIN, y = COVER_MARGIN })
  energyLockedView:SetAsLastSibling()
  energyLockedView:GetSceneObject():SetActive(true)
end

--- The side's hero stands on the panel in place of the avatar's initial.
function UIPlayerView:CreateRole(role)
  Parts.SetActive(self.gameObject, "Avatar/Initial", role == nil)
end

function UIPlayerView:UpdateStep(stepLeft)
  local marks = steps(self)
  if marks then marks:UpdateStep(stepLeft) end
end

function UIPlayerView:AddScore(score)
  local pending = bubble(self)
  if pending then pending:CollectScore(score) end
end

function UIPlayerView:GetPreScore()
  local pending = bubble(self)
  return pending and pending:GetScore() or 0
end

function UIPlayerView:ApplyScore()
  local pending = bubble(self)
  if pending then pending:ApplyScore() end
  if self.data then showScore(self, self.data:GetScore()) end
end

function UIPlayerView:SetScore(score)
  showScore(self, score)
end

--- True when the bar has just become full.
function UIPlayerView:UpdateEnergy(energy)
  local max = self.data and self.data.MaxEnergy or 0
  local bar = energyBar(self)
  if bar and max > 0 then bar:SetProgress(energy / max, false) end
  local full = max > 0 and energy >= max
  local becameFull = full and not self.full
  self.full = full
  Parts.SetActive(self.gameObject, "Energy/Full", full)
  return becameFull
end

function UIPlayerView:EnergyFull()
  Parts.SetActive(self.gameObject, "Energy/Full", true)
end

function UIPlayerView:EnergyStoring()
  Parts.SetActive(self.gameObject, "Energy/Full", false)
end

function UIPlayerView:EnergySkilling()
  self.full = false
  Parts.SetActive(self.gameObject, "Energy/Full", false)
end

function UIPlayerView:SetFront()
  Parts.SetActive(self.gameObject, "Glow", true)
  Parts.SetDark(self.gameObject, "Avatar", false)
  local marks = steps(self)
  if marks then marks:SetImgColorBright() end
end

function UIPlayerView:SetBack()
  Parts.SetActive(self.gameObject, "Glow", false)
  Parts.SetDark(self.gameObject, "Avatar", true)
  local marks = steps(self)
  if marks then marks:SetImgColorDark() end
end

function UIPlayerView:SetEnergyBright()
  Parts.SetDark(self.gameObject, "Energy", false)
end

function UIPlayerView:SetEnergyDark()
  Parts.SetDark(self.gameObject, "Energy", true)
end

function UIPlayerView:GetPreScoreViewPos()
  return Parts.WorldPos(self.gameObject, "PreScore")
end

function UIPlayerView:GetEnergyPos()
  return Parts.WorldPos(self.gameObject, "Energy")
end

function UIPlayerView:GetSkillBtnPos()
  return Parts.WorldPos(self.gameObject, "Avatar")
end

function UIPlayerView:GetMultiplePos()
  return Parts.WorldPos(self.gameObject, "Score")
end

function UIPlayerView:GetIconPos()
  return Parts.WorldPos(self.gameObject, "Avatar")
end

function UIPlayerView:GetStepPos(stepIndex)
  local marks = steps(self)
  if marks then return marks:GetStepPos(stepIndex) end
  return Parts.WorldPos(self.gameObject, "Steps")
end

return UIPlayerView

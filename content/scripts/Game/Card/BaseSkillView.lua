-- The script-side base of a hero: once a hero view is bound to its script, every
-- operation of the view calls the script's function of the same name, so the base
-- answers each with the view's compiled body ("Native" + name). A hero script
-- extends it and replaces the operations its skill changes, calling the base first.
-- The script holds the state the battle reads: CardId, SkinId, Scale, Role,
-- IsCancelAvailable and IsSkillActivating.
local BaseSkillView = {}
BaseSkillView.__index = BaseSkillView

function BaseSkillView.extend()
  local class = setmetatable({}, { __index = BaseSkillView })
  class.__index = class
  class.new = function()
    return setmetatable({ CardId = 0, SkinId = 0, IsCancelAvailable = false, IsSkillActivating = false }, class)
  end
  return class
end

BaseSkillView.new = function() return setmetatable({}, BaseSkillView) end

--- The view itself (the compiled component).
function BaseSkillView:View() return self.selfBehaviour end

function BaseSkillView:Init(cardId, skinId)
  self.Role = self:View()._role
  self:View():NativeInit(cardId, skinId)
end

-- The operations without arguments whose compiled bodies the base keeps.
for _, name in ipairs({ "ExecuteCard", "StartHandleOperationData", "StopHandleOperationData", "FinishCard",
  "CancelCard", "QuitCard", "CloseAnim", "HideBackSAnim", "HidePortrait", "StartCheckingClick", "CheckAIInput",
  "SelectItemAndClick" }) do
  local native = "Native" .. name
  BaseSkillView[name] = function(self) self:View()[native](self:View()) end
end

function BaseSkillView:SetParent(parent) self:View():NativeSetParent(parent) end
function BaseSkillView:OnClickCell(tsfm) self:View():NativeOnClickCell(tsfm) end
function BaseSkillView:OnNetClickCell(cellClickData) self:View():NativeOnNetClickCell(cellClickData) end

--- Called without the names: a hero script plays its own pair.
function BaseSkillView:PlaySkillAudio()
  if self.MusicName or self.AudioName then
    self:View():NativePlaySkillAudio(self.MusicName or "", self.AudioName or "")
  end
end

function BaseSkillView.StopAllTweeners(_, list)
  if not list then return end
  for i = 0, list.Count - 1 do
    local tween = list[i]
    if tween then tween:Kill(false) end
  end
end

function BaseSkillView.DestroyObjects(_, list)
  if not list then return end
  for i = 0, list.Count - 1 do
    local part = list[i]
    if part and part:IsAlive() then part:GetSceneObject():DestroyNow() end
  end
end

return BaseSkillView

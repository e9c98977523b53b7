-- The hammer: once pressed it waits for the player to tap an item (the clock runs
-- and time-up cancels it); the tap goes to the opponent first, then the hammer
-- swings over the cell and smashes the item there. The opponent's and the robot's
-- taps arrive as relayed cell clicks, so both boards smash the same cell. The perk
-- view's compiled base steps do the shared work; this script holds the perk's state.
local HammerView = {}
HammerView.__index = HammerView

local SOUND = "VS_perks_hammer"
local CLICK_SETTLE_SECONDS = 0.4
local NON_CLICKED, CLICKING, CLICKED = 0, 1, 2

function HammerView.new()
  return setmetatable({ PerksId = -1, IsExecuting = false, IsCancelAvailable = false, ClickState = NON_CLICKED },
    HammerView)
end

local function later(seconds, fn)
  return Native.LurvikTools.Instance():DOLateExec(seconds, fn)
end

local function kill(tween)
  if tween then tween:Kill(false) end
end

--- The view's properties read these values while the script is attached: its id,
--- art and parts, as the layout set them on the view.
function HammerView:DoAwake()
  self.PerksId = self._perksId
  self.Scale = self._scale
  self.BlueIcon, self.RedIcon, self.IconImg = self._blueIcon, self._redIcon, self._iconImg
  self.Btn, self.Anim = self._btn, self._anim
end

function HammerView:View() return self.selfBehaviour end

function HammerView:Init(isSelf)
  local view = self:View()
  view:InitBase(isSelf)
  view:BindButton()
  view:HideTip()
  self:ShowHammer(nil)
end

local function presenter() return Native.Match3Controller.Instance().PerksPresenter end
function HammerView.GetCurPerks(_) return presenter().CurPerks end
function HammerView.SetCurPerksImp(_, view) presenter().CurPerks = view end
function HammerView:SetParent(parent) self:View():SetParentBase(parent) end
function HammerView:GetPos() return self:View():ButtonRoot():Position() end
function HammerView:StartCheckingClick() self:View():StartCheckingClickBase() end
function HammerView:StartHandleOperationData() self:View():StartHandleOperationDataBase() end
function HammerView:StopHandleOperationData() self:View():StopHandleOperationDataBase() end

--- The own press that starts the use; the id goes to the opponent first.
function HammerView:OnClickPerks()
  local view = self:View()
  if self.ClickState == CLICKED and self.IsCancelAvailable then
    view:CancelByOwnButton()
    return
  end
  if not view:IsPressAccepted() then return end
  view:SetCurPerksImp(view)
  Native.NetService.Instance():SyncPerks(self.PerksId)
  view:ExecutePerks()
  self.ClickState = CLICKING
  kill(self._clickTweener)
  self._clickTweener = later(CLICK_SETTLE_SECONDS, function()
    if self.ClickState == CLICKING then self.ClickState = CLICKED end
  end)
end

--- The perk waits for its cell: the clock keeps running and the board takes the tap.
function HammerView:ExecutePerks()
  local view = self:View()
  view:ExecutePerksBase()
  Native.PLDebug.Log("ExecuteHammer")
  self.IsCancelAvailable = true
  view:BeginTargetPerks()
  view:StartCheckingClickBase()
  view:ShowTip()
  self:AIInput()
end

--- In a robot battle the robot's hammer picks its own cell, through the relayed-click path.
function HammerView:AIInput()
  local net = Native.NetService.Instance()
  if net:IsSelfTurn() or net:IsNetwork() then return end
  local view = self:View()
  if view.AIExecCells.Count == 0 and not self:CheckAIInput() then return end
  local target = view.AIExecCells[0]
  kill(self._aiTweener)
  self._aiTweener = later(self._aiPickDelay, function()
    local click = Native.CellClickData()
    click.X, click.Y = target.X, target.Y
    view:OnNetClickCell(click)
  end)
end

--- A pick counts only while the hammer still waits for its cell: a second tap, or a
--- second relayed click, during the swing would smash another item on one board only.
function HammerView:OnClickCell(tsfm)
  if not self.IsCancelAvailable then return end
  local cell = self:View():OnClickCellBase(tsfm)
  if cell then self:Smash(cell) end
end

function HammerView:OnNetClickCell(cellClickData)
  if not self.IsCancelAvailable then return end
  local cell = self:View():OnNetClickCellBase(cellClickData)
  if cell then self:Smash(cell) end
end

function HammerView:ShowHammer(cell)
  local hammer = self._hammerGo
  if not hammer then return end
  if cell then hammer:GetTransform():SetPosition(cell:Pos()) end
  hammer:SetActive(cell ~= nil)
end

--- The swing: the board locks, the hammer comes down after `_explodeDelay`, the item
--- explodes, and the mask lifts `_darkHideDelay` later. The perk ends only once the
--- blast has ended too: a special item smashed (a bomb) blasts for longer than the
--- mask takes, and a drop poured before its blast ends would leave the blasted cells
--- empty for good.
function HammerView:Smash(cell)
  local view = self:View()
  view:ConfirmEffect()
  view:LockBoard()
  view:HideTip()
  self:ShowHammer(cell)
  self._smashTweener = later(self._explodeDelay, function()
    if not self.IsExecuting then return end
    local bus = Native.SignalBus
    if bus.OnPlayAudio then bus.OnPlayAudio(SOUND) end
    local blasted, hidden = false, false
    local function finish()
      if blasted and hidden and self.IsExecuting then view:EndEffect() end
    end
    local driver = Native.Match3Controller.Instance().LevelPresenter
    driver.CellPresenter:ExplodeCells({ cell }, function()
      blasted = true
      finish()
    end, true)
    self._smashTweener = later(self._darkHideDelay, function()
      self:ShowHammer(nil)
      hidden = true
      finish()
    end)
  end)
end

function HammerView:FinishPerks()
  self:View():FinishAndNotify()
end

--- Time-up, the own button or the opponent's cancel while the hammer waits.
function HammerView:CancelPerks()
  local view = self:View()
  kill(self._clickTweener)
  kill(self._smashTweener)
  kill(self._aiTweener)
  self:ShowHammer(nil)
  view:CancelPerksBase()
  view:CancelAndNotify()
end

--- The robot smashes a special item when there is one, else the board's middle cell.
function HammerView:CheckAIInput()
  local view = self:View()
  local cells = view.AIExecCells
  cells:Clear()
  local grid = Native.Match3Controller.Instance().LevelPresenter.GridPresenter
  local existing = grid.ExistingCells
  local pick
  for i = 0, existing.Count - 1 do
    local item = existing[i].MatchItem
    if item and Native.BasePerksView.IsClickableCell(existing[i]) and item.ItemType ~= Native.ItemType.NormalColor then
      pick = existing[i]
      break
    end
  end
  pick = pick or grid:GetCell(grid.Width // 2, grid.Height // 2)
  if not pick or not Native.BasePerksView.IsClickableCell(pick) then return false end
  cells:Add(pick)
  return true
end

function HammerView:DoDestroy()
  kill(self._clickTweener)
  kill(self._smashTweener)
  kill(self._aiTweener)
end

return HammerView

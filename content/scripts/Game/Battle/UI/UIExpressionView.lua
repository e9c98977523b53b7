-- The expression panel's script: fills the chooser from the expression table, opens
-- and closes it, sends the chosen expression to the opponent and shows it above the
-- own hero, shows a received one above the opponent's hero unless the player has
-- muted the rival, and keeps the button and the bubbles beside the heroes.
local UIExpressionView = {}
UIExpressionView.__index = UIExpressionView

local Parts = Native.UIParts
local SceneObject = Native.engine.SceneObject

local IMAGE, TEXT = 1, 2 -- expression kinds of the table
local DEFAULT_EXPRESSION = 900 -- the still placeholder, not offered in battle
local TEXT_SECONDS = 2 -- a phrase bubble's time above a hero
-- World units from a hero's centre: the button at the own hero's upper right, clear of
-- the energy bar and the turn clock; the bubbles on the board's side of each hero (above
-- the own one and its button, below the opponent's, which sits at the top edge), phrases
-- further in, since they are wider than the screen's margin.
local BUTTON_OFFSET = { x = 0.85, y = 1.45 }
local BUBBLE_OFFSETS = {
  [true] = { image = { x = -0.1, y = 1.85 }, text = { x = 2.0, y = 2.1 } },
  [false] = { image = { x = 0.4, y = -1.9 }, text = { x = 2.0, y = -2.2 } },
}

function UIExpressionView.new()
  return setmetatable({ muted = false }, UIExpressionView)
end

local function shifted(pos, offset)
  local p = pos
  p.x = p.x + offset.x
  p.y = p.y + offset.y
  return p
end

local function heroAnchor(isSelf)
  local controller = Native.Match3Controller.Instance()
  local hud = controller and controller.UIBattlePresenter
  local panel = hud and (isSelf and hud._userView or hud._otherView)
  local parent = panel and panel:RoleParent()
  return parent and parent:Position() or nil
end

local function place(object, isSelf, offset)
  local anchor = heroAnchor(isSelf)
  if object and anchor then object:GetTransform():SetPosition(shifted(anchor, offset)) end
end

function UIExpressionView:Init()
  local view = self.view
  if not view then return end
  self:FillChooser()
  local go = self.gameObject
  Parts.OnClick(go, "ChooseButton", function() self:OpenChooser(true) end)
  Parts.OnClick(go, "Chooser/Window/Body/Close", function() self:OpenChooser(false) end)
  Parts.OnClick(go, "Chooser/Window/Body/Forbid", function() self:SetMuted(true) end)
  Parts.OnClick(go, "Chooser/Window/Body/Allow", function() self:SetMuted(false) end)
  Native.NetService.Instance().OnExpression = function(id) self:Show(id, false) end
  place(view._selfTextPorpView and view._selfTextPorpView:GetSceneObject(), true, BUBBLE_OFFSETS[true].text)
  place(view._OtherTextPorpView and view._OtherTextPorpView:GetSceneObject(), false, BUBBLE_OFFSETS[false].text)
end

function UIExpressionView:SetExpressionBtnRtsfm(pos)
  local button = Parts.Object(self.gameObject, "ChooseButton")
  if button then button:GetTransform():SetPosition(shifted(pos, BUTTON_OFFSET)) end
end

function UIExpressionView:FillChooser()
  local view = self.view
  local rows = Native.ConfigResourceLoader.Instance().ExpressionConfigs
  if not rows then return end -- the tables are not loaded: an empty chooser, a working HUD
  local function add(template, parent, row)
    if not template or not parent then return end
    local copy = SceneObject.Instantiate(template:GetSceneObject(), parent, false)
    local item = copy:GetComponentOfType(row.type == IMAGE and "UIExpressionImgItem" or "UIExpressionTextItem")
    item.OnclickExpItem = function(id) self:Send(id) end
    item:Init(row)
  end
  for i = 0, rows.Count - 1 do
    local row = rows[i]
    if row.type == IMAGE and row.id ~= DEFAULT_EXPRESSION then
      add(view.ExpImgTemplate, view._ExpImgParent, row)
    elseif row.type == TEXT then
      add(view.ExpTextTemplate, view._ExpTextParent, row)
    end
  end
end

function UIExpressionView:OpenChooser(open)
  Parts.SetActive(self.gameObject, "Chooser", open)
end

function UIExpressionView:SetMuted(muted)
  self.muted = muted
  local go = self.gameObject
  Parts.SetActive(go, "Chooser/Window/Body/Forbid", not muted)
  Parts.SetActive(go, "Chooser/Window/Body/Allow", muted)
  Parts.SetActive(go, "ChooseButton/Forbidden", muted)
end

function UIExpressionView:Send(id)
  self:OpenChooser(false)
  Native.NetService.Instance():SyncExpression(id)
  self:Show(id, true)
end

--- Shows expression `id` above the own hero (`isSelf`) or the opponent's.
function UIExpressionView:Show(id, isSelf)
  if not isSelf and self.muted then return end
  local row = Native.ConfigResourceLoader.Instance():GetExpressionConfig(id)
  if not row then return end
  if row.type == TEXT then return self:ShowText(row, isSelf) end
  local bubble = Parts.Object(self.gameObject, isSelf and "SelfImage" or "OtherImage")
  local item = bubble and bubble:GetComponentOfType("UIExpImgPorpItem")
  if not item then return end
  place(bubble, isSelf, BUBBLE_OFFSETS[isSelf].image)
  item:Init(row)
end

function UIExpressionView:ShowText(row, isSelf)
  local view = self.view
  local item = isSelf and view._selfTextPorpView or view._OtherTextPorpView
  if not item then return end
  local go = item:GetSceneObject()
  Parts.SetText(go, "Text", row.info or "")
  item.IsOpen = true
  go:SetActive(true)
  if item._TwDOLateExec then item._TwDOLateExec:Kill(false) end
  item._TwDOLateExec = Native.LurvikTools.Instance():DOLateExec(TEXT_SECONDS, function()
    item.IsOpen = false
    go:SetActive(false)
  end)
end

return UIExpressionView

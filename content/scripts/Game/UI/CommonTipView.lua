-- The message box: a title, a message and one button, or a second one on the right
-- when a choice is asked. It shows the texts it is opened with and hands each press
-- to the opener's action, which closes the box itself; the right button leaves the
-- box before its action runs. A reopened box replaces the actions it had.
local CommonTipView = {}
CommonTipView.__index = CommonTipView

local Tools = Native.HomeUITools

local BODY = "Window/Body/"
local BUTTON = BODY .. "Buttons/ConfirmButton"
local RIGHT_BUTTON = BODY .. "Buttons/RightButton"
local CAPTION = "/Face/Caption"

function CommonTipView.new()
  return setmetatable({ wired = false, onClick = nil, onRightClick = nil }, CommonTipView)
end

function CommonTipView:View()
  return self.gameObject:GetComponentOfType("UICommonTipView")
end

function CommonTipView:Wire()
  if self.wired then return end
  self.wired = true
  Tools.OnClick(self.gameObject, BUTTON, function()
    if self.onClick then self.onClick() end
  end)
  Tools.OnClick(self.gameObject, RIGHT_BUTTON, function()
    local view = self:View()
    if view then view:Close() end
    if self.onRightClick then self.onRightClick() end
  end)
end

--- Fills the texts and shows the box; `rightText` nil keeps the right button hidden.
function CommonTipView:Show(title, content, btnContent, rightText)
  local root = self.gameObject
  Tools.SetText(root, BODY .. "Title", title or "")
  Tools.SetText(root, BODY .. "Message", content or "")
  Tools.SetText(root, BUTTON .. CAPTION, btnContent or "")
  Tools.Show(root, RIGHT_BUTTON, rightText ~= nil)
  if rightText then Tools.SetText(root, RIGHT_BUTTON .. CAPTION, rightText) end
  root:SetActive(true)
  if Native.SignalBus.OnPlayAudio then Native.SignalBus.OnPlayAudio("AL_switch") end
end

function CommonTipView:Open(title, content, btnContent, onClick)
  self:Wire()
  self.onClick, self.onRightClick = onClick, nil
  self:Show(title, content, btnContent, nil)
end

function CommonTipView:OpenWithTwoBtns(params)
  self:Wire()
  local right = params.needRightBtn
  self.onClick = params.onClick
  self.onRightClick = right and params.onRightClick or nil
  self:Show(params.title, params.content, params.btnContent, right and params.rightBtnContent or nil)
end

return CommonTipView

-- The expression panel's grid: every picture expression of the expression table, as
-- the chooser shows them in battle, filled once when the panel first shows; the back key
-- closes the panel.
local HomeUI = require("Game/Home/HomeUI")

local ExpressionView = {}
ExpressionView.__index = ExpressionView

local IMAGE = 1 -- the expression table's kind of a picture expression
local DEFAULT_EXPRESSION = 900 -- the still placeholder, which the battle's chooser leaves out too
local BODY = "Window/Body/"

function ExpressionView.new()
  return setmetatable({ filled = false }, ExpressionView)
end

function ExpressionView:Fill()
  self.filled = true
  HomeUI.SetText(self, BODY .. "Note", HomeUI.Text("home.expressions.note"))
  local rows = Native.ConfigResourceLoader.Instance().ExpressionConfigs
  local template = HomeUI.Find(self, BODY .. "Templates/ImageItem")
  local grid = HomeUI.Find(self, BODY .. "Images")
  if not rows or not template or not grid then return end
  for i = 0, rows.Count - 1 do
    local row = rows[i]
    if row.type == IMAGE and row.id ~= DEFAULT_EXPRESSION then
      local copy = Native.engine.SceneObject.Instantiate(template, grid:GetTransform(), false)
      copy:SetName("Expression" .. row.id)
      copy:SetActive(true)
      copy:GetComponentOfType("UIExpressionImgItem"):Init(row)
    end
  end
end

function ExpressionView:DoEnable()
  if not self.filled then self:Fill() end
  -- On the back key's stack, so that Escape closes the panel before it asks to quit.
  local view = self.gameObject:GetComponentOfType("UIExpView")
  if view then view:AddPopupOpenedRecord() end
end

function ExpressionView:MobileBackDismiss()
  local view = self.gameObject:GetComponentOfType("UIExpView")
  if view then view:Close() end
  return true
end

return ExpressionView

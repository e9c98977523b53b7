-- Rows of a list copied from its hidden template and kept: a new fill reuses the rows
-- already made, in order, makes only those still missing and hides the rest, so the
-- list's layout keeps every row it placed (rows destroyed and made again in one fill
-- would wait for a layout pass that does not come).
local RankRows = {}

--- Shows `count` rows of `content` made from its child `templateName`; `fill(row, i)`
--- draws row i (a scene object). Returns the rows shown.
function RankRows.Fill(content, templateName, count, fill)
  local transform = content:GetTransform()
  local kept = {}
  for i = 0, transform:ChildCount() - 1 do
    local child = transform:GetChild(i):GetSceneObject()
    if child:Name() == templateName .. "Copy" then kept[#kept + 1] = child end
  end
  local template = Native.HomeUITools.Find(content, templateName)
  local shown = {}
  for i = 1, count do
    local row = kept[i]
    if not row then
      row = Native.engine.SceneObject.Instantiate(template, transform, false)
      row:SetName(templateName .. "Copy")
    end
    row:SetActive(true)
    fill(row, i)
    shown[i] = row
  end
  for i = count + 1, #kept do kept[i]:SetActive(false) end
  return shown
end

return RankRows

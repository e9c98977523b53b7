-- Rows copied from a hidden template under a list's content: the list keeps the
-- template and replaces every copy on each fill.
local TeamRows = {}

--- Fills `content` with one copy of its child `templateName` per team of `teams`.
function TeamRows.Fill(content, templateName, teams)
  local transform = content:GetTransform()
  for i = transform:ChildCount() - 1, 0, -1 do
    local child = transform:GetChild(i):GetSceneObject()
    if child:Name() ~= templateName then child:DestroyNow() end
  end
  local template = Native.HomeUITools.Find(content, templateName)
  for _, team in ipairs(teams or {}) do
    local row = Native.engine.SceneObject.Instantiate(template, transform, false)
    row:SetName("Row")
    row:SetActive(true)
    row:GetComponentOfType("UITeamListDisplayView"):Init(team)
  end
end

--- A copy of the template `templateName` under `content`, shown.
function TeamRows.Add(content, templateName)
  local template = Native.HomeUITools.Find(content, templateName)
  local row = Native.engine.SceneObject.Instantiate(template, content:GetTransform(), false)
  row:SetName(templateName .. "Copy")
  row:SetActive(true)
  return row
end

return TeamRows

-- Table functions that compiled list views call on a script's array table.
local TableUtility = {}

function TableUtility.Clear(t)
  for i = #t, 1, -1 do t[i] = nil end
end

--- The 0-based position of the first element equal to `value`, or -1.
function TableUtility.IndexOf(t, value)
  for i = 1, #t do
    if t[i] == value then return i - 1 end
  end
  return -1
end

function TableUtility.ContainsValue(t, value)
  return TableUtility.IndexOf(t, value) >= 0
end

--- Removes the first element equal to `value`; true when there was one.
function TableUtility.RemoveValue(t, value)
  local index = TableUtility.IndexOf(t, value)
  if index < 0 then return false end
  table.remove(t, index + 1)
  return true
end

return TableUtility

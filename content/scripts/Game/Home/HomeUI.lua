-- Small helpers the home screens' scripts share, over the compiled view tools: a
-- part under a view is named by its path; texts, pictures, showing and button presses.
local HomeUI = {}

local Tools = Native.HomeUITools

function HomeUI.Find(view, path)
  return Tools.Find(view.gameObject, path)
end

function HomeUI.SetText(view, path, text)
  return Tools.SetText(view.gameObject, path, tostring(text))
end

function HomeUI.SetSprite(view, path, sprite)
  if not sprite then return false end
  return Tools.SetSprite(view.gameObject, path, sprite)
end

function HomeUI.Show(view, path, shown)
  return Tools.Show(view.gameObject, path, shown)
end

--- Runs `onClick` (after the click sound) when the button at `path` is pressed.
function HomeUI.OnClick(view, path, onClick)
  return Tools.OnClick(view.gameObject, path, onClick)
end

function HomeUI.OnToggle(view, path, onChanged)
  return Tools.OnToggle(view.gameObject, path, onChanged)
end

--- A hero cell copied from the template at `templatePath` under the object at `parentPath`.
function HomeUI.CopyCell(view, templatePath, parentPath)
  return Tools.CopyCell(view.gameObject, templatePath, HomeUI.Find(view, parentPath))
end

--- The text of a localisation key.
function HomeUI.Text(key)
  return Native.LurvikTools.Instance():GetLocalizedString(key, "")
end

--- Ends the popup of a popup window's script once: its `countdown` stops, the window
--- closes as every popup does, and its object goes.
function HomeUI.ClosePopup(script)
  if script.closed then return end
  script.closed = true
  if script.countdown then script.countdown:Kill(false) end
  Native.base(Native.PopupWindow, "Close", script:View())
  script.gameObject:Destroy()
end

--- The localised format of `key` with the numbers in place of {0}, {1}...
function HomeUI.Format(key, ...)
  local values = { ... }
  return (HomeUI.Text(key):gsub("{(%d)}", function(i) return tostring(values[tonumber(i) + 1]) end))
end

--- Shows each label at `texts`' path in the player's language: `texts` maps a path
--- under the view to its localisation key. A key the tables lack keeps the layout's text.
function HomeUI.Localize(view, texts)
  for path, key in pairs(texts) do
    local text = HomeUI.Text(key)
    if text ~= "" then HomeUI.SetText(view, path, text) end
  end
end

--- The first of `keys` that names a marker under the object at `path`: how one script
--- serving two popups tells which layout it runs in.
function HomeUI.MarkedKey(view, path, keys)
  for _, key in ipairs(keys) do
    if HomeUI.Find(view, path .. "/" .. key) then return key end
  end
  return keys[1]
end

return HomeUI

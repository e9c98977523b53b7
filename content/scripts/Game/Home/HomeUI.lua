-- Small helpers the home screens' scripts share: finding a part under a view, setting
-- its text or picture, showing it, and wiring a button press.
local HomeUI = {}

--- The object at `path` under the view's object, or nil.
function HomeUI.Find(view, path)
  local found = view.transform:Find(path)
  return found and found:Owner() or nil
end

--- The component `typeName` of the part at `path`, or nil.
function HomeUI.Part(view, path, typeName)
  local object = HomeUI.Find(view, path)
  return object and object:GetComponentOfType(typeName) or nil
end

function HomeUI.SetText(view, path, text)
  local label = HomeUI.Part(view, path, "UiText")
  if label then label:SetText(tostring(text)) end
end

function HomeUI.SetSprite(view, path, sprite)
  local image = HomeUI.Part(view, path, "UiImage")
  if image and sprite then image.sprite = sprite end
end

function HomeUI.Show(view, path, shown)
  local object = HomeUI.Find(view, path)
  if object then object:SetActive(shown) end
end

--- Runs `onClick` when the button at `path` is pressed, after the click sound.
function HomeUI.OnClick(view, path, onClick)
  local button = HomeUI.Part(view, path, "Button")
  if not button then return end
  Native.add(button, "onClick", function()
    local play = Native.SignalBus.OnPlayAudio
    if play then play("AL_Normal_Click") end
    onClick()
  end)
end

--- The text of a localisation key.
function HomeUI.Text(key)
  return Native.LurvikTools.Instance():GetLocalizedString(key, "")
end

return HomeUI

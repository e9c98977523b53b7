-- The result screen's row of three stars: "Init" leaves the empty frames, "Show" pops
-- in the stars the battle earned one after another, each with its burst.
local UIResultStarView = {}
UIResultStarView.__index = UIResultStarView

-- Seconds between two stars.
local GAP = 0.25
-- Seconds a star's burst shows.
local BURST = 0.5

function UIResultStarView.new()
  return setmetatable({}, UIResultStarView)
end

local function part(view, index, name)
  return view["_star" .. index .. name]
end

function UIResultStarView:Init()
  local view = self.view
  for i = 0, 2 do
    for _, name in ipairs({ "", "Fx" }) do
      local object = part(view, i, name)
      if object then object:SetActive(false) end
    end
  end
end

--- Pops in the first `count` stars (0 to 3).
function UIResultStarView:Show(count)
  local view = self.view
  view._starCount = math.max(0, math.min(3, count or 0))
  local tools = Native.LurvikTools.Instance()
  for i = 0, view._starCount - 1 do
    tools:DOLateExec(i * GAP, function()
      local star, fx, anim = part(view, i, ""), part(view, i, "Fx"), part(view, i, "Anim")
      if not (star and star:IsAlive()) then return end
      star:SetActive(true)
      if anim then anim:Play("Show") end
      if fx then
        fx:SetActive(true)
        tools:DOLateExec(BURST, function() if fx:IsAlive() then fx:SetActive(false) end end)
      end
    end)
  end
end

return UIResultStarView

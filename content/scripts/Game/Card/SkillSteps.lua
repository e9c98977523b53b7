-- The steps the scripted heroes share, over the view's own: start the skill (the
-- battle's hold, the sounds, the back animation), pick cells from the battle
-- generator, show something on each cell one after another, explode what was hit,
-- and end. Every delay is the view's, so a cancel or a quit stops what is pending.
local SkillSteps = {}

--- Holds the battle for the skill, plays its sounds and shows the back animation.
function SkillSteps.Begin(hero, music, audio)
  local view = hero:View()
  view:NativeExecuteCard()
  view:NativePlaySkillAudio(music, audio)
  view:ShowBack()
  return view
end

--- Up to `count` of the board's normal items, drawn by the battle generator.
function SkillSteps.Pick(view, count)
  return view:DrawCells(view:NormalCells(), count)
end

--- For each cell, `interval` seconds apart, a copy of `template` flies from `from`
--- (a world position) onto the cell in `duration`; `hit(cell)` when it lands.
--- `done()` once every flight has landed (at once when there is none).
function SkillSteps.FlyEach(view, cells, template, from, duration, interval, hit, done)
  local left = cells.Count
  if left == 0 then return done() end
  for i = 0, cells.Count - 1 do
    local cell = cells[i]
    view:Later(interval * i, function()
      local effect = view:SpawnEffect(template, from)
      view:FlyTo(effect, cell, duration, function()
        if effect and effect:IsAlive() then effect:DestroyNow() end
        if hit then hit(cell) end
        left = left - 1
        if left == 0 then done() end
      end)
    end)
  end
end

--- A copy of the view's template part `name` on each cell; the copies, to unmark.
function SkillSteps.Mark(view, cells, name)
  local part = view:GetSceneObject():GetTransform():Find(name)
  local marks = {}
  if not part then return marks end
  for i = 0, cells.Count - 1 do
    local mark = view:SpawnEffect(part:GetSceneObject(), cells[i]:Position())
    if mark then marks[#marks + 1] = mark end
  end
  return marks
end

function SkillSteps.Unmark(marks)
  for _, mark in ipairs(marks) do
    if mark:IsAlive() then mark:DestroyNow() end
  end
end

--- Explodes the cells, then hides the back animation and finishes the card.
function SkillSteps.ExplodeAndEnd(view, cells, settle)
  view:ExplodeCells(cells, function()
    view:Later(settle or 0.3, function() view:EndSkill() end)
  end)
end

return SkillSteps

-- The tutorial's pictures by name, as the layout loader takes them.
local art = {}

local function picture(file, w, h, border)
  local sprite = { address = "art/tutorial/" .. file .. ".svg", size = { w, h } }
  if border then sprite.border = { border, border, border, border } end
  return sprite
end

art.hand = picture("hand", 200, 230)
art.stickMan = picture("guide_stickman", 300, 420)
art.cowboy = picture("guide_cowboy", 300, 420)
art.speech = picture("speech", 128, 128, 44)
art.speechArrow = picture("speech_arrow", 64, 40)
art.energyCover = picture("energy_cover", 128, 128, 40)
art.trainer131 = picture("TutoriaIcon131", 256, 256)
art.trainer101 = picture("TutoriaIcon101", 256, 256)

--- A clip of `length` seconds that scales the object through `keys` ({time, scale}).
function art.pulse(name, length, keys, wrap)
  return { name = name, length = length, wrap = wrap or "once",
    curves = { { property = "scale.x", keys = keys }, { property = "scale.y", keys = keys } } }
end

return art

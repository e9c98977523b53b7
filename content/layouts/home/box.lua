-- A box rocking until it is opened: the bought or granted box's picture with its
-- looping shake. The box view adds its tap to it (`extra`: more fields of the node);
-- the home page's load keeps one as the page's box animation (`CFG_BoxSpines`).
local kit = require("layouts.kit")
local art = kit.theme.homeArt

local function box(name, rect, extra)
  local node = {
    name = name,
    rect = rect,
    clips = {
      { name = "Shake", length = 0.6, wrap = "loop",
        curves = { { path = "Box", property = "rotation.z",
          keys = { { 0, 0 }, { 0.1, 6 }, { 0.2, -6 }, { 0.3, 0 }, { 0.6, 0 } } } } },
      default = "Shake",
      play = true,
    },
    children = { kit.picture({ name = "Box", sprite = art("box_20001", 400), rect = kit.rect("fill") }) },
  }
  for key, value in pairs(extra or {}) do node[key] = value end
  return node
end

return setmetatable({}, { __call = function(_, ...) return box(...) end })

// The one vertex format of the batcher: a position in the space of the current
// view (world units for cameras, canvas pixels for the UI), texture coordinates,
// a packed colour and a second coordinate that hole shaders read as local units.
#pragma once

#include <glm/vec2.hpp>

#include "engine/core/script_marks.h"
#include "engine/render/color.h"

namespace engine {

struct Vertex {
  glm::vec2 position{0.0f};
  glm::vec2 uv{0.0f};
  ZIN_HIDDEN Color32 color{};
  glm::vec2 local{0.0f};
};

}  // namespace engine

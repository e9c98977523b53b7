// A ribbon along a polyline: each point gets a width and a colour, joints are
// mitred (capped at twice the width, so sharp turns do not spike). Lines and
// trails draw with it.
#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/render/color.h"
#include "engine/render/sprite_mesh.h"

namespace engine {

enum class LineTextureMode { Stretch, Tile };

struct StripPoint {
  glm::vec3 position{0.0f};  // world units
  float width = 0.1f;
  Color color = Color::White();
};

/// Appends the ribbon to `out`; fewer than two points draw nothing. `loop` joins
/// the last point back to the first. Tiled textures repeat once per world unit.
void BuildStrip(const std::vector<StripPoint>& points, bool loop, LineTextureMode mode, SpriteMesh& out);

}  // namespace engine

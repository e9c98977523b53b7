// The triangles a UI graphic draws, in its own local space (canvas units, the
// pivot at the origin): built on the CPU so that layouts, fills and tests can read
// them, then handed to the batcher in world space.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/rect.h"

namespace engine {

struct UiVertex {
  glm::vec2 position{0.0f};
  glm::vec2 uv{0.0f};
  glm::vec4 color{1.0f};
  /// Units of the graphic's own rectangle, for shaders that cut holes.
  glm::vec2 local{0.0f};
};

struct UiMesh {
  std::vector<UiVertex> vertices;
  std::vector<std::uint16_t> indices;

  void Clear() {
    vertices.clear();
    indices.clear();
  }
  /// A quad over `pos` with texture coordinates `uv` (lower left x, y; upper right z, w).
  void AddQuad(const Rect& pos, glm::vec4 uv, glm::vec4 color);
  void AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c);
  /// The bounds of every vertex; zero-sized when empty.
  Rect Bounds() const;
};

}  // namespace engine

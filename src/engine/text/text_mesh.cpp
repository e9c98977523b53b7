/*
 * Finds which link a point falls on and rebuilds outline quads from edited glyph quads, working
 * only on data already stored in the layout.
 */
#include "engine/text/text_mesh.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace engine {

int TextLayout::FindLink(glm::vec2 point) const {
  for (std::size_t l = 0; l < links.size(); ++l)
    for (const auto& box : links[l].boxes)
      if (box.Contains(point)) return static_cast<int>(l);
  return -1;
}

void TextLayout::RefreshOutline() {
  for (const auto& c : characters) {
    if (!c.visible || c.outlineMesh < 0) continue;
    const auto& g = meshes[c.mesh].vertices;
    auto& o = outlineMeshes[c.outlineMesh].vertices;
    glm::vec3 p0 = g[c.firstVertex].position, p1 = g[c.firstVertex + 1].position,
              p2 = g[c.firstVertex + 2].position, p3 = g[c.firstVertex + 3].position;
    // The quad's own axes, so the outline follows a glyph that was turned or sheared.
    auto axis = [](glm::vec3 d, glm::vec3 fallback) {
      float n = glm::length(d);
      // A glyph scaled to nothing has no direction of its own; the fixed axis avoids a division by
      // zero.
      return n > 1e-6f ? d / n : fallback;
    };
    glm::vec3 ex = axis(p3 - p0, {1, 0, 0}) * outlineWidth, ey = axis(p1 - p0, {0, 1, 0}) * outlineWidth;
    int v = c.outlineFirstVertex;
    // Corners move outward along both axes: with an outlineWidth of 2, an upright quad's
    // bottom-left at (10, 5) goes to (8, 3).
    o[v].position = p0 - ex - ey;
    o[v + 1].position = p1 - ex + ey;
    o[v + 2].position = p2 + ex + ey;
    o[v + 3].position = p3 + ex - ey;
  }
}

}  // namespace engine

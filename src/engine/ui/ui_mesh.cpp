/*
 * Appends shapes to one shared vertex and index list and measures the result. Each shape's indices
 * are offset by the vertex count before it, so shapes can be added in any sequence.
 */
#include "engine/ui/ui_mesh.h"

#include <algorithm>

namespace engine {

void UiMesh::AddQuad(const Rect& pos, glm::vec4 uv, glm::vec4 color) {
  auto base = static_cast<std::uint16_t>(vertices.size());
  glm::vec2 lo = pos.Min(), hi = pos.Max();
  vertices.push_back({{lo.x, lo.y}, {uv.x, uv.y}, color, {lo.x, lo.y}});
  vertices.push_back({{lo.x, hi.y}, {uv.x, uv.w}, color, {lo.x, hi.y}});
  vertices.push_back({{hi.x, hi.y}, {uv.z, uv.w}, color, {hi.x, hi.y}});
  vertices.push_back({{hi.x, lo.y}, {uv.z, uv.y}, color, {hi.x, lo.y}});
  // Two triangles share the diagonal from lower left to upper right; a second quad has base 4 and
  // adds 4, 5, 6, 6, 7, 4.
  for (int i : {0, 1, 2, 2, 3, 0}) indices.push_back(static_cast<std::uint16_t>(base + i));
}

void UiMesh::AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c) {
  auto base = static_cast<std::uint16_t>(vertices.size());
  vertices.insert(vertices.end(), {a, b, c});
  for (int i : {0, 1, 2}) indices.push_back(static_cast<std::uint16_t>(base + i));
}

Rect UiMesh::Bounds() const {
  if (vertices.empty()) return {};
  // Starting from a real vertex keeps the origin out of the bounds when the mesh lies away from
  // it.
  glm::vec2 lo = vertices[0].position, hi = lo;
  for (const auto& v : vertices) {
    lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
    hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
  }
  return Rect::FromMinMax(lo, hi);
}

}  // namespace engine

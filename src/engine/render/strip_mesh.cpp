/*
 * Walks a polyline and appends two vertices per point and two triangles per segment to the mesh.
 * Distance along the line is summed first, because the texture coordinate of each pair needs it.
 */
#include "engine/render/strip_mesh.h"

#include <glm/geometric.hpp>

namespace engine {
namespace {

glm::vec2 Normal(glm::vec2 d) {
  const float len = glm::length(d);
  return len > 1e-6f ? glm::vec2(-d.y, d.x) / len : glm::vec2(0, 1);
}

}  // namespace

void BuildStrip(const std::vector<StripPoint>& input, bool loop, LineTextureMode mode, SpriteMesh& out) {
  std::vector<StripPoint> points = input;
  if (points.size() < 2) return;
  if (loop) points.push_back(points.front());
  const std::size_t n = points.size();
  std::vector<float> along(n, 0.0f);
  for (std::size_t i = 1; i < n; ++i)
    along[i] = along[i - 1] + glm::length(glm::vec2(points[i].position - points[i - 1].position));
  // Points that all share one spot give a length of 0, and dividing by 1 keeps u finite.
  const float total = along.back() > 0 ? along.back() : 1.0f;
  const auto base = static_cast<std::uint16_t>(out.vertices.size());
  for (std::size_t i = 0; i < n; ++i) {
    const glm::vec2 p = points[i].position;
    const bool closed = loop && (i == 0 || i == n - 1);
    // A loop's last point is a copy of its first, so the neighbour before point 0 is n - 2: with 4
    // input points n is 5, and that is point 3.
    const glm::vec2 prev =
        i > 0 ? glm::vec2(points[i - 1].position) : (closed ? glm::vec2(points[n - 2].position) : p);
    const glm::vec2 next =
        i + 1 < n ? glm::vec2(points[i + 1].position) : (closed ? glm::vec2(points[1].position) : p);
    const glm::vec2 nIn = Normal(p - prev), nOut = Normal(next - p);
    glm::vec2 miter = i == 0 && !closed ? nOut : (i == n - 1 && !closed ? nIn : nIn + nOut);
    const float len = glm::length(miter);
    // The normals of a line that doubles back cancel out, so the outgoing one stands in.
    miter = len > 1e-6f ? miter / len : nOut;
    // Dividing by this cosine keeps the width through a turn: at 90 degrees it is 0.707, an offset
    // of 0.707 widths. The floor of 0.5 stops the offset at one full width.
    const float cosHalf = std::max(glm::dot(miter, i == 0 && !closed ? nOut : nIn), 0.5f);
    const glm::vec2 offset = miter * (points[i].width * 0.5f / cosHalf);
    const float u = mode == LineTextureMode::Tile ? along[i] : along[i] / total;
    const Color32 c = points[i].color.ToColor32();
    out.vertices.push_back({p - offset, {u, 1.0f}, c, p - offset});
    out.vertices.push_back({p + offset, {u, 0.0f}, c, p + offset});
  }
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const auto a = static_cast<std::uint16_t>(base + i * 2);
    out.indices.insert(out.indices.end(),
                       {a, static_cast<std::uint16_t>(a + 1), static_cast<std::uint16_t>(a + 3), a,
                        static_cast<std::uint16_t>(a + 3), static_cast<std::uint16_t>(a + 2)});
  }
}

}  // namespace engine

/*
 * Records where the object has been, drops points by their age in steps, and rebuilds the ribbon
 * from the remaining ones at each draw. Points are appended at the back, so the path runs from the
 * oldest to the head.
 */
#include "engine/render/trail_renderer.h"

#include <glm/geometric.hpp>

#include "engine/core/time.h"
#include "engine/render/draw_context.h"
#include "engine/scene/transform.h"

namespace engine {

// Steps go on counting while the trail is disabled, so points that ran out meanwhile go first.
void TrailRenderer::OnEnable() { Age(); }

void TrailRenderer::Age() {
  const std::int64_t life = engine::Time::StepsFor(_time);
  const std::int64_t now = engine::Time::FrameCount();
  std::erase_if(_points, [&](const Point& p) { return now - p.bornStep >= life; });
}

void TrailRenderer::LateUpdate() {
  // Ageing comes before the emitting test, so a trail that stopped emitting still dies away.
  Age();
  if (!_emitting) return;
  const glm::vec3 here = GetTransform()->Position();
  if (_points.empty() || glm::distance(_points.back().position, here) >= _minDistance)
    _points.push_back({here, engine::Time::FrameCount()});
}

void TrailRenderer::Render(DrawContext& context) {
  // The head follows the object between the points it leaves.
  std::vector<glm::vec3> path;
  for (const auto& p : _points) path.push_back(p.position);
  if (_emitting) path.push_back(GetTransform()->Position());
  if (path.size() < 2) return;
  std::vector<StripPoint> points;
  const float last = static_cast<float>(path.size() - 1);
  for (std::size_t i = 0; i < path.size(); ++i) {
    // With three points and widths 0.2 to 0, this gives 1, 0.5, 0 and so widths 0, 0.1, 0.2. At
    // least two points are left here, so `last` is never 0.
    const float fromHead = 1.0f - static_cast<float>(i) / last;  // 0 at the head, 1 at the oldest point
    points.push_back({path[i], (_startWidth + (_endWidth - _startWidth) * fromHead) * _widthMultiplier,
                      Color::Lerp(_startColor, _endColor, fromHead)});
  }
  // `BuildStrip` appends, so the previous ribbon must go first.
  _mesh.Clear();
  BuildStrip(points, false, LineTextureMode::Stretch, _mesh);
  context.GetBatcher().DrawMesh(_mesh.vertices, _mesh.indices, _texture, SharedMaterial());
}

}  // namespace engine

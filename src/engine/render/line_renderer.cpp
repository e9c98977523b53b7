/*
 * Keeps the point list of a line and, on each render, turns it into a strip mesh with blended
 * widths and colours that goes to the batcher.
 */
#include "engine/render/line_renderer.h"

#include "engine/core/errors.h"
#include "engine/render/draw_context.h"
#include "engine/scene/transform.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
  if (count < 0) count = 0;
  // The conditional yields a copy of the last point, so the fill value survives when resize moves
  // the storage.
  _positions.resize(static_cast<std::size_t>(count),
                    _positions.empty() ? glm::vec3(0.0f) : _positions.back());
}

glm::vec3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= PositionCount()) ThrowIndexOutOfRange(index, PositionCount());
  return _positions[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPosition(int index, glm::vec3 position) {
  if (index < 0 || index >= PositionCount()) ThrowIndexOutOfRange(index, PositionCount());
  _positions[static_cast<std::size_t>(index)] = position;
}

void LineRenderer::Render(DrawContext& context) {
  // A line needs two points; this also keeps `last` at 1 or more for the division below.
  if (_positions.size() < 2) return;
  const glm::mat4 world = _worldSpace ? glm::mat4(1.0f) : GetTransform()->LocalToWorld();
  std::vector<StripPoint> points;
  const float last = static_cast<float>(_positions.size() - 1);
  for (std::size_t i = 0; i < _positions.size(); ++i) {
    // Blending goes by index, not by distance: of five points the second has t = 0.25, so widths
    // 0.2 to 0.6 give 0.3 there, however far apart the points lie.
    const float t = static_cast<float>(i) / last;
    points.push_back({glm::vec3(world * glm::vec4(_positions[i], 1.0f)),
                      (_startWidth + (_endWidth - _startWidth) * t) * _widthMultiplier,
                      Color::Lerp(_startColor, _endColor, t)});
  }
  _mesh.Clear();
  BuildStrip(points, _loop, _textureMode, _mesh);
  context.GetBatcher().DrawMesh(_mesh.vertices, _mesh.indices, _texture, SharedMaterial());
}

}  // namespace engine

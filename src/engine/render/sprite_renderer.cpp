/*
 * Gathers the renderer's settings into mesh options and submits the built sprite in world space
 * with its texture and shared material.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/draw_context.h"
#include "engine/scene/transform.h"

namespace engine {

Rect SpriteRenderer::LocalBounds() const {
  if (_drawMode == SpriteDrawMode::Simple || !_sprite) return _sprite ? _sprite->LocalBounds() : Rect{};
  // A size of 4 x 2 with pivot (0.5, 0) gives {-2, 0, 4, 2}.
  const glm::vec2 pivot = _sprite->Pivot();
  return {-pivot.x * _size.x, -pivot.y * _size.y, _size.x, _size.y};
}

void SpriteRenderer::Render(DrawContext& context) {
  if (!_sprite) return;
  // The builder appends, so the last draw's triangles must go first; clearing leaves the vectors'
  // capacity for reuse.
  _mesh.Clear();
  SpriteMeshOptions options;
  options.mode = _drawMode;
  options.rect = LocalBounds();
  options.color = _color;
  options.unitsPerPixel = 1.0f / _sprite->PixelsPerUnit();
  options.flipX = _flipX;
  options.flipY = _flipY;
  options.fill = _fill;
  options.fillAmount = _fillAmount;
  options.fillOrigin = _fillOrigin;
  options.fillClockwise = _fillClockwise;
  BuildSpriteMesh(_sprite.Get(), options, _mesh);
  _mesh.Transform(GetTransform()->LocalToWorld());
  context.GetBatcher().DrawMesh(_mesh.vertices, _mesh.indices, _sprite->GetTexture(), SharedMaterial());
}

}  // namespace engine

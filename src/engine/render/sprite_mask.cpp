/*
 * Draws a mask as one plain quad of its sprite and gives the range of layers and orders it acts
 * on.
 */
#include "engine/render/sprite_mask.h"

#include <climits>

#include "engine/render/draw_context.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/sprite_mesh.h"
#include "engine/scene/transform.h"

namespace engine {

SpriteMask::Range SpriteMask::MaskRange() const {
  // Without a custom range a mask acts on every renderer that asks for one.
  if (!_customRange) return {INT_MIN, INT_MIN, INT_MAX, INT_MAX};
  // Layer ids do not follow drawing order, so they become draw ranks that can be compared.
  return {SortingLayer::Value(_backLayer), _backOrder, SortingLayer::Value(_frontLayer), _frontOrder};
}

void SpriteMask::Render(DrawContext& context) {
  if (!_sprite) return;
  SpriteMesh mesh;
  BuildSpriteMesh(_sprite.Get(),
                  {.rect = _sprite->LocalBounds(), .unitsPerPixel = 1.0f / _sprite->PixelsPerUnit()}, mesh);
  // The quad is built around the pivot, then placed in the world.
  mesh.Transform(GetTransform()->LocalToWorld());
  context.GetBatcher().DrawMesh(mesh.vertices, mesh.indices, _sprite->GetTexture(), Material::Default());
}

}  // namespace engine

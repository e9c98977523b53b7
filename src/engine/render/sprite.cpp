/*
 * Builds sprites and turns a sprite's pixel rectangle into world bounds and texture coordinates.
 * The coordinates divide by the texture's size at each call, so they stay right when a texture
 * grows and its pixels stay put.
 */
#include "engine/render/sprite.h"

namespace engine {

Ref<Sprite> Sprite::Create(Ref<Texture> texture, Rect rect, glm::vec2 pivot, glm::vec4 border,
                           float pixelsPerUnit) {
  Ref<Sprite> s(new Sprite());
  if (texture && rect.width <= 0 && rect.height <= 0)
    rect = {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
  // The name is read before the texture is moved from.
  s->_name = texture ? texture->Name() : std::string();
  s->_texture = std::move(texture);
  s->_rect = rect;
  s->_pivot = pivot;
  s->_border = border;
  s->_pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : kPixelsPerUnit;
  return s;
}

Rect Sprite::LocalBounds() const noexcept {
  const glm::vec2 size = Size();
  return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

glm::vec4 Sprite::Uv() const noexcept {
  if (!_texture || _texture->Width() == 0 || _texture->Height() == 0) return {0, 1, 1, 0};
  const float w = static_cast<float>(_texture->Width()), h = static_cast<float>(_texture->Height());
  // A 64 x 32 rectangle at (0, 0) in a 128 x 64 texture gives {0, 0.5, 0.5, 0}.
  return {_rect.x / w, _rect.YMax() / h, _rect.XMax() / w, _rect.y / h};
}

Ref<Sprite> Sprite::Clone(std::string name) const {
  Ref<Sprite> s = Create(_texture, _rect, _pivot, _border, _pixelsPerUnit);
  s->_name = std::move(name);
  return s;
}

}  // namespace engine

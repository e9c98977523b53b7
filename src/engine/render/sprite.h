// A sprite: a rectangle of a texture with a pivot and nine-slice borders. World
// sprites measure 100 texture pixels to a unit unless they say otherwise.
#pragma once

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/object.h"
#include "engine/core/rect.h"
#include "engine/render/texture.h"

namespace engine {

class Sprite : public Object {
 public:
  static constexpr float kPixelsPerUnit = 100.0f;

  /// `rect` in texture pixels (whole texture when empty); `pivot` 0..1 from the lower
  /// left; `border` left, bottom, right, top in pixels.
  static Ref<Sprite> Create(Ref<Texture> texture, Rect rect = {}, glm::vec2 pivot = {0.5f, 0.5f},
                            glm::vec4 border = {0, 0, 0, 0}, float pixelsPerUnit = kPixelsPerUnit);

  const std::string& Name() const noexcept { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  const Ref<Texture>& GetTexture() const noexcept { return _texture; }
  const Rect& TextureRect() const noexcept { return _rect; }
  glm::vec2 Pivot() const noexcept { return _pivot; }
  glm::vec4 Border() const noexcept { return _border; }
  bool HasBorder() const noexcept { return _border != glm::vec4(0.0f); }
  float PixelsPerUnit() const noexcept { return _pixelsPerUnit; }

  /// Size in world units (pixels / pixels per unit).
  glm::vec2 Size() const noexcept { return glm::vec2(_rect.width, _rect.height) / _pixelsPerUnit; }
  /// The sprite's rectangle in its own units, the pivot at the origin.
  Rect LocalBounds() const noexcept;
  /// Texture coordinates of the lower left (x, y) and upper right (z, w) corners.
  /// Pictures are uploaded top row first, so v grows downwards: y > w.
  glm::vec4 Uv() const noexcept;

  /// A copy sharing the texture, named `name` ("(Clone)" appended by atlases).
  Ref<Sprite> Clone(std::string name) const;

 private:
  Sprite() = default;
  std::string _name;
  Ref<Texture> _texture;
  Rect _rect;
  glm::vec2 _pivot{0.5f};
  glm::vec4 _border{0.0f};
  float _pixelsPerUnit = kPixelsPerUnit;
};

}  // namespace engine

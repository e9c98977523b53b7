// Draws a sprite in the world: tinted, flipped, at its own size or at a draw size
// (sliced and tiled modes), and optionally partly filled.
#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_mesh.h"

namespace engine {

class SpriteRenderer : public Renderer {
 public:
  const Ref<Sprite>& GetSprite() const noexcept { return _sprite; }
  void SetSprite(Ref<Sprite> sprite) { _sprite = std::move(sprite); }
  Color GetColor() const noexcept { return _color; }
  void SetColor(Color c) { _color = c; }
  bool FlipX() const noexcept { return _flipX; }
  void SetFlipX(bool f) { _flipX = f; }
  bool FlipY() const noexcept { return _flipY; }
  void SetFlipY(bool f) { _flipY = f; }

  SpriteDrawMode DrawMode() const noexcept { return _drawMode; }
  void SetDrawMode(SpriteDrawMode m) { _drawMode = m; }
  /// Size in world units for sliced and tiled modes (simple sprites draw their own size).
  glm::vec2 Size() const noexcept { return _size; }
  void SetSize(glm::vec2 s) { _size = s; }

  FillMethod Fill() const noexcept { return _fill; }
  void SetFill(FillMethod m) { _fill = m; }
  float FillAmount() const noexcept { return _fillAmount; }
  void SetFillAmount(float amount) { _fillAmount = amount < 0 ? 0 : (amount > 1 ? 1 : amount); }
  int FillOrigin() const noexcept { return _fillOrigin; }
  void SetFillOrigin(int origin) { _fillOrigin = origin; }
  bool FillClockwise() const noexcept { return _fillClockwise; }
  void SetFillClockwise(bool c) { _fillClockwise = c; }

  /// The drawn rectangle in local units (pivot at the origin).
  Rect LocalBounds() const;
  void Render(DrawContext& context) override;

 private:
  Ref<Sprite> _sprite;
  Color _color = Color::White();
  bool _flipX = false, _flipY = false;
  SpriteDrawMode _drawMode = SpriteDrawMode::Simple;
  glm::vec2 _size{1.0f, 1.0f};
  FillMethod _fill = FillMethod::None;
  float _fillAmount = 1.0f;
  int _fillOrigin = 0;
  bool _fillClockwise = true;
  SpriteMesh _mesh;
};

}  // namespace engine

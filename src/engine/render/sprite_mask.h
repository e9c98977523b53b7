// A sprite mask: its sprite's shape (where alpha is above the cutoff) shows the
// renderers that are "visible inside mask" and hides those "visible outside". It
// acts on renderers of its own sorting layer and order or, with a custom range,
// on those sorted above its back order and up to its front order.
#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

class SpriteMask : public Renderer {
 public:
  const Ref<Sprite>& GetSprite() const noexcept { return _sprite; }
  void SetSprite(Ref<Sprite> sprite) { _sprite = std::move(sprite); }
  float AlphaCutoff() const noexcept { return _alphaCutoff; }
  void SetAlphaCutoff(float c) { _alphaCutoff = c; }

  bool IsCustomRangeActive() const noexcept { return _customRange; }
  void SetCustomRangeActive(bool on) { _customRange = on; }
  int FrontSortingLayerId() const noexcept { return _frontLayer; }
  void SetFrontSortingLayerId(int id) { _frontLayer = id; }
  int FrontSortingOrder() const noexcept { return _frontOrder; }
  void SetFrontSortingOrder(int order) { _frontOrder = order; }
  int BackSortingLayerId() const noexcept { return _backLayer; }
  void SetBackSortingLayerId(int id) { _backLayer = id; }
  int BackSortingOrder() const noexcept { return _backOrder; }
  void SetBackSortingOrder(int order) { _backOrder = order; }

  /// (layer value, order) bounds of what it masks: above `back`, up to `front`.
  struct Range {
    int backLayerValue, backOrder, frontLayerValue, frontOrder;
  };
  Range MaskRange() const;

  bool IsMask() const override { return true; }
  /// Draws the shape into the stencil with the state the pass set (add or remove).
  void Render(DrawContext& context) override;

 private:
  Ref<Sprite> _sprite;
  float _alphaCutoff = 0.2f;
  bool _customRange = false;
  int _frontLayer = 0, _frontOrder = 0, _backLayer = 0, _backOrder = 0;
};

}  // namespace engine

// The base of everything drawn in the world: sprite, mask, line, trail,
// particles and text. Holds the sorting layer and order that place it among the
// others, the material, and how it meets sprite masks. The render pass calls
// `Render` for each renderer a camera sees, in sorted order.
#pragma once

#include <string>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {

class DrawContext;

enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

class Renderer : public Component {
 public:
  int SortingLayerId() const noexcept { return _sortingLayer; }
  void SetSortingLayerId(int id) { _sortingLayer = id; }
  std::string SortingLayerName() const;
  void SetSortingLayerName(std::string_view name);
  int SortingOrder() const noexcept { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }

  SpriteMaskInteraction MaskInteraction() const noexcept { return _maskInteraction; }
  void SetMaskInteraction(SpriteMaskInteraction m) { _maskInteraction = m; }

  /// The material shared with others (the default one unless set).
  const Ref<Material>& SharedMaterial() const;
  void SetSharedMaterial(Ref<Material> material) { _material = std::move(material); }
  /// This renderer's own material: copied from the shared one on first use.
  const Ref<Material>& GetMaterial();

  /// Drawn when enabled and active; `SetVisible(false)` hides without disabling.
  bool IsVisible() const noexcept { return _visible; }
  void SetVisible(bool v) { _visible = v; }

  /// Draws into the context; the pass has set the camera's view and stencil state.
  virtual void Render(DrawContext& context) = 0;
  /// Sprite masks draw into the stencil rather than the picture.
  virtual bool IsMask() const { return false; }

 protected:
  void OnDestroy() override;

 private:
  int _sortingLayer = 0;
  int _sortingOrder = 0;
  SpriteMaskInteraction _maskInteraction = SpriteMaskInteraction::None;
  Ref<Material> _material;
  bool _ownMaterial = false;
  bool _visible = true;
};

}  // namespace engine

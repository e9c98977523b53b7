// The views of the items play modes put on the board: the musical note with its
// glowing effect, the butterfly that flies off to the mover's multiplier after it
// explodes, and the diamond that hero tides and recolouring leave alone. Their extra
// renderers follow the item's sorting order.
#pragma once

#include <cstdint>
#include <string>

#include <glm/vec3.hpp>

#include "board_view/items/special_item_views.h"
#include "engine/anim/animator.h"
#include "engine/anim/clip_player.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"

namespace Pelorin::Match3::Views {

class MusicalNoteItemView : public SpecialItemView {
 public:
  void Awake(const engine::Ref<engine::Transform>& transform) override;
  /// A pooled note gets its lights back to full size.
  void Init(const engine::Ref<CellView>& cell, Types::ItemType itemType, Types::ColorType colorType,
            Types::Direction direction) override;
  void SetOrder(std::int32_t order) override;
  void SetOrderFront() override;
  void SetOrderDefault() override;
  void PreExplode(bool showPreExplodeAnim) override;
  /// "Disappear" also stops the effect and shrinks the lights to nothing.
  void PlayAnim(const std::string& trigger) override;
  /// Particles 4 above `order`, skill lights 3 above, the glow 2 above.
  void SetEffectRendererOrder(std::int32_t order);

 protected:
  engine::Ref<engine::ParticleSystem> _p1Render, _p2Render;
  engine::Ref<engine::SpriteRenderer> _skillLight, _skillLight2, _glow;
  engine::Ref<engine::ClipPlayer> _effectAnimation;
  /// The glow's local scale as the template made it.
  glm::vec3 _glowScale{1.0f};
};

/// Shared by the butterfly and the diamond: a model animated under the sprite, whose
/// renderer sorts with the sprite.
class ModelItemView : public SpecialItemView {
 public:
  void Awake(const engine::Ref<engine::Transform>& transform) override;
  void SetOrder(std::int32_t order) override;
  void SetOrderFront() override;
  void SetOrderDefault() override;

 protected:
  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::Renderer> _meshRenderer;

 private:
  void FollowSpriteOrder();
};

class ButterflyItemView : public ModelItemView {
 public:
  void Awake(const engine::Ref<engine::Transform>& transform) override;
  /// Always a butterfly, whatever type is passed.
  void Init(const engine::Ref<CellView>& cell, Types::ItemType itemType, Types::ColorType colorType,
            Types::Direction direction) override;
  void SetTrigger(const std::string& name);
  /// Without the pre-explosion animation.
  void PreExplode(bool showPreExplodeAnim) override;
  /// Leaves its cell and the item list but keeps its object: the effects presenter
  /// flies it to the mover's multiplier and then calls `RealExplode`.
  bool Explode(Action onComplete, bool showItemExplodeAnim) override;
  /// The end of the flight: the butterfly leaves the board for good.
  void RealExplode();
};

class DiamondItemView : public ModelItemView {
 public:
  void Init(const engine::Ref<CellView>& cell, Types::ItemType itemType, Types::ColorType colorType,
            Types::Direction direction) override;
};

}  // namespace Pelorin::Match3::Views

// The views of the special elements' items: arrows, beans, crowns, crystals, treasure
// chests, conches, puffers and monsters. They differ from the base in the children
// of their layouts that they use, their sorting orders, a few fixed scores and flags,
// and their explosion.
#pragma once

#include <string>

#include "board_view/items/special_item_views.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/world_text.h"

namespace Pelorin::Match3::Views {

/// A rocket flying along its direction; its art turns under the first child.
class ArrowItemView : public ItemView {
 public:
  engine::Ref<engine::Transform> RocketParent;

  void Awake(const engine::Ref<engine::Transform>& transform) override;
  void Init(const engine::Ref<CellView>& cell, Types::ItemType itemType, Types::ColorType colorType,
            Types::Direction direction) override;
  void SetOrder(std::int32_t order) override;
  void SetOrderFront() override;
  void SetOrderDefault() override;
  bool Explode(Action onComplete, bool showItemExplodeAnim) override;
  void FinishMoving() override;
  /// Plays the named clip of the item's clip player.
  void Play(const std::string& name);

 protected:
  engine::Ref<engine::SpriteRenderer> _shadow;
  engine::Ref<engine::Animator> _rocketAnimator;
  engine::Ref<engine::SpriteRenderer> _wing1, _wing2, _wing3, _wing4;

 private:
  /// Orders of sprite, shadow, cover, and the four wings.
  void ApplyOrders(const std::int32_t (&orders)[7]);
};

/// The two-colour bean: it counts as both halves and explodes in the mover's colour.
class BeanItemView : public ItemView {
 public:
  void Awake(const engine::Ref<engine::Transform>& transform) override;
  void Init(const engine::Ref<CellView>& cell, Types::ItemType itemType, Types::ColorType colorType,
            Types::Direction direction) override;
  void SetOrder(std::int32_t order) override;
  void SetOrderFront() override;
  void SetOrderDefault() override;
  bool Explode(Action onComplete, bool showItemExplodeAnim) override;
  void SetMaskEffectOrder(std::int32_t order);

 protected:
  engine::Ref<engine::SpriteRenderer> _redLight, _pinkLight, _maskLight;
  engine::Ref<engine::SpriteMask> _spriteMask;
};

class CrownItemView : public ItemView {
 public:
  static constexpr int kScore = 3;
  void Init(const engine::Ref<CellView>& cell, Types::ItemType itemType, Types::ColorType colorType,
            Types::Direction direction) override;
  bool Explode(Action onComplete, bool showItemExplodeAnim) override;
};

class CrystalItemView : public ItemView {
 public:
  static constexpr int kScore = 3;
  void Awake(const engine::Ref<engine::Transform>& transform) override;
  void Init(const engine::Ref<CellView>& cell, Types::ItemType itemType, Types::ColorType colorType,
            Types::Direction direction) override;
  void SetOrder(std::int32_t order) override;
  bool Explode(Action onComplete, bool showItemExplodeAnim) override;
  /// Shows "+score" one order above the crystal and makes it the item's score.
  void SetScore(std::int32_t score);

 protected:
  engine::Ref<engine::WorldText> _ScoreLabel;
};

/// A chest: explosions never destroy it; it leaves only when its element opens it.
class TreasureItemView : public SpecialItemView {
 public:
  void Awake(const engine::Ref<engine::Transform>& transform) override;
  void Init(const engine::Ref<CellView>& cell, Types::ItemType itemType, Types::ColorType colorType,
            Types::Direction direction) override;
  bool Explode(Action onComplete, bool showItemExplodeAnim) override;
};

class ConchItemView : public SpecialItemView {
 public:
  void Awake(const engine::Ref<engine::Transform>& transform) override;
  void Init(const engine::Ref<CellView>& cell, Types::ItemType itemType, Types::ColorType colorType,
            Types::Direction direction) override;
  bool Explode(Action onComplete, bool showItemExplodeAnim) override;
  void SetTrigger(const std::string& name);

 protected:
  engine::Ref<engine::Animator> _animator;
};

class PufferItemView : public SpecialItemView {
 public:
  void Awake(const engine::Ref<engine::Transform>& transform) override;
  void Init(const engine::Ref<CellView>& cell, Types::ItemType itemType, Types::ColorType colorType,
            Types::Direction direction) override;
  void PreExplode(bool showPreExplodeAnim) override;
  void SetTrigger(const std::string& name);

 protected:
  engine::Ref<engine::Animator> _animator;
};

class MonsterItemView : public SpecialItemView {
 public:
  void Awake(const engine::Ref<engine::Transform>& transform) override;
};

}  // namespace Pelorin::Match3::Views

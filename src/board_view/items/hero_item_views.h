// The items that hero skills and a few battle rules put on the board and that matches
// never make: the mushroom, the skull, the bat, the bomberman's weapon and the
// cuttlefish. They bind to their own parts of the item layout, fix their kind or
// colour at start, and give the skills the triggers and effects they drive.
#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "board_view/items/special_item_views.h"
#include "engine/render/renderer.h"

namespace Pelorin::Match3::Views {

class MushroomItemView : public SpecialItemView {
 public:
  /// Set by the skill that composes a mushroom; cleared by `Init`.
  bool IsCreatedBySkill = false;

  /// Takes the sprite of "ItemSprite/sp_item", not of "ItemSprite".
  void Awake(const engine::Ref<engine::Transform>& transform) override;
  void Init(const engine::Ref<CellView>& cell, Types::ItemType itemType, Types::ColorType colorType,
            Types::Direction direction) override;
  void PreExplode(bool showPreExplodeAnim) override;
  bool Explode(Action onComplete, bool showItemExplodeAnim) override;
};

class SkullItemView : public SpecialItemView {
 public:
  /// Set for skulls a hero skill placed; the battle driver takes it over when it collects them.
  bool IsCreatedBySkill = false;

  void Init(const engine::Ref<CellView>& cell, Types::ItemType itemType, Types::ColorType colorType,
            Types::Direction direction) override;
  /// Pre-explodes with its animation and rattles half a second later.
  void PreExplode(bool showPreExplodeAnim) override;
  /// Tells the battle driver of the skull's cell even when the cover takes the blast.
  bool Explode(Action onComplete, bool showItemExplodeAnim) override;
};

class BatItemView : public SpecialItemView {
 public:
  static constexpr float kModelScale = 0.7f;

  void Awake(const engine::Ref<engine::Transform>& transform) override;
  /// Always a `Bat` of colour `None`, whatever was asked.
  void Init(const engine::Ref<CellView>& cell, Types::ItemType itemType, Types::ColorType colorType,
            Types::Direction direction) override;
  void SetOrder(std::int32_t order) override;
  void SetOrderFront() override;
  void SetOrderDefault() override;
  /// Locks its cell like every item but raises no pre-explosion event.
  void PreExplode(bool showPreExplodeAnim) override;
  bool Explode(Action onComplete, bool showItemExplodeAnim) override;
  /// Local scale of the bat model.
  void SetItemScale(glm::vec3 scale);
  void SetTrigger(const std::string& name);

 protected:
  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::Renderer> _meshRenderer;

 private:
  void OrderModelWithSprite();
};

/// The bomberman's weapon: a one-turn stand-in that board explosions leave alone and
/// that only its hero removes.
class BombermanItemView : public SpecialItemView {
 public:
  /// True from `Init`: only the hero makes a weapon.
  bool IsCreatedBySkill = false;

  void Awake(const engine::Ref<engine::Transform>& transform) override;
  void Init(const engine::Ref<CellView>& cell, Types::ItemType itemType, Types::ColorType colorType,
            Types::Direction direction) override;
  /// The sprite and the weapon's renderer; the front and default orders leave the weapon be.
  void SetOrder(std::int32_t order) override;
  void PreExplode(bool showPreExplodeAnim) override;
  /// Never explodes: answers true and calls nothing, so callers that wait must leave it out.
  bool Explode(Action onComplete, bool showItemExplodeAnim) override;
  void SetTrigger(const std::string& name);
  /// Stops standing in for the item it replaced.
  void ResetOneTurn();

 protected:
  engine::Ref<engine::Animator> _weaponAnimator;
};

class CuttlefishItemView : public SpecialItemView {
 public:
  ZIN_HIDDEN static constexpr const char* kDyeFxName = "Fx_ingame_Skill_zhangyu";

  void Awake(const engine::Ref<engine::Transform>& transform) override;
  /// Always `Color5`, and never recoloured by the cuttlefish's own dye.
  void Init(const engine::Ref<CellView>& cell, Types::ItemType itemType, Types::ColorType colorType,
            Types::Direction direction) override;
  void SetTrigger(const std::string& name);
  /// Restarts the dye effect by hiding and showing it.
  void PlayDyeFX();

 protected:
  engine::Ref<engine::Animator> _animator;  ///< declared for scripts; the view drives `Animator`
  engine::Ref<engine::SceneObject> _fxParent;
};

}  // namespace Pelorin::Match3::Views

/*
 * Drives the extra art of the note, the butterfly and the diamond, and lets the butterfly outlive
 * its own explosion. Awake keeps the renderers it finds below the sprite, and the order methods
 * first order the base and then move these along. The note's lights shrink to nothing when it
 * disappears and come back at the next Init. The butterfly's Explode scores it and frees the cell,
 * a delayed step freshens its state and calls back, and RealExplode removes it.
 */
#include "board_view/items/mode_item_views.h"

#include "board_view/cell_view.h"
#include "board_view/cover_views.h"
#include "board_view/items/item_parts.h"
#include "core/lurvik_tools.h"
#include "core/match3_util.h"
#include "core/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "engine/tween/tween_engine.h"

namespace Pelorin::Match3::Views {

using Tools::SignalBus;

using ItemParts::ComponentAt;
using ItemParts::FirstChild;
using ItemParts::OrderOf;

namespace {

void ScaleOf(const engine::Ref<engine::SpriteRenderer>& sprite, glm::vec3 scale) {
  if (sprite && sprite->GetSceneObject()) sprite->GetSceneObject()->GetTransform()->SetLocalScale(scale);
}

}  // namespace

// ---- MusicalNoteItemView

void MusicalNoteItemView::Awake(const engine::Ref<engine::Transform>& t) {
  PATCHABLE(Awake, t);
  ItemView::Awake(t);
  const auto effect = t ? t->Find("ItemSprite/effect") : nullptr;
  if (!effect) return;
  _p1Render = ComponentAt<engine::ParticleSystem>(effect, "Particle1");
  _p2Render = ComponentAt<engine::ParticleSystem>(effect, "Particle2");
  _skillLight = ComponentAt<engine::SpriteRenderer>(effect, "skill_light");
  _skillLight2 = ComponentAt<engine::SpriteRenderer>(effect, "skill_light2");
  _glow = ComponentAt<engine::SpriteRenderer>(effect, "mask/glow1");
  _effectAnimation = effect->GetSceneObject()->GetComponent<engine::ClipPlayer>();
  // Read at Awake, before a Disappear can shrink the glow; read later it might be saved as zero.
  // The two lights need no such copy, as Init puts them back to 1.
  if (_glow) _glowScale = _glow->GetSceneObject()->GetTransform()->LocalScale();
}

void MusicalNoteItemView::Init(const engine::Ref<CellView>& cell, Types::ItemType itemType,
                               Types::ColorType colorType, Types::Direction direction) {
  PATCHABLE(Init, cell, itemType, colorType, direction);
  ScaleOf(_skillLight, glm::vec3(1.0f));
  ScaleOf(_skillLight2, glm::vec3(1.0f));
  ScaleOf(_glow, _glowScale);
  SpecialItemView::Init(cell, itemType, colorType, direction);
}

void MusicalNoteItemView::SetOrder(std::int32_t order) {
  PATCHABLE(SetOrder, order);
  SpecialItemView::SetOrder(order);
  SetEffectRendererOrder(order);
}

void MusicalNoteItemView::SetOrderFront() {
  PATCHABLE(SetOrderFront);
  SpecialItemView::SetOrderFront();
  SetEffectRendererOrder(kFrontOrder);
}

void MusicalNoteItemView::SetOrderDefault() {
  PATCHABLE(SetOrderDefault);
  SpecialItemView::SetOrderDefault();
  SetEffectRendererOrder(kDefaultOrder);
}

void MusicalNoteItemView::SetEffectRendererOrder(std::int32_t order) {
  PATCHABLE(SetEffectRendererOrder, order);
  if (!_p1Render) return;  // a note without its effect keeps the orders it has
  // The offsets keep the effect layered over the note: for an order of 10 the glow gets 12, the
  // lights 13 and the particles 14.
  OrderOf(_p1Render, order + 4);
  OrderOf(_p2Render, order + 4);
  OrderOf(_skillLight, order + 3);
  OrderOf(_skillLight2, order + 3);
  OrderOf(_glow, order + 2);
}

void MusicalNoteItemView::PlayAnim(const std::string& trigger) {
  PATCHABLE(PlayAnim, trigger);
  // The clip stops first, so that it cannot write over the zero scales. Without a clip player the
  // lights keep their size, and either way the trigger goes on to the base.
  if (trigger == "Disappear" && _effectAnimation) {
    _effectAnimation->Stop();
    ScaleOf(_skillLight, glm::vec3(0.0f));
    ScaleOf(_skillLight2, glm::vec3(0.0f));
    ScaleOf(_glow, glm::vec3(0.0f));
  }
  SpecialItemView::PlayAnim(trigger);
}

void MusicalNoteItemView::PreExplode(bool showPreExplodeAnim) {
  PATCHABLE(PreExplode, showPreExplodeAnim);
  PreExplodeWithSound("VS_rocket");
}

// ---- The animated models

void ModelItemView::Awake(const engine::Ref<engine::Transform>& t) {
  PATCHABLE(Awake, t);
  // The base Awake is not called, so the transform is bound here. The sprite is the root's first
  // child and the model the sprite's; a null at one step gives nulls further down.
  transform = t;
  const auto sprite = FirstChild(t);
  SpriteImage = ComponentAt<engine::SpriteRenderer>(sprite, "");
  const auto model = FirstChild(sprite);
  _animator = ComponentAt<engine::Animator>(model, "");
  _meshRenderer = ComponentAt<engine::Renderer>(model, "");
}

// For the calls that carry no number: it copies the order that the base method has just given the
// sprite, so it has to run after it.
void ModelItemView::FollowSpriteOrder() {
  if (_meshRenderer && SpriteImage) _meshRenderer->SetSortingOrder(SpriteImage->SortingOrder());
}

void ModelItemView::SetOrder(std::int32_t order) {
  PATCHABLE(SetOrder, order);
  SpecialItemView::SetOrder(order);
  OrderOf(_meshRenderer, order);
}

void ModelItemView::SetOrderFront() {
  PATCHABLE(SetOrderFront);
  SpecialItemView::SetOrderFront();
  FollowSpriteOrder();
}

void ModelItemView::SetOrderDefault() {
  PATCHABLE(SetOrderDefault);
  SpecialItemView::SetOrderDefault();
  FollowSpriteOrder();
}

// ---- ButterflyItemView

void ButterflyItemView::Awake(const engine::Ref<engine::Transform>& t) {
  PATCHABLE(Awake, t);
  ModelItemView::Awake(t);
  SetTrigger("Idle");
}

void ButterflyItemView::Init(const engine::Ref<CellView>& cell, Types::ItemType itemType,
                             Types::ColorType colorType, Types::Direction direction) {
  PATCHABLE(Init, cell, itemType, colorType, direction);
  SpecialItemView::Init(cell, Types::ItemType::Butterfly, colorType, direction);
}

void ButterflyItemView::SetTrigger(const std::string& name) {
  PATCHABLE(SetTrigger, name);
  if (_animator) _animator->SetTrigger(name);
}

void ButterflyItemView::PreExplode(bool showPreExplodeAnim) {
  PATCHABLE(PreExplode, showPreExplodeAnim);
  SpecialItemView::PreExplode(false);
}

// Follows ExplodeItself in its scoring, but sends no Explode trigger and leaves the removal of the
// object to RealExplode.
bool ButterflyItemView::Explode(Action onComplete, bool showItemExplodeAnim) {
  PATCHABLE(Explode, onComplete, showItemExplodeAnim);
  const auto cell = Cell.Lock();
  if (!cell || !transform || !transform->GetSceneObject()) {
    if (onComplete) onComplete();
    return false;
  }
  if (ItemState != States::ItemState::Normal && ItemState != States::ItemState::PreExplode) return false;
  if (IsExplodeCover()) {
    Cover->Explode(onComplete);
    return false;
  }
  MergeCell = nullptr;
  IsExploding = true;
  CountSpecialExplode();
  // The product has to be ready before OnExplodeItem is raised. With Multiple at 1, a mode item
  // factor of 2, a cell at 3 and a mode cell factor of 1, the two steps give 2 and then 6.
  Multiple *= Utilities::Match3Util::GetModeItemMultiple(engine::Ref<ItemView>(this));
  Multiple = Multiple * cell->Multiple * Utilities::Match3Util::GetModeCellMultiple(cell);
  if (SignalBus::OnExplodeItem) SignalBus::OnExplodeItem(engine::Ref<ItemView>(this));
  ColorType = Types::ColorType::None;
  ItemType = Types::ItemType::None;
  // The cell may already hold another item; its two references are cleared only while MatchItem
  // still points at this one.
  if (cell->MatchItem.Get() == this) {
    cell->MatchItem = nullptr;
    cell->PresetItem = nullptr;
  }
  SetOrderFront();
  LeaveCell();
  if (SignalBus::OnPlayAudioOnce) SignalBus::OnPlayAudioOnce("VS_eliminate", 0.1f);
  auto self = engine::Ref<ButterflyItemView>(this);
  Pelorin::Tools::LurvikTools::Instance()->LateExec(ExplodeDelay(), [self, onComplete] {
    // The object stays for the flight; only the item's state is made fresh.
    self->RemoveFXLight();
    self->ItemState = States::ItemState::Normal;
    self->IsOneTurn = self->HasExternal = false;
    self->PreItemType = Types::ItemType::None;
    self->PreColorType = Types::ColorType::None;
    self->PreCoverType = Types::CoverType::None;
    self->PreDirection = Types::Direction::None;
    self->PreScore = 1;
    self->IsSkillSelected = self->IsExploding = false;
    // Callers go on here, before the flight is over, so the butterfly may still be on the screen.
    if (onComplete) onComplete();
    // Without a flight to end it the butterfly would stay on the board for good.
    if (SignalBus::OnExplodeButterfly.IsEmpty()) self->RealExplode();
  });
  return true;
}

// No callback here, since Explode has already made it. The reset comes before the removal, as at
// the end of ExplodeItself.
void ButterflyItemView::RealExplode() {
  PATCHABLE(RealExplode);
  ResetItem();
  RemoveItem();
}

// ---- DiamondItemView

void DiamondItemView::Init(const engine::Ref<CellView>& cell, Types::ItemType itemType,
                           Types::ColorType colorType, Types::Direction direction) {
  PATCHABLE(Init, cell, itemType, colorType, direction);
  SpecialItemView::Init(cell, Types::ItemType::Diamond, colorType, direction);
  // Both flags are set after the shared start, so that nothing it does can undo them.
  _canBeRushedBySeaWave = false;
  _canBeChangeColorByCuttlefish = false;
}

}  // namespace Pelorin::Match3::Views

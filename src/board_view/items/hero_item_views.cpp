/*
 * Binds these items to their layouts, fixes what they are at start and runs their explosions.
 * Awake finds the nodes, Init runs the shared start and then sets flags, and the order and trigger
 * methods drive what those two bound, so they have to come later. Mushroom and skull explode
 * through SpecialItemView::Explode; the bat makes the checks itself, so that it can set off its
 * model, and joins at ExplodeItself. The weapon's pre-explosion and explosion change nothing.
 */
#include "board_view/items/hero_item_views.h"

#include "board_view/cell_view.h"
#include "board_view/cover_views.h"
#include "board_view/items/item_parts.h"
#include "core/lurvik_tools.h"
#include "core/signal_bus.h"
#include "engine/anim/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Views {

using Tools::SignalBus;

using ItemParts::ComponentOf;
using ItemParts::FirstChild;
using ItemParts::SpriteTransform;

namespace {

constexpr float kSkullRattleDelay = 0.5f;  // seconds after the pre-explosion
constexpr float kSkullBreakVolume = 0.2f;

/// Binds the transform and takes the sprite of the first child, as the bat and the weapon lay out.
engine::Ref<engine::Transform> BindFirstChildSprite(ItemView& view, const engine::Ref<engine::Transform>& t) {
  // A null root leaves both sprite and result null. The node is returned so that the caller can
  // step down to the model below it.
  view.transform = t;
  auto sprite = FirstChild(t);
  view.SpriteImage = ComponentOf<engine::SpriteRenderer>(sprite);
  return sprite;
}

// Without a cell there is nothing to wait for, so the callback runs at once and the false answer
// ends the explosion.
bool StandsOnCell(ItemView& view, const ItemView::Action& onComplete) {
  if (view.Cell.Lock()) return true;
  if (onComplete) onComplete();
  return false;
}

}  // namespace

// ---- Mushroom

void MushroomItemView::Awake(const engine::Ref<engine::Transform>& t) {
  PATCHABLE(Awake, t);
  transform = t;
  SpriteImage = t ? ComponentOf<engine::SpriteRenderer>(t->Find("ItemSprite/sp_item")) : nullptr;
}

void MushroomItemView::Init(const engine::Ref<CellView>& cell, Types::ItemType itemType,
                            Types::ColorType colorType, Types::Direction direction) {
  PATCHABLE(Init, cell, itemType, colorType, direction);
  SpecialItemView::Init(cell, itemType, colorType, direction);
  // Cleared after the shared start, so a skill has to set the flag once Init is done; a value set
  // earlier is lost.
  IsCreatedBySkill = false;
}

void MushroomItemView::PreExplode(bool showPreExplodeAnim) {
  PATCHABLE(PreExplode, showPreExplodeAnim);
  // The argument is not used: the animation is asked for even when the caller passes false.
  ItemView::PreExplode(true);
}

bool MushroomItemView::Explode(Action onComplete, bool showItemExplodeAnim) {
  PATCHABLE(Explode, onComplete, showItemExplodeAnim);
  return SpecialItemView::Explode(std::move(onComplete), showItemExplodeAnim);
}

// ---- Skull

void SkullItemView::Init(const engine::Ref<CellView>& cell, Types::ItemType itemType,
                         Types::ColorType colorType, Types::Direction direction) {
  PATCHABLE(Init, cell, itemType, colorType, direction);
  SpecialItemView::Init(cell, itemType, colorType, direction);
  IsCreatedBySkill = false;
}

void SkullItemView::PreExplode(bool showPreExplodeAnim) {
  PATCHABLE(PreExplode, showPreExplodeAnim);
  ItemView::PreExplode(true);
  // The callback holds nothing of the skull, so the rattle sounds even if the skull has gone by
  // then. The signal is tested when the delay ends, not when it starts.
  Pelorin::Tools::LurvikTools::Instance()->DOLateExec(kSkullRattleDelay, [] {
    if (SignalBus::OnPlayAudio) SignalBus::OnPlayAudio("Skill_Skeleton_4");
  });
}

bool SkullItemView::Explode(Action onComplete, bool showItemExplodeAnim) {
  PATCHABLE(Explode, onComplete, showItemExplodeAnim);
  // Raised before the shared explosion because that takes the skull off its cell. Listeners get a
  // null cell when the skull stands on none.
  if (SignalBus::OnExplodeSkull) SignalBus::OnExplodeSkull(Cell.Lock());
  if (SignalBus::OnPlayAudioOnce) SignalBus::OnPlayAudioOnce("Skill_Skeleton_5", kSkullBreakVolume);
  return SpecialItemView::Explode(std::move(onComplete), showItemExplodeAnim);
}

// ---- Bat

void BatItemView::Awake(const engine::Ref<engine::Transform>& t) {
  PATCHABLE(Awake, t);
  auto model = FirstChild(BindFirstChildSprite(*this, t));
  _animator = ComponentOf<engine::Animator>(model);
  _meshRenderer = ComponentOf<engine::Renderer>(model);
  if (model) model->SetLocalScale(glm::vec3(kModelScale, kModelScale, 1.0f));
}

void BatItemView::Init(const engine::Ref<CellView>& cell, Types::ItemType itemType,
                       Types::ColorType colorType, Types::Direction direction) {
  PATCHABLE(Init, cell, itemType, colorType, direction);
  SpecialItemView::Init(cell, Types::ItemType::Bat, Types::ColorType::None, direction);
}

void BatItemView::SetItemScale(glm::vec3 scale) {
  PATCHABLE(SetItemScale, scale);
  // Replaces the scale set in Awake instead of multiplying it: passing 1 on each axis grows the
  // model from 0.7 to full size.
  if (_animator && _animator->GetSceneObject())
    _animator->GetSceneObject()->GetTransform()->SetLocalScale(scale);
}

void BatItemView::SetTrigger(const std::string& name) {
  PATCHABLE(SetTrigger, name);
  if (_animator) _animator->SetTrigger(name);
}

void BatItemView::SetOrder(std::int32_t order) {
  PATCHABLE(SetOrder, order);
  SpecialItemView::SetOrder(order);
  if (_meshRenderer) _meshRenderer->SetSortingOrder(order);
}

// Front and default orders come without a number, so the model copies the one the sprite ended up
// with. Call it after the base method has ordered the sprite.
void BatItemView::OrderModelWithSprite() {
  if (_meshRenderer && SpriteImage) _meshRenderer->SetSortingOrder(SpriteImage->SortingOrder());
}

void BatItemView::SetOrderFront() {
  PATCHABLE(SetOrderFront);
  SpecialItemView::SetOrderFront();
  OrderModelWithSprite();
}

void BatItemView::SetOrderDefault() {
  PATCHABLE(SetOrderDefault);
  SpecialItemView::SetOrderDefault();
  OrderModelWithSprite();
}

void BatItemView::PreExplode(bool showPreExplodeAnim) {
  PATCHABLE(PreExplode, showPreExplodeAnim);
  // Counted before the state check, so a second call still adds a lock to the cell though it plays
  // nothing: two calls add two.
  if (auto cell = Cell.Lock()) ++cell->LockCount;
  if (ItemState != States::ItemState::Normal) return;
  ItemState = States::ItemState::PreExplode;
  if (showPreExplodeAnim) PlayAnim("PreExplode");
}

bool BatItemView::Explode(Action onComplete, bool showItemExplodeAnim) {
  PATCHABLE(Explode, onComplete, showItemExplodeAnim);
  if (!StandsOnCell(*this, onComplete)) return false;
  if (ItemState != States::ItemState::Normal && ItemState != States::ItemState::PreExplode) return false;
  // The cover takes the blast and the callback with it. The false answer tells the caller that the
  // bat itself did not explode.
  if (IsExplodeCover()) {
    Cover->Explode(onComplete);
    return false;
  }
  // Set only once the bat itself is sure to explode. This goes to the model's animator;
  // ExplodeItself triggers Animator, a separate field.
  SetTrigger("Bomb");
  return ExplodeItself(Cell.Lock(), std::move(onComplete));
}

// ---- Bomberman's weapon

void BombermanItemView::Awake(const engine::Ref<engine::Transform>& t) {
  PATCHABLE(Awake, t);
  _weaponAnimator = ComponentOf<engine::Animator>(FirstChild(BindFirstChildSprite(*this, t)));
}

void BombermanItemView::Init(const engine::Ref<CellView>& cell, Types::ItemType itemType,
                             Types::ColorType colorType, Types::Direction direction) {
  PATCHABLE(Init, cell, itemType, colorType, direction);
  SpecialItemView::Init(cell, Types::ItemType::Bomberman, Types::ColorType::None, direction);
  IsCreatedBySkill = true;
  IsExplodeAvailable = false;
}

void BombermanItemView::SetOrder(std::int32_t order) {
  PATCHABLE(SetOrder, order);
  SpecialItemView::SetOrder(order);
  if (!_weaponAnimator || !_weaponAnimator->GetSceneObject()) return;
  if (auto renderer = _weaponAnimator->GetSceneObject()->GetComponent<engine::Renderer>())
    renderer->SetSortingOrder(order);
}

void BombermanItemView::SetTrigger(const std::string& name) {
  PATCHABLE(SetTrigger, name);
  if (_weaponAnimator) _weaponAnimator->SetTrigger(name);
}

void BombermanItemView::ResetOneTurn() {
  PATCHABLE(ResetOneTurn);
  IsOneTurn = false;
  ClearOneTurn();
}

// Unlike the bat's, it adds no lock to the cell and leaves the state as it was.
void BombermanItemView::PreExplode(bool showPreExplodeAnim) { PATCHABLE(PreExplode, showPreExplodeAnim); }

bool BombermanItemView::Explode(Action onComplete, bool showItemExplodeAnim) {
  PATCHABLE(Explode, onComplete, showItemExplodeAnim);
  return true;
}

// ---- Cuttlefish

void CuttlefishItemView::Awake(const engine::Ref<engine::Transform>& t) {
  PATCHABLE(Awake, t);
  ItemView::Awake(t);
  auto fx = t ? t->Find(kDyeFxName) : nullptr;
  _fxParent = fx ? fx->GetSceneObject() : nullptr;
}

void CuttlefishItemView::Init(const engine::Ref<CellView>& cell, Types::ItemType itemType,
                              Types::ColorType colorType, Types::Direction direction) {
  PATCHABLE(Init, cell, itemType, colorType, direction);
  SpecialItemView::Init(cell, itemType, Types::ColorType::Color5, direction);
  _canBeChangeColorByCuttlefish = false;
  // Looked up at each start through the sprite, so SpriteImage has to be bound by then. This field
  // receives the Explode trigger in ExplodeItself, so the node below the sprite is what reacts.
  Animator = ComponentOf<engine::Animator>(FirstChild(SpriteTransform(SpriteImage)));
  if (_fxParent) _fxParent->SetActive(false);
}

void CuttlefishItemView::SetTrigger(const std::string& name) {
  PATCHABLE(SetTrigger, name);
  PlayAnim(name);
}

void CuttlefishItemView::PlayDyeFX() {
  PATCHABLE(PlayDyeFX);
  if (!_fxParent) return;
  _fxParent->SetActive(false);
  _fxParent->SetActive(true);
}

}  // namespace Pelorin::Match3::Views

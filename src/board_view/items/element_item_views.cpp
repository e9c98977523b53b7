/*
 * Gives the element items their own parts and rules on top of the shared item behaviour. Awake
 * finds the child objects that carry sprites, lights, labels and animators, and Init adjusts what
 * the base set-up leaves behind. Arrow, bean, crown and crystal pass their explosion on to
 * ItemView::Explode, while chest and conch drop their effects, call onComplete at once and stay
 * where they are. The sea wave and cuttlefish flags set here are read by the base class's
 * questions.
 */
#include "board_view/items/element_item_views.h"

#include <fmt/format.h>

#include "battle/net_service.h"
#include "board_view/cell_view.h"
#include "board_view/cover_views.h"
#include "board_view/items/item_parts.h"
#include "engine/anim/animator.h"
#include "engine/anim/clip_player.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "engine/tween/tween_engine.h"

namespace Pelorin::Match3::Views {

using ItemParts::ComponentAt;
using ItemParts::FirstChild;
using ItemParts::OrderOf;
using ItemParts::SpriteTransform;

// ---- Arrow

void ArrowItemView::Awake(const engine::Ref<engine::Transform>& t) {
  PATCHABLE(Awake, t);
  transform = t;
  RocketParent = FirstChild(t);
  SpriteImage = ComponentAt<engine::SpriteRenderer>(RocketParent, "hj_hhs");
  _shadow = ComponentAt<engine::SpriteRenderer>(RocketParent, "hj_ty");
  _rocketAnimator = ComponentAt<engine::Animator>(t, "");
  _wing1 = ComponentAt<engine::SpriteRenderer>(RocketParent, "hj_bj01");
  _wing2 = ComponentAt<engine::SpriteRenderer>(RocketParent, "hj_bj02");
  _wing3 = ComponentAt<engine::SpriteRenderer>(RocketParent, "hj_bj02_1");
  _wing4 = ComponentAt<engine::SpriteRenderer>(RocketParent, "hj_bj03");
  // Makes CanBeRushedBySeaWave answer false whatever the cover is.
  _canBeRushedBySeaWave = false;
}

void ArrowItemView::Init(const engine::Ref<CellView>& cell, Types::ItemType itemType,
                         Types::ColorType colorType, Types::Direction direction) {
  PATCHABLE(Init, cell, itemType, colorType, direction);
  RocketParent = FirstChild(transform);
  // A tween left from the last use would go on moving the rocket, so it is killed before the
  // position is set back to zero.
  if (RocketParent) {
    engine::TweenEngine::Main().KillTarget(*RocketParent);
    RocketParent->SetLocalPosition(glm::vec3(0.0f));
  }
  ItemView::Init(cell, itemType, colorType, direction);
  Score = 1;
  if (!RocketParent) return;
  struct Turn {
    Types::Direction direction;
    float degrees;
  };
  // At 0 degrees the rocket points right, and the others turn from there about z. A direction
  // missing from this table leaves the rotation as it was, since the base reset does not turn
  // RocketParent.
  static constexpr Turn kTurns[] = {{Types::Direction::Up, 90},
                                    {Types::Direction::Down, -90},
                                    {Types::Direction::Left, 180},
                                    {Types::Direction::Right, 0}};
  for (const auto& turn : kTurns)
    if (turn.direction == direction) RocketParent->SetLocalEulerAngles({0.0f, 0.0f, turn.degrees});
}

// The slots are sprite, shadow, cover and wings one to four. A braced list with fewer than seven
// values still compiles and fills up with 0, so give the full set.
void ArrowItemView::ApplyOrders(const std::int32_t (&o)[7]) {
  OrderOf(SpriteImage, o[0]);
  OrderOf(_shadow, o[1]);
  if (Cover) Cover->SetCoverOrder(o[2]);
  OrderOf(_wing1, o[3]);
  OrderOf(_wing2, o[4]);
  OrderOf(_wing3, o[5]);
  OrderOf(_wing4, o[6]);
}

void ArrowItemView::SetOrder(std::int32_t order) {
  PATCHABLE(SetOrder, order);
  // With order 100 this gives 100, 99, 100, 99, 101, 101, 99, the same set as SetOrderDefault:
  // shadow and outer wings behind the sprite, the middle two in front.
  ApplyOrders({order, order - 1, order, order - 1, order + 1, order + 1, order - 1});
}

void ArrowItemView::SetOrderFront() {
  PATCHABLE(SetOrderFront);
  // Not what SetOrder(106) gives, which would leave the cover at 106; here it lies one above the
  // sprite. An arrow in front also stays near 106 instead of going to kFrontOrder.
  ApplyOrders({106, 105, 107, 105, 107, 107, 105});
}

void ArrowItemView::SetOrderDefault() {
  PATCHABLE(SetOrderDefault);
  ApplyOrders({100, 99, 100, 99, 101, 101, 99});
}

bool ArrowItemView::Explode(Action onComplete, bool showItemExplodeAnim) {
  PATCHABLE(Explode, onComplete, showItemExplodeAnim);
  return ItemView::Explode(std::move(onComplete), showItemExplodeAnim);
}

void ArrowItemView::FinishMoving() {
  PATCHABLE(FinishMoving);
  ItemView::FinishMoving();
  // Runs after the base landing, which has already linked the cell and set the Fall trigger. This
  // goes to the clip player, a separate component from the animator that takes the trigger.
  Play("Default");
}

void ArrowItemView::Play(const std::string& name) {
  PATCHABLE(Play, name);
  if (auto player = ComponentAt<engine::ClipPlayer>(transform, "")) player->Play(name);
}

// ---- Bean

void BeanItemView::Awake(const engine::Ref<engine::Transform>& t) {
  PATCHABLE(Awake, t);
  transform = t;
  auto redBlue = t ? t->Find("RedBlue") : nullptr;
  SpriteImage = ComponentAt<engine::SpriteRenderer>(redBlue, "redblue02");
  _redLight = ComponentAt<engine::SpriteRenderer>(redBlue, "tool_baxin01");
  _pinkLight = ComponentAt<engine::SpriteRenderer>(redBlue, "hit/rr");
  _maskLight = ComponentAt<engine::SpriteRenderer>(redBlue, "mask/light_bomb04");
  _spriteMask = ComponentAt<engine::SpriteMask>(redBlue, "mask");
}

void BeanItemView::Init(const engine::Ref<CellView>& cell, Types::ItemType itemType,
                        Types::ColorType colorType, Types::Direction direction) {
  PATCHABLE(Init, cell, itemType, colorType, direction);
  // The caller's direction is dropped, so a bean reports None wherever Direction is read.
  ItemView::Init(cell, itemType, colorType, Types::Direction::None);
}

void BeanItemView::SetOrder(std::int32_t order) {
  PATCHABLE(SetOrder, order);
  OrderOf(SpriteImage, order);
  if (Cover) Cover->SetCoverOrder(order);
  SetMaskEffectOrder(order);
}

void BeanItemView::SetOrderFront() {
  PATCHABLE(SetOrderFront);
  SetOrder(kFrontOrder);
}

void BeanItemView::SetOrderDefault() {
  PATCHABLE(SetOrderDefault);
  SetOrder(kDefaultOrder);
}

void BeanItemView::SetMaskEffectOrder(std::int32_t order) {
  PATCHABLE(SetMaskEffectOrder, order);
  // With order 100 the sprite has 100, the red light 101, the mask light 102 and the pink light
  // 103.
  OrderOf(_maskLight, order + 2);
  OrderOf(_pinkLight, order + 3);
  OrderOf(_redLight, order + 1);
  // The mask's range is read back from the mask light, so the light's order must be set first. At
  // 102 the range runs from 101 to 102.
  if (_spriteMask && _maskLight) {
    _spriteMask->SetFrontSortingOrder(_maskLight->SortingOrder());
    _spriteMask->SetBackSortingOrder(_maskLight->SortingOrder() - 1);
  }
}

// Both clients must explode a bean in one colour: the colour of whoever moves, Color1
// when the mover leads the battle. Each client knows whether it moves and whether it
// leads; together they name the same player on both.
bool BeanItemView::Explode(Action onComplete, bool showItemExplodeAnim) {
  PATCHABLE(Explode, onComplete, showItemExplodeAnim);
  if (ColorType == Types::ColorType::Color12) {
    auto net = Services::NetService::Instance();
    // Say the mover does not lead. On its own client this compares true with false, on the other
    // one false with true, and both give Color2. It is settled before the base call, so
    // OnExplodeItem listeners see the chosen colour.
    ColorType = net->IsSelfTurn() == net->IsLeader() ? Types::ColorType::Color1 : Types::ColorType::Color2;
  }
  const bool exploded = ItemView::Explode(std::move(onComplete), showItemExplodeAnim);
  // Restored whatever the result. StartExplosion sets colour and kind to None, and when the cover
  // takes the blast the bean stays on the board and must be two-coloured again for the next hit.
  ColorType = Types::ColorType::Color12;
  ItemType = Types::ItemType::Bean;
  return exploded;
}

// ---- Crown and crystal

void CrownItemView::Init(const engine::Ref<CellView>& cell, Types::ItemType itemType,
                         Types::ColorType colorType, Types::Direction direction) {
  PATCHABLE(Init, cell, itemType, colorType, direction);
  ItemView::Init(cell, itemType, colorType, Types::Direction::None);
  // Has to follow the base Init, which sets Score to 1.
  Score = kScore;
  _canBeChangeColorByCuttlefish = false;
}

bool CrownItemView::Explode(Action onComplete, bool showItemExplodeAnim) {
  PATCHABLE(Explode, onComplete, showItemExplodeAnim);
  return ItemView::Explode(std::move(onComplete), showItemExplodeAnim);
}

void CrystalItemView::Awake(const engine::Ref<engine::Transform>& t) {
  PATCHABLE(Awake, t);
  transform = t;
  auto crystal = t ? t->Find("Amethyst/tool_zishuijing01") : nullptr;
  SpriteImage = ComponentAt<engine::SpriteRenderer>(crystal, "");
  _ScoreLabel =
      crystal ? crystal->GetSceneObject()->GetComponentInChildren<engine::WorldText>(true) : nullptr;
}

void CrystalItemView::Init(const engine::Ref<CellView>& cell, Types::ItemType itemType,
                           Types::ColorType colorType, Types::Direction direction) {
  PATCHABLE(Init, cell, itemType, colorType, direction);
  ItemView::Init(cell, itemType, colorType, Types::Direction::None);
  // Replaces the 1 set by the base Init; SetScore can change it later together with the label.
  Score = kScore;
  _canBeChangeColorByCuttlefish = false;
}

void CrystalItemView::SetScore(std::int32_t score) {
  PATCHABLE(SetScore, score);
  if (_ScoreLabel) {
    // A score of 5 shows as "+5". The label's order is set again from the sprite, one above it, so
    // the number is not hidden behind the crystal.
    _ScoreLabel->SetText(fmt::format("+{0}", score));
    _ScoreLabel->SetSortingOrder(GetOrder() + 1);
  }
  Score = score;
}

void CrystalItemView::SetOrder(std::int32_t order) {
  PATCHABLE(SetOrder, order);
  ItemView::SetOrder(order);
  // The base SetOrderFront and SetOrderDefault call this virtual method, so the label follows them
  // too: 201 in front, 101 by default.
  if (_ScoreLabel) _ScoreLabel->SetSortingOrder(order + 1);
}

bool CrystalItemView::Explode(Action onComplete, bool showItemExplodeAnim) {
  PATCHABLE(Explode, onComplete, showItemExplodeAnim);
  return ItemView::Explode(std::move(onComplete), showItemExplodeAnim);
}

// ---- Chest, conch, puffer, monster

void TreasureItemView::Awake(const engine::Ref<engine::Transform>& t) {
  PATCHABLE(Awake, t);
  transform = t;
  SpriteImage = ComponentAt<engine::SpriteRenderer>(t, "box");
  _canBeRushedBySeaWave = false;
}

void TreasureItemView::Init(const engine::Ref<CellView>& cell, Types::ItemType itemType,
                            Types::ColorType colorType, Types::Direction direction) {
  PATCHABLE(Init, cell, itemType, colorType, direction);
  // The sprite is made transparent after this call, not before, because ItemView::ResetSprite
  // paints it opaque white.
  SpecialItemView::Init(cell, itemType, colorType, direction);
  // The chest shows through its animated children.
  if (SpriteImage) SpriteImage->SetColor(engine::Color::White().WithAlpha(0.0f));
}

bool TreasureItemView::Explode(Action onComplete, bool showItemExplodeAnim) {
  PATCHABLE(Explode, onComplete, showItemExplodeAnim);
  // The base explosion is not called, so the chest keeps its cell, kind and state and no
  // OnExplodeItem is raised from here. False tells the caller that the item did not leave.
  RemoveFXLight();
  RemoveExternal();
  if (onComplete) onComplete();
  return false;
}

void ConchItemView::Awake(const engine::Ref<engine::Transform>& t) {
  PATCHABLE(Awake, t);
  ItemView::Awake(t);
  // The base Awake must come first, as it finds the sprite from which this child is reached. The
  // result goes to _animator, apart from the Animator that PlayAnim uses.
  _animator = ComponentAt<engine::Animator>(FirstChild(SpriteTransform(SpriteImage)), "");
}

void ConchItemView::Init(const engine::Ref<CellView>& cell, Types::ItemType itemType,
                         Types::ColorType colorType, Types::Direction direction) {
  PATCHABLE(Init, cell, itemType, colorType, direction);
  // The colour passed in is replaced by None, so IsSingleColor does not count a conch among the
  // plain colours.
  SpecialItemView::Init(cell, itemType, Types::ColorType::None, direction);
  _canBeRushedBySeaWave = false;
}

bool ConchItemView::Explode(Action onComplete, bool showItemExplodeAnim) {
  PATCHABLE(Explode, onComplete, showItemExplodeAnim);
  // As with the chest, only the effects go: onComplete runs before this returns, and the conch
  // stays in its cell.
  RemoveFXLight();
  RemoveExternal();
  if (onComplete) onComplete();
  return false;
}

void ConchItemView::SetTrigger(const std::string& name) {
  PATCHABLE(SetTrigger, name);
  // Set directly, without the two-frame reset of PlayAnim, so this code does not take an unused
  // trigger back.
  if (_animator) _animator->SetTrigger(name);
}

void PufferItemView::Awake(const engine::Ref<engine::Transform>& t) {
  PATCHABLE(Awake, t);
  ItemView::Awake(t);
  _animator = ComponentAt<engine::Animator>(FirstChild(SpriteTransform(SpriteImage)), "");
}

void PufferItemView::Init(const engine::Ref<CellView>& cell, Types::ItemType itemType,
                          Types::ColorType colorType, Types::Direction direction) {
  PATCHABLE(Init, cell, itemType, colorType, direction);
  SpecialItemView::Init(cell, itemType, Types::ColorType::None, direction);
  // TakeContext fetches the root's animator, so the child's one is put in its place after the base
  // Init. PlayAnim, StopAnim and ResetAnimator then drive the child.
  Animator = ComponentAt<engine::Animator>(FirstChild(SpriteTransform(SpriteImage)), "");
}

void PufferItemView::PreExplode(bool showPreExplodeAnim) {
  PATCHABLE(PreExplode, showPreExplodeAnim);
  // The caller's flag is ignored and the animation is asked for regardless; the base still starts
  // it only from Normal.
  ItemView::PreExplode(true);
}

void PufferItemView::SetTrigger(const std::string& name) {
  PATCHABLE(SetTrigger, name);
  // Goes through PlayAnim, unlike the conch, so the trigger is withdrawn after two frames and is
  // not set while the object is hidden.
  PlayAnim(name);
}

void MonsterItemView::Awake(const engine::Ref<engine::Transform>& t) {
  PATCHABLE(Awake, t);
  transform = t;
  SpriteImage = ComponentAt<engine::SpriteRenderer>(t, "monster");
  // Both flags go off when the object is bound, so neither the sea wave nor the cuttlefish
  // question accepts a monster.
  _canBeRushedBySeaWave = false;
  _canBeChangeColorByCuttlefish = false;
}

}  // namespace Pelorin::Match3::Views

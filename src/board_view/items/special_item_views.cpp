/*
 * Runs the shared explosion of the special items and adds the sounds, camera shake and flash
 * around it. SpecialItemView::Explode checks cell, state and cover, then ExplodeItself scores the
 * item, takes it off its cell and, after a delay, resets and removes it before calling back. Its
 * answer is true only when the item itself explodes, and the bomb and the lightning wait for that
 * before they shake or flash.
 */
#include "board_view/items/special_item_views.h"

#include "battle/battle_stored_data.h"
#include "battle/level_presenter.h"
#include "battle/match3_controller.h"
#include "board_view/cell_view.h"
#include "board_view/cover_views.h"
#include "core/lurvik_tools.h"
#include "core/match3_util.h"
#include "core/signal_bus.h"
#include "engine/anim/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "engine/tween/tween_engine.h"

namespace Pelorin::Match3::Views {

using Tools::SignalBus;

void SpecialItemView::Init(const engine::Ref<CellView>& cell, Types::ItemType itemType,
                           Types::ColorType colorType, Types::Direction direction) {
  PATCHABLE(Init, cell, itemType, colorType, direction);
  // The asked direction is dropped: an item started through here gets None.
  ItemView::Init(cell, itemType, colorType, Types::Direction::None);
}

bool SpecialItemView::Explode(Action onComplete, bool showItemExplodeAnim) {
  PATCHABLE(Explode, onComplete, showItemExplodeAnim);
  auto cell = Cell.Lock();
  if (!cell || !transform || !transform->GetSceneObject()) {
    if (onComplete) onComplete();
    return false;
  }
  // Any other state refuses without a callback, unlike the missing cell above, which completes at
  // once.
  if (ItemState != States::ItemState::Normal && ItemState != States::ItemState::PreExplode) return false;
  if (IsExplodeCover()) {
    // Tweens on the transform end before the cover takes the hit.
    engine::TweenEngine::Main().KillTarget(*transform);
    Cover->Explode(onComplete);
    return false;
  }
  return ExplodeItself(cell, std::move(onComplete));
}

bool SpecialItemView::ExplodeItself(const engine::Ref<CellView>& cell, Action onComplete) {
  // Leaving the cell may drop the last other hold on this item: it keeps itself until
  // its explosion is over.
  auto self = engine::Ref<SpecialItemView>(this);
  MergeCell = nullptr;
  IsExploding = true;
  // Counted while ItemType still holds the kind, which is cleared below; plain coloured items are
  // left out.
  if (ItemType != Types::ItemType::NormalColor) CountSpecialExplode();
  Multiple *= Utilities::Match3Util::GetModeItemMultiple(engine::Ref<ItemView>(this));
  Multiple = Multiple * cell->Multiple * Utilities::Match3Util::GetModeCellMultiple(cell);
  // Listeners still see kind and colour here, with the multiplier already final; raised any later,
  // they would find None.
  if (SignalBus::OnExplodeItem) SignalBus::OnExplodeItem(engine::Ref<ItemView>(this));
  ColorType = Types::ColorType::None;
  ItemType = Types::ItemType::None;
  SetOrderFront();
  LeaveCell();
  if (Animator) Animator->SetTrigger("Explode");
  Pelorin::Tools::LurvikTools::Instance()->LateExec(ExplodeDelay(), [self, onComplete] {
    self->ResetItem();
    self->RemoveItem();
    // Called last, when the item is already reset and removed.
    if (onComplete) onComplete();
  });
  return true;
}

void SpecialItemView::CountSpecialExplode() const {
  // The result screen and the battle's end report read these counts.
  const auto level = _levelPresenter.Lock();
  if (level && level->BattleStoredData) level->BattleStoredData->AddSpecialExplode(ItemType);
}

void SpecialItemView::PreExplodeWithSound(const char* sound) {
  // The state is read before the base call can change it, so an item past Normal stays silent.
  if (ItemState == States::ItemState::Normal && SignalBus::OnPlayAudio) SignalBus::OnPlayAudio(sound);
  ItemView::PreExplode(true);
}

void HRocketItemView::PreExplode(bool showPreExplodeAnim) {
  PATCHABLE(PreExplode, showPreExplodeAnim);
  PreExplodeWithSound("VS_rocket");
}

void VRocketItemView::PreExplode(bool showPreExplodeAnim) {
  PATCHABLE(PreExplode, showPreExplodeAnim);
  PreExplodeWithSound("VS_rocket");
}

void BombItemView::PreExplode(bool showPreExplodeAnim) {
  PATCHABLE(PreExplode, showPreExplodeAnim);
  PreExplodeWithSound("VS_bomb");
}

bool BombItemView::Explode(Action onComplete, bool showItemExplodeAnim) {
  PATCHABLE(Explode, onComplete, showItemExplodeAnim);
  const bool exploded = SpecialItemView::Explode(std::move(onComplete), showItemExplodeAnim);
  if (!exploded) return false;  // a cover took the hit: the camera stays still
  // A missing controller, shaker or shake only leaves out the shake; the answer stays true.
  auto controller = Controllers::Match3Controller::Instance();
  auto shaker = controller ? controller->CameraShaker : nullptr;
  if (auto shake = shaker ? shaker->ShakeCamera() : nullptr) shake->SetMagnitude(kShakeMagnitude);
  return true;
}

void LightningItemView::PreExplode(bool showPreExplodeAnim) {
  PATCHABLE(PreExplode, showPreExplodeAnim);
  PreExplodeWithSound("VS_lightning");
  // Follows the base pre-explosion, so this order is the one that stays.
  SetOrder(kPreExplodeOrder);
}

bool LightningItemView::Explode(Action onComplete, bool showItemExplodeAnim) {
  PATCHABLE(Explode, onComplete, showItemExplodeAnim);
  const bool exploded = SpecialItemView::Explode(std::move(onComplete), showItemExplodeAnim);
  if (auto driver = _levelPresenter.Lock(); exploded && driver)
    driver->FlashWhite(kFlashHalfSeconds, kFlashAlpha);
  return exploded;
}

}  // namespace Pelorin::Match3::Views

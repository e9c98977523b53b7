/*
 * Lets a cover absorb a hit for the item it wraps, then gives the item back in timed stages. Init
 * ties the cover to its item and grants one hit; Explode spends it, announces it and detaches the
 * cover at once. After the configured delay the item is unlocked, and a little later its drawing
 * order is reset and the cover goes back to the resource loader.
 */
#include "board_view/covers/vine_cover_view.h"

#include "board_view/cell_view.h"
#include "board_view/item_view.h"
#include "config/battle_resource_loader.h"
#include "config/datas/battle_datas.h"
#include "core/lurvik_tools.h"
#include "core/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Views {

namespace {

using Types::CoverType;
using Types::ItemType;

/// Seconds after the hit's delay before the item sorts normally and the vine is pooled.
constexpr float kLeaveSeconds = 0.4f;

struct VineKind {
  ItemType item;
  CoverType cover;
};
constexpr VineKind kVineKinds[] = {{ItemType::Bomb, CoverType::VineBomb},
                                   {ItemType::HRocket, CoverType::VineRocketH},
                                   {ItemType::VRocket, CoverType::VineRocketV},
                                   {ItemType::Lightning, CoverType::VineLightning}};

}  // namespace

void VineCoverView::Awake() {
  _anim = GetSceneObject()->GetComponent<engine::ClipPlayer>();
  if (const auto sprite = GetSceneObject()->GetComponentInChildren<engine::SpriteRenderer>(true))
    SpriteImage = sprite;
}

void VineCoverView::Init(const engine::Ref<ItemView>& item) {
  PATCHABLE(Init, item);
  CoverView::Init(item);
  // An item type outside the table leaves CoverType as it was.
  for (const auto& kind : kVineKinds)
    if (kind.item == item->ItemType) CoverType = kind.cover;
  Deduction = 1;
}

bool VineCoverView::CanCoverExplode() {
  PATCHABLE(CanCoverExplode);
  return Deduction != 0;
}

void VineCoverView::Explode(Action onComplete) {
  PATCHABLE(Explode, onComplete);
  CoverView::Explode(onComplete);
  const auto item = Item.Lock();
  // Spent before the signals go out, so a handler that asks CanCoverExplode about a one-hit vine
  // already gets false.
  --Deduction;
  if (_anim) _anim->Play("Explode");
  if (item && Tools::SignalBus::OnExplodeCover) Tools::SignalBus::OnExplodeCover(item);
  if (Tools::SignalBus::OnPlayAudio) Tools::SignalBus::OnPlayAudio("VS_mixer_vine");
  // The cover is detached now, while the cell's lock and the item's state wait for the delay.
  if (Deduction <= 0 && item) item->Cover = nullptr;
  const float delay = _battleConfig ? _battleConfig->ItemExplodeDelay : 0.0f;
  // Either object may be gone before the timers fire, so they hold weak references; onComplete
  // runs regardless.
  engine::Weak<VineCoverView> weak(this);
  engine::Weak<ItemView> weakItem(item);
  Pelorin::Tools::LurvikTools::Instance()->LateExec(delay, [weak, weakItem, onComplete] {
    if (onComplete) onComplete();
    if (auto freed = weakItem.Lock()) {
      freed->PlayAnim("Idle");
      if (auto cell = freed->Cell.Lock()) cell->LockCount = 0;
      freed->ItemState = States::ItemState::Normal;
    }
    // Counted from the end of the first wait: with a delay of 0.3 this runs 0.7 seconds after the
    // hit.
    Pelorin::Tools::LurvikTools::Instance()->LateExec(kLeaveSeconds, [weak, weakItem] {
      if (auto freed = weakItem.Lock()) freed->SetOrderDefault();
      if (auto self = weak.Lock()) Services::BattleResourceLoader::Instance()->RemoveCover(self);
    });
  });
}

}  // namespace Pelorin::Match3::Views

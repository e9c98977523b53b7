/*
 * Swaps one board item for a bomb and explodes it, through delayed callbacks that run on after the
 * routine that started them. ExecutePerks starts that routine, which looks for a cell, cancels
 * when none fits, and otherwise confirms the use and sends a mark flying. The mark's arrival
 * replaces the item and starts three separate timers: the explosion, the mark's hiding with the
 * burst, and the glow. The callbacks hold the view weakly, and steps that need it are skipped once
 * it is gone. The explosion's own callback ends the perk.
 */
#include "perks/views/bomb_delivery_view.h"

#include "battle/level_presenter.h"
#include "board_view/cell_view.h"
#include "board_view/cells/cell_presenter.h"
#include "board_view/grid_presenter.h"
#include "board_view/item_view.h"
#include "core/lurvik_tools.h"
#include "core/pl_debug.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/routine/wait.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "engine/tween/transform_tweens.h"

namespace Pelorin::Match3::Views {

using Types::ItemType;

namespace {
/// Seconds the old item shows "Disappear" before it goes; a mark's and a burst's and a
/// glow's last moments.
constexpr float kRemoveSeconds = 0.85f;
constexpr float kMarkHideSeconds = 0.28f;
constexpr float kBurstSeconds = 1.5f;
constexpr float kGlowHideSeconds = 2.0f;

// A null item counts as not eligible, so callers pass a cell's item untested.
bool IsEligible(const engine::Ref<ItemView>& item) {
  return item && item->ItemType == ItemType::NormalColor && !item->IsExplodeCover();
}

bool IsPlacedSpecial(const engine::Ref<ItemView>& item) {
  if (!item || item->IsExplodeCover()) return false;
  const auto type = item->ItemType;
  return type == ItemType::Bomb || type == ItemType::HRocket || type == ItemType::VRocket ||
         type == ItemType::Lightning;
}
}  // namespace

void BombDeliveryView::TakeTemplates() {
  TakeTemplate(_markFXTemplate, "Mark");
  TakeTemplate(_explodeFXTemplate, "Burst");
  TakeTemplate(_backFXTemplate, "Glow");
}

void BombDeliveryView::ExecutePerks() {
  PATCHABLE(ExecutePerks);
  if (IsScripted()) return BasePerksView::ExecutePerks();
  BasePerksView::ExecutePerks();
  Pelorin::Tools::PLDebug::Log("ExecuteBombDelivery");
  BeginPerks("VS_perks_createSpecial");
  engine::StartRoutine(*this, IEContinueBombDelivery());
}

BombDeliveryView::CellRef BombDeliveryView::FindTarget() {
  if (!_gridPresenter) return nullptr;
  // The centre is taken from the height for X and the width for Y, as both clients do.
  auto centre = _gridPresenter->GetCell(_gridPresenter->Height / 2, _gridPresenter->Width / 2);
  // A hole at the centre has no item but still names the cells around it.
  if (centre) {
    // A centre holding a special or a covered item fails here too, and the search moves on to its
    // neighbours.
    if (centre->Exists && IsEligible(centre->MatchItem)) return centre;
    for (const auto& around : centre->GetArounds())
      if (around && around->CellType != Types::CellType::None && IsEligible(around->MatchItem)) return around;
  }
  for (const auto& cell : _gridPresenter->ExistingCells)
    if (IsEligible(cell->MatchItem)) return cell;
  // Reached only when no ordinary uncovered item is left; the special found here is then replaced
  // by a bomb like any other target.
  for (const auto& cell : _gridPresenter->ExistingCells)
    if (IsPlacedSpecial(cell->MatchItem)) return cell;
  return nullptr;
}

engine::Routine BombDeliveryView::IEContinueBombDelivery() {
  _clickType = Types::PerksBtnClickType::NonClicked;
  const auto target = FindTarget();
  // Tested before ConfirmEffect and before any effect is spawned, so a board without a target goes
  // straight to the cancel.
  if (!target) {
    CancelPerks();
    co_return;
  }
  ConfirmEffect();
  auto mark = SpawnEffect(_markFXTemplate, GetPos());
  engine::Weak<BombDeliveryView> weak(this);
  // Holds the cell and the mark strongly but the view weakly: a flight that outlasts the view does
  // nothing on landing.
  auto arrive = [weak, target, mark] {
    if (auto view = weak.Lock()) view->OnMarkArrived(target, mark);
  };
  if (mark) {
    auto flight = engine::tweens::Move(mark->GetTransform(), target->Pos(), _markFlyDuration);
    flight->SetEase(_markFlyEase);
    flight->SetLink(*mark);
    flight->OnComplete(arrive);
  } else {
    // Without a mark there is no flight to complete, so the arrival runs at once; otherwise the
    // item would never change and the perk would never end.
    arrive();
  }
  // The routine does not wait for the flight; the tween's completion carries the perk on.
  co_await engine::NextFrame();
}

void BombDeliveryView::OnMarkArrived(const CellRef& cell, const engine::Ref<engine::SceneObject>& mark) {
  // The swap comes before the timers because the explosion later acts on this same cell and must
  // find the bomb in it.
  ReplaceItem(cell, ItemType::Bomb, kRemoveSeconds);
  if (!_lurvikTools || !_cellPresenter) return EndEffect();
  engine::Weak<BombDeliveryView> weak(this);
  // EndEffect waits for ExplodeCell to report back, not for a fixed time. With the header's
  // defaults the explosion starts 1.0 s after arrival, as the glow begins to hide; the glow is
  // destroyed 2.0 s later, at 3.0 s.
  _lurvikTools->DOLateExec(_bombExplodeDelay, [weak, cell] {
    auto view = weak.Lock();
    if (!view) return;
    view->_cellPresenter->ExplodeCell(cell, [weak] {
      if (auto v = weak.Lock()) v->EndEffect();
    });
  });
  _lurvikTools->DOLateExec(_markHideDelay, [weak, cell, mark] {
    auto view = weak.Lock();
    if (!view) return;
    if (mark) {
      if (auto clip = mark->GetComponent<engine::ClipPlayer>()) clip->Play("Hide");
      view->_lurvikTools->DOLateExec(kMarkHideSeconds, [mark] {
        if (mark) mark->Destroy();
      });
    }
    // Spawned at the cell whether or not there was a mark to hide.
    if (auto burst = view->SpawnEffect(view->_explodeFXTemplate, cell->Pos()))
      view->_lurvikTools->DOLateExec(kBurstSeconds, [burst] {
        if (burst) burst->Destroy();
      });
  });
  _lurvikTools->DOLateExec(_backShowupDelay, [weak, cell] {
    auto view = weak.Lock();
    if (!view) return;
    auto glow = view->SpawnEffect(view->_backFXTemplate, cell->Pos());
    if (!glow) return;
    view->_lurvikTools->DOLateExec(view->_backHideDelay, [weak, glow] {
      if (auto clip = glow->GetComponent<engine::ClipPlayer>()) clip->Play("Hide");
      if (auto v = weak.Lock())
        v->_lurvikTools->DOLateExec(kGlowHideSeconds, [glow] {
          if (glow) glow->Destroy();
        });
    });
  });
}

}  // namespace Pelorin::Match3::Views

/*
 * Collects two picked cells and exchanges their items. Own clicks come from the input manager and
 * the opponent's from the net service; both are tested by IsPickable and meet in Pick, whose
 * second call starts the IETeleport coroutine. _cell0 and _cell1 also mark the phase: while _cell1
 * is empty a pick is still awaited, and once it is set further clicks are ignored. The input
 * handlers taken over in StartCheckingClick must be given back, which happens at the second pick
 * or on a cancel.
 */
#include "perks/views/teleport_view.h"

#include "battle/level_presenter.h"
#include "battle/link/custom_net_data.h"
#include "battle/match3_controller.h"
#include "battle/net_service.h"
#include "board_view/cell_view.h"
#include "board_view/effects/fx_presenter.h"
#include "board_view/grid_presenter.h"
#include "board_view/item_view.h"
#include "config/battle_resource_loader.h"
#include "core/input_manager.h"
#include "core/lurvik_tools.h"
#include "core/match3_util.h"
#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/routine/wait.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Views {

using Pelorin::Match3::Tools::SignalBus;
using Pelorin::Tools::PLDebug;

namespace {
/// A light that stays until removed, drawn over the items.
constexpr float kLightStays = 0.0f;
constexpr std::int32_t kLightOrder = 50;
/// Seconds a light plays "Off" before it goes back to the pool.
constexpr float kLightOffSeconds = 0.17f;
}  // namespace

void TeleportView::Init(bool isSelf) {
  PATCHABLE(Init, isSelf);
  BasePerksView::Init(isSelf);
  if (IsScripted()) return;
  BindButton();
  HideTip();
}

void TeleportView::OnClickPerks() {
  if (GetClickState() == Types::PerksBtnClickType::Clicked) return CancelByOwnButton();
  BasePerksView::OnClickPerks();
}

void TeleportView::ExecutePerks() {
  PATCHABLE(ExecutePerks);
  if (IsScripted()) return BasePerksView::ExecutePerks();
  BasePerksView::ExecutePerks();
  PLDebug::Log("ExecuteTeleport");
  SetIsCancelAvailable(true);
  if (_levelPresenter) _levelPresenter->IsModeExtraMoveAvailable = true;
  BeginTargetPerks();
  StartCheckingClick();
  ShowTip();
  // Cells left from an earlier use would block this one, because both click handlers ignore clicks
  // while _cell1 is set.
  _cell0 = _cell1 = _preCell = nullptr;
}

void TeleportView::StartCheckingClick() {
  PATCHABLE(StartCheckingClick);
  if (IsScripted()) return BasePerksView::StartCheckingClick();
  // On the opponent's turn the picks come only from the relayed clicks, and the local input
  // handlers are left as they are.
  if (!IsOwnTurn()) {
    if (_netService) _netService->OnCellClick.Assign(this, &TeleportView::OnNetClickCell);
    StartHandleOperationData();
    return;
  }
  if (!_inputManager) return;
  _inputManager->StartCheckInput();
  // No swaps while the cells are picked.
  _inputManager->OnSwipe.Clear();
  _inputManager->OnSwipeDir.Clear();
  _inputManager->OnDown.Assign(this, &TeleportView::OnClickCell);
}

bool TeleportView::IsPickable(const CellRef& cell, const CellRef& previous) {
  // The null test has to come first, as the item is read through the cell. For a first pick
  // `previous` is null, so that comparison refuses nothing.
  if (!cell || cell == previous || !cell->MatchItem) return false;
  const auto type = cell->MatchItem->ItemType;
  return type != Types::ItemType::Bomberman && type != Types::ItemType::Bat;
}

void TeleportView::OnClickCell(TransformRef tsfm) {
  PATCHABLE(OnClickCell, tsfm);
  if (IsScripted()) return BasePerksView::OnClickCell(tsfm);
  if (tsfm) PLDebug::Log("Click Cell:" + tsfm->Owner().Name());
  auto cell = Utilities::Match3Util::GetCellView(tsfm);
  if (!IsPickable(cell, _preCell) || !GetIsExecuting() || _cell1) return;
  _preCell = cell;
  // Sent only after the local tests have passed, so a refused click is never relayed.
  if (_netService) _netService->SyncClickCell(cell->X, cell->Y);
  if (_levelPresenter) _levelPresenter->HandleClick(tsfm);
  Pick(cell, true);
}

void TeleportView::OnNetClickCell(engine::Ref<Datas::CellClickData> cellClickData) {
  PATCHABLE(OnNetClickCell, cellClickData);
  if (IsScripted()) return BasePerksView::OnNetClickCell(cellClickData);
  if (!cellClickData || !_gridPresenter || !GetIsExecuting() || _cell1) return;
  // The sender's tests again: a peer's click off the board, on the same cell twice or
  // on an item that cannot move is ignored and the perk keeps waiting.
  auto cell = _gridPresenter->GetCell(cellClickData->X, cellClickData->Y);
  // Compared with _cell0 because _preCell is set by own clicks alone. _cell1 is still empty here,
  // so _cell0 is either the pick before this one or null.
  if (!IsPickable(cell, _cell0)) {
    PLDebug::LogWarning("Teleport: a relayed pick that cannot be taken is ignored");
    return;
  }
  if (_levelPresenter) {
    _levelPresenter->FingerClick(cell->Pos(), nullptr);
    _levelPresenter->HandleClick(cell->transform);
  }
  Pick(cell, false);
}

void TeleportView::Pick(const CellRef& cell, bool isOwn) {
  const auto light = isOwn ? Types::FXType::FX_CommonLight_Blue : Types::FXType::FX_CommonLight_Red;
  auto fx = _levelPresenter ? _levelPresenter->FXPresenter : nullptr;
  // Without an effect presenter there is no light, but the pick still counts.
  auto show = [&] { return fx ? fx->ShowLight(light, cell->Pos(), kLightStays, kLightOrder) : nullptr; };
  if (!_cell0) {
    _cell0 = cell;
    _light0 = show();
    return;
  }
  _cell1 = cell;
  _light1 = show();
  // The handlers go back before the exchange starts, so later clicks and swipes no longer reach
  // this view.
  GiveInputBack();
  StopHandleOperationData();
  engine::StartRoutine(*this, IETeleport());
  if (IsOwnTurn())
    if (auto controller = _match3Controller.Lock()) controller->StopCheckInput();
}

// Undoes StartCheckingClick for either turn: it rebinds the down, swipe and relayed-click handlers
// together, whichever of them were replaced.
void TeleportView::GiveInputBack() {
  if (!_levelPresenter) return;
  _levelPresenter->BindInputDown();
  _levelPresenter->BindInputSwipe();
  _levelPresenter->BindInputSwipeDir();
  _levelPresenter->BindNetCellClick();
}

// After one frame, the default delays make the items vanish at 0.2 s, reappear at 0.8 s, and the
// lights go out at 1.4 s, when the effect also ends.
engine::Routine TeleportView::IETeleport() {
  if (SignalBus::OnPlayAudio) SignalBus::OnPlayAudio("VS_perks_teleport");
  if (SignalBus::OnPauseTime) SignalBus::OnPauseTime();
  ConfirmEffect();
  co_await engine::NextFrame();
  HideTip();
  co_await engine::WaitSeconds(_teleportDelay);
  // Read after the delay, so the exchange works on what the cells hold now, not on what they held
  // when picked. If either is empty, the swap is skipped but the lights and EndEffect still
  // follow.
  auto item0 = _cell0 ? _cell0->MatchItem : nullptr;
  auto item1 = _cell1 ? _cell1->MatchItem : nullptr;
  if (item0 && item1) {
    item0->PlayAnim("Disappear");
    item1->PlayAnim("Disappear");
    co_await engine::WaitSeconds(_showupDelay);
    // The items may have gone meanwhile (a skill, a quit): then nothing moves.
    if (_cell0->MatchItem == item0 && _cell1->MatchItem == item1) {
      item0->transform->SetPosition(_cell1->Pos());
      item1->transform->SetPosition(_cell0->Pos());
      // Cell and item point at each other, so all four links have to change together; the two
      // locals keep both items while the cells are overwritten.
      _cell0->MatchItem = item1;
      _cell1->MatchItem = item0;
      item0->Cell = _cell1;
      item1->Cell = _cell0;
      item0->PlayAnim("Showup");
      item1->PlayAnim("Showup");
    }
  }
  co_await engine::WaitSeconds(_lightsHideDelay);
  HideLights();
  EndEffect();
}

void TeleportView::HideLights() {
  for (auto* light : {&_light0, &_light1}) {
    if (!*light) continue;
    // Emptying the member first lets the end, a cancel and OnDestroy all call this without
    // returning a light twice.
    auto clip = std::exchange(*light, nullptr);
    clip->Play("Off");
    // The callback holds the light's object itself and nothing of the view, so a light can still
    // go back after the view is destroyed.
    const engine::Ref<engine::SceneObject> object(&clip->Owner());
    auto remove = [object] { Services::BattleResourceLoader::Instance()->RemoveFX(object); };
    // Without the delay tool the light is returned at once and its "Off" clip is not waited for.
    if (_lurvikTools)
      _lurvikTools->DOLateExec(kLightOffSeconds, remove);
    else
      remove();
  }
}

void TeleportView::FinishPerks() {
  PATCHABLE(FinishPerks);
  if (IsScripted()) return BasePerksView::FinishPerks();
  _cell0 = _cell1 = _preCell = nullptr;
  FinishAndNotify();
}

void TeleportView::CancelPerks() {
  PATCHABLE(CancelPerks);
  if (IsScripted()) return BasePerksView::CancelPerks();
  BasePerksView::CancelPerks();
  GiveInputBack();
  HideLights();
  // Cleared before the notification, so no pick of the cancelled use is left when others hear of
  // it.
  _cell0 = _cell1 = _preCell = nullptr;
  CancelAndNotify();
}

void TeleportView::OnDestroy() {
  KillTweens();
  // A view destroyed in the middle of a use still hands back its lights.
  HideLights();
  BasePerksView::OnDestroy();
}

}  // namespace Pelorin::Match3::Views

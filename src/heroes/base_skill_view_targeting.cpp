// Choosing a hero's target: the own touch, the opponent's relayed click, or the
// robot's pick a second after the skill starts waiting on the robot's turn.
#include <fmt/format.h>

#include "battle/level_presenter.h"
#include "battle/link/custom_net_data.h"
#include "battle/net_service.h"
#include "core/input_manager.h"
#include "core/lurvik_tools.h"
#include "core/match3_util.h"
#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/platform/random.h"
#include "engine/script/patch.h"
#include "heroes/base_skill_view.h"
#include "ui/battle_hud/ui_battle_presenter.h"
#include "ui/battle_hud/ui_player_view.h"

namespace Pelorin::Match3::Views {

using Tools::SignalBus;

namespace {
/// Seconds the robot "thinks" before it picks its target.
constexpr float kRobotPickDelay = 1.0f;
}  // namespace

// A script that handles the call replaces the native body altogether; without one, control falls
// through to it. The other hooks that test ByScript work the same way.
void BaseSkillView::StartCheckingClick() {
  PATCHABLE(StartCheckingClick);
  if (ByScript("StartCheckingClick")) return;
  NativeStartCheckingClick();
}

// Takes one of two click slots, depending on whose turn it is. The matching flag records that this
// view holds the slot, so StopHandlingInput knows which one to hand back to the level presenter.
void BaseSkillView::NativeStartCheckingClick() {
  if (IsOwnTurn()) {
    SetBoardInput(true);
    if (_inputManager) {
      _inputManager->OnDown.Assign(this, &BaseSkillView::OnClickCell);
      _holdsOwnClick = true;
    }
  } else {
    if (_netService) {
      _netService->OnCellClick.Assign(this, &BaseSkillView::OnNetClickCell);
      _holdsNetClick = true;
    }
    StartHandleOperationData();
  }
  // Called on both kinds of turn; the native check returns at once on the own turn.
  CheckAIInput();
}

// Accepts a cell only when its item has a definite colour. A null cell, a cell without an item,
// and the colours None and Any are all refused.
bool BaseSkillView::IsColouredCell(const CellRef& cell) {
  if (!cell || !cell->MatchItem) return false;
  const auto color = cell->MatchItem->ColorType;
  return color != Types::ColorType::None && color != Types::ColorType::Any;
}

void BaseSkillView::OnClickCell(engine::Ref<engine::Transform> tsfm) {
  PATCHABLE(OnClickCell, tsfm);
  if (ByScript("OnClickCell", tsfm)) return;
  NativeOnClickCell(tsfm);
}

// Runs while this view holds OnDown in the level presenter's place. A valid click is therefore
// relayed to the opponent, passed on to the level presenter by hand, and only then is the slot
// given back and the skill continued.
void BaseSkillView::NativeOnClickCell(engine::Ref<engine::Transform> tsfm) {
  auto cell = Utilities::Match3Util::GetCellView(tsfm);
  if (!IsColouredCell(cell)) return;  // the skill keeps waiting, the handler stays bound
  if (_levelPresenter && _levelPresenter->_uiBattlePresenter)
    if (auto own = _levelPresenter->_uiBattlePresenter->UserView()) own->IneractiveCancelBtn(false);
  if (_inputManager) _inputManager->StopCheckInput();
  Pelorin::Tools::PLDebug::Log("Click Cell:" + tsfm->Owner().Name());
  // Only the coordinates are sent; the receiving handler looks the cell up again in its own grid.
  if (_netService) _netService->SyncClickCell(cell->X, cell->Y);
  if (_levelPresenter) {
    _levelPresenter->HandleClick(tsfm);
    if (_inputManager)
      _inputManager->OnDown.Assign(_levelPresenter.Get(), &Presenters::LevelPresenter::HandleClick);
  }
  // The slot has already changed hands, so a later StopHandlingInput must not assign it again.
  _holdsOwnClick = false;
  RunSkill(IEContinueCard(cell));
}

void BaseSkillView::OnNetClickCell(engine::Ref<Datas::CellClickData> cellClickData) {
  PATCHABLE(OnNetClickCell, cellClickData);
  if (ByScript("OnNetClickCell", cellClickData)) return;
  NativeOnNetClickCell(cellClickData);
}

// Serves the relayed click and the robot's pick alike. A refused click returns before anything is
// stopped or released, so the wait goes on and a later click can still be taken.
void BaseSkillView::NativeOnNetClickCell(engine::Ref<Datas::CellClickData> cellClickData) {
  if (!cellClickData || !_gridPresenter) return;
  auto cell = _gridPresenter->GetCell(cellClickData->X, cellClickData->Y);  // null off the board
  if (!IsColouredCell(cell)) return;
  StopHandleOperationData();
  if (_levelPresenter) {
    engine::Weak<Presenters::LevelPresenter> level(_levelPresenter);
    auto node = cell->transform;
    _levelPresenter->FingerClick(cell->Position(), nullptr);
    _levelPresenter->HandleClick(node);
    if (_netService)
      _netService->OnCellClick.Assign(_levelPresenter.Get(), &Presenters::LevelPresenter::HandleNetClick);
  }
  _holdsNetClick = false;
  RunSkill(IEContinueCard(cell));
}

// The script's ContinueCard runs one frame after the click, once the click handler that started
// this routine has returned and the slots are back with the level presenter.
engine::Routine BaseSkillView::IEContinueCard(CellRef cell) {
  PATCHABLE_ROUTINE(IEContinueCard, cell);
  co_await engine::NextFrame();
  // A hero script takes the chosen cell here: routines have no script branch of their own.
  if (IsLuaValid()) CallAction("ContinueCard", cell);
}

void BaseSkillView::CheckAIInput() {
  PATCHABLE(CheckAIInput);
  if (ByScript("CheckAIInput")) return;
  NativeCheckAIInput();
}

// Schedules the delayed pick on any turn that is not the own one. Whether a live opponent is
// playing is asked when the delay ends, not when it starts.
void BaseSkillView::NativeCheckAIInput() {
  if (IsOwnTurn()) return;
  RaiseContinueTime();  // the opponent's clock runs while it chooses
  // At most one pick may be pending; without this, a second call would leave two timers and the
  // robot could click twice.
  if (_aiTweener) _aiTweener->Kill(false);
  _aiTweener = nullptr;
  if (!_lurvikTools) return;
  engine::Weak<BaseSkillView> self(this);
  _aiTweener = _lurvikTools->DOLateExec(kRobotPickDelay, [self] {
    // The view can be destroyed during the delay, hence the weak reference.
    auto view = self.Lock();
    if (!view) return;
    // The timer has fired, so its handle is dropped before any branch can start a new wait.
    view->_aiTweener = nullptr;
    if (!view->GetIsSkillActivating())
      view->CancelCard();
    else if (view->_netService && view->_netService->IsNetwork())
      return;  // a live opponent's click arrives through the link
    else
      view->SelectItemAndClick();
  });
}

void BaseSkillView::SelectItemAndClick() {
  PATCHABLE(SelectItemAndClick);
  if (ByScript("SelectItemAndClick")) return;
  NativeSelectItemAndClick();
}

// Turns a random candidate into click data and sends it down the relayed click's path, so the
// robot's choice meets the same colour test and the same slot handling as a person's.
void BaseSkillView::NativeSelectItemAndClick() {
  auto candidates = NormalCells();
  if (candidates.IsEmpty()) {
    Pelorin::Tools::PLDebug::LogWarning("There's no suitable cell to click!'");
    CancelCard();
    return;
  }
  // Only the robot picks this way, with one client: the battle generator stays untouched.
  const auto index = engine::Random::Range(0, candidates.Count());
  // The lookup relies on the range leaving out its upper end: five candidates give an index from 0
  // to 4.
  auto cell = candidates[index];
  auto click = engine::MakeRef<Datas::CellClickData>();
  click->X = cell->X;
  click->Y = cell->Y;
  OnNetClickCell(click);
}

// Polls once a frame until the socket is open, then picks. A missing net service counts as not
// open, and there is no time limit.
engine::Routine BaseSkillView::IECheckWSState() {
  PATCHABLE_ROUTINE(IECheckWSState);
  while (!_netService || _netService->WSState() != Types::WebSocketState::Open) co_await engine::NextFrame();
  SelectItemAndClick();
}

// Gives back only the slots this view still holds. The exchange clears each flag as it is read, so
// a second call changes nothing, and a slot already returned by a click is left alone.
void BaseSkillView::StopHandlingInput() {
  if (std::exchange(_holdsOwnClick, false) && _inputManager && _levelPresenter)
    _inputManager->OnDown.Assign(_levelPresenter.Get(), &Presenters::LevelPresenter::HandleClick);
  if (std::exchange(_holdsNetClick, false) && _netService && _levelPresenter)
    _netService->OnCellClick.Assign(_levelPresenter.Get(), &Presenters::LevelPresenter::HandleNetClick);
}

// ---- Stopping what a skill left behind.

void BaseSkillView::StopAllTweeners(engine::List<engine::Ref<engine::Tween>> tweens) {
  PATCHABLE(StopAllTweeners, tweens);
  if (ByScript("StopAllTweeners", tweens)) return;
  // A null list is allowed and does nothing.
  if (!tweens) return;
  // The list keeps its entries; a caller that reuses it has to clear it, as the hero views do.
  for (const auto& tween : tweens)
    if (tween) tween->Kill(false);
}

// This overload has no script branch. The vector is taken by value, so a change to the caller's
// container during the loop does not disturb it.
void BaseSkillView::StopAllTweeners(std::vector<engine::Ref<engine::Tween>> tweens) {
  PATCHABLE(StopAllTweeners, tweens);
  for (const auto& tween : tweens)
    if (tween) tween->Kill(false);
}

void BaseSkillView::DestroyObjects(engine::List<engine::Ref<engine::Component>> objects) {
  PATCHABLE(DestroyObjects, objects);
  if (ByScript("DestroyObjects", objects)) return;
  if (!objects) return;
  // The whole owning object goes, not just the component. The check is made right before each
  // destroy, because an earlier entry may have taken this one's object with it.
  for (const auto& part : objects)
    if (part && part->IsAlive()) part->Owner().DestroyNow();
}

}  // namespace Pelorin::Match3::Views

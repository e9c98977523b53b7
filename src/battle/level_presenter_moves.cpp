// The battle driver's moves: the own touches become swaps that are sent first and
// executed after, and the opponent's operations are replayed behind the finger
// through the same execution path, so both boards see the same swaps in the same order.
#include <fmt/format.h>

#include "battle/battle_records.h"
#include "battle/level_presenter.h"
#include "battle/link/custom_net_data.h"
#include "battle/match3_controller.h"
#include "battle/net_service.h"
#include "board_view/effects/small_effect_views.h"
#include "core/match3_util.h"
#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/script/patch.h"
#include "engine/tween/tweens.h"
#include "heroes/card_presenter.h"
#include "perks/base_perks_view.h"
#include "tutorial/tutorial_manager.h"

namespace Pelorin::Match3::Presenters {

using Datas::BattleInfo;
using Tools::SignalBus;
using Types::Direction;

namespace {
// The finger shows where the opponent touched this long before its move starts.
constexpr float kFingerSwipeLead = 0.2f;
// and stays this long after the swap's move before it fades.
constexpr float kFingerSwipeLinger = 0.1f;
constexpr float kFingerClickLead = 0.3f;
// Seconds from a move under a perk lesson's tip to the tip's hiding.
constexpr float kPerksTipHideDelay = 1.0f;

std::string CellName(const LevelPresenter::CellRef& cell) {
  return cell ? cell->GetName() : std::string("null");
}

// The opponent's hero, when its skill waits for its target and offers a cancel: the
// one moment at which the opponent may cancel it, as the own player may only then.
bool AwaitsCancel(const engine::Weak<Controllers::Match3Controller>& controller) {
  const auto owner = controller.Lock();
  const auto role = owner && owner->CardPresenter ? owner->CardPresenter->OpRole : nullptr;
  return role && role->GetIsSkillActivating() && role->GetIsCancelAvailable();
}

bool IsFree(const LevelPresenter::CellRef& cell) { return !cell->IsLocked() && !cell->IsMoving; }

// Only a swipe this board takes is sent: one refused here (a cell still moving or held)
// would wait in the opponent's queue and be replayed there later, on a settled board,
// where it is taken.
bool IsSwipeTaken(const LevelPresenter::CellRef& a, const LevelPresenter::CellRef& b) {
  return IsFree(a) && IsFree(b);
}

bool AreNeighbours(const LevelPresenter::CellRef& a, const LevelPresenter::CellRef& b) {
  Direction unused = Direction::None;
  return a && b && a->IsNeighbour(b, unused);
}

}  // namespace

// ---- Own touches.

void LevelPresenter::HandleClick(TransformRef tsfm) {
  PATCHABLE(HandleClick, tsfm);
  auto cell = Utilities::Match3Util::GetCellView(tsfm);
  if (cell && cell->MatchItem) cell->MatchItem->PlayAnim("Compress");
}

void LevelPresenter::HandleSwipe(TransformRef tsfm0, TransformRef tsfm1) {
  PATCHABLE(HandleSwipe, tsfm0, tsfm1);
  auto cell0 = Utilities::Match3Util::GetCellView(tsfm0);
  auto cell1 = Utilities::Match3Util::GetCellView(tsfm1);
  if (!IsCellCanBeMoved(cell0, cell1)) return;
  if (AreNeighbours(cell0, cell1) && IsSwipeTaken(cell0, cell1)) {
    _netService->SyncMove(cell0->X, cell0->Y, cell1->X, cell1->Y);
    ExecSwipe(cell0, cell1);
  }
  HidePerksTip();
}

void LevelPresenter::HandleSwipe(TransformRef tsfm, Direction direction) {
  PATCHABLE(HandleSwipe, tsfm, direction);
  auto cell0 = Utilities::Match3Util::GetCellView(tsfm);
  CellRef cell1;
  if (cell0) {
    // Rows count from the top and the input reports a finger moving up the screen as
    // Down, so each entry is the neighbour in the finger's direction on the screen.
    switch (direction) {
      case Direction::Up: cell1 = GetGrid(cell0->X, cell0->Y + 1); break;
      case Direction::Down: cell1 = GetGrid(cell0->X, cell0->Y - 1); break;
      case Direction::Left: cell1 = GetGrid(cell0->X - 1, cell0->Y); break;
      case Direction::Right: cell1 = GetGrid(cell0->X + 1, cell0->Y); break;
      default: break;
    }
  }
  if (!IsCellCanBeMoved(cell0, cell1)) return;
  if (cell0 && cell1 && IsSwipeTaken(cell0, cell1)) {
    _netService->SyncMove(cell0->X, cell0->Y, cell1->X, cell1->Y);
    ExecSwipe(cell0, cell1);
  }
  HidePerksTip();
}

bool LevelPresenter::IsCellCanBeMoved(CellRef cell0, CellRef cell1) {
  PATCHABLE(IsCellCanBeMoved, cell0, cell1);
  return true;
}

void LevelPresenter::ExecSwipe(CellRef cell0, CellRef cell1) {
  PATCHABLE(ExecSwipe, cell0, cell1);
  if (!cell0 || !cell1) return;
  const std::string text = "Swipe ->" + CellName(cell0) + "  to  " + CellName(cell1);
  if (cell0->MatchItem && cell1->MatchItem)
    Pelorin::Tools::PLDebug::Log(fmt::format(
        "{0}------{1}_{2} to {3}_{4}", text, static_cast<int>(cell0->MatchItem->ItemType),
        static_cast<int>(cell0->MatchItem->ColorType), static_cast<int>(cell1->MatchItem->ItemType),
        static_cast<int>(cell1->MatchItem->ColorType)));
  else
    Pelorin::Tools::PLDebug::Log(text);
  if (!IsFree(cell0) || !IsFree(cell1)) return;
  if (AreNeighbours(cell0, cell1)) CellPresenter->SetSwapCells(cell0, cell1);
}

void LevelPresenter::OnlySwipe(CellRef cell0, CellRef cell1) {
  PATCHABLE(OnlySwipe, cell0, cell1);
  if (!cell0 || !cell1 || !IsFree(cell0) || !IsFree(cell1) || !AreNeighbours(cell0, cell1)) return;
  CellPresenter->OnlySwapCells(cell0, cell1, nullptr);
}

void LevelPresenter::HandSwapMatchesToSkill(std::function<void()> onReady) {
  PATCHABLE(HandSwapMatchesToSkill, onReady);
  if (SignalBus::OnSkillCarnation.IsEmpty()) {
    if (onReady) onReady();
    return;
  }
  auto self = engine::Ref<LevelPresenter>(this);
  SignalBus::OnSkillCarnation(
      SwapMatchCombos,
      [self, onReady](engine::List<CellRef> cells, engine::List<engine::Ref<Datas::MatchCombo>> excluded) {
        if (cells)
          for (const auto& cell : cells) self->ExplodeWithMatchCells.Add(cell);
        if (excluded && self->MatchCombos)
          for (const auto& combo : excluded) self->MatchCombos.Remove(combo);
        if (onReady) onReady();
      });
}

void LevelPresenter::HidePerksTip() {
  PATCHABLE(HidePerksTip);
  // A move made under a perk lesson's tip ends the lesson: it counts as seen, and the
  // battle the tip paused goes on.
  auto tutorial = Managers::TutorialManager::Instance();
  if (!_netService || !_netService->IsSelfTurn() || !tutorial->IsShowing) return;
  if (!tutorial->IsHammerDone())
    tutorial->SetHammerState(1);
  else if (!tutorial->IsShuffleDone())
    tutorial->SetShuffleState(1);
  else
    return;
  // The tip fades a moment after the move; it is the hook set now that hides it.
  engine::tweens::DelayedCall(kPerksTipHideDelay, [hide = Managers::TutorialManager::OnHideTutorial] {
    if (hide) hide();
  });
  auto controller = _match3Controller.Lock();
  if (controller) {
    controller->ContinueFSM();
    controller->StartCheckInput();
  }
  if (SignalBus::OnContinueTime) SignalBus::OnContinueTime();
  if (controller) controller->SendEvent("CheckInput");
}

// ---- The opponent's operations.

void LevelPresenter::HandleNetMove(engine::Ref<Datas::MoveData> moveData) {
  PATCHABLE(HandleNetMove, moveData);
  if (!moveData) return;
  auto fromCell = GetGrid(moveData->FromX, moveData->FromY);
  auto toCell = GetGrid(moveData->ToX, moveData->ToY);
  Pelorin::Tools::PLDebug::LogWarning("Handle Net Move From:" + CellName(fromCell) +
                                      "  To:" + CellName(toCell));
  // A relayed move naming a cell off the board is dropped like one between two cells
  // that are not neighbours: replaying it would use a cell that does not exist.
  if (!AreNeighbours(fromCell, toCell)) return;
  engine::Weak<LevelPresenter> self(this);
  FingerSwipe(fromCell->Position(), toCell->Position(), [self, fromCell, toCell] {
    if (auto driver = self.Lock()) driver->ExecSwipe(fromCell, toCell);
  });
}

void LevelPresenter::HandleNetClick(engine::Ref<Datas::CellClickData> cellClickData) {
  PATCHABLE(HandleNetClick, cellClickData);
  if (!cellClickData) return;
  auto clickCell = GetGrid(cellClickData->X, cellClickData->Y);
  if (!clickCell) {
    Pelorin::Tools::PLDebug::LogWarning(
        fmt::format("Handle Net Click off the board: {} {}", cellClickData->X, cellClickData->Y));
    return;
  }
  engine::Weak<LevelPresenter> self(this);
  FingerClick(clickCell->Position(), [self, clickCell] {
    if (auto driver = self.Lock()) driver->HandleClick(clickCell->transform);
  });
}

void LevelPresenter::FingerSwipe(glm::vec3 fromPos, glm::vec3 toPos, std::function<void()> swipeAction) {
  PATCHABLE(FingerSwipe, fromPos, toPos, swipeAction);
  if (_fingerView) _fingerView->Show(fromPos);
  const float duration = _battleConfig ? _battleConfig->SwapMoveDuration : 0.15f;
  engine::Weak<Views::FingerView> finger(_fingerView);
  engine::tweens::DelayedCall(kFingerSwipeLead, [finger, toPos, duration, swipeAction] {
    if (auto view = finger.Lock()) view->Move(toPos, duration);
    if (swipeAction) swipeAction();
    engine::tweens::DelayedCall(duration + kFingerSwipeLinger, [finger] {
      if (auto view = finger.Lock()) view->Hide();
    });
  });
}

void LevelPresenter::FingerClick(glm::vec3 pos, std::function<void()> onComplete) {
  PATCHABLE(FingerClick, pos, onComplete);
  if (_fingerView) _fingerView->Show(pos);
  engine::Weak<Views::FingerView> finger(_fingerView);
  engine::tweens::DelayedCall(kFingerClickLead, [finger, onComplete] {
    if (auto view = finger.Lock()) view->Hide();
    if (onComplete) onComplete();
  });
}

// ---- Hero cards.

void LevelPresenter::Card(std::string userId) {
  PATCHABLE(Card, userId);
  const bool isSelf = _netService->IsSelf(userId);
  const auto& player = isSelf ? BattleInfo::UserInfo : BattleInfo::OpInfo;
  // Only a full charge fires: not one short of it, and not a count past it.
  if (!player || player->GetEnergy() != player->MaxEnergy) return;
  if (isSelf) _netService->SyncCard();
  if (SignalBus::OnCardUsed) SignalBus::OnCardUsed(isSelf);
}

void LevelPresenter::CancelCard(std::string userId) {
  PATCHABLE(CancelCard, userId);
  const bool isSelf = _netService->IsSelf(userId);
  // Applied at any other moment, the cancel would stop the opponent's effect on this
  // board only and hand its energy back.
  if (!isSelf && !AwaitsCancel(_match3Controller)) {
    Pelorin::Tools::PLDebug::LogWarning(
        fmt::format("Refused the card cancel of {}: its hero waits for no target", userId));
    return;
  }
  if (isSelf) _netService->SyncCancelCard();
  if (SignalBus::OnCardCancel) SignalBus::OnCardCancel(isSelf);
}

}  // namespace Pelorin::Match3::Presenters

namespace Pelorin::Match3::Presenters {

void LevelPresenter::TryCancelPerks(engine::Ref<Views::BasePerksView> perks) {
  PATCHABLE(TryCancelPerks, perks);
  if (!perks || !perks->GetIsCancelAvailable()) return;
  _netService->SyncCancelPerks(perks->GetPerksId());
  perks->CancelPerks();
}

}  // namespace Pelorin::Match3::Presenters

// The explosion entry points: pre-explode, chain, then explode every cell reached.
// Calls started close together run side by side, each with its own lists.
#include "battle/level_presenter.h"
#include "board_view/cells/cell_presenter.h"
#include "board_view/cover_views.h"
#include "board_view/effects/fx_presenter.h"
#include "board_view/item_view.h"
#include "core/lurvik_tools.h"
#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Presenters {

using Tools::SignalBus;
using Types::ItemType;

namespace {
void Call(const CellPresenter::Action& action) {
  if (action) action();
}

/// A cell joins the list once.
void AddOnce(CellPresenter::CellList& cells, const CellPresenter::CellRef& cell) {
  if (!cells.Contains(cell)) cells.Add(cell);
}

/// Waits `seconds`, or one frame when it is 0 or less.
engine::Wait IntervalWait(float seconds) {
  return seconds > 0 ? engine::WaitSeconds(seconds) : engine::NextFrame();
}
}  // namespace

// Only starts the routine; the outcome is reported through onComplete. The cells do not blow up
// here but later, in RealExplodeAllCells, once the chain has settled which cells are reached.
void CellPresenter::ExplodeCells(const CellList& cells, Action onComplete, bool showExplodeAnim) {
  PATCHABLE(ExplodeCells, cells, onComplete, showExplodeAnim);
  engine::StartRoutine(*this, IEExplodeCells(cells, std::move(onComplete), showExplodeAnim));
}

void CellPresenter::ExplodeCells(Action onComplete, const CellList& cells) {
  PATCHABLE(ExplodeCells, onComplete, cells);
  ExplodeCells(cells, std::move(onComplete), true);
}

void CellPresenter::ExplodeCell(const CellRef& cell, Action onComplete) {
  PATCHABLE(ExplodeCell, cell, onComplete);
  ExplodeCells(CellList({cell}), std::move(onComplete), true);
}

// An absent or empty cell reports onComplete at once, so a caller waiting on the strike still goes
// on when there was nothing to hit.
void CellPresenter::StrikeCell(const CellRef& cellView, Action onComplete) {
  PATCHABLE(StrikeCell, cellView, onComplete);
  if (cellView && cellView->MatchItem)
    ExplodeCell(cellView, std::move(onComplete));
  else
    Call(onComplete);
}

// The parameters are taken by value because they must live in the routine's frame: a reference to
// the caller's list or action could dangle after the first co_await.
engine::Routine CellPresenter::IEExplodeCells(CellList cells, Action onComplete, bool showExplodeAnim) {
  PATCHABLE_ROUTINE(IEExplodeCells, cells, onComplete, showExplodeAnim);
  if (!cells || cells.IsEmpty()) {
    Call(onComplete);
    co_return;
  }
  auto items = ItemList::New();
  auto taken = CellList::New();
  // A later call replaces _explodeCells with its own list, so the rest of this routine works with
  // the local taken and must not read the member back.
  _explodeCells = taken;
  for (const auto& cell : cells) {
    const auto& item = cell->MatchItem;
    if (!item || !item->CanExplode()) continue;
    // An item already past Normal is not pre-exploded a second time, but it still joins both lists
    // and so takes part in the chain and the explosion.
    if (item->ItemState == States::ItemState::Normal) item->PreExplode(showExplodeAnim);
    items.Add(item);
    AddOnce(taken, cell);
  }
  co_await IntervalWait(_battleConfig->CheckSpecialInterval);
  // The chain takes time, so the callback holds the presenter weakly and does nothing if it is
  // gone by then.
  engine::Weak<CellPresenter> self(this);
  co_await IECheckSpecial(items, taken, [self, onComplete, showExplodeAnim](CellList reached) {
    if (auto presenter = self.Lock()) presenter->OnlyExplodeCells(reached, onComplete, showExplodeAnim);
  });
}

void CellPresenter::PreExplodeCells(const CellList& cells, CellsAction onComplete) {
  PATCHABLE(PreExplodeCells, cells, onComplete);
  engine::StartRoutine(*this, IEPreExlopdeCells(cells, std::move(onComplete)));
}

void CellPresenter::PreExplodeCells(CellsAction onComplete, const CellList& cells) {
  PATCHABLE(PreExplodeCells, onComplete, cells);
  PreExplodeCells(cells, std::move(onComplete));
}

// Runs the same chain as IEExplodeCells but stops before the explosion: the reached cells go to
// onComplete and the caller decides what to do with them. It filters by CanPreExplode instead of
// CanExplode, and hands over a null list when no cell qualifies, so callbacks must accept null.
engine::Routine CellPresenter::IEPreExlopdeCells(CellList cells, CellsAction onComplete) {
  PATCHABLE_ROUTINE(IEPreExlopdeCells, cells, onComplete);
  auto done = [&onComplete](CellList reached) {
    if (onComplete) onComplete(reached);
  };
  if (!cells || cells.IsEmpty()) {
    done(nullptr);
    co_return;
  }
  auto items = ItemList::New();
  auto taken = CellList::New();
  for (const auto& cell : cells) {
    const auto& item = cell->MatchItem;
    if (!item || !item->CanPreExplode()) continue;
    item->PreExplode(true);
    items.Add(item);
    AddOnce(taken, cell);
  }
  // With nothing to chain, the answer comes without the interval wait.
  if (taken.IsEmpty()) {
    done(nullptr);
    co_return;
  }
  co_await IntervalWait(_battleConfig->CheckSpecialInterval);
  co_await IECheckSpecial(items, taken, onComplete);
}

// Filters the cells again because time has passed since they were collected: an item may have left
// or stopped being explodable. If butterflies are among them, all kept cells wait for the last
// butterfly's callback, not just the butterfly cells.
void CellPresenter::OnlyExplodeCells(const CellList& cells, Action onComplete, bool showExplodeAnim) {
  PATCHABLE(OnlyExplodeCells, cells, onComplete, showExplodeAnim);
  auto kept = CellList::New();
  if (cells)
    for (const auto& cell : cells)
      if (cell->MatchItem && cell->MatchItem->CanExplode()) kept.Add(cell);
  std::vector<ItemRef> butterflies;
  if (!SignalBus::OnModeButterflyEffect.IsEmpty()) {
    for (const auto& cell : kept) {
      const auto& item = cell->MatchItem;
      if (item->ItemType == ItemType::Butterfly &&
          std::find(butterflies.begin(), butterflies.end(), item) == butterflies.end())
        butterflies.push_back(item);
    }
  }
  // Without a butterfly handler no callback would ever come and the cells would stay
  // locked: they explode at once instead.
  if (butterflies.empty() || SignalBus::OnExplodeButterfly.IsEmpty()) {
    RealExplodeAllCells(kept, std::move(onComplete), showExplodeAnim);
    return;
  }
  engine::Weak<CellPresenter> self(this);
  const float interval = _battleConfig->ButterflyExplodeInterval;
  const std::size_t last = butterflies.size() - 1;
  for (std::size_t i = 0; i < butterflies.size(); ++i) {
    // The handler gets a callable callback for each butterfly, but only the last one starts the
    // explosion, so it runs once. With an interval of 0.2 and three butterflies, the handlers are
    // called after 0, 0.2 and 0.4 seconds, and the third callback explodes the cells.
    std::function<void()> callback = [] {};
    if (i == last)
      callback = [self, kept, onComplete, showExplodeAnim] {
        if (auto presenter = self.Lock()) presenter->RealExplodeAllCells(kept, onComplete, showExplodeAnim);
      };
    auto butterfly = butterflies[i];
    _lurvikTools->DOLateExec(interval * static_cast<float>(i), [butterfly, callback] {
      if (SignalBus::OnExplodeButterfly.IsEmpty())
        callback();  // the handler went meanwhile: go straight on
      else
        SignalBus::OnExplodeButterfly(butterfly, callback);
    });
  }
}

// Explodes the cells in list order and gives onComplete to the last one alone. With three cells,
// only index 2 carries it; it does not wait for indexes 0 and 1 to finish their own animations.
void CellPresenter::RealExplodeAllCells(const CellList& preExplodeCells, Action onComplete,
                                        bool showExplodeAnim) {
  PATCHABLE(RealExplodeAllCells, preExplodeCells, onComplete, showExplodeAnim);
  if (!preExplodeCells || preExplodeCells.IsEmpty()) {
    Call(onComplete);
    return;
  }
  const auto level = _levelPresenter.Lock();
  const auto fx = level ? level->FXPresenter : nullptr;
  const int count = preExplodeCells.Count();
  for (int i = 0; i < count; ++i) {
    const auto cell = preExplodeCells[i];
    const bool isLast = i == count - 1;
    const Action mine = isLast ? onComplete : Action();
    // Keeps its own reference, so the item can still be exploded below even if cell->Explode
    // changes the cell's MatchItem.
    const auto item = cell->MatchItem;
    if (!item) {
      // No item means no item callback to release the cell, so it is unlocked here. If it is the
      // last cell, onComplete still comes, after ItemExplodeDelay.
      cell->LockCount = 0;
      if (isLast) _lurvikTools->LateExec(_battleConfig->ItemExplodeDelay, [mine] { Call(mine); });
      continue;
    }
    // The glow of the pre-explosion loops until it is hidden here.
    if (fx) fx->HidePreExplode(item);
    if (cell->IsCovered(Types::CoverType::Bullseye)) {
      // The cover takes the blast and the item stays; the cover's own end unlocks.
      cell->Explode(Types::MatchType::None, mine, showExplodeAnim);
      continue;
    }
    // The cell gets no callback here because the item carries it; passing it to both could report
    // completion twice.
    cell->Explode(Types::MatchType::None, nullptr, showExplodeAnim);
    engine::Weak<Views::CellView> weakCell(cell);
    item->Explode(
        [weakCell, mine] {
          // Set to 0 rather than counted down: this drops whatever locks the cell has gathered,
          // including those a merge left on it.
          if (auto c = weakCell.Lock()) c->LockCount = 0;
          Call(mine);
        },
        showExplodeAnim);
  }
}

}  // namespace Pelorin::Match3::Presenters

/*
 * Runs the check of special items as a routine on the cell presenter and passes the resulting
 * cells to the caller's callback. The starting method returns without waiting, so a caller must
 * continue from the callback; with no presenter nothing starts and the callback is never called.
 */
#include "battle/fsm/pre_match_state.h"

#include "engine/routine/routine_scheduler.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::FSM {

void PreMatchState::CallCellPresenterIECheckSpecial(const engine::Ref<CellPresenter>& cellPresenter,
                                                    const CellPresenter::ItemList& items,
                                                    const CellPresenter::CellList& explodeCells,
                                                    const CellPresenter::CellsAction& onComplete) {
  PATCHABLE(CallCellPresenterIECheckSpecial, cellPresenter, items, explodeCells, onComplete);
  if (!cellPresenter) return;
  // The presenter owns the routine: the chain ends with the board, not with the state.
  engine::StartRoutine(*cellPresenter,
                       IECellPresenterIECheckSpecialRouter(cellPresenter, items, explodeCells, onComplete));
}

// The arguments are taken by value because the routine outlives the call that started it:
// references to the caller's lists or callback could dangle after the first suspension.
engine::Routine PreMatchState::IECellPresenterIECheckSpecialRouter(engine::Ref<CellPresenter> cellPresenter,
                                                                   CellPresenter::ItemList items,
                                                                   CellPresenter::CellList explodeCells,
                                                                   CellPresenter::CellsAction onComplete) {
  PATCHABLE_ROUTINE(IECellPresenterIECheckSpecialRouter, cellPresenter, items, explodeCells, onComplete);
  auto forward = [onComplete](CellPresenter::CellList cells) {
    // An absent callback is tolerated here, so the presenter can be given a callable in every
    // case.
    if (onComplete) onComplete(std::move(cells));
  };
  co_await cellPresenter->IECheckSpecial(std::move(items), std::move(explodeCells), forward);
}

}  // namespace Pelorin::Match3::FSM

// The state before a match explodes. Its script decides what explodes; the chain of
// special items it sets off runs here, as a routine the script starts and whose end
// it hears through its callback.
#pragma once

#include "battle/fsm/lua_action_task.h"
#include "board_view/cells/cell_presenter.h"
#include "engine/routine/routine.h"

namespace Pelorin::Match3::FSM {

class PreMatchState : public LuaActionTask {
 public:
  using CellPresenter = Presenters::CellPresenter;

  PreMatchState() : LuaActionTask("PreMatchState") {}

  /// Starts the chain of `items` over `explodeCells` and returns at once; `onComplete`
  /// (may be absent) gets the cells the chain reached.
  void CallCellPresenterIECheckSpecial(const engine::Ref<CellPresenter>& cellPresenter,
                                       const CellPresenter::ItemList& items,
                                       const CellPresenter::CellList& explodeCells,
                                       const CellPresenter::CellsAction& onComplete);
  engine::Routine IECellPresenterIECheckSpecialRouter(engine::Ref<CellPresenter> cellPresenter,
                                                      CellPresenter::ItemList items,
                                                      CellPresenter::CellList explodeCells,
                                                      CellPresenter::CellsAction onComplete);
};

}  // namespace Pelorin::Match3::FSM

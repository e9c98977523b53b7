// The presenter of the board's cell layer: it builds the cells from the level, links
// them into rows, columns and drop routes, counts how many new items each route
// owes, and refills the board in waves. Swaps and merges, explosions and special
// chains, and the board-wide animations work on the same data.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "board/battle_level.h"
#include "board/route_records.h"
#include "board_view/cell_view.h"
#include "board_view/grid_presenter.h"
#include "config/datas/battle_datas.h"
#include "core/lurvik_tools.h"
#include "engine/core/list.h"
#include "script_host/views/mono_base.h"

namespace Pelorin::Match3::Controllers {
class Match3Controller;
}

namespace Pelorin::Match3::Presenters {

class LevelPresenter;

class CellPresenter : public Views::MonoBase {
 public:
  using CellRef = engine::Ref<Views::CellView>;
  using CellList = engine::List<CellRef>;
  using ItemRef = engine::Ref<Views::ItemView>;
  /// Cells by [x][y], as `CreateCells` builds them.
  using CellArray = engine::List<CellList>;

  /// Items that start falling together.
  class ItemTier : public engine::Object {
   public:
    engine::List<ItemRef> Items = engine::List<ItemRef>::New();
  };

  /// How many new items one route still owes.
  struct ZIN_HIDDEN PreCreateCount {
    engine::Ref<Datas::CellRoute> Route;
    std::int32_t Count = 0;
  };

  engine::List<engine::Ref<Datas::CellRoute>> CellRoutes = engine::List<engine::Ref<Datas::CellRoute>>::New();
  engine::List<engine::Ref<Datas::CellRow>> CellRows = engine::List<engine::Ref<Datas::CellRow>>::New();
  engine::List<engine::Ref<Datas::CellColumn>> CellColumns =
      engine::List<engine::Ref<Datas::CellColumn>>::New();
  CellRef _movedCell0;
  CellRef _movedCell1;
  ItemRef _movedItem0;
  ItemRef _movedItem1;
  /// The board's size in scene units.
  float SizeX = 0;
  float SizeY = 0;
  /// Routes in the order they were first counted; a count falls back to 0 but its
  /// route stays listed.
  ZIN_HIDDEN std::vector<PreCreateCount> preCreateCells;
  engine::Weak<Controllers::Match3Controller> _match3Controller;
  engine::Ref<Datas::BattleDatas> _battleConfig;
  engine::Weak<Presenters::LevelPresenter> _levelPresenter;
  engine::Ref<Presenters::GridPresenter> _gridPresenter;
  engine::Ref<Pelorin::Tools::LurvikTools> _lurvikTools;
  /// The route heads that got new items in the latest refill.
  CellList _tempStartCells = CellList::New();
  /// The drop waves of the latest refill.
  engine::List<engine::Ref<ItemTier>> _itemTiers = engine::List<engine::Ref<ItemTier>>::New();
  CellList _explodeCells = CellList::New();

  // ---- Life and board building (cell_presenter_build.cpp).
  void Init() override;
  void OnDestroy() override;

  // ---- Pending counts.
  /// One more new item owed by the first route holding the cell.
  void Add2StartCellCounts(const CellRef& cell);
  /// Hub handler of a cell emptied by other means.
  void CreateCell(const CellRef& cell);
  /// Every route owes as many items as it has cells: a full fill.
  void AddAllStartCellCounts();
  /// What route `route` still owes; 0 for a route never counted.
  std::int32_t GetPreCreateCount(const engine::Ref<Datas::CellRoute>& route) const;
};

}  // namespace Pelorin::Match3::Presenters

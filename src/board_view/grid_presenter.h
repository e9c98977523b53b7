// The board's cell index for one battle: every cell by column and row, the list of all
// cells and the list of those that exist, column by column from the left and top to
// bottom within a column. Holes are cells that do not exist: the indexer returns them,
// the rules skip them. The grid clears its cells' links when it goes, which would
// otherwise keep the board alive.
#pragma once

#include <cstdint>

#include "board/board_types.h"
#include "board_view/cell_array.h"
#include "board_view/cell_view.h"
#include "engine/core/list.h"
#include "engine/core/object.h"
#include "engine/core/script_marks.h"
#include "engine/scene/transform.h"

namespace Pelorin::Match3::Presenters {

class GridPresenter : public engine::Object {
 public:
  using CellList = engine::List<engine::Ref<Views::CellView>>;
  /// A cell array as the cell presenter builds it: one list per column, first index x.
  using CellColumns = engine::List<CellList>;

  ~GridPresenter() override;

  CellList TotalCells = CellList::New();
  CellList ExistingCells = CellList::New();
  std::int32_t Height = 0;
  std::int32_t Width = 0;
  engine::Ref<engine::Transform> transform;

  std::int32_t GetLongestSideLength() const { return _longestSideLength; }
  void SetLongestSideLength(std::int32_t value) { _longestSideLength = value; }

  /// Keeps the child "GridPresenter" of the battle driver's object as the board's root.
  void Init();
  /// Takes over the cells the cell presenter built; existing ones get this grid.
  void CreateGrid(const CellColumns& cellViews);
  /// Sets the size and appends the stored cells within it to the lists as they are.
  void CreateGrid(std::int32_t width, std::int32_t height);
  /// The cell at column x, row y; null outside the grid.
  engine::Ref<Views::CellView> GetCell(int x, int y) const;
  engine::Ref<Views::CellView> GetGrid(std::int32_t x, std::int32_t y) const;
  engine::Ref<Views::CellView> GetCellView(std::int32_t x, std::int32_t y) const;
  /// Stores a cell in the array, whatever Width and Height say; outside the array it throws.
  void SetCell(std::int32_t x, std::int32_t y, const engine::Ref<Views::CellView>& cell);
  /// One step from `source`, with Up towards Y+1 (the swipe naming, not the drop one).
  engine::Ref<Views::CellView> GetCellWithDirection(const engine::Ref<Views::CellView>& source,
                                                    Types::Direction direction) const;
  /// Every cell of the array in that row (column), holes included, in array order.
  CellList GetRow(std::int32_t y) const;
  CellList GetColumn(std::int32_t x) const;
  void ResetGrid();

  /// Makes `width` by `height` new cells that do not exist, belonging to this grid.
  void Resize(int width, int height);
  /// Rebuilds `ExistingCells` from the cells' `Exists` and every cell's links, in the
  /// board's order: neighbours, arounds, cross, next and previous for every cell, then
  /// the diagonals for every cell.
  void RebuildLinks();

 protected:
  void OnDestroy() override;
  /// Builds every cell's links in that order.
  void LinkCells();

 private:
  void Unlink();
  std::int32_t _longestSideLength = 0;
  Views::CellArray _cellViews;
};

}  // namespace Pelorin::Match3::Presenters

// A standalone grid of cells over a two-dimensional array, with row, column and
// direction lookups; the level editor's form leaves the full list unset.
#pragma once

#include <cstdint>

#include "board/board_types.h"
#include "board_view/cell_array.h"
#include "board_view/cell_view.h"
#include "engine/core/list.h"
#include "script_host/views/mono_base.h"

namespace Pelorin::Match3::Views {

class GridView : public MonoBase {
 public:
  using CellList = engine::List<engine::Ref<CellView>>;
  using CellColumns = engine::List<CellList>;  ///< first index x

  CellList TotalCells;
  CellList ExistingCells;
  std::int32_t Height = 0;
  std::int32_t Width = 0;

  GridView() = default;
  /// Every cell into `TotalCells`, the existing ones into `ExistingCells`, column by column.
  explicit GridView(const CellColumns& cellGrid);
  /// `ExistingCells` holds every cell when `IsLevelEdit`; `TotalCells` stays unset.
  GridView(const CellColumns& cellGrid, bool IsLevelEdit);

  std::int32_t GetLongestSideLength() const { return _longestSideLength; }
  void SetLongestSideLength(std::int32_t value) { _longestSideLength = value; }
  /// The cell at [x, y]; null outside the array.
  engine::Ref<CellView> GetCell(std::int32_t x, std::int32_t y) const;
  /// Stores a cell; outside the array it throws.
  void SetCell(std::int32_t x, std::int32_t y, const engine::Ref<CellView>& cell);
  /// One step from `source`, with Up towards Y+1 as for swipes.
  engine::Ref<CellView> GetCellWithDirection(const engine::Ref<CellView>& source,
                                             Types::Direction direction) const;
  CellList GetRow(std::int32_t y) const;
  CellList GetColumn(std::int32_t x) const;

 private:
  void Store(const CellColumns& cellGrid);
  std::int32_t _longestSideLength = 0;
  CellArray _cellGrid;
};

}  // namespace Pelorin::Match3::Views

// The board's structure as the cell presenter builds it once per board: the drop
// routes items fall along, the rows and the columns, and the cells an item passes.
#pragma once

#include <cstdint>

#include "board_view/cell_view.h"
#include "engine/core/list.h"
#include "engine/core/object.h"

namespace Pelorin::Match3::Datas {

/// One drop route in falling order: `Cells[0]` is its head, where new items enter.
/// Routes can merge, so one cell may lie on several routes.
class CellRoute : public engine::Object {
 public:
  engine::List<engine::Ref<Views::CellView>> Cells;
};

/// The existing cells of row `RowIndex`, in the order they were added (left to right).
class CellRow : public engine::Object {
 public:
  std::int32_t RowIndex = 0;
  engine::List<engine::Ref<Views::CellView>> Cells;
};

/// The existing cells of column `ColumnIndex`, in the order they were added (top down).
class CellColumn : public engine::Object {
 public:
  std::int32_t ColumnIndex = 0;
  engine::List<engine::Ref<Views::CellView>> Cells;
};

/// The cells an item passes on its way down, in order.
class WayPoints : public engine::Object {
 public:
  engine::List<engine::Ref<Views::CellView>> Cells;
};

}  // namespace Pelorin::Match3::Datas

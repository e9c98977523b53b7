// The cells of a board by column and row over one flat array (x * height + y), with
// the lookups every grid of cells makes: a cell or null, a row, a column, and the
// step one cell away in a direction (Up towards Y+1, as swipes name it; a cell's drop
// direction names Y+1 Down).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "board/board_types.h"
#include "engine/core/list.h"
#include "engine/core/object.h"
#include "engine/core/script_marks.h"

namespace Pelorin::Match3::Views {

class CellView;

class ZIN_HIDDEN CellArray {
 public:
  using CellRef = engine::Ref<CellView>;
  using CellList = engine::List<CellRef>;

  /// The offset of one step in `direction`; none for `Direction::None`.
  struct Step {
    int dx = 0;
    int dy = 0;
  };
  static std::optional<Step> StepOf(Types::Direction direction);

  /// Empties the array and gives it the size (negative sizes count as 0).
  void Assign(std::int32_t width, std::int32_t height);
  std::int32_t Width() const { return _width; }
  std::int32_t Height() const { return _height; }
  /// The cell at [x, y]; null outside the array.
  CellRef At(std::int32_t x, std::int32_t y) const;
  /// Stores a cell; outside the array it throws an index error.
  void Set(std::int32_t x, std::int32_t y, CellRef cell);
  /// Every cell of the array in that row (column), holes included, in array order.
  CellList Row(std::int32_t y) const;
  CellList Column(std::int32_t x) const;
  /// Column by column, top down; unset places are null.
  const std::vector<CellRef>& Cells() const { return _cells; }

 private:
  std::int32_t _width = 0;
  std::int32_t _height = 0;
  std::vector<CellRef> _cells;
};

}  // namespace Pelorin::Match3::Views

// The board grid: every cell by column and row, and the cells that exist, column by
// column from the left and top to bottom within a column. Holes are cells of floor
// `None`: the indexer returns them, the rules skip them.
#pragma once

#include <cstdint>

#include "board_view/cell_view.h"
#include "engine/core/list.h"
#include "engine/core/object.h"

namespace Pelorin::Match3::Presenters {

class GridPresenter : public engine::Object {
 public:
  ~GridPresenter() override;

  std::int32_t Width = 0;
  std::int32_t Height = 0;
  engine::List<engine::Ref<Views::CellView>> TotalCells = engine::List<engine::Ref<Views::CellView>>::New();
  engine::List<engine::Ref<Views::CellView>> ExistingCells =
      engine::List<engine::Ref<Views::CellView>>::New();

  /// The cell at column x, row y; null outside the grid.
  engine::Ref<Views::CellView> GetCell(int x, int y) const;

  /// Makes `width` by `height` cells of floor `None` belonging to this grid.
  void Resize(int width, int height);
  /// Rebuilds `ExistingCells` from the cells' `Exists` and every cell's neighbour lists.
  void RebuildLinks();

 protected:
  void OnDestroy() override;

 private:
  void Unlink();
};

}  // namespace Pelorin::Match3::Presenters

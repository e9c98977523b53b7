// A detached copy of a board grid on which the rules try things out: the same layout
// with cells and items of its own and no scene objects, so the real board stays
// untouched.
#pragma once

#include "board_view/grid_presenter.h"

namespace Pelorin::Match3::Presenters {

class SimpleGrid : public GridPresenter {
 public:
  /// Copies the original's size and, for every position, the cell's place, floor and
  /// drop direction; each new cell holds a new item with no colour and no type. The
  /// copy's existing cells are those that exist on the original now (the copies' own
  /// `Exists` stays unset), and every copy is linked as the board is.
  void Init(const engine::Ref<GridPresenter>& original);
};

}  // namespace Pelorin::Match3::Presenters

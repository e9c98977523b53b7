// A board cell: its place, floor, drop direction, the item on it and the cells
// around it. The neighbour lists are built once when the board is made and leave
// out positions off the board and holes.
#pragma once

#include <cstdint>

#include <glm/vec3.hpp>
#include "board/board_types.h"
#include "board_view/cover_views.h"
#include "board_view/item_view.h"
#include "engine/core/list.h"

#include "engine/scene/component.h"

namespace Pelorin::Match3::Presenters {
class GridPresenter;
}

namespace Pelorin::Match3::Views {

class CellView : public engine::Component {
 public:
  std::int32_t X = 0;  ///< column, 0 at the left
  std::int32_t Y = 0;  ///< row, 0 at the top
  engine::Weak<Presenters::GridPresenter> CurrentGrid;
  bool Exists = false;
  Types::CellType CellType = Types::CellType::None;
  Types::Direction Direction = Types::Direction::None;  ///< where an item on this cell falls to
  engine::Ref<ItemView> MatchItem;
  engine::Ref<CellCoverView> Cover;
  bool IsStartArea = false;
  std::int32_t LockCount = 0;

  /// Below, right, above, left.
  engine::List<engine::Ref<CellView>> Neighbours = engine::List<engine::Ref<CellView>>::New();
  /// `Neighbours` followed by the cell itself.
  engine::List<engine::Ref<CellView>> Cross = engine::List<engine::Ref<CellView>>::New();
  /// The eight around it, starting below and turning through right, above and left.
  engine::List<engine::Ref<CellView>> Arounds = engine::List<engine::Ref<CellView>>::New();

  /// (X, Y-1), (X, Y+1), (X-1, Y), (X+1, Y) of its grid; null off the board or without a grid.
  engine::Ref<CellView> Up() const;
  engine::Ref<CellView> Down() const;
  engine::Ref<CellView> Left() const;
  engine::Ref<CellView> Right() const;
  /// World position of its scene object; zero without one.
  glm::vec3 Position() const;
  bool IsLocked() const { return LockCount > 0; }

  /// Fills the neighbour lists from its grid's cells.
  void BuildNeighbours();
  /// Empties the neighbour lists, which would otherwise keep the board's cells alive.
  void ClearNeighbours();

 private:
  engine::Ref<CellView> At(int dx, int dy) const;
};

}  // namespace Pelorin::Match3::Views

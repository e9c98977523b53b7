/*
 * Follows the flow of the board one cell at a time: forward to the neighbour that a cell's
 * Direction names, and backward by testing which neighbour's forward step lands on the cell.
 */
#include "board_view/cell_view.h"
#include "board_view/grid_presenter.h"
#include "core/match3_util.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Utilities {

engine::Ref<Views::CellView> Match3Util::GetNextCell(const engine::Ref<Views::CellView>& cell) {
  PATCHABLE_STATIC(Match3Util, GetNextCell, cell);
  if (!cell) return nullptr;
  switch (cell->Direction) {
    case Types::Direction::Up: return cell->Up();
    case Types::Direction::Down: return cell->Down();
    case Types::Direction::Left: return cell->Left();
    case Types::Direction::Right: return cell->Right();
    // A cell with another direction is its own next, so a loop over next cells must also stop when
    // the cell repeats.
    default: return cell;
  }
}

engine::Ref<Views::CellView> Match3Util::GetPrevCell(const engine::Ref<Views::CellView>& cell) {
  PATCHABLE_STATIC(Match3Util, GetPrevCell, cell);
  if (!cell || !cell->GetNeighbours()) return nullptr;
  for (const auto& neighbour : cell->GetNeighbours())
    if (GetNextCell(neighbour) == cell) return neighbour;
  return nullptr;
}

}  // namespace Pelorin::Match3::Utilities

/*
 * Builds the copy in one pass: sizes it, fills each position from the original's cell there, and
 * links the cells last.
 */
#include "board_view/simple_grid.h"

#include "board_view/item_view.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Presenters {

void SimpleGrid::Init(const engine::Ref<GridPresenter>& original) {
  PATCHABLE(Init, original);
  Resize(original->Width, original->Height);
  // A new list, so running Init again does not add to the cells of an earlier run.
  ExistingCells = CellList::New();
  for (const auto& cell : TotalCells) {
    const auto from = original->GetCell(cell->X, cell->Y);
    cell->CellType = from->CellType;
    cell->Direction = from->Direction;
    auto item = engine::MakeRef<Views::ItemView>();
    item->Cell = cell;
    cell->MatchItem = item;
    if (from->Exists) ExistingCells.Add(cell);
  }
  LinkCells();
}

}  // namespace Pelorin::Match3::Presenters

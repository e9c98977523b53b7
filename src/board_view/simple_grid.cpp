#include "board_view/simple_grid.h"

#include "engine/script/patch.h"

namespace Pelorin::Match3::Presenters {

void SimpleGrid::Init(const engine::Ref<GridPresenter>& original) {
  PATCHABLE(Init, original);
  Resize(original->Width, original->Height);
  for (int i = 0; i < TotalCells.Count(); ++i) {
    const auto& from = original->TotalCells[i];
    const auto& cell = TotalCells[i];
    cell->X = from->X;
    cell->Y = from->Y;
    cell->CellType = from->CellType;
    cell->Direction = from->Direction;
    cell->Exists = from->Exists;
    auto item = engine::MakeRef<Views::ItemView>();
    item->Cell = cell;
    cell->MatchItem = item;
  }
  RebuildLinks();
}

}  // namespace Pelorin::Match3::Presenters

#include "board_view/grid_presenter.h"

namespace Pelorin::Match3::Presenters {

GridPresenter::~GridPresenter() { Unlink(); }

void GridPresenter::OnDestroy() {
  Unlink();
  engine::Object::OnDestroy();
}

void GridPresenter::Unlink() {
  for (const auto& cell : TotalCells) cell->ClearNeighbours();
}

engine::Ref<Views::CellView> GridPresenter::GetCell(int x, int y) const {
  if (x < 0 || y < 0 || x >= Width || y >= Height) return nullptr;
  return TotalCells[x * Height + y];
}

void GridPresenter::Resize(int width, int height) {
  Unlink();
  Width = width;
  Height = height;
  TotalCells.Clear();
  ExistingCells.Clear();
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) {
      auto cell = engine::MakeRef<Views::CellView>();
      cell->X = x;
      cell->Y = y;
      cell->CurrentGrid = engine::Ref<GridPresenter>(this);
      TotalCells.Add(cell);
    }
  }
}

void GridPresenter::RebuildLinks() {
  ExistingCells.Clear();
  for (const auto& cell : TotalCells)
    if (cell->Exists) ExistingCells.Add(cell);
  for (const auto& cell : TotalCells) cell->BuildNeighbours();
}

}  // namespace Pelorin::Match3::Presenters

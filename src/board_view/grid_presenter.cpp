/*
 * Stores the board's cells in a two-dimensional array and keeps two lists beside it, one of all
 * cells and one of those that exist. A board arrives either as ready columns through CreateGrid or
 * as blank cells through Resize. After Resize, the caller sets the cells' Exists and then calls
 * RebuildLinks, which fills the second list and connects the cells. Lookups go through the array,
 * and replacing or destroying the board first clears the links between its cells.
 */
#include "board_view/grid_presenter.h"

#include <algorithm>

#include "battle/level_presenter.h"
#include "battle/match3_controller.h"
#include "engine/core/errors.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Presenters {

// Repeats the unlinking done in OnDestroy, for a grid that is released without that call.
GridPresenter::~GridPresenter() { Unlink(); }

void GridPresenter::OnDestroy() {
  Unlink();
  engine::Object::OnDestroy();
}

// Walks the array and not TotalCells, so cells outside a reduced Width or Height are unlinked too.
void GridPresenter::Unlink() {
  for (const auto& cell : _cellViews.Cells())
    if (cell) cell->ClearNeighbours();
}

void GridPresenter::Init() {
  PATCHABLE(Init);
  auto controller = Controllers::Match3Controller::Instance();
  auto driver = controller ? controller->LevelPresenter : nullptr;
  auto owner = driver ? driver->GetSceneObject() : nullptr;
  // The root stays null when the controller, its driver or the driver's object is not there yet,
  // so Init belongs after the driver is registered.
  transform = owner ? owner->GetTransform()->Find("GridPresenter") : nullptr;
}

void GridPresenter::CreateGrid(const CellColumns& cellViews) {
  PATCHABLE(CreateGrid, cellViews);
  const int width = cellViews ? cellViews.Count() : 0;
  // The first column sets the height that all the others must match.
  const int height = width ? cellViews[0].Count() : 0;
  // The old cells are unlinked while the array still holds them, before Assign prepares it for the
  // new board.
  Unlink();
  _cellViews.Assign(width, height);
  for (int x = 0; x < width; ++x) {
    if (cellViews[x].Count() != height)
      throw engine::ArgumentError("CreateGrid: the columns differ in height");
    for (int y = 0; y < height; ++y) SetCell(x, y, cellViews[x][y]);
  }
  Width = width;
  Height = height;
  _longestSideLength = std::max(width, height);
  // The overload called below only appends, so both lists must start empty here.
  TotalCells = CellList::New();
  ExistingCells = CellList::New();
  CreateGrid(width, height);
}

void GridPresenter::CreateGrid(std::int32_t width, std::int32_t height) {
  PATCHABLE(CreateGrid, width, height);
  Height = height;
  Width = width;
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) {
      auto cell = GetCell(x, y);
      if (!cell) continue;
      TotalCells.Add(cell);
      // A hole is listed in TotalCells but gets neither a place in ExistingCells nor this grid as
      // its CurrentGrid.
      if (!cell->Exists) continue;
      ExistingCells.Add(cell);
      cell->CurrentGrid = engine::Ref<GridPresenter>(this);
    }
  }
}

engine::Ref<Views::CellView> GridPresenter::GetCell(int x, int y) const {
  // Width and Height may be set below the array's size: the cells beyond are not on the board.
  if (x >= Width || y >= Height) return nullptr;
  return _cellViews.At(x, y);
}

engine::Ref<Views::CellView> GridPresenter::GetGrid(std::int32_t x, std::int32_t y) const {
  PATCHABLE(GetGrid, x, y);
  return GetCell(x, y);
}

engine::Ref<Views::CellView> GridPresenter::GetCellView(std::int32_t x, std::int32_t y) const {
  PATCHABLE(GetCellView, x, y);
  return GetCell(x, y);
}

void GridPresenter::SetCell(std::int32_t x, std::int32_t y, const engine::Ref<Views::CellView>& cell) {
  PATCHABLE(SetCell, x, y, cell);
  _cellViews.Set(x, y, cell);
}

engine::Ref<Views::CellView> GridPresenter::GetCellWithDirection(const engine::Ref<Views::CellView>& source,
                                                                 Types::Direction direction) const {
  PATCHABLE(GetCellWithDirection, source, direction);
  // A null source, or a direction that has no step, gives null; a step off the board gives null
  // through GetCell.
  const auto step = Views::CellArray::StepOf(direction);
  return source && step ? GetCell(source->X + step->dx, source->Y + step->dy) : nullptr;
}

GridPresenter::CellList GridPresenter::GetRow(std::int32_t y) const {
  PATCHABLE(GetRow, y);
  return _cellViews.Row(y);
}

GridPresenter::CellList GridPresenter::GetColumn(std::int32_t x) const {
  PATCHABLE(GetColumn, x);
  return _cellViews.Column(x);
}

void GridPresenter::ResetGrid() { PATCHABLE(ResetGrid); }

// ---- Building boards in code (tests and the rules' copies)

void GridPresenter::Resize(int width, int height) {
  Unlink();
  _cellViews.Assign(width, height);
  Width = _cellViews.Width();
  Height = _cellViews.Height();
  _longestSideLength = std::max(Width, Height);
  TotalCells = CellList::New();
  // Stays empty for now, because the new cells do not exist until the caller marks them and calls
  // RebuildLinks.
  ExistingCells = CellList::New();
  for (int x = 0; x < Width; ++x) {
    for (int y = 0; y < Height; ++y) {
      auto cell = engine::MakeRef<Views::CellView>();
      cell->X = x;
      cell->Y = y;
      cell->CurrentGrid = engine::Ref<GridPresenter>(this);
      SetCell(x, y, cell);
      TotalCells.Add(cell);
    }
  }
}

void GridPresenter::RebuildLinks() {
  ExistingCells = CellList::New();
  for (const auto& cell : TotalCells)
    if (cell->Exists) ExistingCells.Add(cell);
  LinkCells();
}

void GridPresenter::LinkCells() {
  for (const auto& cell : TotalCells) {
    cell->SetNeighbours();
    cell->SetArounds();
    cell->SetCross();
    cell->SetNext();
    cell->SetPrev();
  }
  // A second pass, so every cell has its links from the first pass before any cell's diagonals are
  // built.
  for (const auto& cell : TotalCells) {
    cell->SetAboves();
    cell->SetBelows();
  }
}

}  // namespace Pelorin::Match3::Presenters

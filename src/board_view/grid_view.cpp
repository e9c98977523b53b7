/*
 * Builds a grid from ready columns and answers lookups by position, direction, row and column.
 * Both constructors first pass the columns to Store, which sets the size and fills the array, and
 * then walk that array to build their lists. The constructors differ in which cells they list and
 * in whether TotalCells is created.
 */
#include "board_view/grid_view.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/pl_debug.h"
#include "engine/core/errors.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Views {

// Unset or empty input gives a 0 by 0 grid. The first column sets the height, and a column of
// another height throws.
void GridView::Store(const CellColumns& cellGrid) {
  Width = cellGrid ? cellGrid.Count() : 0;
  Height = Width ? cellGrid[0].Count() : 0;
  _longestSideLength = std::max(Width, Height);
  _cellGrid.Assign(Width, Height);
  for (int x = 0; x < Width; ++x) {
    if (cellGrid[x].Count() != Height) throw engine::ArgumentError("GridView: the columns differ in height");
    for (int y = 0; y < Height; ++y) SetCell(x, y, cellGrid[x][y]);
  }
}

GridView::GridView(const CellColumns& cellGrid) {
  PATCHABLE_CONSTRUCTOR(cellGrid);
  Store(cellGrid);
  Pelorin::Tools::PLDebug::Log(fmt::format("Grid is ready w:{0} x h:{1}", Width, Height));
  TotalCells = CellList::New();
  ExistingCells = CellList::New();
  for (const auto& cell : _cellGrid.Cells()) {
    // Null entries may sit in the array but never enter the lists, so code walking the lists needs
    // no null check.
    if (!cell) continue;
    TotalCells.Add(cell);
    if (cell->Exists) ExistingCells.Add(cell);
  }
}

GridView::GridView(const CellColumns& cellGrid, bool IsLevelEdit) {
  PATCHABLE_CONSTRUCTOR(cellGrid, IsLevelEdit);
  Store(cellGrid);
  Pelorin::Tools::PLDebug::Log(fmt::format("Grid is ready w{0}xh{1}", Width, Height));
  ExistingCells = CellList::New();
  // With IsLevelEdit false, holes are left out as in the other constructor; with true, they are
  // listed so that they can be edited.
  for (const auto& cell : _cellGrid.Cells())
    if (cell && (IsLevelEdit || cell->Exists)) ExistingCells.Add(cell);
}

engine::Ref<CellView> GridView::GetCell(std::int32_t x, std::int32_t y) const {
  PATCHABLE(GetCell, x, y);
  if (x >= Width || y >= Height) return nullptr;
  return _cellGrid.At(x, y);
}

void GridView::SetCell(std::int32_t x, std::int32_t y, const engine::Ref<CellView>& cell) {
  PATCHABLE(SetCell, x, y, cell);
  _cellGrid.Set(x, y, cell);
}

engine::Ref<CellView> GridView::GetCellWithDirection(const engine::Ref<CellView>& source,
                                                     Types::Direction direction) const {
  PATCHABLE(GetCellWithDirection, source, direction);
  // StepOf gives no step for some directions; that case and a null source both return null.
  const auto step = CellArray::StepOf(direction);
  return source && step ? GetCell(source->X + step->dx, source->Y + step->dy) : nullptr;
}

GridView::CellList GridView::GetRow(std::int32_t y) const {
  PATCHABLE(GetRow, y);
  return _cellGrid.Row(y);
}

GridView::CellList GridView::GetColumn(std::int32_t x) const {
  PATCHABLE(GetColumn, x);
  return _cellGrid.Column(x);
}

}  // namespace Pelorin::Match3::Views

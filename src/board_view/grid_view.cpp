#include "board_view/grid_view.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/pl_debug.h"
#include "engine/core/errors.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Views {

namespace {

struct Step {
  Types::Direction direction;
  int dx, dy;
};
// This container names the step towards Y+1 Up, as swipes do.
constexpr Step kSteps[] = {
    {Types::Direction::Up, 0, 1},    {Types::Direction::Down, 0, -1},      {Types::Direction::LeftUp, -1, 1},
    {Types::Direction::Left, -1, 0}, {Types::Direction::LeftDown, -1, -1}, {Types::Direction::RightUp, 1, 1},
    {Types::Direction::Right, 1, 0}, {Types::Direction::RightDown, 1, -1},
};

}  // namespace

void GridView::Store(const CellColumns& cellGrid) {
  Width = cellGrid ? cellGrid.Count() : 0;
  Height = Width ? cellGrid[0].Count() : 0;
  _longestSideLength = std::max(Width, Height);
  _cellGrid.assign(static_cast<std::size_t>(Width) * static_cast<std::size_t>(Height), nullptr);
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
  for (const auto& cell : _cellGrid) {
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
  for (const auto& cell : _cellGrid)
    if (cell && (IsLevelEdit || cell->Exists)) ExistingCells.Add(cell);
}

engine::Ref<CellView> GridView::GetCell(std::int32_t x, std::int32_t y) const {
  PATCHABLE(GetCell, x, y);
  if (x < 0 || y < 0 || x >= Width || y >= Height) return nullptr;
  return _cellGrid[static_cast<std::size_t>(x) * static_cast<std::size_t>(Height) +
                   static_cast<std::size_t>(y)];
}

void GridView::SetCell(std::int32_t x, std::int32_t y, const engine::Ref<CellView>& cell) {
  PATCHABLE(SetCell, x, y, cell);
  if (x < 0 || y < 0 || x >= Width || y >= Height)
    engine::ThrowIndexOutOfRange(static_cast<long long>(x) * Height + y,
                                 static_cast<long long>(_cellGrid.size()));
  _cellGrid[static_cast<std::size_t>(x) * static_cast<std::size_t>(Height) + static_cast<std::size_t>(y)] =
      cell;
}

engine::Ref<CellView> GridView::GetCellWithDirection(const engine::Ref<CellView>& source,
                                                     Types::Direction direction) const {
  PATCHABLE(GetCellWithDirection, source, direction);
  if (!source) return nullptr;
  for (const auto& step : kSteps)
    if (step.direction == direction) return GetCell(source->X + step.dx, source->Y + step.dy);
  return nullptr;
}

GridView::CellList GridView::GetRow(std::int32_t y) const {
  PATCHABLE(GetRow, y);
  auto row = CellList::New();
  for (const auto& cell : _cellGrid)
    if (cell && cell->Y == y) row.Add(cell);
  return row;
}

GridView::CellList GridView::GetColumn(std::int32_t x) const {
  PATCHABLE(GetColumn, x);
  auto column = CellList::New();
  for (const auto& cell : _cellGrid)
    if (cell && cell->X == x) column.Add(cell);
  return column;
}

}  // namespace Pelorin::Match3::Views

/*
 * Keeps a grid's cells in one flat vector, column after column, and turns a direction into a
 * one-cell offset. Assign sets the size that the bounds checks and indexes rest on, so it has to
 * run before Set can store a cell. At answers null outside the grid, where Set throws.
 */
#include "board_view/cell_array.h"

#include <algorithm>

#include "board_view/cell_view.h"
#include "engine/core/errors.h"

namespace Pelorin::Match3::Views {

namespace {

struct DirectionStep {
  Types::Direction direction;
  CellArray::Step step;
};
constexpr DirectionStep kSteps[] = {
    {Types::Direction::Up, {0, 1}},         {Types::Direction::Down, {0, -1}},
    {Types::Direction::LeftUp, {-1, 1}},    {Types::Direction::Left, {-1, 0}},
    {Types::Direction::LeftDown, {-1, -1}}, {Types::Direction::RightUp, {1, 1}},
    {Types::Direction::Right, {1, 0}},      {Types::Direction::RightDown, {1, -1}},
};

}  // namespace

std::optional<CellArray::Step> CellArray::StepOf(Types::Direction direction) {
  for (const auto& entry : kSteps)
    if (entry.direction == direction) return entry.step;
  return std::nullopt;
}

void CellArray::Assign(std::int32_t width, std::int32_t height) {
  _width = std::max(width, 0);
  _height = std::max(height, 0);
  // Widening each factor first keeps the product from overflowing 32 bits. Old cells are dropped
  // even when the size stays the same.
  _cells.assign(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height), nullptr);
}

CellArray::CellRef CellArray::At(std::int32_t x, std::int32_t y) const {
  // Both axes need the test: with height 4, (0, 4) would otherwise give index 4, the place of (1,
  // 0).
  if (x < 0 || y < 0 || x >= _width || y >= _height) return nullptr;
  return _cells[static_cast<std::size_t>(x) * static_cast<std::size_t>(_height) +
                static_cast<std::size_t>(y)];
}

void CellArray::Set(std::int32_t x, std::int32_t y, CellRef cell) {
  if (x < 0 || y < 0 || x >= _width || y >= _height)
    engine::ThrowIndexOutOfRange(static_cast<long long>(x) * _height + y,
                                 static_cast<long long>(_cells.size()));
  _cells[static_cast<std::size_t>(x) * static_cast<std::size_t>(_height) + static_cast<std::size_t>(y)] =
      std::move(cell);
}

// Goes by the cell's own Y, not its index: a cell stored at (2, 1) whose Y is still 0 is listed in
// row 0.
CellArray::CellList CellArray::Row(std::int32_t y) const {
  auto row = CellList::New();
  for (const auto& cell : _cells)
    if (cell && cell->Y == y) row.Add(cell);
  return row;
}

CellArray::CellList CellArray::Column(std::int32_t x) const {
  auto column = CellList::New();
  for (const auto& cell : _cells)
    if (cell && cell->X == x) column.Add(cell);
  return column;
}

}  // namespace Pelorin::Match3::Views

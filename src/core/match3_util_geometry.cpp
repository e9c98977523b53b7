// Board geometry and drop routes of `Match3Util`.
#include "battle/level_presenter.h"
#include "battle/match3_controller.h"
#include "board/route_records.h"
#include "board_view/cells/cell_presenter.h"
#include "board_view/grid_presenter.h"
#include "board_view/item_view.h"
#include "core/match3_util.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Utilities {

using Datas::IntV2;
using Types::Direction;
using Types::ItemType;
using CellRef = Match3Util::CellRef;
using CellList = Match3Util::CellList;

namespace {
// Looked up anew on each call, so no level is cached here. Without a controller it gives null, and
// CurrentGrid and CurrentCells pass that null on.
engine::Ref<Presenters::LevelPresenter> CurrentLevel() {
  auto controller = Controllers::Match3Controller::Instance();
  return controller ? controller->LevelPresenter : nullptr;
}
engine::Ref<Presenters::GridPresenter> CurrentGrid() {
  auto level = CurrentLevel();
  return level ? level->GridPresenter : nullptr;
}
engine::Ref<Presenters::CellPresenter> CurrentCells() {
  auto level = CurrentLevel();
  return level ? level->CellPresenter : nullptr;
}
CellRef GridCell(const CellRef& of, int x, int y) {
  auto grid = of->CurrentGrid.Lock();
  return grid ? grid->GetCell(x, y) : nullptr;
}
template <class Group>
engine::Ref<Group> FirstHolding(const engine::List<engine::Ref<Group>>& groups, const CellRef& cell) {
  if (!groups) return nullptr;
  for (const auto& group : groups)
    if (group->Cells.Contains(cell)) return group;
  return nullptr;
}
}  // namespace

// Y grows downward, so Up is Y - 1: from (3, 4), Up gives (3, 3) and Right gives (4, 4). Another
// direction returns the cell itself, not null.
CellRef Match3Util::GetCellByDirection(const CellRef& cell, Direction direction) {
  PATCHABLE_STATIC(Match3Util, GetCellByDirection, cell, direction);
  switch (direction) {
    case Direction::Up: return GridCell(cell, cell->X, cell->Y - 1);
    case Direction::Down: return GridCell(cell, cell->X, cell->Y + 1);
    case Direction::Left: return GridCell(cell, cell->X - 1, cell->Y);
    case Direction::Right: return GridCell(cell, cell->X + 1, cell->Y);
    default: return cell;
  }
}

Direction Match3Util::GetDirectionBetweenCells(const CellRef& a, const CellRef& b) {
  PATCHABLE_STATIC(Match3Util, GetDirectionBetweenCells, a, b);
  // The swipe naming: a cell above (Y-1) is Down.
  struct Probe {
    int dx, dy;
    Direction answer;
  };
  // Up and Down are swapped against GetCellByDirection: for a at (3, 4) and b at (3, 3) the answer
  // is Down, while GetCellByDirection(a, Down) gives (3, 5). So an answer for a vertical pair must
  // not be passed on there.
  static constexpr Probe kProbes[] = {
      {-1, 0, Direction::Left}, {1, 0, Direction::Right}, {0, -1, Direction::Down}, {0, 1, Direction::Up}};
  for (const auto& p : kProbes) {
    auto cell = GridCell(a, a->X + p.dx, a->Y + p.dy);
    // The null test keeps a missing neighbour from matching a null b. The same cell, a diagonal
    // one or one further away matches no probe and gives None.
    if (cell && cell == b) return p.answer;
  }
  return Direction::None;
}

engine::Ref<Datas::CellRoute> Match3Util::FindRoute(const RouteList& routes, const CellRef& cell) {
  PATCHABLE_STATIC(Match3Util, FindRoute, routes, cell);
  return FirstHolding(routes, cell);
}

CellRef Match3Util::GetStartCellInRoute(const RouteList& routes, const CellRef& cell) {
  PATCHABLE_STATIC(Match3Util, GetStartCellInRoute, routes, cell);
  auto route = FindRoute(routes, cell);
  // A cell in no route, a route without cells and a head outside the start area all end in null,
  // so the caller cannot tell them apart.
  if (!route || route->Cells.IsEmpty()) return nullptr;
  const auto& head = route->Cells[0];
  return head->IsStartArea ? head : nullptr;
}

CellRef Match3Util::GetLastExistCellInRoute(const engine::Ref<Datas::CellRoute>& route) {
  PATCHABLE_STATIC(Match3Util, GetLastExistCellInRoute, route);
  // Searches from the tail, so the filled cell furthest along the route is found first.
  for (int i = route->Cells.Count() - 1; i >= 0; --i)
    if (route->Cells[i]->MatchItem) return route->Cells[i];
  return nullptr;
}

engine::Ref<Datas::WayPoints> Match3Util::FindWaypoints(const engine::Ref<Datas::CellRoute>& route,
                                                        const CellRef& cell1, const CellRef& cell2) {
  PATCHABLE_STATIC(Match3Util, FindWaypoints, route, cell1, cell2);
  auto points = engine::MakeRef<Datas::WayPoints>();
  points->Cells = CellList::New();
  const int from = route->Cells.IndexOf(cell1);
  const int to = route->Cells.IndexOf(cell2);
  // cell1 is left out and cell2 is included: in a route A, B, C, D the way from B to D is C, D. If
  // cell2 is not after cell1, the list stays empty.
  for (int i = from + 1; i <= to; ++i) points->Cells.Add(route->Cells[i]);
  return points;
}

// Rows are made on demand and stand in the order their first cell arrived: cells with Y 3, 1, 3
// give row 3 with two cells, then row 1. So a row's place in the list is not its RowIndex.
void Match3Util::Add2CellRow(RowList& rows, const CellRef& cell) {
  PATCHABLE_STATIC(Match3Util, Add2CellRow, rows, cell);
  for (const auto& row : rows)
    if (row->RowIndex == cell->Y) {
      row->Cells.Add(cell);
      return;
    }
  auto row = engine::MakeRef<Datas::CellRow>();
  row->RowIndex = cell->Y;
  row->Cells = CellList({cell});
  rows.Add(row);
}

void Match3Util::Add2CellColumn(ColumnList& columns, const CellRef& cell) {
  PATCHABLE_STATIC(Match3Util, Add2CellColumn, columns, cell);
  for (const auto& column : columns)
    if (column->ColumnIndex == cell->X) {
      column->Cells.Add(cell);
      return;
    }
  auto column = engine::MakeRef<Datas::CellColumn>();
  column->ColumnIndex = cell->X;
  column->Cells = CellList({cell});
  columns.Add(column);
}

// Goes by membership, not by Y: a cell that no row lists gives null even if a row has its Y as
// RowIndex.
engine::Ref<Datas::CellRow> Match3Util::GetRow(const CellRef& cell, const RowList& rows) {
  PATCHABLE_STATIC(Match3Util, GetRow, cell, rows);
  return FirstHolding(rows, cell);
}

engine::Ref<Datas::CellColumn> Match3Util::GetColumn(const CellRef& cell, const ColumnList& columns) {
  PATCHABLE_STATIC(Match3Util, GetColumn, cell, columns);
  return FirstHolding(columns, cell);
}

CellList Match3Util::GetRowCells(const CellRef& cell) {
  PATCHABLE_STATIC(Match3Util, GetRowCells, cell);
  auto cells = CurrentCells();
  auto row = cells ? GetRow(cell, cells->CellRows) : nullptr;
  return row ? row->Cells : CellList();
}

CellList Match3Util::GetColumnCells(const CellRef& cell) {
  PATCHABLE_STATIC(Match3Util, GetColumnCells, cell);
  auto cells = CurrentCells();
  auto column = cells ? GetColumn(cell, cells->CellColumns) : nullptr;
  return column ? column->Cells : CellList();
}

bool Match3Util::IsColorType(const engine::Ref<Views::ItemView>& item) {
  PATCHABLE_STATIC(Match3Util, IsColorType, item);
  return item->ColorType != Types::ColorType::None;
}

bool Match3Util::IsSpecialType(const engine::Ref<Views::ItemView>& item) {
  PATCHABLE_STATIC(Match3Util, IsSpecialType, item);
  // Relies on the order of the ItemType values: a kind placed between Bomb and Lightning counts as
  // special at once. IsItemNormalSpecial depends on that order too, with its range starting at
  // NormalColor.
  return item->ItemType >= ItemType::Bomb && item->ItemType <= ItemType::Lightning;
}

bool Match3Util::IsItemNormalSpecial(const engine::Ref<Views::ItemView>& item) {
  PATCHABLE_STATIC(Match3Util, IsItemNormalSpecial, item);
  return item->ItemType >= ItemType::NormalColor && item->ItemType <= ItemType::Lightning;
}

// Adds one arm of the spiral. preDirection holds the arm to draw, 1 to 4, and is moved on to the
// next, 4 going back to 1. prePos is taken by value, so the caller may pass an element of the very
// list that grows here.
bool Match3Util::NextPathV2s(std::int32_t width, std::int32_t height, std::int32_t startDirection,
                             std::int32_t& preDirection, std::int32_t& length, IntV2 prePos,
                             engine::List<IntV2>& path) {
  PATCHABLE_STATIC(Match3Util, NextPathV2s, width, height, startDirection, preDirection, length, prePos,
                   path);
  // Arms turn right, down, left, up on the screen: +X, +Y, -X, -Y.
  struct Step {
    int dx, dy;
  };
  static constexpr Step kSteps[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
  int arm;
  if (preDirection >= 4) {
    arm = 3;
    preDirection = 1;
  } else {
    arm = preDirection - 1;
    ++preDirection;
  }
  for (int k = 1; k <= length; ++k) {
    const IntV2 pos(prePos.X + kSteps[arm].dx * k, prePos.Y + kSteps[arm].dy * k);
    // The first position outside ends the arm with false; the positions added before it stay in
    // the path.
    if (pos.X < 0 || pos.X >= width || pos.Y < 0 || pos.Y >= height) return false;
    path.Add(pos);
  }
  return true;
}

// Lists board positions in a spiral from the middle outwards. On a 5 by 5 grid it starts at (2,
// 2), then takes (3, 2), (3, 3), (2, 3), (1, 3), (1, 2), (1, 1) and so on until it ends at (4, 0).
engine::List<IntV2> Match3Util::OrderCyclotronCells() {
  PATCHABLE_STATIC(Match3Util, OrderCyclotronCells);
  auto path = engine::List<IntV2>::New();
  auto grid = CurrentGrid();
  if (!grid || grid->Width <= 0 || grid->Height <= 0) return path;
  IntV2 start(grid->Width / 2, grid->Height / 2);
  // An even height has no middle row, so the start moves up and left: a 4 by 4 grid begins at (1,
  // 1) instead of (2, 2), and the spiral then covers all 16 positions.
  if (grid->Height % 2 == 0) start = IntV2(start.X - 1, start.Y - 1);
  path.Add(start);
  std::int32_t direction = 1;
  std::int32_t length = 1;
  for (int arms = 0;; ++arms) {
    if (!NextPathV2s(grid->Width, grid->Height, 0, direction, length, path[path.Count() - 1], path)) break;
    // The length grows after every second arm: 1, 1, 2, 2, 3, 3. As it keeps growing, some arm
    // must leave the board, which is the loop's only way out.
    if (arms % 2 == 1) ++length;
  }
  return path;
}

// Follows each given cell's column downward. The result holds the cells that reach the floor
// without meeting another given cell, and explodeCells gathers the cells passed on the way. With
// height 6 and cells (2, 1) and (2, 3), it returns (2, 3), and explodeCells gains (2, 2), (2, 4)
// and (2, 5).
CellList Match3Util::GetCellViewBottomStartCellViews(const engine::Ref<Presenters::GridPresenter>& grid,
                                                     const CellList& cells, CellList& explodeCells) {
  PATCHABLE_STATIC(Match3Util, GetCellViewBottomStartCellViews, grid, cells, explodeCells);
  auto bottoms = CellList::New();
  for (const auto& cell : cells) {
    // A cell on the last row has nothing beneath it and is left out of the result as well.
    if (cell->Y >= grid->Height - 1) continue;
    bool reachedBottom = true;
    for (int y = cell->Y + 1; y < grid->Height; ++y) {
      auto below = grid->GetCell(cell->X, y);
      if (cells.Contains(below)) {
        reachedBottom = false;
        break;
      }
      if (!explodeCells.Contains(below)) explodeCells.Add(below);
    }
    if (reachedBottom && !bottoms.Contains(cell)) bottoms.Add(cell);
  }
  return bottoms;
}

namespace {
// Null slots are allowed, and a locked cell is refused even when it is empty.
bool IsOpenSlide(const CellRef& cell) { return cell && !cell->IsLocked() && cell->IsEmpty(); }
}  // namespace

CellRef Match3Util::GetLastEmptyCellInRoute(const engine::Ref<Datas::CellRoute>& route) {
  PATCHABLE_STATIC(Match3Util, GetLastEmptyCellInRoute, route);
  for (int i = route->Cells.Count() - 1; i >= 0; --i)
    if (route->Cells[i]->IsEmpty()) return route->Cells[i];
  return nullptr;
}

engine::Ref<Datas::WayPoints> Match3Util::FindWaypoints(const RouteList& routes, const CellRef& cell) {
  PATCHABLE_STATIC(Match3Util, FindWaypoints, routes, cell);
  auto points = engine::MakeRef<Datas::WayPoints>();
  points->Cells = CellList::New();
  auto current = cell;
  // Follows Next through empty cells and stops at the first filled one or where the links end. The
  // Contains test ends the walk when empty cells link round in a ring, which would otherwise never
  // finish.
  while (current->Next && current->Next->IsEmpty() && !points->Cells.Contains(current->Next)) {
    points->Cells.Add(current->Next);
    current = current->Next;
  }
  // The diagonal chain below the straight run is walked and left unused, as the
  // board has always done.
  GetEmptyCellRecursive(routes, current->GetBelows());
  return points;
}

// Finds where a fall can turn aside. The result is the cell to slide from; the target is its
// GetBelows()[index]. Cells are tried in route order, and slot 0 before slot 1, so the first open
// slot wins.
CellRef Match3Util::GetEmptyBelowCell(const engine::Ref<Datas::CellRoute>& route, std::int32_t& index) {
  PATCHABLE_STATIC(Match3Util, GetEmptyBelowCell, route, index);
  for (const auto& cell : route->Cells) {
    const auto& next = cell->Next;
    // Only a filled Next blocks the straight way; with Next missing or empty, the cell is no case
    // for a slide.
    if (!next || next->IsEmpty()) continue;
    for (int slot = 0; slot < 2; ++slot) {
      if (IsOpenSlide(cell->GetBelows()[slot])) {
        index = slot;
        return cell;
      }
    }
  }
  // -1 goes with the null result and must not be used as a slot.
  index = -1;
  return nullptr;
}

CellRef Match3Util::GetEmptyCellRecursive(const RouteList& routes, const CellList& belows) {
  PATCHABLE_STATIC(Match3Util, GetEmptyCellRecursive, routes, belows);
  // Every step goes one row further down the flow, so the walk ends within the board.
  auto slots = belows;
  for (int guard = 0; slots && guard < 4096; ++guard) {
    CellRef taken;
    for (const auto& slot : slots)
      if (slot && slot->IsEmpty()) {
        taken = slot;
        break;
      }
    if (!taken) return nullptr;
    slots = taken->GetBelows();
  }
  return nullptr;
}

CellRef Match3Util::GetCellView(const engine::Ref<engine::Transform>& transform) {
  PATCHABLE_STATIC(Match3Util, GetCellView, transform);
  auto grid = CurrentGrid();
  if (!grid || !transform) return nullptr;
  for (const auto& cell : grid->TotalCells) {
    if (cell->transform == transform) return cell;
  }
  return nullptr;
}

bool Match3Util::IsItemViewEnable(const CellRef& cell) {
  PATCHABLE_STATIC(Match3Util, IsItemViewEnable, cell);
  if (!cell || !cell->MatchItem) return false;
  const auto& item = cell->MatchItem;
  // An exploding item may still stand on its cell but no longer counts. The transform is tested
  // first because the scene object is reached through it.
  return !item->IsExploding && item->transform && item->transform->GetSceneObject();
}

}  // namespace Pelorin::Match3::Utilities

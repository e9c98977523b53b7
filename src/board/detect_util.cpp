/*
 * Finds matches on a detached copy of the board and reports them in real cells. CheckMatch
 * refreshes the copy; CheckMatchWithGrid then makes one entry per existing cell, floods equal
 * colours into groups, cuts each sorted group into runs to the right and downwards, and turns the
 * runs into matches before Back2Grid exchanges the cells. The static lists are shared scratch
 * space: _alreadyDetected is first the flood's visited set and then the horizontal marks,
 * _waitForDetecting first the work list and then the vertical marks, so the steps cannot be
 * reordered. Init has to come first, since copying and checking fail without a grid.
 */
#include "board/detect_util.h"

#include <fmt/format.h>

#include <stdexcept>

#include "battle/level_presenter.h"
#include "battle/match3_controller.h"
#include "board/cell_color_comparer.h"
#include "engine/core/log.h"
#include "engine/core/sort.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Utilities {

using Datas::CellColor;
using Datas::MatchCellColor;
using Datas::MatchCombo;
using engine::Ref;
using Types::ColorType;
using Types::MatchType;
using Views::CellView;

void DetectUtil::Init(const Ref<Presenters::GridPresenter>& battleGrid, bool useNewDetect) {
  PATCHABLE_STATIC(DetectUtil, Init, battleGrid, useNewDetect);
  _battleGrid = battleGrid;
  UseNewDetect = useNewDetect;
  _grid = engine::MakeRef<Presenters::SimpleGrid>();
  _grid->Init(_battleGrid);
  ResetCachedCombos();
}

void DetectUtil::Release() {
  PATCHABLE_STATIC(DetectUtil, Release);
  // The scratch lists refer to entries and cells of the copy, so they are emptied along with it;
  // leftovers would go on naming cells of a board that is no longer in use.
  ResetCachedCombos();
  ReleaseDetectPossibleSwaps();
  ReleaseCheckMatch();
  _battleGrid = nullptr;
  _grid = nullptr;
}

// Cells are paired by position, and the values are written into the items the copy already owns. A
// throw halfway leaves the cells before it updated.
void DetectUtil::CopyFromGrid(bool bean, ColorType beanColor) {
  if (!_battleGrid || !_grid) throw std::logic_error("the rules service is not set up");
  for (const auto& real : _battleGrid->ExistingCells) {
    auto copy = _grid->GetCell(real->X, real->Y);
    if (!copy) {
      if (!bean)
        engine::Log(engine::LogLevel::Error,
                    fmt::format("Can't get original Cell X:{0} Y:{1}", real->X, real->Y));
      continue;
    }
    if (!real->MatchItem) throw std::runtime_error(fmt::format("cell {},{} has no item", real->X, real->Y));
    const auto& from = *real->MatchItem;
    auto& to = *copy->MatchItem;
    // Only a bean copy repaints, and only Color12: with beanColor Color1, a Color12 item arrives
    // as Color1 while a Color2 item stays Color2.
    to.ColorType = bean && from.ColorType == ColorType::Color12 ? beanColor : from.ColorType;
    to.ItemType = from.ItemType;
    to.Cover = from.Cover;
  }
}

void DetectUtil::InitFromGrid() {
  PATCHABLE_STATIC(DetectUtil, InitFromGrid);
  CopyFromGrid(false, ColorType::None);
}

void DetectUtil::InitFromGridBean(ColorType colorType) {
  PATCHABLE_STATIC(DetectUtil, InitFromGridBean, colorType);
  // With another colour the copy keeps whatever the previous step left on it, and nothing is
  // reported.
  if (colorType != ColorType::Color1 && colorType != ColorType::Color2) return;
  CopyFromGrid(true, colorType);
}

// y grows downwards, so each column is read from the bottom while landing climbs from height - 1.
// With height 5 and real items at y 1, 3 and 4, these land on 2, 3 and 4, and refill entries 0 and
// 1 go to y 1 and 0.
void DetectUtil::DropFromGrid() {
  PATCHABLE_STATIC(DetectUtil, DropFromGrid);
  if (!_battleGrid || !_grid) throw std::logic_error("the rules service is not set up");
  const auto controller = Controllers::Match3Controller::Instance();
  const auto level = controller ? controller->LevelPresenter : nullptr;
  if (!level) throw std::logic_error("no battle driver to refill from");
  const int height = _grid->Height;
  for (int x = 0; x < _grid->Width; ++x) {
    // Holes count as plain positions: the stack and the refill fill the whole column.
    int landing = height - 1;
    // landing moves on even when the copy has no cell there, so such a position still uses up an
    // item.
    auto put = [&](ColorType color, Types::ItemType type) {
      if (auto copy = _grid->GetCell(x, landing--)) {
        copy->MatchItem->ColorType = color;
        copy->MatchItem->ItemType = type;
      }
    };
    for (int y = height - 1; y >= 0; --y)
      if (const auto real = _battleGrid->GetCell(x, y); real && real->MatchItem)
        put(real->MatchItem->ColorType, real->MatchItem->ItemType);
    if (x >= level->PreCreatedColors.Count()) continue;
    const auto& refill = level->PreCreatedColors[x];
    for (int i = 0; landing >= 0 && refill && i < refill.Count(); ++i)
      put(refill[i], Types::ItemType::NormalColor);
  }
}

ColorType DetectUtil::GetCellColor(const Ref<CellView>& cell) {
  PATCHABLE_STATIC(DetectUtil, GetCellColor, cell);
  if (!cell || cell->CellType == Types::CellType::None || !cell->MatchItem) return ColorType::None;
  if (cell->MatchItem->ItemType == Types::ItemType::None) return ColorType::None;
  return cell->MatchItem->ColorType;
}

void DetectUtil::ReleaseCheckMatch() {
  PATCHABLE_STATIC(DetectUtil, ReleaseCheckMatch);
  _allCellColors.Clear();
  _waitForDetecting.Clear();
  _alreadyDetected.Clear();
  _horizontals.Clear();
  _verticals.Clear();
  _intersectedMatchCellColors.Clear();
}

DetectUtil::Combos DetectUtil::CheckMatch() {
  PATCHABLE_STATIC(DetectUtil, CheckMatch);
  // Any failure means "no answer": the callers treat an absent list as a failed check.
  try {
    InitFromGrid();
    return CheckMatchWithGrid();
  } catch (const std::exception&) {
    // An empty list stays distinct from this result: it means the check ran and found no match.
    return nullptr;
  }
}

// The search goes by the identity of the cell object, not by position, so a real cell does not
// find the entry of its copy.
Ref<CellColor> DetectUtil::GetCellColorFromList(const Ref<CellView>& cell) {
  PATCHABLE_STATIC(DetectUtil, GetCellColorFromList, cell);
  for (const auto& entry : _allCellColors)
    if (entry->Cell.Get() == cell.Get()) return entry;
  return nullptr;
}

// Depth-first flood. cellColors is a handle to one shared list, which is why the nested call's
// result can be dropped; the list starts with the base cell once a first neighbour joins. The
// caller must have marked the base as detected, or a neighbour would add it a second time.
DetectUtil::Entries DetectUtil::GetSameColorCell(const Ref<CellColor>& baseCellColor, Entries cellColors) {
  PATCHABLE_STATIC(DetectUtil, GetSameColorCell, baseCellColor, cellColors);
  for (const auto& neighbour : baseCellColor->Cell->GetNeighbours()) {
    auto entry = GetCellColorFromList(neighbour);
    // A neighbour outside the copy's existing cells has no entry: the copy is inconsistent.
    if (!entry) throw std::runtime_error(fmt::format("cell {},{} has no entry", neighbour->X, neighbour->Y));
    if (_alreadyDetected.Contains(entry) || entry->Color != baseCellColor->Color) continue;
    // Marking comes before the recursion, otherwise two neighbours of one colour would call each
    // other without end.
    _alreadyDetected.Add(entry);
    if (!cellColors) cellColors = Entries{baseCellColor};
    cellColors.Add(entry);
    GetSameColorCell(entry, cellColors);
  }
  return cellColors;
}

// Walks one way from the cell and stops at the first position without an entry, already marked or
// outside the group. The start cell is the caller's to add. Marks made here reach the caller's
// list, so later walks see what this one took.
void DetectUtil::Extend(const Ref<CellColor>& cellColor, const Entries& group, const Ref<MatchCellColor>& run,
                        Entries marks, int dx, int dy) {
  const auto grid = cellColor->Cell->CurrentGrid.Lock();
  int x = cellColor->Cell->X, y = cellColor->Cell->Y;
  for (;;) {
    x += dx;
    y += dy;
    auto next = grid ? grid->GetCell(x, y) : nullptr;
    auto entry = next ? GetCellColorFromList(next) : nullptr;
    if (!entry || marks.Contains(entry) || !group.Contains(entry)) return;
    marks.Add(entry);
    run->CellColors.Add(entry);
  }
}

void DetectUtil::AddRight(const Ref<CellColor>& cellColor, const Entries& group,
                          const Ref<MatchCellColor>& run) {
  PATCHABLE_STATIC(DetectUtil, AddRight, cellColor, group, run);
  Extend(cellColor, group, run, _alreadyDetected, 1, 0);
}

void DetectUtil::AddDown(const Ref<CellColor>& cellColor, const Entries& group,
                         const Ref<MatchCellColor>& run) {
  PATCHABLE_STATIC(DetectUtil, AddDown, cellColor, group, run);
  // A separate mark list from AddRight's lets one cell lie in a horizontal and a vertical run at
  // once, which crossing matches depend on.
  Extend(cellColor, group, run, _waitForDetecting, 0, 1);
}

DetectUtil::Combos DetectUtil::CheckMatchWithGrid() {
  PATCHABLE_STATIC(DetectUtil, CheckMatchWithGrid);
  if (!_grid) throw std::logic_error("the rules service is not set up");
  ReleaseCheckMatch();
  auto result = Combos::New();
  for (const auto& cell : _grid->ExistingCells) {
    auto entry = engine::MakeRef<CellColor>();
    entry->Cell = cell;
    entry->Color = GetCellColor(cell);
    _allCellColors.Add(entry);
    _waitForDetecting.Add(entry);
  }

  Runs groups = Runs::New();
  for (const auto& entry : _waitForDetecting) {
    if (_alreadyDetected.Contains(entry)) continue;
    _alreadyDetected.Add(entry);
    if (entry->Color == ColorType::None) continue;
    auto flood = GetSameColorCell(entry, nullptr);
    // Fewer than three cells cannot hold a run. Three or more may still be bent, like a small L,
    // and then yield no run below.
    if (!flood || flood.Count() <= 2) continue;
    auto group = engine::MakeRef<MatchCellColor>();
    group->CellColors = flood;
    groups.Add(group);
  }

  const Tools::CellColorComparer comparer;
  for (int i = 0; i < groups.Count(); ++i) {
    auto group = groups[i]->CellColors;
    // The run search looks only right and down, so it relies on this order to reach a run's left
    // or top end first. Starting a row of x 0 to 2 at its middle would split it into pieces of two
    // and one, and the match would be lost.
    engine::Sort(group.begin(), group.end(),
                 [&](const Ref<CellColor>& a, const Ref<CellColor>& b) { return comparer.Compare(a, b); });
    _alreadyDetected.Clear();
    _waitForDetecting.Clear();
    _horizontals.Clear();
    _verticals.Clear();
    for (const auto& entry : group) {
      const struct {
        Entries& marks;
        Runs& runs;
        void (*extend)(const Ref<CellColor>&, const Entries&, const Ref<MatchCellColor>&);
      } directions[] = {{_alreadyDetected, _horizontals, &AddRight},
                        {_waitForDetecting, _verticals, &AddDown}};
      for (const auto& d : directions) {
        auto run = engine::MakeRef<MatchCellColor>();
        // An entry taken by an earlier run is not added again. In a row of x 0 to 3 the entry at 0
        // takes all four; the other three get empty horizontal runs, which the count test drops.
        if (!d.marks.Contains(entry)) {
          d.marks.Add(entry);
          run->CellColors.Add(entry);
        }
        d.extend(entry, group, run);
        if (run->CellColors.Count() > 2) {
          run->Group = i;
          d.runs.Add(run);
        }
      }
    }
    if (_horizontals.Count() > 0 || _verticals.Count() > 0) Add2MatchCombos(_horizontals, _verticals, result);
  }
  return Back2Grid(result);
}

bool DetectUtil::IsIntersected(const Ref<MatchCellColor>& a, const Ref<MatchCellColor>& b) {
  PATCHABLE_STATIC(DetectUtil, IsIntersected, a, b);
  for (const auto& entry : a->CellColors)
    if (b->CellColors.Contains(entry)) return true;
  return false;
}

void DetectUtil::Add2MatchCombos(const Runs& horizontals, const Runs& verticals, Combos result) {
  PATCHABLE_STATIC(DetectUtil, Add2MatchCombos, horizontals, verticals, result);
  // The list is filled per group, so crossings of the previous group must be gone before this one
  // is sorted out.
  _intersectedMatchCellColors.Clear();
  for (const auto& h : horizontals) {
    for (const auto& v : verticals) {
      if (!IsIntersected(h, v)) continue;
      if (!_intersectedMatchCellColors.Contains(h)) _intersectedMatchCellColors.Add(h);
      if (!_intersectedMatchCellColors.Contains(v)) _intersectedMatchCellColors.Add(v);
    }
  }
  for (const auto& h : horizontals)
    if (!_intersectedMatchCellColors.Contains(h)) Add2MatchCombos(h, result, true);
  for (const auto& v : verticals)
    if (!_intersectedMatchCellColors.Contains(v)) Add2MatchCombos(v, result, false);
  if (_intersectedMatchCellColors.Count() > 0) Add2MatchCombos(_intersectedMatchCellColors, result);
}

void DetectUtil::Add2MatchCombos(const Ref<MatchCellColor>& run, Combos result, bool isHorizontal) {
  PATCHABLE_STATIC(DetectUtil, Add2MatchCombos, run, result, isHorizontal);
  auto combo = engine::MakeRef<MatchCombo>();
  for (const auto& entry : run->CellColors) combo->ComboCells.Add(entry->Cell);
  combo->ColorType = run->CellColors[0]->Color;
  const int n = run->CellColors.Count();
  // A four is named after the rocket it makes, not after the run's direction.
  if (n >= 5)
    combo->MatchType = MatchType::Line5;
  else if (n == 4)
    combo->MatchType = isHorizontal ? MatchType::Line4V : MatchType::Line4H;
  else
    combo->MatchType = MatchType::Line3;
  result.Add(combo);
}

// Cells shared by two runs are listed once: a row of three and a column of three meeting in one
// cell give five ComboCells and the type TL. A run of five or more changes the type to Line5 and
// supplies its first cell as target; if several do, the last one wins.
void DetectUtil::Add2MatchCombos(const Runs& intersected, Combos result) {
  PATCHABLE_STATIC(DetectUtil, Add2MatchCombos, intersected, result);
  auto combo = engine::MakeRef<MatchCombo>();
  combo->MatchType = MatchType::TL;
  for (const auto& run : intersected) {
    if (run->CellColors.Count() >= 5) {
      combo->MatchType = MatchType::Line5;
      combo->TargetCell = run->CellColors[0]->Cell;
    }
    for (const auto& entry : run->CellColors)
      if (!combo->ComboCells.Contains(entry->Cell)) combo->ComboCells.Add(entry->Cell);
  }
  // This reads the copy's item, so it has to happen before Back2Grid puts real cells into the
  // list.
  combo->ColorType = combo->ComboCells[0]->MatchItem->ColorType;
  result.Add(combo);
}

DetectUtil::Combos DetectUtil::Back2Grid(Combos result) {
  PATCHABLE_STATIC(DetectUtil, Back2Grid, result);
  for (const auto& combo : result) {
    if (combo->TargetCell)
      combo->TargetCell = _battleGrid->GetCell(combo->TargetCell->X, combo->TargetCell->Y);
    // Both boards share coordinates, and the loop variable is a reference so that the assignment
    // replaces the list's own element.
    for (auto& cell : combo->ComboCells) cell = _battleGrid->GetCell(cell->X, cell->Y);
  }
  return result;
}

}  // namespace Pelorin::Match3::Utilities

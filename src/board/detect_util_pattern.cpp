// The pattern scan: from every cell, the pair or gap it starts and the fixed
// neighbourhood of the slot a mover could fill. Its records come from two pools
// used in turn, so a scan allocates nothing once the pools have grown.
#include <fmt/format.h>

#include <stdexcept>

#include "board/detect_util.h"
#include "core/pl_debug.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Utilities {

using Datas::CachedCombo;
using Datas::Combo;
using engine::Ref;
using Types::ColorType;
using Types::ComboType;
using Views::CellView;

namespace {

using Cells = engine::List<Ref<CellView>>;

struct Offset {
  int dx, dy;
};

/// Where a slot of a pair lies from P0, and the cells around it: B beyond it along the
/// pair's line, A on its first side and C on its second, each the nearer one first.
struct SlotShape {
  Offset s, b1, b2, a1, a2, c1, c2;
};

/// The names a pair's shapes take: along its line, and a line of five across it.
struct PairNames {
  ComboType three, four, five, fiveAcross;
  bool slotFirst;  ///< fours, fives and side-mover Ls list the slot first (column pairs)
};

// Offsets assume one pair direction: kAbove and kBelow take P0 and the cell below it, kLeft and
// kRight P0 and the cell to its right. With P0 at (3,4), kAbove gives slot (3,3), then (3,2) and
// (3,1) beyond it, with sides (2,3), (1,3) and (4,3), (5,3).
const SlotShape kAbove{{0, -1}, {0, -2}, {0, -3}, {-1, -1}, {-2, -1}, {1, -1}, {2, -1}};
const SlotShape kBelow{{0, 2}, {0, 3}, {0, 4}, {-1, 2}, {-2, 2}, {1, 2}, {2, 2}};
const SlotShape kLeft{{-1, 0}, {-2, 0}, {-3, 0}, {-1, -1}, {-1, -2}, {-1, 1}, {-1, 2}};
const SlotShape kRight{{2, 0}, {3, 0}, {4, 0}, {2, -1}, {2, -2}, {2, 1}, {2, 2}};

const PairNames kColumnPair{ComboType::Line3V, ComboType::Line4V, ComboType::Line5V, ComboType::Line5H, true};
const PairNames kRowPair{ComboType::Line3H, ComboType::Line4H, ComboType::Line5H, ComboType::Line5V, false};

/// The cells of one slot, looked up once on the copy.
struct SlotCells {
  Ref<CellView> s, b1, b2, a1, a2, c1, c2;
};

}  // namespace

// Existing pools are cleared and kept; new ones are made only while the list is short of its
// capacity.
void DetectUtil::ResetCachedCombos() {
  PATCHABLE_STATIC(DetectUtil, ResetCachedCombos);
  _cachedCombosIndex = 0;
  for (const auto& pool : _cachedCombos) pool->Reset();
  while (_cachedCombos.Count() < CACHED_COMBOS_CAPACITY)
    _cachedCombos.Add(engine::MakeRef<CachedCombo>(COMBO_CAPACITY, MAX_COMBO_CELL_COUNT));
}

// Clears the pool it hands out, so a result list lasts until the rotation returns to its pool.
// With two pools the first of two scans is intact after the second, which DetectPossibleSwaps
// needs for its merge; a third scan overwrites it.
Ref<CachedCombo> DetectUtil::GetCachedCombo() {
  PATCHABLE_STATIC(DetectUtil, GetCachedCombo);
  if (_cachedCombosIndex > CACHED_COMBOS_CAPACITY - 1) _cachedCombosIndex = 0;
  auto pool = _cachedCombos[_cachedCombosIndex++];
  pool->Reset();
  return pool;
}

Cells DetectUtil::CreateNestedCells(const Ref<CachedCombo>& pool, const Ref<CellView>& c0,
                                    const Ref<CellView>& c1) {
  PATCHABLE_STATIC(DetectUtil, CreateNestedCells, pool, c0, c1);
  return RefreshNestedCells(pool->GetCachedCellList(), {c0, c1});
}

Cells DetectUtil::CreateNestedCells(const Ref<CachedCombo>& pool, const Ref<CellView>& c0,
                                    const Ref<CellView>& c1, const Ref<CellView>& c2) {
  PATCHABLE_STATIC(DetectUtil, CreateNestedCells, pool, c0, c1, c2);
  return RefreshNestedCells(pool->GetCachedCellList(), {c0, c1, c2});
}

Cells DetectUtil::CreateNestedCells(const Ref<CachedCombo>& pool, const Ref<CellView>& c0,
                                    const Ref<CellView>& c1, const Ref<CellView>& c2,
                                    const Ref<CellView>& c3) {
  PATCHABLE_STATIC(DetectUtil, CreateNestedCells, pool, c0, c1, c2, c3);
  return RefreshNestedCells(pool->GetCachedCellList(), {c0, c1, c2, c3});
}

Cells DetectUtil::CreateNestedCells(const Ref<CachedCombo>& pool, const Ref<CellView>& c0,
                                    const Ref<CellView>& c1, const Ref<CellView>& c2, const Ref<CellView>& c3,
                                    const Ref<CellView>& c4) {
  PATCHABLE_STATIC(DetectUtil, CreateNestedCells, pool, c0, c1, c2, c3, c4);
  return RefreshNestedCells(pool->GetCachedCellList(), {c0, c1, c2, c3, c4});
}

// The list is a handle, so refilling it here changes what the caller holds. The pattern scan
// relies on this and ignores the return value when it upgrades a shape.
Cells DetectUtil::RefreshNestedCells(Cells list, const std::vector<Ref<CellView>>& cells) {
  PATCHABLE_STATIC(DetectUtil, RefreshNestedCells, list, cells);
  list.Clear();
  for (const auto& cell : cells) list.Add(cell);
  return list;
}

// Keeps one record per swap, with mover and slot counting as the same swap in either order. A
// repeat find wins only with a higher type value, so the order of the ComboType enum is the
// ranking, and on a tie the earlier find stays.
void DetectUtil::Add2Combos(const Ref<CellView>& mover, const Ref<CellView>& slot,
                            const Ref<CachedCombo>& pool, ComboType comboType, const Cells& cells) {
  PATCHABLE_STATIC(DetectUtil, Add2Combos, mover, slot, pool, comboType, cells);
  auto found = FindExistSwap(mover, slot, pool->ResCombos);
  if (!found) {
    auto combo = pool->GetCachedCombo();
    combo->MovedCell = mover;
    combo->NativeCell = slot;
    combo->ComboCells = cells;
    combo->ComboType = comboType;
    pool->ResCombos.Add(combo);
  } else if (found->ComboType < comboType) {
    // A stronger shape of a known swap keeps the first mover and slot.
    found->ComboCells = cells;
    found->ComboType = comboType;
  }
}

namespace {

/// The scan's view of the copy: cells by offset from P0, and what matches P0.
struct PatternScan {
  const Presenters::SimpleGrid& grid;
  Ref<CachedCombo> pool;
  // Must be the cell at (x, y), since `At` counts from x and y while `Matches` compares with p0;
  // the scan loops set them together.
  Ref<CellView> p0;
  int x = 0, y = 0;

  Ref<CellView> At(Offset o) const { return grid.GetCell(x + o.dx, y + o.dy); }
  bool Matches(const Ref<CellView>& cell) const { return DetectUtil::IsCellColorMatched(p0, cell); }
  SlotCells Around(const SlotShape& shape) const {
    return {At(shape.s), At(shape.b1), At(shape.b2), At(shape.a1), At(shape.a2), At(shape.c1), At(shape.c2)};
  }

  void Record(const Ref<CellView>& mover, const Ref<CellView>& slot, ComboType type,
              const Cells& cells) const {
    DetectUtil::Add2Combos(mover, slot, pool, type, cells);
  }

  /// A mover from one side of the slot; `other1`, `other2` are the cells on the far side.
  void SideMover(const Ref<CellView>& p1, const SlotCells& c, const Ref<CellView>& mover,
                 const Ref<CellView>& other1, const Ref<CellView>& other2, const PairNames& names) const {
    // Starts as the plain three; the checks below overwrite this same list. The cell behind the
    // mover is not considered, because the mover leaves the place that would join it to the slot.
    auto cells = DetectUtil::CreateNestedCells(pool, p0, p1, c.s);
    ComboType type = names.three;
    const auto line = [&](std::vector<Ref<CellView>> tail) {
      std::vector<Ref<CellView>> all =
          names.slotFirst ? std::vector<Ref<CellView>>{c.s, p0, p1} : std::vector<Ref<CellView>>{p0, p1, c.s};
      all.insert(all.end(), tail.begin(), tail.end());
      DetectUtil::RefreshNestedCells(cells, all);
    };
    // For the pair (3,4), (3,5) and slot (3,3), a match at (3,2) gives Line4V. If (3,1) matches
    // too it is Line5V, recorded at once so that the L test cannot replace it.
    if (Matches(c.b1)) {
      type = names.four;
      line({c.b1});
      if (Matches(c.b2)) {
        line({c.b1, c.b2});
        Record(mover, c.s, names.five, cells);
        return;
      }
    }
    // Both far cells are needed; one alone adds nothing. An L replaces a four found above, and the
    // cell beyond the slot drops out of the list.
    if (Matches(other1) && Matches(other2)) {
      type = ComboType::Bomb5L;
      line({other1, other2});
    }
    Record(mover, c.s, type, cells);
  }

  /// The mover from beyond the slot, moving along the pair's line.
  void BeyondMover(const Ref<CellView>& p1, const SlotCells& c, const PairNames& names) const {
    auto cells = DetectUtil::CreateNestedCells(pool, p0, p1, c.s);
    ComboType type = names.three;
    // A T is only a first answer: if one side also has its second cell, the L below replaces it
    // and lists that side alone.
    if (Matches(c.a1) && Matches(c.c1)) {
      type = ComboType::Bomb5T;
      DetectUtil::RefreshNestedCells(cells, {c.s, p0, p1, c.a1, c.c1});
    }
    const bool first = Matches(c.a1) && Matches(c.a2);
    const bool second = Matches(c.c1) && Matches(c.c2);
    // The pair itself is left out of a line across it. For the pair (3,4), (3,5) and mover (3,2),
    // the cells are (3,3), (2,3), (1,3), (4,3), (5,3), as Line5H.
    if (first && second) {
      type = names.fiveAcross;
      DetectUtil::RefreshNestedCells(cells, {c.s, c.a1, c.a2, c.c1, c.c2});
    } else if (first) {
      type = ComboType::Bomb5L;
      DetectUtil::RefreshNestedCells(cells, {c.s, p0, p1, c.a1, c.a2});
    } else if (second) {
      type = ComboType::Bomb5L;
      DetectUtil::RefreshNestedCells(cells, {c.s, p0, p1, c.c1, c.c2});
    }
    Record(c.b1, c.s, type, cells);
  }

  /// The slot is never tested: it may hold anything, nothing, or be a hole.
  void Slot(const Ref<CellView>& p1, const SlotShape& shape, const PairNames& names) const {
    const SlotCells c = Around(shape);
    if (Matches(c.a1)) SideMover(p1, c, c.a1, c.c1, c.c2, names);
    if (Matches(c.c1)) SideMover(p1, c, c.c1, c.a1, c.a2, names);
    if (Matches(c.b1)) BeyondMover(p1, c, names);
  }

  // Records no more than a three; a longer line through the gap is found from the pair beside it.
  // With (3,2), (3,4), (3,5) matching and mover (2,3), P0 (3,2) records Line3V here. Later P0
  // (3,4) finds slot (3,3) with (3,2) beyond it, a Line4V for the same swap, and Add2Combos
  // compares the two.
  void Gap(const Ref<CellView>& far, Offset gap, Offset side1, Offset side2, ComboType type) const {
    const auto g = At(gap);
    for (Offset side : {side1, side2}) {
      const auto mover = At(side);
      if (Matches(mover)) Record(mover, g, type, DetectUtil::CreateNestedCells(pool, p0, far, g));
    }
  }

  // Judged by item type, not colour, so it runs whether or not the two cells match.
  void Special(const Ref<CellView>& other) const {
    if (DetectUtil::IsCellTypeMatched(p0, other))
      Record(p0, other, ComboType::SingleSpecial, DetectUtil::CreateNestedCells(pool, p0, other));
  }

  // Looking only down and right is enough: a pair or gap reaching up or left is met when the scan
  // stands on its other end.
  void Visit() const {
    const auto down = At({0, 1}), right = At({1, 0});
    Special(down);
    if (Matches(down)) {
      Slot(down, kAbove, kColumnPair);
      Slot(down, kBelow, kColumnPair);
    }
    if (const auto far = At({0, 2}); Matches(far)) Gap(far, {0, 1}, {-1, 1}, {1, 1}, ComboType::Line3V);
    Special(right);
    if (Matches(right)) {
      Slot(right, kLeft, kRowPair);
      Slot(right, kRight, kRowPair);
    }
    if (const auto far = At({2, 0}); Matches(far)) Gap(far, {1, 0}, {1, -1}, {1, 1}, ComboType::Line3H);
  }

  /// The quick test: the same places as `Visit`, answering at the first fitting mover.
  bool AnyMover() const {
    const auto down = At({0, 1}), right = At({1, 0});
    const auto slotHasMover = [&](const SlotShape& shape) {
      return Matches(At(shape.a1)) || Matches(At(shape.c1)) || Matches(At(shape.b1));
    };
    const auto gapHasMover = [&](Offset far, Offset side1, Offset side2) {
      return Matches(At(far)) && (Matches(At(side1)) || Matches(At(side2)));
    };
    // Touches neither `Record` nor the pool, which lets DetectAvailableSwaps pass null. A place
    // added to `Visit` has to be added here too, or the two scans disagree on whether a swap
    // exists.
    return DetectUtil::IsCellTypeMatched(p0, down) ||
           (Matches(down) && (slotHasMover(kAbove) || slotHasMover(kBelow))) ||
           gapHasMover({0, 2}, {-1, 1}, {1, 1}) || DetectUtil::IsCellTypeMatched(p0, right) ||
           (Matches(right) && (slotHasMover(kLeft) || slotHasMover(kRight))) ||
           gapHasMover({2, 0}, {1, -1}, {1, 1});
  }
};

}  // namespace

// Scans the working copy as it stands, so the caller must fill it first. The returned list belongs
// to the pool, and its cells are those of the copy until Back2Combos maps them.
DetectUtil::Swaps DetectUtil::DetectAllAvailableSwaps() {
  PATCHABLE_STATIC(DetectUtil, DetectAllAvailableSwaps);
  if (!_grid) throw std::logic_error("the rules service is not set up");
  PatternScan scan{*_grid, GetCachedCombo(), nullptr};
  for (scan.x = 0; scan.x < _grid->Width; ++scan.x) {
    for (scan.y = 0; scan.y < _grid->Height; ++scan.y) {
      scan.p0 = _grid->GetCell(scan.x, scan.y);
      scan.Visit();
    }
  }
  return scan.pool->ResCombos;
}

// Refreshes the copy itself, unlike DetectAllAvailableSwaps, and takes no pool, so the rotation
// does not advance.
bool DetectUtil::DetectAvailableSwaps() {
  PATCHABLE_STATIC(DetectUtil, DetectAvailableSwaps);
  InitFromGrid();
  PatternScan scan{*_grid, nullptr, nullptr};
  for (scan.x = 0; scan.x < _grid->Width; ++scan.x) {
    for (scan.y = 0; scan.y < _grid->Height; ++scan.y) {
      scan.p0 = _grid->GetCell(scan.x, scan.y);
      if (scan.AnyMover()) return true;
    }
  }
  return false;
}

// A depth-first flood in which `result` is also the visited set that ends the recursion. The
// starting cell is not added up front; it enters only when a matched neighbour leads back to it.
void DetectUtil::FindMatchedNeighbours(const Ref<CellView>& cell, Cells result) {
  PATCHABLE_STATIC(DetectUtil, FindMatchedNeighbours, cell, result);
  if (!cell || !cell->MatchItem) return;
  // Each level compares with its own cell's colour, so a Color12 cell can join Color1 and Color2
  // cells in one group.
  const ColorType color = cell->MatchItem->ColorType;
  for (const auto& neighbour : cell->GetNeighbours()) {
    if (!neighbour->MatchItem || result.Contains(neighbour)) continue;
    if (CheckSameColor(neighbour->MatchItem->ColorType, color) == ColorType::None) continue;
    result.Add(neighbour);
    FindMatchedNeighbours(neighbour, result);
  }
}

void DetectUtil::LogCombos(const Swaps& combos) {
  PATCHABLE_STATIC(DetectUtil, LogCombos, combos);
  using Pelorin::Tools::PLDebug;
  PLDebug::Log("-----------------------Prepare-------------------------");
  for (const auto& combo : combos) {
    std::string line = fmt::format("move:({0},{1}) to ({2},{3})----ComboCells:", combo->MovedCell->X,
                                   combo->MovedCell->Y, combo->NativeCell->X, combo->NativeCell->Y);
    for (const auto& cell : combo->ComboCells) line += fmt::format("({0},{1}) ", cell->X, cell->Y);
    PLDebug::Log(line);
  }
  PLDebug::Log("-----------------------End-------------------------");
}

}  // namespace Pelorin::Match3::Utilities

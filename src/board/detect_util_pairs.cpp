// The pair scan: pairs of same-coloured cells first, then the cells around each pair
// that could move into line with it.
#include <stdexcept>

#include "board/detect_util.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Utilities {

using Datas::Combo;
using Datas::Match2;
using engine::Ref;
using Types::ColorType;
using Types::ComboType;
using Views::CellView;

namespace {

using Cells = engine::List<Ref<CellView>>;

// In the check tables dx is the step along the pair's line and dy the step across it. SpecialSwaps
// uses the same struct for plain board steps in x and y.
struct Offset {
  int dx, dy;
};

/// One shape tried around a pair: the cells that must fit besides the mover (they
/// become the extra cells), the movers in order, and the shape they make.
struct PairCheck {
  bool afterPair;  ///< slot beyond the second cell (else before the first)
  // An empty list asks for nothing beyond the pair and one mover, which is how the threes are
  // written.
  std::vector<Offset> fits;
  std::vector<Offset> movers;
  ComboType type;
};

bool HasCellType(const Ref<CellView>& cell) { return cell && cell->CellType != Types::CellType::None; }
bool Usable(const Ref<CellView>& cell) { return HasCellType(cell) && cell->MatchItem; }
// The scans pass the colour of a recorded pair, which PairCell has kept from being None, so two
// colourless items do not fit each other there.
bool Fits(const Ref<CellView>& cell, ColorType color) {
  return Usable(cell) && cell->MatchItem->ColorType == color;
}
// Both cells of a recorded pair have passed this test, which is why later steps read their
// MatchItem without checking it.
bool PairCell(const Ref<CellView>& cell) {
  return Usable(cell) && cell->MatchItem->ItemType != Types::ItemType::None &&
         cell->MatchItem->ColorType != ColorType::None;
}
bool IsPlainSpecial(const Ref<CellView>& cell) {
  if (!Usable(cell) || cell->MatchItem->Cover) return false;
  const auto type = cell->MatchItem->ItemType;
  return type == Types::ItemType::Bomb || type == Types::ItemType::HRocket ||
         type == Types::ItemType::VRocket || type == Types::ItemType::Lightning;
}

// Offsets as (along, across) from the slot; `along` grows away from the pair.
// Column pairs: along is Y, across is X. Row pairs: along is X, across is Y.
const std::vector<PairCheck> kColumnChecks = {
    {true, {{0, -1}, {0, 1}}, {{1, 0}}, ComboType::Bomb5T},
    {false, {{0, -1}, {0, 1}}, {{1, 0}}, ComboType::Bomb5T},
    {false, {{0, 1}, {0, 2}}, {{0, -1}, {1, 0}}, ComboType::Bomb5L},
    {false, {{0, -1}, {0, -2}}, {{0, 1}, {1, 0}}, ComboType::Bomb5L},
    {true, {{0, 1}, {0, 2}}, {{0, -1}, {1, 0}}, ComboType::Bomb5L},
    {true, {{0, -1}, {0, -2}}, {{0, 1}, {1, 0}}, ComboType::Bomb5L},
    {true, {{1, 0}}, {{0, -1}, {0, 1}}, ComboType::Line4H},
    {false, {{1, 0}}, {{0, -1}, {0, 1}}, ComboType::Line4H},
    {false, {}, {{0, -1}, {0, 1}, {1, 0}}, ComboType::Line3V},
    {true, {}, {{0, -1}, {0, 1}, {1, 0}}, ComboType::Line3V},
};
// For the row pair (2,3) and (3,3), the first Line4V check has its slot at (4,3), needs the colour
// at (5,3) and tries movers from (4,2) and (4,4). The last Line3H check uses the same slot with
// movers from (5,3), (4,2) and (4,4). Checks run from top to bottom, and Add2Combos drops a later
// find that is no stronger than the first record of the same two cells, so the order of the rows
// affects the result.
const std::vector<PairCheck> kRowChecks = {
    {false, {{0, -1}, {0, 1}}, {{1, 0}}, ComboType::Bomb5T},
    {true, {{0, -1}, {0, 1}}, {{1, 0}}, ComboType::Bomb5T},
    {true, {{1, 0}}, {{0, -1}, {0, 1}}, ComboType::Line4V},
    {false, {{1, 0}}, {{0, -1}, {0, 1}}, ComboType::Line4V},
    {false, {}, {{1, 0}, {0, -1}, {0, 1}}, ComboType::Line3H},
    {true, {}, {{1, 0}, {0, -1}, {0, 1}}, ComboType::Line3H},
};

}  // namespace

bool DetectUtil::CheckMovedCell(const Ref<CellView>& slot, const Ref<CellView>& mover, ColorType colorType) {
  PATCHABLE_STATIC(DetectUtil, CheckMovedCell, slot, mover, colorType);
  return Usable(slot) && Fits(mover, colorType);
}

// CollectPairs only appends, so a scan that skipped this would work through the pairs of the
// previous one again.
void DetectUtil::ReleaseDetectPossibleSwaps() {
  PATCHABLE_STATIC(DetectUtil, ReleaseDetectPossibleSwaps);
  _match2Verticals.Clear();
  _match2Horizontals.Clear();
  _match2AcrossVerticals.Clear();
  _match2AcrossHorizontals.Clear();
}

// A swap and its mirror image count as the same, and only the first record of the two cells is
// compared. The mover's own position is not added as a matched cell: after the swap its item
// stands in the slot, so the slot is listed instead.
void DetectUtil::Add2Combos(Swaps result, ComboType comboType, const Ref<CellView>& mover,
                            const Ref<CellView>& slot, const Ref<Match2>& pair, const Cells& extras) {
  PATCHABLE_STATIC(DetectUtil, Add2Combos, result, comboType, mover, slot, pair, extras);
  for (const auto& found : result) {
    const bool same = (found->MovedCell.Get() == mover.Get() && found->NativeCell.Get() == slot.Get()) ||
                      (found->MovedCell.Get() == slot.Get() && found->NativeCell.Get() == mover.Get());
    if (!same) continue;
    if (found->ComboType >= comboType) return;
    break;  // a stronger find is listed again; the first record stays
  }
  auto combo = engine::MakeRef<Combo>();
  combo->MovedCell = mover;
  combo->NativeCell = slot;
  combo->ComboType = comboType;
  combo->ComboCells = Cells::New();
  auto add = [&](const Ref<CellView>& cell) {
    if (!combo->ComboCells.Contains(cell)) combo->ComboCells.Add(cell);
  };
  add(pair->Cell0);
  add(pair->Cell1);
  add(slot);
  for (const auto& cell : extras) add(cell);
  // A swap of two specials names only two distinct cells, because its slot is also the pair's
  // first cell, so it is exempt from the minimum of three.
  if (comboType == ComboType::SingleSpecial || combo->ComboCells.Count() > 2) result.Add(combo);
}

// Fills the lists line by line with rising positions. SwapsAroundPair relies on that order when it
// takes the next list element as the next pair of the same line.
void DetectUtil::CollectPairs() {
  const int w = _grid->Width, h = _grid->Height;
  auto at = [](int x, int y) { return _grid->GetCell(x, y); };
  auto record = [](Pairs& list, const Ref<CellView>& a, const Ref<CellView>& b) {
    auto pair = engine::MakeRef<Match2>();
    pair->Cell0 = a;
    pair->Cell1 = b;
    list.Add(pair);
  };
  // Adjacent pairs never share a cell: of three in a line only the first two pair up.
  auto walk = [&](Pairs& list, int lines, int length, bool vertical) {
    for (int line = 0; line < lines; ++line) {
      int i = 0;
      while (i < length - 1) {
        auto a = vertical ? at(line, i) : at(i, line);
        auto b = vertical ? at(line, i + 1) : at(i + 1, line);
        if (!HasCellType(a)) {
          i += 1;
        } else if (!HasCellType(b)) {
          // A hole cannot start a pair either, so the walk may step over it.
          i += 2;
        } else if (!a->MatchItem || !b->MatchItem) {
          i += 1;
        } else if (!PairCell(a) || !PairCell(b)) {
          i += 2;
        } else if (a->MatchItem->ColorType != b->MatchItem->ColorType) {
          // The second cell may still open a pair of its own: for colours A, B, B the walk moves
          // from 0 to 1 and records cells 1 and 2.
          i += 1;
        } else {
          record(list, a, b);
          i += 2;
        }
      }
    }
  };
  walk(_match2Verticals, w, h, true);
  walk(_match2Horizontals, h, w, false);
  auto across = [&](Pairs& list, int lines, int length, bool vertical) {
    for (int line = 0; line < lines; ++line) {
      // Pairs across a gap may share a cell, unlike adjacent ones: equal colours at 0, 2 and 4
      // give the pairs 0-2 and 2-4. The cell between is left for SwapsAcrossGaps to test.
      for (int i = 0; i + 2 < length; ++i) {
        auto a = vertical ? at(line, i) : at(i, line);
        auto b = vertical ? at(line, i + 2) : at(i + 2, line);
        if (PairCell(a) && PairCell(b) && a->MatchItem->ColorType == b->MatchItem->ColorType)
          record(list, a, b);
      }
    }
  };
  across(_match2AcrossVerticals, w, h, true);
  across(_match2AcrossHorizontals, h, w, false);
}

// Tries the slot at each end of an adjacent pair. The pair's items are read without a test, so the
// index must point into a list built by CollectPairs on the copy as it still stands.
void DetectUtil::SwapsAroundPair(const Swaps& result, const Pairs& pairs, int index, bool vertical) {
  const auto& pair = pairs[index];
  const ColorType color = pair->Cell0->MatchItem->ColorType;
  const int x0 = pair->Cell0->X, y0 = pair->Cell0->Y, x1 = pair->Cell1->X, y1 = pair->Cell1->Y;
  // (along, across) from a slot to board coordinates.
  auto from = [&](const Ref<CellView>& slot, bool afterPair, Offset o) {
    // Before the pair, away means towards smaller coordinates, hence the sign change. For the row
    // pair (2,3) and (3,3) that slot is (1,3), and the offset {1, 0} leads to (0,3).
    const int along = afterPair ? o.dx : -o.dx;
    return vertical ? _grid->GetCell(slot->X + o.dy, slot->Y + along)
                    : _grid->GetCell(slot->X + along, slot->Y + o.dy);
  };
  auto slotAt = [&](bool afterPair) {
    return vertical ? _grid->GetCell(x0, afterPair ? y1 + 1 : y0 - 1)
                    : _grid->GetCell(afterPair ? x1 + 1 : x0 - 1, y0);
  };

  // A line of five needs the next pair of the list one cell beyond this one.
  if (index + 1 < pairs.Count()) {
    const auto& next = pairs[index + 1];
    const auto slot = slotAt(true);
    // A row pair at x 1 and 2 followed by one at x 4 and 5 leaves the slot at x 3, since 4 equals
    // 2 + 2. A matching item moved in from above or below then completes x 1 to 5.
    const bool inLine = vertical ? next->Cell0->X == x0 && next->Cell0->Y == y1 + 2
                                 : next->Cell0->Y == y0 && next->Cell0->X == x1 + 2;
    if (next->Cell0->MatchItem->ColorType == color && inLine && slot) {
      const Cells extras{next->Cell0, next->Cell1};
      for (Offset o : {Offset{0, -1}, Offset{0, 1}}) {
        auto mover = from(slot, true, o);
        const bool ok =
            vertical ? CheckMovedCell(slot, mover, color) : HasCellType(slot) && Fits(mover, color);
        if (ok)
          Add2Combos(result, vertical ? ComboType::Line5V : ComboType::Line5H, mover, slot, pair, extras);
      }
    }
  }
  for (const auto& check : vertical ? kColumnChecks : kRowChecks) {
    const auto slot = slotAt(check.afterPair);
    if (!HasCellType(slot)) continue;
    Cells extras = Cells::New();
    bool fits = true;
    // The loop runs on after a misfit and may collect an absent cell, but extras is used only when
    // every cell fits.
    for (Offset o : check.fits) {
      auto cell = from(slot, check.afterPair, o);
      fits = fits && Fits(cell, color);
      extras.Add(cell);
    }
    if (!fits) continue;
    for (Offset o : check.movers) {
      auto mover = from(slot, check.afterPair, o);
      if (Fits(mover, color)) Add2Combos(result, check.type, mover, slot, pair, extras);
    }
  }
}

// Cell0 is the upper or left cell of the pair, so the gap lies one step further on. For (2,1) and
// (2,3) the gap is (2,2), and the movers come from (1,2) and (3,2); the two in-line neighbours are
// the pair itself.
void DetectUtil::SwapsAcrossGaps(const Swaps& result, const Pairs& pairs, bool vertical) {
  for (const auto& pair : pairs) {
    const ColorType color = pair->Cell0->MatchItem->ColorType;
    const int x = pair->Cell0->X, y = pair->Cell0->Y;
    const auto gap = vertical ? _grid->GetCell(x, y + 1) : _grid->GetCell(x + 1, y);
    if (!HasCellType(gap)) continue;
    for (int side : {-1, 1}) {
      auto mover = vertical ? _grid->GetCell(x + side, y + 1) : _grid->GetCell(x + 1, y + side);
      if (Fits(mover, color))
        Add2Combos(result, vertical ? ComboType::Line3V : ComboType::Line3H, mover, gap, pair, Cells::New());
    }
  }
}

// Colour plays no part here, only that two plain specials touch. Each such swap is met from both
// of its cells, and Add2Combos recognises the mirrored second find, dropping it unless the first
// record of the two cells is a weaker shape.
void DetectUtil::SpecialSwaps(const Swaps& result) {
  for (const auto& cell : _grid->TotalCells) {
    if (!IsPlainSpecial(cell)) continue;
    for (Offset o : {Offset{0, -1}, Offset{0, 1}, Offset{-1, 0}, Offset{1, 0}}) {
      auto other = _grid->GetCell(cell->X + o.dx, cell->Y + o.dy);
      if (!IsPlainSpecial(other)) continue;
      auto pair = engine::MakeRef<Match2>();
      pair->Cell0 = cell;
      pair->Cell1 = other;
      Add2Combos(result, ComboType::SingleSpecial, other, cell, pair, Cells::New());
    }
  }
}

// The order of the passes decides which record of a swap comes first: column pairs, row pairs,
// gaps, then specials. The pair lists keep their contents after the return, until the next scan or
// a release empties them.
DetectUtil::Swaps DetectUtil::DetectPossibleSwapsWithGrid() {
  PATCHABLE_STATIC(DetectUtil, DetectPossibleSwapsWithGrid);
  if (!_grid) throw std::logic_error("the rules service is not set up");
  ReleaseDetectPossibleSwaps();
  auto result = Swaps::New();
  CollectPairs();
  for (int i = 0; i < _match2Verticals.Count(); ++i) SwapsAroundPair(result, _match2Verticals, i, true);
  for (int i = 0; i < _match2Horizontals.Count(); ++i) SwapsAroundPair(result, _match2Horizontals, i, false);
  SwapsAcrossGaps(result, _match2AcrossVerticals, true);
  SwapsAcrossGaps(result, _match2AcrossHorizontals, false);
  SpecialSwaps(result);
  return result;
}

}  // namespace Pelorin::Match3::Utilities

// The swap entry of the rules service and the tests the swap scans share.
#include <fmt/format.h>

#include <stdexcept>

#include "board/detect_util.h"
#include "engine/core/log.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Utilities {

using engine::Ref;
using Types::ColorType;
using Types::ItemType;
using Views::CellView;

// Neither choice is given a grid here, so the caller refreshes the working copy before each call.
DetectUtil::Swaps DetectUtil::SelectedScan() {
  return UseNewDetect ? DetectAllAvailableSwaps() : DetectPossibleSwapsWithGrid();
}

// Returns swaps in terms of the battle grid's cells. A standard exception, including the one
// thrown here for missing setup, ends as a logged warning and a null result, so callers must tell
// null from an empty list.
DetectUtil::Swaps DetectUtil::DetectPossibleSwaps() {
  PATCHABLE_STATIC(DetectUtil, DetectPossibleSwaps);
  try {
    if (!_battleGrid || !_grid) throw std::logic_error("the rules service is not set up");
    bool hasBean = false;
    for (const auto& cell : _battleGrid->ExistingCells)
      hasBean = hasBean || (cell->MatchItem && cell->MatchItem->ColorType == ColorType::Color12);
    if (!hasBean) {
      InitFromGrid();
      return Back2Combos(SelectedScan());
    }
    // Color12 matches both Color1 and Color2, but those two do not match each other, and the
    // pattern scan compares cells only with P0. The board is therefore prepared and scanned once
    // for each half. The first result must outlive the second scan, and mapping back waits until
    // both are merged.
    InitFromGridBean(ColorType::Color1);
    auto first = SelectedScan();
    InitFromGridBean(ColorType::Color2);
    return Back2Combos(CombineResultCombos(first, SelectedScan()));
  } catch (const std::exception& e) {
    engine::Log(engine::LogLevel::Warning, e.what());
    return nullptr;
  }
}

// Grows and returns the first list. A swap present in both keeps the first list's record, whatever
// type the second gave it.
DetectUtil::Swaps DetectUtil::CombineResultCombos(Swaps first, const Swaps& second) {
  PATCHABLE_STATIC(DetectUtil, CombineResultCombos, first, second);
  if (!first) first = Swaps::New();
  for (const auto& combo : second)
    if (!IsSwapExist(combo->MovedCell, combo->NativeCell, first)) first.Add(combo);
  return first;
}

// Rewrites the records in place by looking up each cell's X and Y on the battle grid; null cells
// stay null.
DetectUtil::Swaps DetectUtil::Back2Combos(const Swaps& combos) {
  PATCHABLE_STATIC(DetectUtil, Back2Combos, combos);
  if (!combos) return nullptr;
  auto real = [](const Ref<CellView>& cell) { return cell ? _battleGrid->GetCell(cell->X, cell->Y) : cell; };
  for (const auto& combo : combos) {
    combo->MovedCell = real(combo->MovedCell);
    combo->NativeCell = real(combo->NativeCell);
    for (auto& cell : combo->ComboCells) cell = real(cell);
  }
  return combos;
}

// Compares cells by identity and in either direction: a record moving (2,3) to (3,3) is also found
// when asked for (3,3) to (2,3).
Ref<Datas::Combo> DetectUtil::FindExistSwap(const Ref<CellView>& a, const Ref<CellView>& b,
                                            const Swaps& combos) {
  PATCHABLE_STATIC(DetectUtil, FindExistSwap, a, b, combos);
  for (const auto& combo : combos) {
    const auto* m = combo->MovedCell.Get();
    const auto* n = combo->NativeCell.Get();
    if ((m == a.Get() && n == b.Get()) || (m == b.Get() && n == a.Get())) return combo;
  }
  return nullptr;
}

bool DetectUtil::IsSwapExist(const Ref<CellView>& a, const Ref<CellView>& b, const Swaps& combos) {
  PATCHABLE_STATIC(DetectUtil, IsSwapExist, a, b, combos);
  return static_cast<bool>(FindExistSwap(a, b, combos));
}

// Gives the colour two cells share, the half winning over the whole: Color12 with Color1 gives
// Color1. Two None values give None, so empty colours never count as a match.
ColorType DetectUtil::CheckSameColor(ColorType c1, ColorType c2) {
  PATCHABLE_STATIC(DetectUtil, CheckSameColor, c1, c2);
  const auto half = [](ColorType c) { return c == ColorType::Color1 || c == ColorType::Color2; };
  if (c1 == c2) return c1;
  if (c1 == ColorType::Color12 && half(c2)) return c2;
  if (half(c1) && c2 == ColorType::Color12) return c1;
  return ColorType::None;
}

bool DetectUtil::IsCellColorMatched(const Ref<CellView>& a, const Ref<CellView>& b) {
  PATCHABLE_STATIC(DetectUtil, IsCellColorMatched, a, b);
  if (!a || !b || !a->MatchItem || !b->MatchItem) return false;
  return CheckSameColor(a->MatchItem->ColorType, b->MatchItem->ColorType) != ColorType::None;
}

// Puffer is tested first and pairs with everything, Treasure included. Bat with Bat or with
// Treasure falls through to the last test, which depends on the enum order from Bomb to Lightning.
bool DetectUtil::IsMatchTypeMatched(ItemType t1, ItemType t2) {
  PATCHABLE_STATIC(DetectUtil, IsMatchTypeMatched, t1, t2);
  const auto plainSpecial = [](ItemType t) { return t >= ItemType::Bomb && t <= ItemType::Lightning; };
  if (t1 == ItemType::Puffer || t2 == ItemType::Puffer) return true;
  const auto batWith = [](ItemType bat, ItemType other) {
    return bat == ItemType::Bat && other != ItemType::Bat && other != ItemType::Treasure;
  };
  if (batWith(t1, t2) || batWith(t2, t1)) return true;
  return plainSpecial(t1) && plainSpecial(t2);
}

bool DetectUtil::IsCellTypeMatched(const Ref<CellView>& a, const Ref<CellView>& b) {
  PATCHABLE_STATIC(DetectUtil, IsCellTypeMatched, a, b);
  if (!a || !b || !a->MatchItem || !b->MatchItem) return false;
  return IsMatchTypeMatched(a->MatchItem->ItemType, b->MatchItem->ItemType);
}

// A range test on the enum, so inserting or reordering ComboType values between Line4H and Line5V
// changes the answer.
bool DetectUtil::CheckComboSpecial(const Swaps& combos) {
  PATCHABLE_STATIC(DetectUtil, CheckComboSpecial, combos);
  for (const auto& combo : combos)
    if (combo && combo->ComboType >= Types::ComboType::Line4H && combo->ComboType <= Types::ComboType::Line5V)
      return true;
  return false;
}

// Only the items change places, and a second call with the same cells restores them. Both cells
// must be non-null.
void DetectUtil::ExchangeItem(const Ref<CellView>& a, const Ref<CellView>& b) {
  PATCHABLE_STATIC(DetectUtil, ExchangeItem, a, b);
  std::swap(a->MatchItem, b->MatchItem);
}

}  // namespace Pelorin::Match3::Utilities

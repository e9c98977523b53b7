// The match check of a board with two-colour beans: two readings of the board, one
// for each player's colour, merged so that every bean takes part in one reading.
#include <stdexcept>

#include "board/detect_util.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Utilities {

using engine::Ref;
using Types::ColorType;

namespace {

bool IsBean(const Ref<Views::CellView>& cell) {
  return cell->MatchItem && cell->MatchItem->ItemType == Types::ItemType::Bean;
}

bool HoldsBean(const Ref<Datas::MatchCombo>& combo) {
  for (const auto& cell : combo->ComboCells)
    if (IsBean(cell)) return true;
  return false;
}

bool AllBeans(const Ref<Datas::MatchCombo>& combo) {
  for (const auto& cell : combo->ComboCells)
    if (!IsBean(cell)) return false;
  return true;
}

void Paint(const DetectUtil::Items& beans, ColorType color) {
  for (const auto& bean : beans) bean->ColorType = color;
}

/// The match of `combos` that holds `cell`; none when no match holds it.
Ref<Datas::MatchCombo> MatchHolding(const DetectUtil::Combos& combos, const Ref<Views::CellView>& cell) {
  for (const auto& n : combos)
    if (n->ComboCells.Contains(cell)) return n;
  return nullptr;
}

/// The beans of the first reading's match `m` take the first colour one by one, and
/// each takes the other reading's match through it out of `others`. A match of beans
/// only gives way to the other reading's match of another size, which then joins
/// `result` in its place.
void ClaimBeans(DetectUtil::Items& beans, const Ref<Datas::MatchCombo>& m, DetectUtil::Combos& others,
                DetectUtil::Combos& result, ColorType first, ColorType second) {
  for (const auto& cell : m->ComboCells) {
    if (!IsBean(cell)) continue;
    cell->MatchItem->ColorType = first;
    beans.Remove(cell->MatchItem);
    if (others.Count() == 0) continue;
    const auto other = MatchHolding(others, cell);
    if (!other) continue;
    others.Remove(other);
    if (AllBeans(m) && other->ComboCells.Count() != m->ComboCells.Count()) {
      result.Remove(m);
      DetectUtil::FilterBeanMatchCellViews(beans, other->ComboCells, second);
      result.Add(other);
      return;
    }
  }
}

/// Both readings found matches with beans (`b1` of reading `r1`, `b2` of `r2`): the
/// plain matches of both, then the first reading's bean matches claiming their beans,
/// then the second's left over, in the second colour.
DetectUtil::Combos MergeBeanReadings(DetectUtil::Items& beans, DetectUtil::Combos& r1, DetectUtil::Combos& r2,
                                     DetectUtil::Combos& b1, DetectUtil::Combos& b2, ColorType first,
                                     ColorType second) {
  for (const auto& m : b1) r1.Remove(m);
  for (const auto& n : b2) r2.Remove(n);
  auto result = DetectUtil::ListMatchCombosUnion(r1, r2);
  for (const auto& m : b1) {
    result.Add(m);
    ClaimBeans(beans, m, b2, result, first, second);
  }
  for (const auto& n : b2) {
    DetectUtil::FilterBeanMatchCellViews(beans, n->ComboCells, second);
    result.Add(n);
  }
  return result;
}

}  // namespace

DetectUtil::Combos DetectUtil::FindAllBeanMatchCombos(const Combos& matchCombos) {
  PATCHABLE_STATIC(DetectUtil, FindAllBeanMatchCombos, matchCombos);
  auto found = Combos::New();
  for (const auto& combo : matchCombos)
    if (HoldsBean(combo)) found.Add(combo);
  return found;
}

DetectUtil::Combos DetectUtil::ListMatchCombosUnion(const Combos& first, const Combos& second) {
  PATCHABLE_STATIC(DetectUtil, ListMatchCombosUnion, first, second);
  auto united = Combos::New();
  for (const auto& combo : first) united.Add(combo);
  return united;
}

void DetectUtil::FilterBeanMatchCellViews(Items beans, const Cells& cells, ColorType colorType) {
  PATCHABLE_STATIC(DetectUtil, FilterBeanMatchCellViews, beans, cells, colorType);
  for (const auto& cell : cells) {
    if (!IsBean(cell)) continue;
    cell->MatchItem->ColorType = colorType;
    beans.Remove(cell->MatchItem);
  }
}

void DetectUtil::VerifyAndFilterBeanMatch(Items beans, const Combos& matchCombos, ColorType colorType) {
  PATCHABLE_STATIC(DetectUtil, VerifyAndFilterBeanMatch, beans, matchCombos, colorType);
  for (const auto& combo : matchCombos) FilterBeanMatchCellViews(beans, combo->ComboCells, colorType);
}

DetectUtil::Combos DetectUtil::CheckBeanMatch(Items beans,
                                              const Ref<Presenters::GridPresenter>& gridPresenter,
                                              bool isMyTurn, bool isLeader) {
  PATCHABLE_STATIC(DetectUtil, CheckBeanMatch, beans, gridPresenter, isMyTurn, isLeader);
  const ColorType first = isMyTurn == isLeader ? ColorType::Color1 : ColorType::Color2;
  const ColorType second = first == ColorType::Color1 ? ColorType::Color2 : ColorType::Color1;
  auto reading = [&](ColorType color) {
    Paint(beans, color);
    auto found = CheckMatch();
    if (!found) {
      // A failed reading must not leave the beans painted in one player's colour.
      Paint(beans, ColorType::Color12);
      throw std::runtime_error("the bean match check failed");
    }
    return found;
  };
  Combos r1 = reading(first);
  Combos r2 = reading(second);

  Combos result;
  if (r1.Count() == 0) {
    result = r2;
    VerifyAndFilterBeanMatch(beans, r2, second);
  } else if (r2.Count() == 0) {
    result = r1;
    VerifyAndFilterBeanMatch(beans, r1, first);
  } else {
    Combos b1 = FindAllBeanMatchCombos(r1);
    Combos b2 = FindAllBeanMatchCombos(r2);
    if (b1.Count() > 0 && b2.Count() > 0) {
      result = MergeBeanReadings(beans, r1, r2, b1, b2, first, second);
    } else if (b1.Count() > 0) {
      VerifyAndFilterBeanMatch(beans, b1, first);
      result = r1;
    } else if (b2.Count() > 0) {
      VerifyAndFilterBeanMatch(beans, b2, second);
      result = r2;
    } else {
      result = r1;
    }
  }
  Paint(beans, ColorType::Color12);
  return result;
}

}  // namespace Pelorin::Match3::Utilities

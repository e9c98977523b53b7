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
      for (const auto& m : b1) r1.Remove(m);
      for (const auto& n : b2) r2.Remove(n);
      result = ListMatchCombosUnion(r1, r2);
      for (const auto& m : b1) {
        result.Add(m);
        for (const auto& cell : m->ComboCells) {
          if (!IsBean(cell)) continue;
          cell->MatchItem->ColorType = first;
          beans.Remove(cell->MatchItem);
          if (b2.Count() == 0) continue;
          Ref<Datas::MatchCombo> other;
          for (const auto& n : b2)
            if (n->ComboCells.Contains(cell)) {
              other = n;
              break;
            }
          if (!other) continue;
          b2.Remove(other);
          // A match of beans only gives way to the other reading's match of another size.
          if (AllBeans(m) && other->ComboCells.Count() != m->ComboCells.Count()) {
            result.Remove(m);
            FilterBeanMatchCellViews(beans, other->ComboCells, second);
            result.Add(other);
            break;
          }
        }
      }
      for (const auto& n : b2) {
        FilterBeanMatchCellViews(beans, n->ComboCells, second);
        result.Add(n);
      }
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

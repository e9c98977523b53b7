/*
 * Ranks two entries through the cells they point to, so X 1, Y 9 precedes X 2, Y 0; both entries
 * and their cells must be non-null.
 */
#include "board/cell_color_comparer.h"

#include "engine/script/patch.h"

namespace Pelorin::Match3::Tools {

std::int32_t CellColorComparer::Compare(const engine::Ref<Datas::CellColor>& left,
                                        const engine::Ref<Datas::CellColor>& right) const {
  PATCHABLE(Compare, left, right);
  const auto& a = *left->Cell;
  const auto& b = *right->Cell;
  if (a.X != b.X) return a.X < b.X ? -1 : 1;
  if (a.Y != b.Y) return a.Y < b.Y ? -1 : 1;
  return -1;
}

}  // namespace Pelorin::Match3::Tools

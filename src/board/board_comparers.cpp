/*
 * Reduces two records to -1 or 1 by comparing their keys in order of rank. Except for the item and
 * score comparers, the methods pass Ascending results through Then, which picks the first key that
 * differs or else a fixed tie answer. Swapping the arguments of Ascending makes a key descend. The
 * score comparer may advance the shared battle generator, so the number of comparisons matters
 * there.
 */
#include "board/board_comparers.h"

#include "core/random_tool.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Tools {

namespace {
/// -1 when a goes first by ascending keys, 1 when b does, 0 on a tie (decided by the caller).
int Ascending(int a, int b) { return a == b ? 0 : (a < b ? -1 : 1); }
// Then(0, -1, 1) gives -1 from the second key; Then(0, 0, 1) gives the tie answer 1.
int Then(int first, int second, int onTie) { return first != 0 ? first : (second != 0 ? second : onTie); }
}  // namespace

std::int32_t CellXComparer::Compare(const CellRef& left, const CellRef& right) const {
  PATCHABLE(Compare, left, right);
  return Then(Ascending(left->X, right->X), Ascending(left->Y, right->Y), 1);
}

std::int32_t CellYComparer::Compare(const CellRef& left, const CellRef& right) const {
  PATCHABLE(Compare, left, right);
  return Then(Ascending(left->Y, right->Y), Ascending(left->X, right->X), 1);
}

std::int32_t CellXYComparer::Compare(const CellRef& left, const CellRef& right) const {
  PATCHABLE(Compare, left, right);
  // Y is passed right before left: in one column, Y 5 against Y 3 gives -1, so 5 goes first.
  return Then(Ascending(left->X, right->X), Ascending(right->Y, left->Y), -1);
}

std::int32_t CellRobotDetectComparer::Compare(const CellRef& left, const CellRef& right) const {
  PATCHABLE(Compare, left, right);
  return Then(Ascending(left->X, right->X), Ascending(right->Y, left->Y), 1);
}

std::int32_t CellYComparerR::Compare(const CellRef& left, const CellRef& right) const {
  PATCHABLE(Compare, left, right);
  // The constant 0 as second key sends equal rows straight to the tie answer.
  return Then(Ascending(right->Y, left->Y), 0, 1);
}

std::int32_t ItemXYComparer::Compare(const engine::Ref<Views::ItemView>& left,
                                     const engine::Ref<Views::ItemView>& right) const {
  PATCHABLE(Compare, left, right);
  const glm::vec3 a = left->Position(), b = right->Position();
  // Positions are compared exactly, without tolerance, so the slightest difference in x outranks
  // y.
  if (a.x != b.x) return a.x < b.x ? -1 : 1;
  if (a.y != b.y) return a.y > b.y ? -1 : 1;
  return -1;
}

std::int32_t ColorCountComparer::Compare(const Datas::ColorCount& left,
                                         const Datas::ColorCount& right) const {
  PATCHABLE(Compare, left, right);
  return Then(Ascending(right.Count, left.Count), 0, -1);
}

std::int32_t ComboComparer::Compare(const ComboRef& left, const ComboRef& right) const {
  PATCHABLE(Compare, left, right);
  return Then(Ascending(static_cast<int>(right->ComboType), static_cast<int>(left->ComboType)), 0, 1);
}

std::int32_t ComboScoreComparer::Compare(const ComboRef& left, const ComboRef& right) const {
  PATCHABLE(Compare, left, right);
  const int byScore = Ascending(left->Score, right->Score);
  // Returning here keeps unequal scores from using up a random number.
  if (byScore != 0) return byScore;
  return RandomTool::RangeInclusive(0, 1) == 0 ? -1 : 1;
}

}  // namespace Pelorin::Match3::Tools

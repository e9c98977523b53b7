/*
 * Ranks swaps in reverse, so an ascending sort puts the best first: 30 against 50 gives 1.
 */
#include "debug/tests/battle_test_records.h"

#include "engine/script/patch.h"

namespace Pelorin::Test {

std::int32_t TestComboScoreComparer::Compare(const engine::Ref<TestCombo>& left,
                                             const engine::Ref<TestCombo>& right) const {
  PATCHABLE(Compare, left, right);
  // Comparing, not subtracting, avoids overflow.
  if (left->Score < right->Score) return 1;
  return left->Score > right->Score ? -1 : 0;
}

}  // namespace Pelorin::Test

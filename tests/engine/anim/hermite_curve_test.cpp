/*
 * Evaluates a keyed curve at points easily worked out by hand: on its keys, between them, beyond
 * both ends and with no keys.
 */
#include "engine/anim/hermite_curve.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(HermiteCurve, PassesThroughItsKeysFollowsItsSlopesAndHoldsItsEnds) {
  const HermiteCurve flatKeys{{{0, 0}, {1, 2}, {2, 0}}};
  EXPECT_FLOAT_EQ(flatKeys.Evaluate(1), 2);
  EXPECT_FLOAT_EQ(flatKeys.Evaluate(0.5f), 1) << "flat slopes meet halfway";
  EXPECT_FLOAT_EQ(flatKeys.Evaluate(-3), 0) << "the first key's value before it";
  EXPECT_FLOAT_EQ(flatKeys.Evaluate(9), 0) << "the last key's value after it";

  // The third and fourth numbers of a key are its slopes; keys that leave them out are flat.
  const HermiteCurve line{{{0, 0, 1, 1}, {1, 1, 1, 1}}};
  EXPECT_FLOAT_EQ(line.Evaluate(0.25f), 0.25f) << "slopes of one make a straight line";
  EXPECT_FLOAT_EQ(HermiteCurve{}.Evaluate(0.5f), 0);
}

}  // namespace
}  // namespace engine

/*
 * Checks the static table that maps layer numbers to names and back, resetting it at both ends so
 * a custom name cannot leak into another test.
 */
#include "engine/scene/layers.h"

#include <gtest/gtest.h>

#include "engine/core/errors.h"

namespace engine::testing {
namespace {

TEST(Layers, NamesFindTheirLayer) {
  Layers::Reset();
  EXPECT_EQ(Layers::NameToLayer("UI"), 5);
  EXPECT_EQ(Layers::NameToLayer("Cell"), -1);
  EXPECT_EQ(Layers::NameToLayer(""), -1) << "unnamed layers are not found by an empty name";
  Layers::SetName(8, "Cell");
  EXPECT_EQ(Layers::NameToLayer("Cell"), 8);
  EXPECT_EQ(Layers::LayerToName(8), "Cell");
  // Indexes end at 31: reading beyond gives an empty name, while writing throws.
  EXPECT_EQ(Layers::LayerToName(40), "");
  EXPECT_THROW(Layers::SetName(32, "Far"), IndexOutOfRangeError);
  Layers::Reset();
  EXPECT_EQ(Layers::NameToLayer("Cell"), -1);
}

}  // namespace
}  // namespace engine::testing

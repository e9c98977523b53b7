/*
 * Checks that JSON survives parsing and dumping unchanged, that typed reads fall back on a missing
 * key or wrong type, and that bad text fails with a reason.
 */
#include "engine/core/json.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Json, RoundTripKeepsKeyOrderAndIntegers) {
  const std::string text = R"({"z":1,"a":[true,null,"x\"y"],"big":1735689600000,"f":1.5})";
  auto json = Json::Parse(text);
  ASSERT_TRUE(json);
  EXPECT_EQ(json->Dump(), text);
  // Too large for 32 bits, so integers must be kept in 64.
  EXPECT_EQ(json->IntOr("big", 0), 1735689600000);
  EXPECT_EQ(json->IntOr("f", -1), -1) << "a fraction is not an integer";
  EXPECT_EQ(json->IntOr("missing", 7), 7);
  EXPECT_EQ(json->StringOr("z", "d"), "d") << "a number is not a string";
}

TEST(Json, InvalidTextIsRefusedWithAReason) {
  for (const char* bad : {"", "{", "{\"a\":}", "[1,2"}) {
    std::string error;
    EXPECT_FALSE(Json::Parse(bad, &error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
}

}  // namespace
}  // namespace engine

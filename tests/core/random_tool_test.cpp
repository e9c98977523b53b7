/*
 * Pins the exact number sequence of the random generator and its bookkeeping, from C++ and from
 * Lua. The generator is static, so its state carries over from one test to the next, and a test
 * sets the seed before it checks a drawn value. Expected values are literals, which means that any
 * change to the arithmetic, to the number of draws per call or to signedness shows up as a
 * failure.
 */
#include "core/random_tool.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/core/errors.h"
#include "engine/core/object.h"
#include "engine/script/lua_state.h"

namespace Pelorin::Match3::Tools {
namespace {

struct Reference {
  std::uint32_t seed;
  std::array<std::uint32_t, 5> draws;
};

// Each row is a seed followed by its first five draws. Several draws exceed 2^31, so they must
// stay unsigned.
constexpr Reference kReferences[] = {
    {1, {16838, 1507104382, 2521180033, 3848848491, 3608738123}},
    {10, {168383, 315321910, 4157778925, 4262404774, 3225108983}},
    {14, {235736, 1217296576, 2499063268, 2060114624, 191295612}},
};

TEST(RandomTool, ReferenceDraws) {
  for (const auto& ref : kReferences) {
    RandomTool::SetSeed(ref.seed);
    EXPECT_EQ(RandomTool::GetSeed(), ref.seed);
    for (auto expected : ref.draws) EXPECT_EQ(RandomTool::Next(), expected) << "seed " << ref.seed;
  }
  RandomTool::SetSeed(1);
  RandomTool::Next();
  // GetSeed returns the current state, not the value given to SetSeed: one draw has moved it on
  // from 1.
  EXPECT_EQ(RandomTool::GetSeed(), 1103527590u);
}

TEST(RandomTool, SignedRangesFromSeedOne) {
  RandomTool::SetSeed(1);
  std::array<int, 5> got{};
  for (int& v : got) v = RandomTool::Range(0, 6);
  // These are the reference draws of seed 1 modulo 6: 16838 % 6 = 2, 1507104382 % 6 = 4, and so
  // on.
  EXPECT_EQ(got, (std::array<int, 5>{2, 4, 1, 3, 5}));

  RandomTool::SetSeed(1);
  RandomTool::Next();
  RandomTool::Next();
  // The third draw is 2521180033, and 2521180033 % 6 = 1. Read as a signed 32-bit number it would
  // be negative and give -3.
  EXPECT_EQ(RandomTool::Next(6), 1) << "a draw above 2^31 is taken as unsigned";

  RandomTool::SetSeed(static_cast<std::uint32_t>(-5));
  // A negative seed wraps modulo 2^32: 4294967296 - 5 = 4294967291.
  EXPECT_EQ(RandomTool::GetSeed(), 4294967291u);
}

TEST(RandomTool, DrawsCountEveryAdvanceOfTheStateSinceTheSeed) {
  RandomTool::SetSeed(3);
  RandomTool::Next();
  RandomTool::Next(6u);
  RandomTool::Range(1u, 9u);
  RandomTool::Range(2, 2);  // equal bounds draw nothing
  RandomTool::Range(5, 2);  // counted twice by `count`, drawn once
  // Next, Next(6u), Range(1u, 9u) and Range(5, 2) advance the state once each, which makes 4.
  EXPECT_EQ(RandomTool::draws, 4);
  RandomTool::SetSeed(3);
  EXPECT_EQ(RandomTool::draws, 0);
}

TEST(RandomTool, BoundsThatDrawNothingStillCount) {
  RandomTool::SetSeed(7);
  // Zeroed by hand so that the check below sees just the two calls that follow.
  RandomTool::count = 0;
  EXPECT_EQ(RandomTool::Range(3, 3), 3);
  EXPECT_EQ(RandomTool::Range(0, 0), 0);
  EXPECT_EQ(RandomTool::GetSeed(), 7u) << "equal bounds leave the state alone";
  EXPECT_EQ(RandomTool::count, 2);

  RandomTool::SetSeed(7);
  const int ordered = RandomTool::Range(2, 5);
  RandomTool::SetSeed(7);
  RandomTool::count = 0;
  // Reversed bounds are put in order first, so the same seed gives the same value as Range(2, 5).
  EXPECT_EQ(RandomTool::Range(5, 2), ordered);
  EXPECT_EQ(RandomTool::count, 2) << "reversed bounds count twice";

  RandomTool::SetSeed(7);
  EXPECT_EQ(RandomTool::RangeInclusive(1, 1), 1);
  EXPECT_NE(RandomTool::GetSeed(), 7u) << "an inclusive range of one value still draws";
}

TEST(RandomTool, UnsignedRangeRefusesReversedBounds) {
  try {
    RandomTool::Range(7u, 4u);
    // FAIL records the failure and returns from the test; it throws nothing, so the catch below
    // cannot hide it.
    FAIL() << "no error";
  } catch (const engine::ArgumentOutOfRangeError& e) {
    EXPECT_STREQ(e.what(), "'7' cannot be greater than 4.");
    EXPECT_EQ(e.ParamName(), "minValue");
  }
  RandomTool::SetSeed(3);
  EXPECT_EQ(RandomTool::Range(4u, 4u), 4u);
  EXPECT_EQ(RandomTool::GetSeed(), 3u);
}

TEST(RandomTool, ScriptsDrawTheSameSequence) {
  auto lua = engine::MakeRef<engine::LuaState>();
  lua->Run(R"(
    local RandomTool = Native.RandomTool
    local expected = { 16838, 1507104382, 2521180033, 3848848491, 3608738123 }
    RandomTool.SetSeed(1)
    for i, want in ipairs(expected) do
      local got = RandomTool.Next()
      assert(got == want, ("draw %d: %d, not %d"):format(i, got, want))
    end
    RandomTool.SetSeed(1)
    local ranges = {}
    for i = 1, 5 do ranges[i] = RandomTool.Range(0, 6) end
    assert(table.concat(ranges, ",") == "2,4,1,3,5", table.concat(ranges, ","))
  )",
           "random_tool_test");
}

TEST(RandomTool, ScriptsCanPatchADraw) {
  auto lua = engine::MakeRef<engine::LuaState>();
  lua->Run("Native.patch(Native.RandomTool, 'GetSeed', function() return 42 end)", "patch");
  EXPECT_EQ(RandomTool::GetSeed(), 42u) << "a patch also catches calls from C++";
  // The patch has to be taken off again before the last check, because it replaces GetSeed for C++
  // callers too.
  lua->Run("Native.patch(Native.RandomTool, 'GetSeed', nil)", "unpatch");
  RandomTool::SetSeed(5);
  EXPECT_EQ(RandomTool::GetSeed(), 5u);
}

}  // namespace
}  // namespace Pelorin::Match3::Tools

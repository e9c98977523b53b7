/*
 * Checks the math, random, parse and collection helpers of LvGameSDK on small inputs with results
 * worked by hand. The tests use plain TEST without a frame fixture, because no frames have to
 * pass. The weighted draws use the global engine::Random, seeded first so that a failure can be
 * repeated.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "core/lv_game_sdk/collection_tools.h"
#include "core/lv_game_sdk/math_tools.h"
#include "core/lv_game_sdk/parse_tools.h"
#include "core/lv_game_sdk/random_tools.h"
#include "engine/platform/random.h"

namespace LurvikGames::LvGameSDK {
namespace {

TEST(LvGameSdkMath, NumbersAndVectors) {
  EXPECT_TRUE(MathTools::IsIntNumberic(" -12 "));
  EXPECT_FALSE(MathTools::IsIntNumberic(""));
  // One above the largest 32-bit integer: digits alone are not enough, the value has to fit.
  EXPECT_FALSE(MathTools::IsIntNumberic("2147483648"));
  EXPECT_FALSE(MathTools::IsIntNumberic("1.5"));
  EXPECT_TRUE(MathTools::IsFloatNumeric("1.5"));
  // The sum would be 2,147,484,000, beyond the 32-bit range, so the result stops at the limit
  // given last. SafeReduce stops at its floor in the same way: 5 - 9 gives 0.
  EXPECT_EQ(MathTools::SafeAdd(2147483000, 1000, 2147483647), 2147483647) << "no wrap";
  EXPECT_EQ(MathTools::SafeReduce(5, 9, 0), 0);
  EXPECT_FLOAT_EQ(MathTools::SafePercentage(1, 0, 0, 100), 0);
  EXPECT_FLOAT_EQ(MathTools::SafePercentage(3, 2, 0, 100), 100);
  EXPECT_FLOAT_EQ(MathTools::VectorCross({1, 2}, {3, 4}), -10);
  // Height is ignored: 3 along x and 4 along z give 5.
  EXPECT_FLOAT_EQ(MathTools::Distance_Horizontal({0, 5, 0}, {3, -2, 4}), 5);
  // The angle is signed, so swapping the two directions turns -90 into 90.
  EXPECT_FLOAT_EQ(MathTools::Angle_Horizontal({1, 0, 0}, {0, 0, 1}), -90);
  EXPECT_FLOAT_EQ(MathTools::Angle_Horizontal({0, 0, 1}, {1, 0, 0}), 90);
}

TEST(LvGameSdkRandom, WeightedDrawsLocateTheirSlot) {
  const std::vector<float> sums = RandomTools::CreateWeightTerraceArray({2, 3, 4});
  // Running sums of the weights: 2, 2 + 3, 2 + 3 + 4.
  EXPECT_EQ(sums, (std::vector<float>{2, 5, 9}));
  // A value belongs to the first slot whose sum is greater. Exactly 2 therefore falls in slot 1,
  // and 12, beyond the total of 9, goes to the last slot.
  const std::pair<float, int> cases[] = {{1.5f, 0}, {2, 1}, {8.9f, 2}, {12, 2}};
  for (auto [value, index] : cases) EXPECT_EQ(RandomTools::GetIndexByValue(value, sums), index) << value;

  engine::Random::InitState(5);
  for (int run = 0; run < 20; ++run) {
    const auto drawn = RandomTools::GetRandomIndexes({1, 0, 5, 2}, 3, -1);
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()).size(), 3u) << "an index is drawn once";
  }
  // Indexes are not put back, so two weights give two at most, however many are asked for.
  EXPECT_EQ(RandomTools::GetRandomIndexes({1, 1}, 5, -1).size(), 2u);
}

TEST(LvGameSdkParse, ArrayToDictSkipsItemsThatAreNotTwoIntegers) {
  EXPECT_EQ(ParseTools::ArrayToDict("1,10;2,20;x,3"),
            (std::map<std::int32_t, std::int32_t>{{1, 10}, {2, 20}}));
  // A repeated key keeps its later value, 11, and the lone 3 is skipped for want of a second
  // number.
  EXPECT_EQ(ParseTools::ArrayToDict("1,10;1,11;3"), (std::map<std::int32_t, std::int32_t>{{1, 11}}));
  EXPECT_TRUE(ParseTools::ArrayToDict("").empty());
}

TEST(LvGameSdkCollections, ListsAndBindableValues) {
  std::vector<int> list{1};
  EXPECT_FALSE(CollectionTools::ListAdd(&list, 1, true));
  EXPECT_TRUE(CollectionTools::ListAdd(&list, 1, false));
  EXPECT_TRUE(CollectionTools::ListRemove(&list, 1));
  // After the removal at most one element is left, so index 1 is out of range and the call returns
  // false.
  EXPECT_FALSE(CollectionTools::ListRemoveAt(&list, 1));
  EXPECT_FALSE(CollectionTools::ListAdd<int>(nullptr, 1, false));

  BindableProperty<int> score(3);
  std::vector<std::pair<int, int>> changes;
  score.OnValueChanged.Add([&](const int& from, const int& to) { changes.emplace_back(from, to); });
  // Setting the value it already has raises no event, so just the step from 3 to 5 is recorded.
  score.Value(3);
  score.Value(5);
  EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{3, 5}}));
  EXPECT_EQ(score.ToString(), "5");
  EXPECT_EQ(BindableProperty<std::optional<int>>().ToString(), "null");
}

}  // namespace
}  // namespace LurvikGames::LvGameSDK

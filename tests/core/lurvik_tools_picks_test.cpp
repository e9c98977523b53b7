/*
 * Checks the picking, collection, vector and image helpers of LurvikTools against results worked
 * by hand. The fixture takes the shared instance once the frame fixture is up and destroys it
 * before that fixture goes down, so the tests do not hand an instance on to one another. The pick
 * test also leans on the global RandomTool seed, which it sets back to 42 before each run it
 * compares.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>

#include "engine/ui/rect_transform.h"

#include "core/frame_fixture.h"
#include "core/lurvik_tools.h"
#include "core/random_tool.h"

namespace Pelorin::Tools {
namespace {

using Match3::Tools::RandomTool;

class LurvikToolsPicksTest : public testing::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    tools = LurvikTools::Instance();
  }
  void TearDown() override {
    LurvikTools::Destroy();
    FrameTest::TearDown();
  }
  engine::Ref<LurvikTools> tools;
};

TEST_F(LurvikToolsPicksTest, SyncPicksDrawOncePerPickLikeTheBattleGenerator) {
  const std::vector<int> items{10, 20, 30, 40, 50};
  RandomTool::SetSeed(42);
  std::vector<int> expected;
  std::vector<int> working = items;
  // The reference draw: each pick is erased from the working list, so the three draws range over
  // 5, 4 and 3 elements. The index is used as it comes, so Range has to exclude its upper bound.
  for (int i = 0; i < 3; ++i) {
    const int j = RandomTool::Range(0, static_cast<int>(working.size()));
    expected.push_back(working[static_cast<std::size_t>(j)]);
    working.erase(working.begin() + j);
  }
  // Kept to compare the number of draws as well as the items: one draw too many or too few would
  // leave another seed and shift whatever is drawn next.
  const std::uint32_t after = RandomTool::GetSeed();

  RandomTool::SetSeed(42);
  EXPECT_EQ(tools->GetSyncRandomItems(items, 3), expected);
  EXPECT_EQ(RandomTool::GetSeed(), after);

  RandomTool::SetSeed(42);
  EXPECT_EQ(tools->GetSyncRandomItems(std::vector<int>{7}, 4), std::vector<int>{7});
  EXPECT_NE(RandomTool::GetSeed(), 42u) << "a pick from one element still draws";
  EXPECT_TRUE(tools->GetSyncRandomItems(items, 0).empty());

  // Nine asked from five gives all five. Sets are compared because the order is random.
  const auto local = tools->GetRandomItems(items, 9);
  EXPECT_EQ(std::set<int>(local.begin(), local.end()), std::set<int>(items.begin(), items.end()));
}

TEST_F(LurvikToolsPicksTest, CollectionsAddAndRemoveWithoutDuplicates) {
  std::vector<int> list{1, 2};
  EXPECT_FALSE(tools->DistinctAdd(list, 2));
  EXPECT_TRUE(tools->DistinctAdd(list, 3));
  EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));

  std::map<int, int> counts{{1, 5}};
  EXPECT_FALSE(tools->DistinctAdd(counts, 1, 9));
  EXPECT_EQ(counts[1], 5);
  tools->DistinctAddUpdate(counts, 1, 9);
  EXPECT_EQ(counts[1], 9);
  // A missing key reads as zero and must not be inserted by the lookup, or the map would not be
  // empty once key 1 is removed below.
  EXPECT_EQ(tools->GetFromDict(counts, 4), 0);
  tools->RemoveDict(1, counts);
  EXPECT_TRUE(counts.empty());

  std::vector<std::string> abc{"a", "b", "a"};
  EXPECT_TRUE(tools->DistinctRemove(abc, std::string("a")));
  EXPECT_EQ(abc, (std::vector<std::string>{"a", "b"})) << "the last occurrence goes";
  EXPECT_FALSE(tools->DistinctRemove(abc, std::string("z")));

  auto texts = engine::List<std::string>::New();
  EXPECT_TRUE(tools->DistinctAddStr(texts, "x"));
  EXPECT_FALSE(tools->DistinctAddStr(texts, "x"));
  EXPECT_EQ(texts.Count(), 1);

  // A zero dimension yields no grid at all, so the result has to be tested before it is
  // dereferenced.
  EXPECT_FALSE(tools->GetArrayByLength(0, 3));
  auto grid = tools->GetArrayByLength(2, 3);
  ASSERT_TRUE(grid);
  tools->SetValue(*grid, 7, 1, 2);
  EXPECT_EQ(*grid, (std::vector<std::vector<std::int32_t>>{{0, 0, 0}, {0, 0, 7}}));
  EXPECT_EQ(tools->RandomString(0), "");
  EXPECT_EQ(tools->RandomString(6).find_first_not_of("0123456789"), std::string::npos);
}

TEST_F(LurvikToolsPicksTest, Geometry) {
  // The angle belongs to the vector from the first point to the second. Straight down is -90
  // degrees, and the normalized form adds 360 to make it 270.
  EXPECT_FLOAT_EQ(tools->GetRotationZ({0, 0, 0}, {0, -1, 0}), -90.0f);
  EXPECT_FLOAT_EQ(tools->GetRotationNormalizedZ({0, 0, 0}, {0, -1, 0}), 270.0f);
  EXPECT_FLOAT_EQ(tools->GetRotationNormalizedZ({1, 1, 0}, {2, 1, 0}), 0.0f);
  // The whole vector is scaled until the named part has the given length: {4, 6} times 2/4 for x,
  // and times 3/6 for y, both give {2, 3}.
  EXPECT_EQ(tools->NormalizeByX(2, {4, 6}), glm::vec2(2, 3));
  EXPECT_EQ(tools->NormalizeByY(3, {4, 6}), glm::vec2(2, 3));
  EXPECT_EQ(tools->GetMidPoint({0, 2, 4}, {2, 4, 8}), glm::vec3(1, 3, 6));
  EXPECT_FALSE(tools->Texture2Sprite(nullptr));
}

TEST_F(LurvikToolsPicksTest, ImagesFitTheirBoxWithTheSpriteAspect) {
  auto go = engine::SceneObject::CreateWith<engine::RectTransform>("image");
  auto img = go->AddComponent<engine::UiImage>();
  // The tighter side decides the scale. In a 100 by 100 box the wide sprite is halved to 100x50
  // and the tall one to 50x100.
  for (auto [w, h, expected] :
       {std::tuple{200.0f, 100.0f, glm::vec2(100, 50)}, {100.0f, 200.0f, glm::vec2(50, 100)}}) {
    auto sprite = engine::Sprite::Create(nullptr, engine::Rect{0, 0, w, h});
    tools->ApplyImgByConstantVal(sprite, img, 100, 100);
    EXPECT_EQ(img->sprite, sprite);
    EXPECT_EQ(img->GetRectTransform()->SizeDelta(), expected) << w << "x" << h;
  }
}

}  // namespace
}  // namespace Pelorin::Tools

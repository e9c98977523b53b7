/*
 * Checks the colours that the level presenter draws in advance, one queue for each grid column. A
 * batch adds 1000 colours to each queue from the seeded random tool, with the number of colours
 * taken from the battle's start record, and `GetPreCreatedColor` takes them from the front. Two
 * clients stay in step only if they use the same seed and the same count, so the fixture sets the
 * seed before any colour is drawn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "battle/battle_records.h"
#include "battle/level_presenter.h"
#include "core/frame_fixture.h"
#include "core/random_tool.h"
#include "engine/scene/scene_object.h"

namespace Pelorin::Match3::Presenters {
namespace {

using Tools::RandomTool;
using Types::ColorType;

class PreCreatedColorsTest : public Pelorin::Tools::testing::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    level = engine::SceneObject::Create("LevelPresenter")->AddComponent<LevelPresenter>();
    level->GridPresenter = engine::MakeRef<Presenters::GridPresenter>();
    // Three columns, hence three queues in the tests that create a batch.
    level->GridPresenter->Resize(3, 2);
    RandomTool::SetSeed(7);
  }
  void TearDown() override {
    // The start record is static; left in place, its colour count would carry over into the next
    // test.
    Datas::BattleInfo::Reset();
    level->GetSceneObject()->DestroyNow();
    FrameTest::TearDown();
  }
  /// The start record, dealing `count` colours.
  static void DealColours(int count) {
    Datas::BattleInfo::InitInfo = engine::MakeRef<Datas::WInitBattleInfoResult>();
    Datas::BattleInfo::InitInfo->colorNum = static_cast<std::int16_t>(count);
  }
  engine::Ref<LevelPresenter> level;
};

TEST_F(PreCreatedColorsTest, ABatchNeverRepeatsAColourAndStaysWithinTheBattlesColours) {
  DealColours(4);
  level->CreatePreCreatedColors();
  ASSERT_EQ(level->PreCreatedColors.Count(), 3);
  const auto& queue = level->PreCreatedColors[1];
  ASSERT_EQ(queue.Count(), 1000);
  for (int i = 0; i < queue.Count(); ++i) {
    EXPECT_GE(queue[i], ColorType::Color1);
    EXPECT_LE(queue[i], ColorType::Color4);
    // Neighbours in a queue must differ; the first colour has none before it to compare with.
    if (i > 0) EXPECT_NE(queue[i], queue[i - 1]) << "at " << i;
  }
}

TEST_F(PreCreatedColorsTest, ASecondBatchQueuesBehindTheColoursStillWaiting) {
  level->CreatePreCreatedColors();
  const ColorType first = level->PreCreatedColors[0][0];
  level->CreatePreCreatedColors();
  // The second 1000 go behind the first, so the colour noted before is still the next one out, and
  // taking it leaves 1999.
  EXPECT_EQ(level->PreCreatedColors[0].Count(), 2000);
  EXPECT_EQ(level->GetPreCreatedColor(0), first);
  EXPECT_EQ(level->PreCreatedColors[0].Count(), 1999);
}

TEST_F(PreCreatedColorsTest, BothClientsDrawTheSameColoursFromOneSeed) {
  level->CreatePreCreatedColors();
  std::vector<ColorType> one(level->PreCreatedColors[2].begin(), level->PreCreatedColors[2].end());
  // Without clearing, the new batch would queue behind the old one and `two` would hold 2000
  // colours.
  level->PreCreatedColors.Clear();
  RandomTool::SetSeed(7);
  level->CreatePreCreatedColors();
  std::vector<ColorType> two(level->PreCreatedColors[2].begin(), level->PreCreatedColors[2].end());
  EXPECT_EQ(one, two);
}

TEST_F(PreCreatedColorsTest, AnEmptyQueueDrawsABatchAndAMissingColumnIsAnError) {
  // One empty queue for column 0. Asking it for a colour draws a batch of 1000 and takes one,
  // leaving 999, while column 5 lies outside the three-column grid and throws.
  level->PreCreatedColors.Add(LevelPresenter::ColorQueue::New());
  const ColorType color = level->GetPreCreatedColor(0);
  EXPECT_NE(color, ColorType::None);
  EXPECT_EQ(level->PreCreatedColors[0].Count(), 999);
  EXPECT_ANY_THROW(level->GetPreCreatedColor(5));
}

// Below two colours the batch would never end; past six there is no art. Both clients
// read one start record, so both keep its count within alike.
TEST_F(PreCreatedColorsTest, AColourCountOutsideTwoToSixIsKeptWithin) {
  struct Case {
    int dealt;
    ColorType highest;
  };
  // Counts of 0 and 1 are raised to 2, and 9 is lowered to 6.
  for (const Case& c : {Case{0, ColorType::Color2}, Case{1, ColorType::Color2}, Case{9, ColorType::Color6}}) {
    DealColours(c.dealt);
    // Colours left from the previous case would otherwise be mixed into the set. The set is
    // ordered, so its ends are the lowest and highest colour drawn.
    level->PreCreatedColors.Clear();
    level->CreatePreCreatedColors();
    std::set<ColorType> seen(level->PreCreatedColors[0].begin(), level->PreCreatedColors[0].end());
    EXPECT_EQ(*seen.begin(), ColorType::Color1) << c.dealt;
    EXPECT_EQ(*seen.rbegin(), c.highest) << c.dealt;
  }
  Datas::BattleInfo::Reset();
  level->PreCreatedColors.Clear();
  level->CreatePreCreatedColors();
  EXPECT_EQ(*std::max_element(level->PreCreatedColors[0].begin(), level->PreCreatedColors[0].end()),
            ColorType::Color6)
      << "without a start record, all six";
}

TEST_F(PreCreatedColorsTest, SettingExtraMovesSetsBothFlags) {
  level->SetIsExtraMoveAvailable(false);
  EXPECT_FALSE(level->GetIsExtraMoveAvailable());
  EXPECT_FALSE(level->IsModeExtraMoveAvailable);
  // Starting the states turns both flags on again, whatever was set before.
  level->InitStates();
  EXPECT_TRUE(level->GetIsExtraMoveAvailable());
  EXPECT_TRUE(level->IsModeExtraMoveAvailable);
}

}  // namespace
}  // namespace Pelorin::Match3::Presenters

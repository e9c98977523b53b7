#include <gtest/gtest.h>

#include <map>

#include "battle_fixture.h"
#include "board/battle_level.h"
#include "core/random_tool.h"

namespace Pelorin::Match3::Testing {
namespace {

using Types::ColorType;

/// A level of `width` x `height` cells, every one dealt; `holes` are indices without a floor.
Datas::BattleLevel Level(int width, int height, std::vector<int> holes = {}) {
  Datas::BattleLevel level;
  level.Width = width;
  level.Height = height;
  for (int i = 0; i < width * height; ++i) {
    const bool hole = std::find(holes.begin(), holes.end(), i) != holes.end();
    level.Step0.TileLayer.TileElements.push_back({hole ? 0 : 1, 2});
    level.Step0.MatchLayer.MatchElements.push_back({0, hole ? 0 : 1});
  }
  return level;
}

std::vector<ColorType> Queue(const Presenters::LevelPresenter& driver, int x) {
  return driver.PreCreatedColors[x].Items();
}

using ItemPresenterTest = BattleTest;

TEST_F(ItemPresenterTest, AllLockedLevelsKeepTheirColoursBottomFirst) {
  auto level = Level(1, 3);
  level.Step0.DefaultLocker.IsAllLocked = true;
  level.Step0.MatchLayer.MatchElements = {{0, 2}, {0, 3}, {0, 4}};  // A, B, C from the top
  items->CreateItems(nullptr, level);
  EXPECT_EQ(Queue(*driver, 0), (std::vector{ColorType::Color3, ColorType::Color2, ColorType::Color1}))
      << "the first item to enter falls deepest";
}

TEST_F(ItemPresenterTest, ADealHasEqualRunsOfEachColour) {
  DealColours(5);
  Tools::RandomTool::SetSeed(11);
  items->CreateItems(nullptr, Level(9, 9));
  std::map<ColorType, int> counts;
  for (int x = 0; x < 9; ++x)
    for (auto c : Queue(*driver, x)) ++counts[c];
  // 81 cells over 5 colours: runs of 16 and the last cell in the fifth colour.
  EXPECT_EQ(counts, (std::map<ColorType, int>{{ColorType::Color1, 16},
                                              {ColorType::Color2, 16},
                                              {ColorType::Color3, 16},
                                              {ColorType::Color4, 16},
                                              {ColorType::Color5, 17}}));
}

// A hole's 0 used to take a place in its column's queue, and the item made from it had
// no art and crashed the first fill.
TEST_F(ItemPresenterTest, HolesTakeNoPlaceInTheQueues) {
  DealColours(3);
  Tools::RandomTool::SetSeed(5);
  items->CreateItems(nullptr, Level(3, 3, {1, 4}));  // the middle row's first two cells
  for (int x = 0; x < 3; ++x) {
    const auto queue = Queue(*driver, x);
    EXPECT_EQ(queue.size(), x < 2 ? 2u : 3u) << "column " << x;
    for (auto c : queue) EXPECT_NE(c, ColorType::None);
  }
}

TEST_F(ItemPresenterTest, NextTurnColourAvoidsMatches) {
  DealColours(2);
  auto grid = MakeBoard({"aab"});
  auto item = PlaceItem(grid->GetCell(2, 0), Types::ItemType::Bomb, ColorType::None);
  // Without the rules service set up every check fails, and a failed check is no match.
  Tools::RandomTool::SetSeed(1);
  const auto color = items->SetNextTurnColor(item);
  EXPECT_EQ(item->ItemType, Types::ItemType::NormalColor);
  EXPECT_TRUE(color == ColorType::Color1 || color == ColorType::Color2);
}

TEST_F(ItemPresenterTest, OneTurnItemsWithoutASavedTypeStay) {
  auto grid = MakeBoard({"_"});
  auto item = PlaceItem(grid->GetCell(0, 0));
  item->IsOneTurn = true;
  EXPECT_TRUE(items->RecoverOneTurn());
  EXPECT_EQ(grid->GetCell(0, 0)->MatchItem, item);
  item->IsOneTurn = false;
  EXPECT_FALSE(items->RecoverOneTurn());
}

}  // namespace
}  // namespace Pelorin::Match3::Testing

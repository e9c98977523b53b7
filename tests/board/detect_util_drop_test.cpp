#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/detect_util.h"
#include "board_view/battle_fixture.h"

namespace Pelorin::Match3::Testing {
namespace {

using Types::ColorType;
using Types::ItemType;
using DropFromGridTest = BattleTest;

/// The copy as rows of letters ('.' for an item without colour), row 0 on top.
std::vector<std::string> CopyRows(const engine::Ref<Presenters::SimpleGrid>& copy) {
  std::vector<std::string> rows(static_cast<std::size_t>(copy->Height), std::string(copy->Width, '.'));
  for (int y = 0; y < copy->Height; ++y)
    for (int x = 0; x < copy->Width; ++x) {
      const auto color = copy->GetCell(x, y)->MatchItem->ColorType;
      if (color >= ColorType::Color1 && color <= ColorType::Color6)
        rows[y][x] = static_cast<char>('a' + (static_cast<int>(color) - static_cast<int>(ColorType::Color1)));
    }
  return rows;
}

TEST_F(DropFromGridTest, ItemsSettleInOrderAndTheColumnsRefillFromTheirQueues) {
  auto board = MakeBoard({"a_b",  //
                          "_c_",  //
                          "d#_"});
  board->GetCell(0, 2)->MatchItem->ItemType = ItemType::Bomb;
  using Queue = Presenters::LevelPresenter::ColorQueue;
  driver->PreCreatedColors = engine::List<Queue>::New();
  driver->PreCreatedColors.Add(Queue({ColorType::Color5, ColorType::Color6}));
  driver->PreCreatedColors.Add(Queue({ColorType::Color1}));
  driver->PreCreatedColors.Add(Queue({ColorType::Color2, ColorType::Color3, ColorType::Color4}));
  Utilities::DetectUtil::Init(board, false);
  Utilities::DetectUtil::DropFromGrid();
  const auto copy = Utilities::DetectUtil::GetCopyGrid();
  // Column 0 keeps d under a and takes one refill; the hole in column 1 counts as a
  // place; column 1's queue runs out, leaving its top as it was; column 2 takes two.
  EXPECT_EQ(CopyRows(copy), (std::vector<std::string>{"e.c",  //
                                                      "aab",  //
                                                      "dcb"}));
  EXPECT_EQ(copy->GetCell(0, 2)->MatchItem->ItemType, ItemType::Bomb)
      << "an item keeps its type as it settles";
  EXPECT_EQ(copy->GetCell(0, 0)->MatchItem->ItemType, ItemType::NormalColor) << "refills are plain items";
  EXPECT_EQ(board->GetCell(0, 0)->MatchItem->ColorType, ColorType::Color1) << "the real board is untouched";
  EXPECT_EQ(driver->PreCreatedColors[0].Count(), 2) << "the queues are read, not taken from";
  Utilities::DetectUtil::Release();
}

TEST_F(DropFromGridTest, WithoutSetUpTheFailureReachesTheCaller) {
  Utilities::DetectUtil::Release();
  EXPECT_THROW(Utilities::DetectUtil::DropFromGrid(), std::logic_error);
}

}  // namespace
}  // namespace Pelorin::Match3::Testing

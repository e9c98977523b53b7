/*
 * Checks how DetectUtil::CheckBeanMatch settles beans, items whose Color12 can be read as Color1
 * or Color2. Boards are drawn as rows of letters, their beans are gathered into a list, and the
 * check runs between Init and Release, which set up and clear state that outlives a single call.
 * The list passed in is also a result: matched beans leave it with their settled colour, unmatched
 * ones stay in it as Color12.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/detect_util.h"
#include "board_picture.h"

namespace Pelorin::Match3::Utilities {
namespace {

using Testing::MakeBoard;
using Types::ColorType;
using Types::MatchType;

TEST(DetectUtilBean, EachBeanTakesPartInOneReading) {
  // BBBb holds a line of three in Color1 but of four in Color2, so the larger reading wins over
  // the mover's colour. BBBc gives three either way, and there the flags decide.
  const struct {
    const char* name;
    std::vector<std::string> rows;
    bool isMyTurn, isLeader;
    std::vector<int> matchSizes;         // cells of each returned match, in order
    std::vector<ColorType> beanColours;  // of the beans, column by column, afterwards
    int beansLeft;
  } cases[] = {
      {"mover Color1 matches through the bean", {"aBac"}, true, true, {3}, {ColorType::Color1}, 0},
      {"the other reading finds it", {"aBac"}, true, false, {3}, {ColorType::Color1}, 0},
      {"both false: the leader moves", {"aBac"}, false, false, {3}, {ColorType::Color1}, 0},
      {"beans only give way to a larger match",
       {"BBBb"},
       true,
       true,
       {4},
       {ColorType::Color2, ColorType::Color2, ColorType::Color2},
       0},
      {"beans only, same size: the mover's reading",
       {"BBBc"},
       false,
       true,
       {3},
       {ColorType::Color2, ColorType::Color2, ColorType::Color2},
       0},
      {"nothing matches", {"aBcb"}, true, true, {}, {ColorType::Color12}, 1},
      {"an unmatched bean stays", {"aaad", "cdcB"}, true, true, {3}, {ColorType::Color12}, 1},
  };
  for (const auto& c : cases) {
    auto board = MakeBoard(c.rows);
    auto beans = DetectUtil::Items::New();
    for (const auto& cell : board->ExistingCells)
      if (cell->MatchItem->ItemType == Types::ItemType::Bean) beans.Add(cell->MatchItem);
    const auto all = beans.Count();
    // The call shortens the list, so this copy keeps the matched beans within reach and fixes the
    // order of the colours.
    std::vector<engine::Ref<Views::ItemView>> order(beans.begin(), beans.end());
    DetectUtil::Init(board, false);
    auto result = DetectUtil::CheckBeanMatch(beans, nullptr, c.isMyTurn, c.isLeader);
    DetectUtil::Release();
    std::vector<int> sizes;
    for (const auto& combo : result) sizes.push_back(combo->ComboCells.Count());
    EXPECT_EQ(sizes, c.matchSizes) << c.name;
    std::vector<ColorType> colours;
    for (const auto& bean : order) colours.push_back(bean->ColorType);
    EXPECT_EQ(colours, c.beanColours) << c.name;
    EXPECT_EQ(beans.Count(), c.beansLeft) << c.name << " (of " << all << ")";
  }
}

TEST(DetectUtilBean, AFailedReadingFailsTheCheckAndRestoresTheBeans) {
  // The '_' cell exists but has no item, which makes the reading fail. EXPECT_THROW catches the
  // exception, so Release still runs before the colour is checked.
  auto board = MakeBoard({"aB_"});
  auto beans = DetectUtil::Items{board->GetCell(1, 0)->MatchItem};
  DetectUtil::Init(board, false);
  EXPECT_THROW(DetectUtil::CheckBeanMatch(beans, board, true, true), std::runtime_error);
  DetectUtil::Release();
  EXPECT_EQ(beans[0]->ColorType, ColorType::Color12);
}

}  // namespace
}  // namespace Pelorin::Match3::Utilities

// The fox's search and choice: where a stretch starts and ends, what it holds, which
// of overlapping stretches is painted, and that at most four are. Worked out by hand
// from the rule: a stretch runs from a cell to the farthest cell of its colour two to
// four steps right (or down), unless its next neighbour already has that colour.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board_view/item_presenter.h"
#include "heroes/fox_view.h"
#include "heroes/hero_fixture.h"

namespace Pelorin::Match3::Views {
namespace {

using Points = std::vector<std::pair<int, int>>;

class FoxViewTest : public Testing::HeroTest {
 protected:
  /// The stretches found on `board`, each as its cells.
  std::vector<Points> Stretches(const std::vector<std::string>& board) {
    Board(board);
    auto fox = MakeHero<FoxView>(123);
    std::vector<Points> found;
    for (const auto& group : fox->FindMaxDoodleCells(fox->Candidates())) found.push_back(Flat(group->Cells));
    return found;
  }
  static Points Flat(const BaseSkillView::CellList& cells) {
    Points points;
    for (const auto& cell : cells) points.push_back({cell->X, cell->Y});
    return points;
  }
};

TEST_F(FoxViewTest, ANeighbourOfTheSameColourRefusesAStretchAndTheFarthestEndWins) {
  // (0, 0) has a 'c' beside it: no stretch. (1, 0) reaches (4, 0), three steps on.
  EXPECT_EQ(Stretches({"ccabcab"}), (std::vector<Points>{{{1, 0}, {2, 0}, {3, 0}, {4, 0}}}));
}

TEST_F(FoxViewTest, AnItemThatIsNotNormalInsideAStretchKeepsItsColour) {
  Board({"cadcbab"});
  auto old = At(1, 0)->MatchItem;
  items->CreateItem(At(1, 0), Types::ItemType::Crown, old->ColorType, Types::CoverType::None,
                    Types::Direction::None);
  old->RemoveItem();
  auto fox = MakeHero<FoxView>(123);
  auto groups = fox->FindMaxDoodleCells(fox->Candidates());
  ASSERT_EQ(groups.Count(), 1);
  EXPECT_EQ(Flat(groups[0]->Cells), (Points{{0, 0}, {2, 0}, {3, 0}}));
}

TEST_F(FoxViewTest, OfOverlappingStretchesTheLongerIsPainted) {
  // (0,0)-(2,0), (2,0)-(6,0) and (3,0)-(5,0) are found; the five-cell one takes the row.
  EXPECT_EQ(Stretches({"cacdedc"}).size(), 3u);
  auto fox = MakeHero<FoxView>(123);
  fox->_cellGroups = fox->FindMaxDoodleCells(fox->Candidates());
  auto chosen = fox->GetUnIntersectedGroups();
  ASSERT_EQ(chosen.Count(), 1);
  EXPECT_EQ(Flat(chosen[0]->Cells), (Points{{2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}}));
}

}  // namespace
}  // namespace Pelorin::Match3::Views

/*
 * Pins down the board helpers' coordinates and the order of the lists they return. Most tests draw
 * a small board with `MakeBoard`, pass its cells to a `Match3Util` helper and compare the
 * resulting positions in order, so a right set in the wrong order fails too. X grows to the right
 * and Y downwards from the top row. The spiral test differs: its helper takes no arguments, so the
 * fixture sets up a controller with a grid and resizes that grid before each call.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/level_presenter.h"
#include "battle/match3_controller.h"
#include "board/board_picture.h"
#include "board/route_records.h"
#include "core/frame_fixture.h"
#include "core/match3_util.h"
#include "engine/scene/scene_object.h"

namespace Pelorin::Match3::Utilities {
namespace {

using Datas::IntV2;
using Types::Direction;

std::vector<IntV2> Positions(const Match3Util::CellList& cells) {
  std::vector<IntV2> out;
  for (const auto& c : cells) out.emplace_back(c->X, c->Y);
  return out;
}

// Up lowers Y: from (1, 1) it reaches (1, 0). A diagonal or None gives back the starting cell,
// while a step over the edge gives an empty reference, so callers must tell the two apart.
TEST(BoardGeometry, StepsByDropDirectionWithUpTowardsTheTopRow) {
  auto grid = Testing::MakeBoard({"abc", "def", "abc"});
  auto centre = grid->GetCell(1, 1);
  const struct {
    Direction direction;
    IntV2 expected;
  } cases[] = {{Direction::Up, {1, 0}},    {Direction::Down, {1, 2}},     {Direction::Left, {0, 1}},
               {Direction::Right, {2, 1}}, {Direction::LeftDown, {1, 1}}, {Direction::None, {1, 1}}};
  for (const auto& c : cases) {
    auto cell = Match3Util::GetCellByDirection(centre, c.direction);
    ASSERT_TRUE(cell);
    EXPECT_EQ(IntV2(cell->X, cell->Y), c.expected) << static_cast<int>(c.direction);
  }
  EXPECT_FALSE(Match3Util::GetCellByDirection(grid->GetCell(0, 0), Direction::Up)) << "off the board";
}

// Vertical names are the reverse of the stepping test's: the neighbour above, (1, 0), gives Down,
// yet the left neighbour gives Left. The two helpers are therefore not inverses. Cells two apart,
// such as (0, 1) and (2, 1), have no direction.
TEST(BoardGeometry, DirectionBetweenCellsUsesTheSwipeNaming) {
  auto grid = Testing::MakeBoard({"abc", "def", "abc"});
  auto centre = grid->GetCell(1, 1);
  EXPECT_EQ(Match3Util::GetDirectionBetweenCells(centre, grid->GetCell(1, 0)), Direction::Down);
  EXPECT_EQ(Match3Util::GetDirectionBetweenCells(centre, grid->GetCell(1, 2)), Direction::Up);
  EXPECT_EQ(Match3Util::GetDirectionBetweenCells(centre, grid->GetCell(0, 1)), Direction::Left);
  EXPECT_EQ(Match3Util::GetDirectionBetweenCells(grid->GetCell(0, 1), grid->GetCell(2, 1)), Direction::None);
}

TEST(BoardGeometry, RowsAndColumnsKeepTheOrderOfFirstAppearance) {
  auto grid = Testing::MakeBoard({"abc", "def"});
  Match3Util::RowList rows = Match3Util::RowList::New();
  Match3Util::ColumnList columns = Match3Util::ColumnList::New();
  for (const auto& cell : grid->ExistingCells) {  // column by column, top down
    Match3Util::Add2CellRow(rows, cell);
    Match3Util::Add2CellColumn(columns, cell);
  }
  // Six cells fold into two rows, since a cell joins the row already listed for its Y; stopping
  // here on a wrong count protects the indexing below.
  ASSERT_EQ(rows.Count(), 2);
  EXPECT_EQ(rows[1]->RowIndex, 1);
  EXPECT_EQ(Positions(rows[1]->Cells), (std::vector<IntV2>{{0, 1}, {1, 1}, {2, 1}}));
  ASSERT_EQ(columns.Count(), 3);
  EXPECT_EQ(Positions(columns[2]->Cells), (std::vector<IntV2>{{2, 0}, {2, 1}}));
  EXPECT_EQ(Match3Util::GetRow(grid->GetCell(2, 1), rows), rows[1]);
  EXPECT_FALSE(Match3Util::GetColumn(grid->GetCell(2, 1), Match3Util::ColumnList::New()));
}

TEST(BoardGeometry, WaypointsRunFromAfterTheFirstCellToTheSecond) {
  auto grid = Testing::MakeBoard({"a", "b", "c", "d"});
  auto route = engine::MakeRef<Datas::CellRoute>();
  // The board is one column wide, so the route runs from Y 0 to Y 3 in order.
  route->Cells = Match3Util::CellList(std::vector(grid->ExistingCells.begin(), grid->ExistingCells.end()));
  const auto at = [&](int y) { return grid->GetCell(0, y); };
  EXPECT_EQ(Positions(Match3Util::FindWaypoints(route, at(0), at(2))->Cells),
            (std::vector<IntV2>{{0, 1}, {0, 2}}));
  EXPECT_TRUE(Match3Util::FindWaypoints(route, at(2), at(1))->Cells.IsEmpty())
      << "the second before the first";
  EXPECT_EQ(Positions(Match3Util::FindWaypoints(route, nullptr, at(1))->Cells),
            (std::vector<IntV2>{{0, 0}, {0, 1}}))
      << "a missing first cell starts at the head";
  auto routes = Match3Util::RouteList({route});
  EXPECT_EQ(Match3Util::FindRoute(routes, at(3)), route);
  EXPECT_FALSE(Match3Util::GetStartCellInRoute(routes, at(3))) << "the head is no start cell";
  // Only the flag changes between the two lookups: the route's head is returned once it is marked
  // as a start area.
  at(0)->IsStartArea = true;
  EXPECT_EQ(Match3Util::GetStartCellInRoute(routes, at(3)), at(0));
}

// Of the two cells given in column 2, the lower, (2, 4), is the bottom one. The second list
// receives the other cells below (2, 1) down to the board's edge, leaving out (2, 4) because it
// was given.
TEST(BoardGeometry, BottomStartCellsAndTheCellsBelowThem) {
  auto grid = Testing::MakeBoard({"abc", "abc", "abc", "abc", "abc", "abc"});
  auto explode = Match3Util::CellList::New();
  auto bottoms = Match3Util::GetCellViewBottomStartCellViews(
      grid, Match3Util::CellList({grid->GetCell(2, 1), grid->GetCell(2, 4)}), explode);
  EXPECT_EQ(Positions(bottoms), (std::vector<IntV2>{{2, 4}}));
  EXPECT_EQ(Positions(explode), (std::vector<IntV2>{{2, 2}, {2, 3}, {2, 5}}));
}

class CyclotronTest : public Pelorin::Tools::testing::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    auto object = engine::SceneObject::Create("Battle");
    controller = object->AddComponent<Controllers::Match3Controller>();
    controller->LevelPresenter = object->AddComponent<Presenters::LevelPresenter>();
    controller->LevelPresenter->GridPresenter = engine::MakeRef<Presenters::GridPresenter>();
  }
  void TearDown() override {
    // The object goes before the base fixture is torn down, the reverse of the set-up order.
    controller->GetSceneObject()->DestroyNow();
    FrameTest::TearDown();
  }
  std::vector<IntV2> Spiral(int width, int height) {
    controller->LevelPresenter->GridPresenter->Resize(width, height);
    auto list = Match3Util::OrderCyclotronCells();
    return std::vector<IntV2>(list.begin(), list.end());
  }
  engine::Ref<Controllers::Match3Controller> controller;
};

// Runs go right, down, left, up with lengths 1, 1, 2, 2, 3, 3 and so on. An even side has no
// middle cell, so 8 by 8 starts at (3, 3), the upper left of the central four, and ends bottom
// left; 7 by 7 ends top right.
TEST_F(CyclotronTest, SpiralsOutFromTheCentre) {
  const auto eight = Spiral(8, 8);
  ASSERT_EQ(eight.size(), 64u);
  EXPECT_EQ(std::vector<IntV2>(eight.begin(), eight.begin() + 8),
            (std::vector<IntV2>{{3, 3}, {4, 3}, {4, 4}, {3, 4}, {2, 4}, {2, 3}, {2, 2}, {3, 2}}));
  EXPECT_EQ(std::vector<IntV2>(eight.end() - 3, eight.end()), (std::vector<IntV2>{{2, 7}, {1, 7}, {0, 7}}));
  const auto seven = Spiral(7, 7);
  ASSERT_EQ(seven.size(), 49u);
  EXPECT_EQ(seven.front(), IntV2(3, 3));
  EXPECT_EQ(seven.back(), IntV2(6, 0));
  EXPECT_LT(Spiral(5, 3).size(), 15u) << "unequal sides stop at the first step off the board";
}

}  // namespace
}  // namespace Pelorin::Match3::Utilities

/*
 * Checks the board's grid types and the cells in them: lookups by place and direction, the links
 * along which items fall, and the border pieces drawn around existing cells. Boards are written as
 * rows of text, where a letter is a cell with an item, '_' an empty cell and '#' a hole. Links
 * between cells are stored and not worked out on demand, so a test that changes a cell's direction
 * must rebuild them before it looks.
 */
#include <gtest/gtest.h>

#include "board/board_picture.h"
#include "board_view/border_builder.h"
#include "board_view/grid_view.h"
#include "board_view/simple_grid.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"

namespace Pelorin::Match3::Presenters {
namespace {

using Testing::MakeBoard;
using Types::Direction;

// A missing cell becomes the text "null", so that empty slots in a list can be compared like any
// other entry.
std::string Where(const engine::Ref<Views::CellView>& cell) { return cell ? cell->ToString() : "null"; }

std::vector<std::string> Where(const engine::List<engine::Ref<Views::CellView>>& cells) {
  std::vector<std::string> out;
  for (const auto& c : cells) out.push_back(Where(c));
  return out;
}

TEST(GridPresenter, IndexerDirectionsRowsAndColumns) {
  auto grid = MakeBoard({"ab#", "cde"});
  EXPECT_EQ(grid->GetLongestSideLength(), 3);
  // One place beyond each of the four sides of this board, which is three wide and two high.
  for (auto [x, y] : {std::pair{-1, 0}, {3, 0}, {0, -1}, {0, 2}}) EXPECT_FALSE(grid->GetGrid(x, y));
  EXPECT_TRUE(grid->GetGrid(2, 0)) << "a hole still has a cell";
  EXPECT_FALSE(grid->GetGrid(2, 0)->Exists);
  EXPECT_EQ(grid->GetRow(0).Count(), 3) << "holes included";
  EXPECT_EQ(Where(grid->GetColumn(1)), (std::vector<std::string>{"(1,0)", "(1,1)"}));
  EXPECT_EQ(grid->ExistingCells.Count(), 5);

  auto top = grid->GetCell(0, 0);
  EXPECT_EQ(Where(grid->GetCellWithDirection(top, Direction::Up)), "(0,1)") << "Up is Y+1 here";
  EXPECT_FALSE(grid->GetCellWithDirection(top, Direction::Down));
  EXPECT_FALSE(grid->GetCellWithDirection(grid->GetCell(0, 1), Direction::Up)) << "the last row";
  EXPECT_EQ(Where(grid->GetCellWithDirection(top, Direction::RightUp)), "(1,1)");
  // A value outside the enum gives no cell, just as a missing starting cell does.
  EXPECT_FALSE(grid->GetCellWithDirection(top, static_cast<Direction>(9)));
  EXPECT_FALSE(grid->GetCellWithDirection(nullptr, Direction::Up));
}

TEST(CellView, NeighbourListsAndDiagonals) {
  auto grid = MakeBoard({"abc", "def", "abc"});
  auto corner = grid->GetCell(0, 0);
  EXPECT_EQ(corner->GetNeighbours().Count(), 2);
  EXPECT_EQ(corner->GetArounds().Count(), 3);
  EXPECT_EQ(Where(corner->GetCross()), (std::vector<std::string>{"(0,1)", "(1,0)", "(0,0)"}))
      << "the cell last";

  auto middle = grid->GetCell(1, 1);
  // These are the diagonal cells of the row before, from which items can slide in. The cell
  // straight before, (1, 0), is Prev and not part of the list.
  EXPECT_EQ(Where(middle->GetAboves()), (std::vector<std::string>{"(0,0)", "(2,0)"})) << "left one first";
  EXPECT_EQ(Where(middle->Next), "(1,2)");
  EXPECT_EQ(Where(middle->Prev), "(1,0)");
  grid->GetCell(0, 0)->Direction = Direction::Left;  // flows away from the middle cell
  // The list is stored, so the new direction counts only after this call. It keeps two slots and
  // fills the free one with null.
  middle->SetAboves();
  EXPECT_EQ(Where(middle->GetAboves()), (std::vector<std::string>{"(2,0)", "null"}))
      << "the right one moves to slot 0";

  Direction d = Direction::None;
  EXPECT_FALSE(corner->IsNeighbour(grid->GetCell(2, 0), d));
  EXPECT_EQ(d, Direction::None) << "left alone";
  // Here the cell at y + 1 is called Down, while GetCellWithDirection() reaches that same cell
  // with Up. The two must not be mixed.
  EXPECT_TRUE(corner->IsNeighbour(grid->GetCell(0, 1), d));
  EXPECT_EQ(d, Direction::Down);
}

TEST(CellView, EmptinessColoursAndRoutes) {
  auto grid = MakeBoard({"a", "_", "_"});
  auto bottom = grid->GetCell(0, 2);
  bottom->LockCount = 1;
  EXPECT_FALSE(bottom->IsEmpty()) << "locked";
  bottom->LockCount = 0;
  EXPECT_TRUE(bottom->IsEmpty());
  // The walk goes back past the empty cell (0, 1) to the first one that holds an item.
  EXPECT_EQ(Where(bottom->FindPrev()), "(0,0)");
  EXPECT_FALSE(bottom->FindStart()) << "the head is no start cell";
  grid->GetCell(0, 0)->IsStartArea = true;
  EXPECT_EQ(Where(bottom->FindStart()), "(0,0)");
  // Follows the empty cells along the route and gives the last of them, the place an item would
  // fall to. FindExistNext() looks for an item instead and finds none below.
  EXPECT_EQ(Where(grid->GetCell(0, 0)->FindNextBelowEmpty()), "(0,2)");
  EXPECT_EQ(Where(grid->GetCell(0, 0)->FindExistNext()), "null");

  auto colours = MakeBoard({"ac"});
  auto a = colours->GetCell(0, 0), c = colours->GetCell(1, 0);
  EXPECT_FALSE(a->CheckColor(c));
  c->MatchItem->ColorType = Types::ColorType::Any;
  EXPECT_TRUE(a->CheckColor(c)) << "Any matches a colour";
  // None matches nothing, not even another None, so two cells without a colour never form a pair.
  a->MatchItem->ColorType = c->MatchItem->ColorType = Types::ColorType::None;
  EXPECT_FALSE(a->CheckColor(c));
}

// A drop direction that is not straight would make the cell its own next cell and
// every walk along the route endless.
TEST(CellView, ACellWithoutAStraightDirectionHasNoNextCell) {
  auto grid = MakeBoard({"a", "b"});
  auto top = grid->GetCell(0, 0);
  top->Direction = Direction::LeftDown;
  // Next is worked out from Direction here and not when Direction is assigned. With no next cell,
  // FindNext() stops at the cell itself.
  top->SetNext();
  EXPECT_FALSE(top->Next);
  EXPECT_EQ(Where(top->FindNext()), "(0,0)");
}

TEST(SimpleGrid, CopiesTheLayoutWithEmptyItems) {
  auto one = MakeBoard({"a"});
  auto copy = engine::MakeRef<SimpleGrid>();
  copy->Init(one);
  ASSERT_EQ(copy->TotalCells.Count(), 1);
  auto cell = copy->GetCell(0, 0);
  EXPECT_EQ(cell->GetNeighbours().Count(), 0);
  EXPECT_EQ(cell->MatchItem->ItemType, Types::ItemType::None);
  EXPECT_NE(cell, one->GetCell(0, 0));

  auto holed = MakeBoard({"a#"});
  // A second Init() on the same grid starts over: it ends with 2 cells, not with the earlier one
  // added.
  copy->Init(holed);
  EXPECT_EQ(copy->TotalCells.Count(), 2);
  EXPECT_EQ(copy->ExistingCells.Count(), 1);
  EXPECT_FALSE(copy->GetCell(0, 0)->Exists) << "the copies' own flag stays unset";
}

/// A grid whose cells carry nine border renderers (slot 0 unused), all inactive.
class BorderBuilderTest : public ::testing::Test {
 protected:
  // The border objects are created without a parent and no test destroys them, so shutting the
  // scenes down removes them.
  void TearDown() override { engine::SceneManager::Shutdown(); }
  // Gives all cells their border renderers and fills `pieces`. Call it once in a test, because a
  // second call would append another set of pieces.
  void Dress(const engine::Ref<GridPresenter>& grid) {
    for (const auto& cell : grid->TotalCells) {
      cell->Borders = engine::List<engine::Ref<engine::SpriteRenderer>>::New();
      // Fills index 0, so that slot n is found at Borders[n].
      cell->Borders.Add(nullptr);
      for (int slot = 1; slot <= 9; ++slot) {
        auto object = engine::SceneObject::Create("Border" + std::to_string(slot));
        object->SetActive(false);
        cell->Borders.Add(object->AddComponent<engine::SpriteRenderer>());
      }
    }
    for (int i = 0; i < BorderBuilder::kPieceCount; ++i) {
      auto sprite = engine::Sprite::Create(engine::Texture::Create(engine::Image(1, 1), "piece"));
      // The name is the piece's index, which lets Slots() print the piece each slot received.
      sprite->SetName(std::to_string(i));
      pieces.Add(sprite);
    }
  }
  /// Slot -> piece name, or "-" for a destroyed renderer.
  static std::string Slots(const engine::Ref<Views::CellView>& cell) {
    std::string out;
    for (int slot = 1; slot <= 9; ++slot) {
      const auto& r = cell->Borders[slot];
      // A slot counts as empty if its reference is null, its object is destroyed or it has no
      // sprite.
      out += (r && r->GetSceneObject() && r->GetSprite()) ? r->GetSprite()->Name() : "-";
      out += slot < 9 ? " " : "";
    }
    return out;
  }
  BorderBuilder::Sprites pieces = BorderBuilder::Sprites::New();
};

TEST_F(BorderBuilderTest, ALoneCellGetsEveryPieceInItsSlot) {
  auto grid = MakeBoard({"a"});
  Dress(grid);
  engine::MakeRef<BorderBuilder>(grid, pieces)->Build();
  // Slot n holds piece n - 1, so slot 1 prints 0 and slot 9 prints 8.
  EXPECT_EQ(Slots(grid->GetCell(0, 0)), "0 1 2 3 4 5 6 7 8");
}

TEST_F(BorderBuilderTest, AMissingCellGetsNothing) {
  auto grid = MakeBoard({"#"});
  Dress(grid);
  engine::MakeRef<BorderBuilder>(grid, pieces)->Build();
  EXPECT_EQ(Slots(grid->GetCell(0, 0)), "- - - - - - - - -");
}

TEST_F(BorderBuilderTest, CornersTurnAroundHoles) {
  // Seen from the corner above the hole's lower right neighbour: three cells and the hole.
  auto grid = MakeBoard({"#a", "aa"});
  Dress(grid);
  engine::MakeRef<BorderBuilder>(grid, pieces)->Build();
  // Slot 1 comes first in the text, and its piece has a two-digit name. It is the corner of (1, 1)
  // that faces the hole at (0, 0).
  EXPECT_EQ(Slots(grid->GetCell(1, 1)).substr(0, 2), "11")
      << "an inner corner where the hole meets three cells";
  EXPECT_EQ(BorderBuilder::CornerIndex(true, false, false, true), 10);
  // With no cell at any side of the corner there is no piece to draw, and -1 says so.
  EXPECT_EQ(BorderBuilder::CornerIndex(false, false, false, false), -1);
}

}  // namespace
}  // namespace Pelorin::Match3::Presenters

namespace Pelorin::Match3::Views {
namespace {

TEST(GridView, HoldsAnArrayWithItsLookups) {
  auto board = Testing::MakeBoard({"ab", "#c"});
  auto columns = GridView::CellColumns::New();
  // The view takes its cells column by column, so the outer index is x and the inner one y.
  for (int x = 0; x < 2; ++x) columns.Add(board->GetColumn(x));
  auto grid = engine::MakeRef<GridView>(columns);
  EXPECT_EQ(grid->TotalCells.Count(), 4);
  EXPECT_EQ(grid->ExistingCells.Count(), 3);
  EXPECT_EQ(grid->GetLongestSideLength(), 2);
  EXPECT_FALSE(grid->GetCell(2, 0));
  EXPECT_EQ(grid->GetCellWithDirection(grid->GetCell(0, 0), Types::Direction::Up), grid->GetCell(0, 1));
  EXPECT_FALSE(grid->GetCellWithDirection(grid->GetCell(0, 1), Types::Direction::Up)) << "the last row";
  EXPECT_EQ(grid->GetRow(1).Count(), 2);

  // While editing, the hole has to be reachable too, so ExistingCells holds all 4 cells and
  // TotalCells is left unset.
  auto editing = engine::MakeRef<GridView>(columns, true);
  EXPECT_FALSE(editing->TotalCells);
  EXPECT_EQ(editing->ExistingCells.Count(), 4) << "every cell while editing";
}

}  // namespace
}  // namespace Pelorin::Match3::Views

namespace Pelorin::Match3::Presenters {
namespace {

// Two cells that pour into each other would make every walk along their route endless.
TEST(CellView, RouteWalksEndOnALoopedRoute) {
  auto grid = Testing::MakeBoard({"_", "_"});
  auto top = grid->GetCell(0, 0), bottom = grid->GetCell(0, 1);
  bottom->Direction = Types::Direction::Up;
  // Changing Direction alone leaves the old links in place; this call makes the two cells point at
  // each other.
  grid->RebuildLinks();
  ASSERT_EQ(top->Next, bottom);
  ASSERT_EQ(bottom->Next, top);
  // A walk without a guard against loops would hang here and not fail. The last one returns
  // nothing because neither cell holds an item.
  EXPECT_TRUE(top->FindNext());
  EXPECT_TRUE(top->FindPrev());
  EXPECT_TRUE(top->FindNextBelowEmpty());
  EXPECT_FALSE(top->FindExistNext());
}

}  // namespace
}  // namespace Pelorin::Match3::Presenters

/*
 * Checks how CellPresenter counts the items each route owes after cells are emptied. Cells reach
 * it through the static SignalBus::OnExplodeCell slot, and it adds one to the route the cell lies
 * on; the counts are read back per route. The fixture builds the routes by hand, so no drop or
 * refill takes part.
 */
#include <gtest/gtest.h>

#include "board/board_picture.h"
#include "board_view/cells/cell_presenter.h"
#include "core/frame_fixture.h"
#include "core/signal_bus.h"
#include "engine/scene/scene_object.h"

namespace Pelorin::Match3::Presenters {
namespace {

using Tools::SignalBus;

class CellCountsTest : public Pelorin::Tools::testing::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    grid = Testing::MakeBoard({"ab", "cd", "ef"});
    presenter = engine::SceneObject::Create("CellPresenter")->AddComponent<CellPresenter>();
    presenter->Init();
    // One route per column, listed from top to bottom: route 1 holds (1, 0), (1, 1) and (1, 2).
    for (int x = 0; x < 2; ++x) {
      auto route = engine::MakeRef<Datas::CellRoute>();
      route->Cells = CellPresenter::CellList::New();
      for (int y = 0; y < 3; ++y) route->Cells.Add(grid->GetCell(x, y));
      presenter->CellRoutes.Add(route);
    }
  }
  void TearDown() override {
    // A test may already have destroyed the presenter and cleared the reference.
    if (presenter) presenter->GetSceneObject()->DestroyNow();
    FrameTest::TearDown();
  }
  engine::Ref<GridPresenter> grid;
  engine::Ref<CellPresenter> presenter;
};

TEST_F(CellCountsTest, AnEmptiedCellMakesItsRouteOweOneItem) {
  SignalBus::OnExplodeCell(grid->GetCell(1, 2));
  SignalBus::OnExplodeCell(grid->GetCell(1, 0));
  SignalBus::OnExplodeCell(grid->GetCell(0, 1));
  // A null cell is ignored and adds no entry.
  SignalBus::OnExplodeCell(nullptr);
  ASSERT_EQ(presenter->preCreateCells.size(), 2u);
  EXPECT_EQ(presenter->preCreateCells[0].Route, presenter->CellRoutes[1]) << "in the order first counted";
  EXPECT_EQ(presenter->GetPreCreateCount(presenter->CellRoutes[1]), 2);
  EXPECT_EQ(presenter->GetPreCreateCount(presenter->CellRoutes[0]), 1);
  // The cell has valid coordinates but belongs to another board, so routes are matched by the cell
  // itself and not by its position.
  presenter->Add2StartCellCounts(Testing::MakeBoard({"a"})->GetCell(0, 0));
  EXPECT_EQ(presenter->preCreateCells.size(), 2u) << "a cell on no route owes nothing";
}

TEST_F(CellCountsTest, AFullFillOwesEveryCellOfEveryRoute) {
  SignalBus::OnExplodeCell(grid->GetCell(1, 2));
  presenter->AddAllStartCellCounts();
  // Route 1 already owed one item. A full fill sets the count to the route's three cells instead
  // of adding to it, which would give four.
  EXPECT_EQ(presenter->GetPreCreateCount(presenter->CellRoutes[0]), 3);
  EXPECT_EQ(presenter->GetPreCreateCount(presenter->CellRoutes[1]), 3);
}

TEST_F(CellCountsTest, ADestroyedPresenterNoLongerCounts) {
  presenter->GetSceneObject()->DestroyNow();
  presenter = nullptr;
  SignalBus::OnExplodeCell(grid->GetCell(0, 0));
  // Destroying the presenter has to remove its handler from the static slot, or the next signal
  // would call into a dead object.
  EXPECT_TRUE(SignalBus::OnExplodeCell.IsEmpty());
}

}  // namespace
}  // namespace Pelorin::Match3::Presenters

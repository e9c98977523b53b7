#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "board_view/cell_board_fixture.h"
#include "core/signal_bus.h"

namespace Pelorin::Match3::Presenters {
namespace {

using Tools::SignalBus;

class RefillTest : public Testing::CellBoardTest {
 protected:
  void TearDown() override {
    SignalBus::OnStartCellsInited.Clear();
    SignalBus::OnPreItemDrop.Clear();
    CellBoardTest::TearDown();
  }
  /// Steps until the board is still, at most `seconds`.
  bool Settle(double seconds = 5) {
    for (int i = 0; i < seconds * 60; ++i) {
      if (!cells->IsDropping()) return true;
      Steps(1);
    }
    return !cells->IsDropping();
  }
};

TEST_F(RefillTest, RoutesRunDownTheColumnsAndNeighboursPourFromBelowFirst) {
  Board({"ab", "cd", "ef"});
  ASSERT_EQ(cells->CellRoutes.Count(), 2);
  EXPECT_EQ(cells->CellRoutes[1]->Cells.Count(), 3);
  EXPECT_EQ(cells->CellRoutes[1]->Cells[0], At(1, 0));
  EXPECT_EQ(cells->CellRows.Count(), 3);
  EXPECT_EQ(cells->CellColumns[0]->Cells[2], At(0, 2));
  // (0,1) pours right into (1,1), which (1,0) pours into from above: the one below wins.
  Board({"ab", "cd", "ef"});
  At(0, 1)->Direction = Types::Direction::Right;
  At(1, 2)->Direction = Types::Direction::Up;
  cells->SetNearbys(grid->ExistingCells);
  EXPECT_EQ(At(1, 1)->Prev, At(1, 2));
}

TEST_F(RefillTest, TheFirstFillOfAColumnFallsBottomFirstInWaves) {
  Board({"_", "_", "_", "_"});
  std::vector<int> remaining;
  SignalBus::OnPreItemCreate.Add([&remaining](engine::Ref<Views::CellView>, Types::ItemType&,
                                              Types::ColorType&, Types::Direction&, int, int y,
                                              bool) { remaining.push_back(y); });
  int inited = 0;
  SignalBus::OnStartCellsInited.Add([&inited](CellPresenter::CellList) { ++inited; });
  cells->AddAllStartCellCounts();
  cells->OpenDropAndCreate(true);
  SignalBus::OnPreItemCreate.Clear();
  EXPECT_EQ(remaining, (std::vector<int>{3, 2, 1, 0}));
  EXPECT_EQ(inited, 1);
  ASSERT_EQ(cells->_itemTiers.Count(), 4) << "one wave a cell";
  EXPECT_EQ(cells->_itemTiers[0]->Items[0]->MoveTarget.Lock(), At(0, 3)) << "the lowest cell is wave 0";
  const auto top = cells->_itemTiers[3]->Items[0];
  Steps(1);
  EXPECT_EQ(drops->DropMovers.Count(), 1) << "only wave 0 started";
  Seconds(3 * controller->BattleConfig->DropIntervalTime);
  EXPECT_EQ(drops->DropMovers.Count(), 4);
  EXPECT_TRUE(cells->IsDropping());
  ASSERT_TRUE(Settle());
  for (int y = 0; y < 4; ++y) ASSERT_TRUE(At(0, y)->MatchItem) << y;
  EXPECT_EQ(At(0, 0)->MatchItem, top);
  EXPECT_LT(glm::distance(top->Position(), At(0, 0)->Position()), 1e-4f) << "lands exactly on its cell";
}

TEST_F(RefillTest, ItemsAboveAHoleInTheColumnFallFirstAndNewOnesFollow) {
  Board({"a", "b", "c", "d", "e", "f"});
  const auto a = At(0, 0)->MatchItem;
  const auto b = At(0, 1)->MatchItem;
  for (int y = 2; y <= 4; ++y) {
    SignalBus::OnExplodeCell(At(0, y));
    At(0, y)->MatchItem = nullptr;
  }
  cells->OpenDropAndCreate(false);
  ASSERT_EQ(cells->_itemTiers.Count(), 5);
  EXPECT_EQ(cells->_itemTiers[0]->Items[0], b) << "the lowest empty cell is filled from above";
  EXPECT_EQ(cells->_itemTiers[1]->Items[0], a);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(At(0, 4)->MatchItem, b);
  EXPECT_EQ(At(0, 3)->MatchItem, a);
  EXPECT_TRUE(At(0, 0)->MatchItem && At(0, 1)->MatchItem && At(0, 2)->MatchItem);
}

TEST_F(RefillTest, ALockedCellIsPassedOver) {
  Board({"a", "b", "_"});
  At(0, 1)->LockCount = 1;
  const auto a = At(0, 0)->MatchItem;
  SignalBus::OnExplodeCell(At(0, 2));
  cells->OpenDropAndCreate(false);
  Seconds(2);
  EXPECT_EQ(At(0, 2)->MatchItem, a) << "the item above falls past the locked cell";
  At(0, 1)->LockCount = 0;
}

TEST_F(RefillTest, ARefillWithNothingOwedRaisesOnlyTheFirstFillEvent) {
  Board({"a", "b"});
  int inited = 0, drop = 0;
  SignalBus::OnStartCellsInited.Add([&inited](CellPresenter::CellList cells) { inited += cells.IsEmpty(); });
  SignalBus::OnPreItemDrop.Add([&drop](CellPresenter::CellList) { ++drop; });
  cells->OpenDropAndCreate(false);
  cells->OpenDropAndCreate(true);
  EXPECT_EQ(inited, 1);
  EXPECT_EQ(drop, 0);
  EXPECT_FALSE(cells->IsDropping());
}

}  // namespace
}  // namespace Pelorin::Match3::Presenters

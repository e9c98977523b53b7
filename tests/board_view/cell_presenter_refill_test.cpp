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

/// A blast whose refill comes too early, as the battle's drop state may start it: the
/// moment the chain ends, while the emptied cells are still held and the items made for
/// them wait at the heads, or before the blast has counted anything. Once the board
/// rests, a refill is due and must fill every hole.
class RefillAfterBlastTest : public RefillTest {
 protected:
  void SetUp() override {
    RefillTest::SetUp();
    auto& config = *controller->BattleConfig;
    config.CheckCommonDelay = 0.1f;
    config.CheckSpecialRocketDelay = 0.3f;
    config.ItemExplodeDelay = 0.2f;
  }
  /// Explodes the cells and refills as soon as no chain runs; false if the chain never ends.
  bool ExplodeThenRefillAsTheChainEnds(const CellPresenter::CellList& blast) {
    cells->ExplodeCells(blast, nullptr, true);
    Steps(1);
    for (int i = 0; i < 600 && !cells->GetIsCheckingSpecial(); ++i) Steps(1);
    if (!cells->GetIsCheckingSpecial()) return false;
    cells->OpenDropAndCreate(false);
    return true;
  }
  /// What the drop state does while it waits: a refill whenever one is due.
  bool SettleRefillingWhenDue(double seconds = 10) {
    for (int i = 0; i < seconds * 60; ++i) {
      if (!cells->IsDropping()) return true;
      if (cells->IsRefillDue()) cells->OpenDropAndCreate(false);
      Steps(1);
    }
    return !cells->IsDropping();
  }
  /// Steps until the explosions have let go of every cell.
  void UntilUnlocked() {
    for (int i = 0; i < 600; ++i) {
      bool locked = false;
      for (const auto& cell : grid->ExistingCells) locked = locked || cell->IsLocked();
      if (!locked) return;
      Steps(1);
    }
  }
  bool Full() const {
    for (const auto& cell : grid->ExistingCells)
      if (!cell->MatchItem) return false;
    return true;
  }
};

TEST_F(RefillAfterBlastTest, ARowWithASpecialInItIsRefilledOnceItsCellsAreFree) {
  Board({"abc", "bca", "cab"});
  Put(1, 2, Types::ItemType::VRocket);
  ASSERT_TRUE(ExplodeThenRefillAsTheChainEnds(CellPresenter::CellList({At(2, 2), At(1, 2), At(0, 2)})));
  EXPECT_FALSE(cells->IsRefillDue()) << "the blasted cells are still held";
  UntilUnlocked();
  ASSERT_TRUE(cells->IsRefillDue()) << "the items made for the blast wait at the heads";
  cells->OpenDropAndCreate(false);
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(Full());
  EXPECT_FALSE(cells->IsRefillDue());
  for (const auto& route : cells->CellRoutes) EXPECT_TRUE(route->Cells[0]->PrecreateItems.IsEmpty());
}

TEST_F(RefillAfterBlastTest, ABlastInTheMiddleOfADropIsRefilledToo) {
  Board({"abc", "bca", "cab", "abc"});
  // Column 0 refills and its items are still falling when column 2's bottom is blasted.
  SignalBus::OnExplodeCell(At(0, 3));
  At(0, 3)->MatchItem = nullptr;
  cells->OpenDropAndCreate(false);
  Steps(2);
  ASSERT_FALSE(drops->DropMovers.IsEmpty());
  ASSERT_TRUE(ExplodeThenRefillAsTheChainEnds(CellPresenter::CellList({At(2, 3), At(2, 2)})));
  EXPECT_FALSE(cells->IsRefillDue()) << "the blast still holds its cells while column 0 falls";
  ASSERT_TRUE(SettleRefillingWhenDue());
  EXPECT_TRUE(Full());
}

TEST_F(RefillAfterBlastTest, ARefillBeforeTheBlastHasCountedIsDueAgainOnceTheBoardRests) {
  Board({"abc", "bca", "cab"});
  Put(0, 2, Types::ItemType::HRocket);
  // A skill that finishes in the frame it explodes: the pour comes before any count.
  cells->ExplodeCells(CellPresenter::CellList({At(0, 2)}), nullptr, true);
  cells->OpenDropAndCreate(false);
  EXPECT_EQ(cells->GetPreCreateCount(cells->CellRoutes[0]), 0);
  ASSERT_TRUE(SettleRefillingWhenDue());
  EXPECT_TRUE(Full());
  EXPECT_FALSE(cells->IsRefillDue());
}

}  // namespace
}  // namespace Pelorin::Match3::Presenters

/*
 * Covers what happens when two cells are swapped: the exchange and its reversal, the refusal when
 * a cell is locked, the kinds that merged specials take, and the choice of the cell a match is
 * centred on. The two cells being swapped are kept in _movedCell0 and _movedCell1, which SwapCells
 * and GetTargetCell both read. Some tests set these fields directly instead of calling
 * SetSwapCells, which would also raise OnNext.
 */
#include <gtest/gtest.h>

#include "board_view/cell_board_fixture.h"
#include "core/random_tool.h"
#include "core/signal_bus.h"

namespace Pelorin::Match3::Presenters {
namespace {

using Tools::SignalBus;
using Types::ItemType;

class SwapTest : public Testing::CellBoardTest {
 protected:
  void SetUp() override {
    CellBoardTest::SetUp();
    Board({"abc", "bca", "cab"});
    // The comparison adds one for the move clip and zero for other sounds. The handler captures
    // the fixture, so TearDown has to clear the slot.
    SignalBus::OnPlayAudio.Add([this](std::string clip) { sounds += clip == "VS_move"; });
  }
  void TearDown() override {
    SignalBus::OnPlayAudio.Clear();
    SignalBus::OnNext.Clear();
    CellBoardTest::TearDown();
  }
  int sounds = 0;
};

TEST_F(SwapTest, ASwapMovesBothItemsAndExchangesThemWhileTheCellsAreLocked) {
  const auto a = At(0, 0)->MatchItem, b = At(1, 0)->MatchItem;
  int nexts = 0, swapped = 0;
  Steps(1);  // the controller takes the flow slots over when it starts
  SignalBus::OnNext.Add([&nexts] { ++nexts; });
  cells->SetSwapCells(At(0, 0), At(1, 0));
  EXPECT_EQ(nexts, 1);
  cells->SwapCells(nullptr, [&swapped] { ++swapped; }, nullptr);
  EXPECT_TRUE(At(0, 0)->IsLocked() && At(1, 0)->IsLocked());
  // The extra 0.05 s is three frames, enough for the move's end to be handled.
  Seconds(controller->BattleConfig->SwapMoveDuration + 0.05);
  EXPECT_EQ(swapped, 1);
  EXPECT_EQ(sounds, 2);
  EXPECT_EQ(At(0, 0)->MatchItem, b);
  EXPECT_EQ(a->Cell.Lock(), At(1, 0));
  EXPECT_FALSE(At(0, 0)->IsLocked());
  // Recovering plays the swap backwards and raises OnNext a second time, hence the count of two
  // below.
  cells->RecoverSwapCells();
  Seconds(controller->BattleConfig->SwapMoveDuration + 0.05);
  EXPECT_EQ(At(0, 0)->MatchItem, a);
  EXPECT_EQ(nexts, 2);
}

TEST_F(SwapTest, ALockedCellRefusesTheSwapWithoutMovingAnything) {
  At(1, 0)->LockCount = 1;
  int refused = 0;
  cells->_movedCell0 = At(0, 0);
  cells->_movedCell1 = At(1, 0);
  // Only the first callback may run; the other two fail the test if called.
  cells->SwapCells([&refused] { ++refused; }, [] { FAIL(); }, [] { FAIL(); });
  EXPECT_EQ(refused, 1);
  EXPECT_EQ(sounds, 0);
  // The free cell must not keep a lock from the refused attempt, or it could never be swapped
  // again.
  EXPECT_EQ(At(0, 0)->LockCount, 0);
}

TEST_F(SwapTest, MergedSpecialsTakeTheirCombinedKinds) {
  const struct {
    ItemType dragged, target, merged;
  } cases[] = {{ItemType::Bomb, ItemType::HRocket, ItemType::HRocketBomb},
               {ItemType::HRocket, ItemType::VRocket, ItemType::HVRocket},
               {ItemType::VRocket, ItemType::HRocket, ItemType::HVRocket},
               {ItemType::Lightning, ItemType::Lightning, ItemType::DoubleLightning}};
  for (const auto& c : cases) {
    auto item0 = Put(0, 2, c.dragged);
    auto item1 = Put(1, 2, c.target);
    EXPECT_TRUE(cells->CanMergeTwoItems(At(0, 2), At(1, 2)));
    // The result lands on the second item, the target, and the dragged one becomes a plain item.
    // Two crossed rockets give HVRocket in either order.
    cells->ExplodeMergeItem(item0, item1, nullptr);
    EXPECT_EQ(item1->ItemType, c.merged);
    EXPECT_EQ(item0->ItemType, ItemType::NormalColor);
    // Lets the explosion finish before the board is replaced for the next case.
    Seconds(3);
    Board({"abc", "bca", "cab"});
  }
}

TEST_F(SwapTest, ABatTakesTheKindOfWhatItMergesWith) {
  auto bat = Put(0, 1, ItemType::Bat);
  auto arrow = Put(1, 1, ItemType::Arrow);
  arrow->Direction = Types::Direction::Left;
  cells->ExplodeMergeItem(bat, arrow, nullptr);
  // Here the bat is the dragged item and still takes the merged kind, along with the arrow's
  // direction; the arrow turns plain and becomes the bat's trigger.
  EXPECT_EQ(bat->ItemType, ItemType::BatArrow);
  EXPECT_EQ(bat->Direction, Types::Direction::Left);
  EXPECT_EQ(arrow->ItemType, ItemType::NormalColor);
  EXPECT_EQ(bat->TriggerItem, arrow);
  Seconds(3);
  Board({"abc", "bca", "cab"});
  auto plain = At(0, 0)->MatchItem;
  auto bat2 = Put(1, 0, ItemType::Bat);
  // With the bat as the target the outcome is the same way round: the bat changes and copies the
  // plain item's colour.
  cells->ExplodeMergeItem(plain, bat2, nullptr);
  EXPECT_EQ(bat2->ItemType, ItemType::BatNormal);
  EXPECT_EQ(bat2->ColorType, plain->ColorType);
  EXPECT_FALSE(cells->CanMergeVampireBat(Put(2, 2, ItemType::Bat), Put(2, 1, ItemType::Treasure)));
}

TEST_F(SwapTest, TheTargetCellPrefersTheSwapAndDrawsAmongCuttlefish) {
  cells->_movedCell0 = At(1, 1);
  cells->_movedCell1 = At(2, 1);
  CellPresenter::CellList row({At(0, 1), At(1, 1), At(2, 1)});
  // Both swapped cells are in the row, and _movedCell0 wins.
  EXPECT_EQ(cells->GetTargetCell(row), At(1, 1));
  At(1, 1)->MatchItem->ItemType = ItemType::Treasure;
  // With a treasure on (1, 1) the choice goes to the start of the row, not to _movedCell1 at (2,
  // 1).
  EXPECT_EQ(cells->GetTargetCell(row), At(0, 1)) << "the first usable cell";
  Put(0, 1, ItemType::Cuttlefish);
  Put(2, 1, ItemType::Cuttlefish);
  Tools::RandomTool::SetSeed(3);
  const auto pick = cells->GetTargetCell(row);
  // Setting the seed again restarts the random sequence, so an equal pick shows that the draw
  // depends on the seed and the row alone.
  Tools::RandomTool::SetSeed(3);
  EXPECT_EQ(cells->GetTargetCell(row), pick) << "the same draw on both clients";
  EXPECT_TRUE(pick == At(0, 1) || pick == At(2, 1));
}

}  // namespace
}  // namespace Pelorin::Match3::Presenters

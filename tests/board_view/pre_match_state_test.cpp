/*
 * Runs the special check of PreMatchState on a five by five board and steps frames until its chain
 * has ended. The listener must get the reached cells once, and a later chain can start on the same
 * presenter only after the earlier one is done.
 */
#include "battle/fsm/pre_match_state.h"

#include <gtest/gtest.h>

#include "board_view/cell_board_fixture.h"

namespace Pelorin::Match3::FSM {
namespace {

using CellList = Presenters::CellPresenter::CellList;
using ItemList = Presenters::CellPresenter::ItemList;

class PreMatchStateTest : public Testing::CellBoardTest {
 protected:
  void SetUp() override {
    CellBoardTest::SetUp();
    controller->BattleConfig->CheckCommonDelay = 0.1f;
    Board({"abcde", "bcdea", "cdeab", "deabc", "eabcd"});
  }
};

TEST_F(PreMatchStateTest, TheChainRunsOnTheBoardAndHandsItsCellsToTheScript) {
  auto state = engine::MakeRef<PreMatchState>();
  CellList reached;
  int completions = 0;
  state->CallCellPresenterIECheckSpecial(cells, ItemList::New(), CellList({At(0, 0), At(1, 0)}),
                                         [&](CellList got) { reached = got, ++completions; });
  EXPECT_EQ(completions, 0) << "the call returns before the chain's pass ends";
  Steps(30);
  ASSERT_EQ(completions, 1);
  ASSERT_EQ(reached.Count(), 2);
  EXPECT_EQ(reached[0], At(0, 0));
  // True is the resting value here, the reverse of what the getter's name suggests.
  EXPECT_TRUE(cells->GetIsCheckingSpecial()) << "no chain left running";

  state->CallCellPresenterIECheckSpecial(cells, ItemList::New(), CellList({At(2, 0)}), nullptr);
  Steps(30);
  EXPECT_TRUE(cells->GetIsCheckingSpecial()) << "a chain without a listener still ends";
  // Nothing is asserted after this: the call without a presenter just has to return.
  state->CallCellPresenterIECheckSpecial(nullptr, ItemList::New(), CellList::New(), nullptr);
}

}  // namespace
}  // namespace Pelorin::Match3::FSM

// The perks' rules beyond the table of cases: the dealt lists, a peer's picks tested as
// the sender tests them, presses refused while the board drops, the robot's choice of
// targets, and the armed perks' slot against presses, spent uses and relayed ones.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "battle/link/custom_net_data.h"
#include "board_view/cell_view.h"
#include "board_view/item_view.h"
#include "core/random_tool.h"
#include "perks/perks_fixture.h"

namespace Pelorin::Match3::Testing {
namespace {

// The 6 x 6 board of these tests, letters as colours a..f (Color1..Color6).
const std::vector<std::string> kBoard = {"abcdab", "bcdabc", "cdabcd", "dabcda", "abcdab", "bcdabc"};

class PerkEffectsTest : public ScriptedPerksTest {
 protected:
  /// The board as rows of colour letters; '.' for a cell without an item.
  std::vector<std::string> Letters() const {
    std::vector<std::string> rows;
    for (int y = 0; y < grid->Height; ++y) {
      std::string row;
      for (int x = 0; x < grid->Width; ++x) {
        auto item = At(x, y)->MatchItem;
        row += item ? static_cast<char>('a' + static_cast<int>(item->ColorType) -
                                        static_cast<int>(Types::ColorType::Color1))
                    : '.';
      }
      rows.push_back(row);
    }
    return rows;
  }
  static engine::Ref<Datas::CellClickData> Click(int x, int y) {
    auto click = engine::MakeRef<Datas::CellClickData>();
    click->X = x, click->Y = y;
    return click;
  }
};

TEST_F(PerkEffectsTest, TheDealtListsWrapRoundInsteadOfRunningOut) {
  engine::List<std::int32_t> list{4, 7};
  EXPECT_EQ(Views::BasePerksView::TakeDealt(list), 4);
  EXPECT_EQ(Views::BasePerksView::TakeDealt(list), 7);
  EXPECT_EQ(Views::BasePerksView::TakeDealt(list), 4) << "an eleventh use reads the first entry again";
  engine::List<std::int32_t> empty = engine::List<std::int32_t>::New();
  EXPECT_EQ(Views::BasePerksView::TakeDealt(empty), 0);
}

TEST_F(PerkEffectsTest, ARelayedTeleportPickIsTestedAsTheSenderDoes) {
  Loadout(0, 0, kTeleport, 0);
  SetTurn(false);
  perks->OnExecOtherPerks(kTeleport);
  auto view = perks->OpPerks1;
  Put(2, 2, Types::ItemType::Bomberman);
  for (auto click : {Click(9, 9), Click(-1, 0), Click(2, 2)}) Net::Instance()->OnCellClick(click);
  Net::Instance()->OnCellClick(Click(1, 1));
  Net::Instance()->OnCellClick(Click(1, 1));  // the same cell twice
  EXPECT_TRUE(view->GetIsCancelAvailable()) << "only one pick was taken: it still waits";
  Net::Instance()->OnCellClick(Click(3, 1));
  EXPECT_FALSE(view->GetIsCancelAvailable());
  Seconds(2.5);
  EXPECT_EQ(Letters()[1], "badcbc");
}

// A peer's pick is tested on receipt as its own board tested it: off the board it is
// ignored and the perk keeps waiting for a pick it can take.
TEST_F(PerkEffectsTest, ARelayedPickOffTheBoardLeavesThePerkWaiting) {
  Net::Instance()->PlayType = Types::PlayType::NetPlayer;  // no robot picks for itself
  for (std::int32_t id : {kColumn, kHammer}) {
    Board(kBoard);
    Loadout(0, 0, id, 0);
    SetTurn(false);
    perks->OnExecOtherPerks(id);
    auto view = perks->OpPerks1;
    for (auto click : {Click(9, 9), Click(-1, 0), Click(2, 6)}) Net::Instance()->OnCellClick(click);
    Seconds(2);
    EXPECT_EQ(Letters(), kBoard) << id;
    EXPECT_TRUE(view->GetIsCancelAvailable()) << id << ": still waiting for its pick";
    Net::Instance()->OnCellClick(Click(2, 4));
    EXPECT_FALSE(view->GetIsCancelAvailable()) << id;
    Seconds(4);
    EXPECT_NE(Letters(), kBoard) << id << ": the pick on the board is taken";
    events.clear();
  }
}

TEST_F(PerkEffectsTest, APerkPressedWhileTheBoardStillDropsIsRefusedUntilTheMoveIsAwaited) {
  // After a hammer or a swap the HUD still takes presses while the board drops; a
  // shuffle then would move items that are falling or already blasted.
  Board(kBoard);
  Loadout(kShuffle, kGemMaker, 0, 0);
  ASSERT_TRUE(flow->SendEvent("Drop"));
  for (const auto& view : {perks->UserPerks1, perks->UserPerks2}) {
    Press(view);
    EXPECT_FALSE(view->GetIsExecuting()) << view->GetPerksId();
    EXPECT_EQ(view->GetClickState(), Types::PerksBtnClickType::NonClicked) << view->GetPerksId();
  }
  Seconds(2);
  EXPECT_EQ(Letters(), kBoard);
  EXPECT_EQ(sent.Count("SyncPerks"), 0) << "nothing went to the opponent";
  ASSERT_TRUE(flow->SendEvent("Input"));
  Press(perks->UserPerks1);
  EXPECT_TRUE(perks->UserPerks1->GetIsExecuting()) << "the move awaited, the same press is taken";
}

TEST_F(PerkEffectsTest, TheRobotsDetonatorIgnoresCoveredSpecialsAndTheColumnBlastPrefersABomb) {
  Loadout(0, 0, kDetonator, kColumn);
  EXPECT_FALSE(perks->OpPerks1->CheckAIInput());
  Put(5, 5, Types::ItemType::VRocket);
  EXPECT_TRUE(perks->OpPerks1->CheckAIInput());
  Put(1, 2, Types::ItemType::HRocket);
  Put(4, 3, Types::ItemType::Bomb);
  ASSERT_TRUE(perks->OpPerks2->CheckAIInput());
  EXPECT_EQ(perks->OpPerks2->AIExecCells[0], At(4, 3));
}

// Arming and disarming raise "Back": while the board is busy they would pull the
// player's flow out of a perk or a chain, and the opponent's side (which takes no
// perk use while another perk runs) would not follow. A spent perk takes no second
// use in the second before its slot is marked used: the opponent's copy may be past
// that second already, and one side would arm it again, the other not.
TEST_F(PerkEffectsTest, AnArmedPerkTakesPressesOnlyOnASettledBoardAndOnlyUntilItsMoveComes) {
  for (auto [id, slot] : {std::pair{kFreeMove, &Tools::SignalBus::OnStepDecrease},
                          std::pair{kDoubleScore, &Tools::SignalBus::OnDoubleScore}}) {
    const int uses = sent.Count("SyncPerks"), cancels = sent.Count("SyncCancelPerks");
    Loadout(id, 0, 0, 0);
    auto view = perks->UserPerks1;
    ASSERT_TRUE(flow->SendEvent("Drop"));
    Press(view);
    EXPECT_FALSE(*slot) << id << ": not armed while the board moves";
    EXPECT_EQ(sent.Count("SyncPerks"), uses) << id;
    ASSERT_TRUE(flow->SendEvent("Input"));
    Press(view);
    ASSERT_TRUE(*slot) << id;
    Seconds(0.5);
    ASSERT_TRUE(flow->SendEvent("Drop"));
    Press(view);
    EXPECT_TRUE(*slot) << id << ": not disarmed while the board moves";
    EXPECT_EQ(sent.Count("SyncCancelPerks"), cancels) << id;
    ASSERT_TRUE(flow->SendEvent("Input"));

    (*slot)();
    Seconds(0.5);
    Press(view);
    EXPECT_FALSE(*slot) << id << ": spent, the perk does not arm again";
    EXPECT_EQ(sent.Count("SyncPerks"), uses + 1) << id;
    Seconds(1);
    EXPECT_FALSE(perks->IsUserPerks1Available) << id;
    events.clear();
  }
}

TEST_F(PerkEffectsTest, ASpentArmedPerkOfTheOpponentTakesNoRelayedUse) {
  Loadout(0, 0, kFreeMove, 0);
  SetTurn(false);
  perks->OnExecOtherPerks(kFreeMove);
  Tools::SignalBus::OnStepDecrease();
  Seconds(0.5);
  perks->OnExecOtherPerks(kFreeMove);
  EXPECT_FALSE(Tools::SignalBus::OnStepDecrease) << "within its finishing second as after it";
}

// The slot holds one handler: a perk armed later takes it over, and the disarm of the
// first perk must not take the later one's free move away.
TEST_F(PerkEffectsTest, DisarmingAPerkLeavesTheSlotToThePerkThatArmedSince) {
  Loadout(kFreeMove, 0, kFreeMove, 0);
  Press(perks->UserPerks1);
  Seconds(0.5);
  SetTurn(false);
  perks->OnExecOtherPerks(kFreeMove);
  SetTurn(true);
  Press(perks->UserPerks1);  // the own button disarms the perk it no longer holds the slot for
  EXPECT_EQ(sent.Count("SyncCancelPerks"), 1);
  ASSERT_TRUE(Tools::SignalBus::OnStepDecrease) << "the opponent's perk keeps its move";
  Tools::SignalBus::OnStepDecrease();
  Seconds(1.5);
  EXPECT_FALSE(perks->IsOpPerks1Available) << "the opponent's perk was the one spent";
  EXPECT_TRUE(perks->IsUserPerks1Available);
}

TEST_F(PerkEffectsTest, ARelayedCancelDisarmsTheOpponentsArmedPerk) {
  Loadout(0, 0, kFreeMove, 0);
  SetTurn(false);
  perks->OnCancelOtherPerks(kFreeMove);
  EXPECT_EQ(events["Back"], 0) << "nothing armed: the cancel is ignored";
  perks->OnExecOtherPerks(kFreeMove);
  ASSERT_TRUE(Tools::SignalBus::OnStepDecrease);
  perks->OnExecOtherPerks(kFreeMove);
  EXPECT_EQ(events["Back"], 1) << "a repeated use of the armed perk is ignored";
  perks->OnCancelOtherPerks(kFreeMove);
  EXPECT_FALSE(Tools::SignalBus::OnStepDecrease);
}

}  // namespace
}  // namespace Pelorin::Match3::Testing

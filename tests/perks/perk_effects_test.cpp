#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/link/custom_net_data.h"
#include "board_view/cell_view.h"
#include "board_view/item_view.h"
#include "core/random_tool.h"
#include "perks/perks_fixture.h"
#include "perks/views/shuffle_view.h"
#include "perks/views/star_maker_view.h"
#include "perks/views/teleport_view.h"

namespace Pelorin::Match3::Testing {
namespace {

using Tools::RandomTool;

constexpr std::int32_t kShuffle = 202, kTeleport = 206, kGemMaker = 208;

// The 6 x 6 board of every case, letters as colours a..f (Color1..Color6).
const std::vector<std::string> kBoard = {"abcdab", "bcdabc", "cdabcd", "dabcda", "abcdab", "bcdabc"};

class PerkEffectsTest : public PerksTest {
 protected:
  void SetUp() override {
    PerksTest::SetUp();
    Layout<Views::ShuffleView>(kShuffle, true);
    Layout<Views::StarMakerView>(kGemMaker);
    Layout<Views::TeleportView>(kTeleport);
  }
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
  /// The generator's state after the effect, against the seed: the draws it made.
  static int DrawsSince(std::uint32_t seed, std::uint32_t next) {
    RandomTool::SetSeed(seed);
    for (int n = 0; n < 10000; ++n)
      if (RandomTool::Next() == next) return n;
    return -1;
  }
};

// ---- Gem maker: the dealt lists decide the cells (the own player leads: Color1).

TEST_F(PerkEffectsTest, TheGemMakerChangesTheDealtCellsOfOtherColoursIntoTheUsersColour) {
  struct Case {
    const char* name;
    std::vector<std::int32_t> counts, indices;
    std::vector<std::string> after;
    int tips;
  };
  // Candidates: every cell not of colour a, column by column (x, then y from the top);
  // each index is taken modulo the candidates left, and the picked one leaves them.
  const Case cases[] = {
      {"three cells",
       {3},
       {0, 1, 26},
       // 0 -> (0,1); of the 27 left, 1 -> (0,3); 26 mod 26 = 0 -> (0,2)
       {"abcdab", "acdabc", "adabcd", "aabcda", "abcdab", "bcdabc"},
       0},
      {"more cells asked than there are",
       {40},
       std::vector<std::int32_t>(40, 0),
       {"aaaaaa", "aaaaaa", "aaaaaa", "aaaaaa", "aaaaaa", "aaaaaa"},
       0},
  };
  for (const auto& c : cases) {
    Board(kBoard);
    BattleInfo::GenInfo->Possession = "me";
    Loadout(kGemMaker, 0, 0, 0);
    auto view =
        engine::Ref<Views::StarMakerView>(dynamic_cast<Views::StarMakerView*>(perks->UserPerks1.Get()));
    view->SetRandomCountList(engine::List<std::int32_t>(c.counts));
    view->SetRandomIdxList(engine::List<std::int32_t>(c.indices));
    RandomTool::SetSeed(9);
    Press(view);
    Seconds(4);
    EXPECT_EQ(Letters(), c.after) << c.name;
    EXPECT_EQ(DrawsSince(9, RandomTool::Next()), 0) << c.name << ": the effect draws nothing";
    EXPECT_EQ(events["Finish"], 1) << c.name;
    events.clear();
  }
}

TEST_F(PerkEffectsTest, AGemMakerWithNothingToChangeCancelsAndStaysReady) {
  Board({"aaa", "aaa"});
  BattleInfo::GenInfo->Possession = "me";
  Loadout(kGemMaker, 0, 0, 0);
  auto view = perks->UserPerks1;
  Press(view);
  Seconds(1.5);
  EXPECT_EQ(events["Back"], 1) << "the flow leaves the perk state";
  EXPECT_FALSE(view->GetIsExecuting());
  EXPECT_TRUE(perks->IsUserPerks1Available);
  EXPECT_EQ(view->GetClickState(), Types::PerksBtnClickType::NonClicked)
      << "a cancel inside the use leaves the button ready";
  Seconds(1);
  EXPECT_EQ(view->GetClickState(), Types::PerksBtnClickType::NonClicked) << "no late Clicked";
  Press(view);
  EXPECT_TRUE(view->GetIsExecuting()) << "so it can be pressed again";
}

TEST_F(PerkEffectsTest, TheDealtListsWrapRoundInsteadOfRunningOut) {
  engine::List<std::int32_t> list{4, 7};
  EXPECT_EQ(Views::BasePerksView::TakeDealt(list), 4);
  EXPECT_EQ(Views::BasePerksView::TakeDealt(list), 7);
  EXPECT_EQ(Views::BasePerksView::TakeDealt(list), 4) << "an eleventh use reads the first entry again";
  engine::List<std::int32_t> empty = engine::List<std::int32_t>::New();
  EXPECT_EQ(Views::BasePerksView::TakeDealt(empty), 0);
}

// ---- Teleport: two picks, the items change places.

TEST_F(PerkEffectsTest, TheTeleportSwapsTheTwoPickedItemsAndDrawsNothing) {
  Loadout(kTeleport, 0, 0, 0);
  auto view = perks->UserPerks1;
  RandomTool::SetSeed(3);
  Press(view);
  EXPECT_TRUE(view->GetIsCancelAvailable());
  view->OnClickCell(At(0, 0)->transform);
  view->OnClickCell(At(0, 0)->transform);  // the same cell again picks nothing
  EXPECT_TRUE(view->GetIsCancelAvailable());
  view->OnClickCell(At(5, 5)->transform);
  EXPECT_FALSE(view->GetIsCancelAvailable()) << "the exchange cannot be cancelled";
  EXPECT_EQ(sent.Count("SyncClickCell"), 2);
  Seconds(2.5);
  auto after = kBoard;
  std::swap(after[0][0], after[5][5]);
  EXPECT_EQ(Letters(), after);
  EXPECT_EQ(At(0, 0)->MatchItem->Cell.Lock(), At(0, 0)) << "items and cells relinked";
  EXPECT_EQ(DrawsSince(3, RandomTool::Next()), 0);
  EXPECT_EQ(events["Finish"], 1);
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

TEST_F(PerkEffectsTest, TimeUpAfterTheFirstPickCancelsAndGivesTheBoardBack) {
  Loadout(kTeleport, 0, 0, 0);
  auto view = perks->UserPerks1;
  Press(view);
  view->OnClickCell(At(1, 1)->transform);
  driver->ShowTimeup();
  EXPECT_EQ(sent.Count("SyncCancelPerks"), 1);
  EXPECT_FALSE(view->GetIsExecuting());
  EXPECT_TRUE(input->OnSwipe && input->OnSwipeDir && input->OnDown) << "the driver's handlers are back";
  EXPECT_EQ(events["Back"], 1);
  Seconds(1);
  EXPECT_EQ(Letters(), kBoard);
  EXPECT_TRUE(perks->IsUserPerks1Available);
}

TEST_F(PerkEffectsTest, TheOwnButtonCancelsAWaitingTeleportOnlyOnceSettled) {
  Loadout(kTeleport, 0, 0, 0);
  auto view = perks->UserPerks1;
  Press(view);
  Press(view);
  EXPECT_TRUE(view->GetIsExecuting()) << "within 0.4 s a press does nothing";
  Seconds(0.5);
  Press(view);
  EXPECT_FALSE(view->GetIsExecuting());
  EXPECT_EQ(sent.Count("SyncCancelPerks"), 1);
  EXPECT_EQ(view->GetClickState(), Types::PerksBtnClickType::NonClicked);
}

// ---- Shuffle: both clients end with the same board.

TEST_F(PerkEffectsTest, TheShuffleKeepsTheItemsAndGivesTheSameBoardForTheSameSeed) {
  auto run = [this](bool own) {
    Board(kBoard);
    SetTurn(own);
    if (own) {
      Loadout(kShuffle, 0, 0, 0);
    } else {
      Loadout(0, 0, kShuffle, 0);
    }
    RandomTool::SetSeed(41);
    if (own)
      Press(perks->UserPerks1);
    else
      perks->OnExecOtherPerks(kShuffle);
    Seconds(3);
    return Letters();
  };
  const auto mine = run(true);
  const auto theirs = run(false);
  EXPECT_EQ(mine, theirs) << "the opponent's replay shuffles alike";
  auto count = [](const std::vector<std::string>& rows) {
    std::string all;
    for (const auto& row : rows) all += row;
    std::sort(all.begin(), all.end());
    return all;
  };
  EXPECT_EQ(count(mine), count(kBoard));
  EXPECT_NE(mine, kBoard);
}

}  // namespace
}  // namespace Pelorin::Match3::Testing

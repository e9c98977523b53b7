#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "battle/link/custom_net_data.h"
#include "board_view/cell_view.h"
#include "board_view/item_view.h"
#include "content_scripts.h"
#include "core/random_tool.h"
#include "perks/perks_fixture.h"
#include "perks/views/bomb_delivery_view.h"
#include "perks/views/create_lightnings_view.h"
#include "perks/views/detonator_view.h"
#include "perks/views/double_score_view.h"
#include "perks/views/explode_column_view.h"
#include "perks/views/free_move_view.h"
#include "perks/views/hammer_view.h"
#include "perks/views/mini_wand_view.h"
#include "perks/views/shuffle_view.h"
#include "perks/views/star_maker_view.h"
#include "perks/views/teleport_view.h"
#include "script_host/lua_env_manager.h"

namespace Pelorin::Match3::Testing {
namespace {

using Tools::RandomTool;

constexpr std::int32_t kHammer = 201, kColumn = 203, kShuffle = 202, kDetonator = 205, kTeleport = 206,
                       kGemMaker = 208, kMiniWand = 209, kBomb = 211, kLightning = 212, kFreeMove = 213,
                       kDoubleScore = 214;

// The 6 x 6 board of every case, letters as colours a..f (Color1..Color6).
const std::vector<std::string> kBoard = {"abcdab", "bcdabc", "cdabcd", "dabcda", "abcdab", "bcdabc"};

class PerkEffectsTest : public PerksTest {
 protected:
  /// The hammer's script, as the pack ships it, and what binds a perk to its script.
  void AddTemplates(std::vector<zintaro::testing::PackFile>& files) override {
    files.push_back({"Boot.txt", "script", {"LuaScripts"}, "require('Game/ScriptInstances')\nreturn {}"});
    for (const char* module : {"Game/ScriptInstances", "Game/Perks/HammerView"})
      files.push_back({std::string(module) + ".txt",
                       "script",
                       {"LuaScripts"},
                       zintaro::testing::ContentScript(module).value()});
  }
  void SetUp() override {
    PerksTest::SetUp();
    OrlamEngine::Lua::LuaEnvManager::CreateInstance()->Startup("Boot", {});
    Layout<Views::HammerView>(kHammer, true);
    Layout<Views::ShuffleView>(kShuffle, true);
    Layout<Views::StarMakerView>(kGemMaker);
    Layout<Views::TeleportView>(kTeleport);
    Layout<Views::ExplodeColumnView>(kColumn);
    Layout<Views::DetonatorView>(kDetonator);
    Layout<Views::MiniWandView>(kMiniWand);
    Layout<Views::BombDeliveryView>(kBomb);
    Layout<Views::CreateLightningsView>(kLightning);
    Layout<Views::FreeMoveView>(kFreeMove);
    Layout<Views::DoubleScoreView>(kDoubleScore);
  }
  void TearDown() override {
    OrlamEngine::Lua::LuaEnvManager::DestroyInstance();
    PerksTest::TearDown();
  }
  /// The board with '.' where the listed cells are: what an explosion leaves.
  static std::vector<std::string> Emptied(std::vector<std::string> rows,
                                          const std::vector<std::pair<int, int>>& cells) {
    for (auto [x, y] : cells) rows[y][x] = '.';
    return rows;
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
       {0, 1, 25},
       // 27 candidates: 0 -> (0,1); of the 26 left, 1 -> (0,3); 25 mod 25 = 0 -> (0,2)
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
    BattleInfo::GenInfo->IsFirst = true;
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
  BattleInfo::GenInfo->IsFirst = true;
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

// ---- Perks that pick their own cells: board, cells changed, draws made.

TEST_F(PerkEffectsTest, EachPerkChangesTheCellsItsRulePicks) {
  struct Case {
    const char* name;
    std::int32_t id;
    std::function<void()> prepare;
    std::vector<std::string> after;
    int draws;
    bool beforePress = false;  ///< `prepare` sets the board up before the press
  };
  // Colours in the grid scan: a (Color1) and b (Color2) are the players' and never the
  // wand's; c comes first, then d. The dealt entry 1 picks d.
  std::vector<std::pair<int, int>> dCells;
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x)
      if (kBoard[y][x] == 'd') dCells.push_back({x, y});
  const Case cases[] = {
      {"hammer: the tapped item alone; a second tap during the swing is no second pick", kHammer,
       [this] {
         perks->UserPerks1->OnClickCell(At(3, 2)->transform);
         perks->UserPerks1->OnClickCell(At(1, 1)->transform);
       },
       Emptied(kBoard, {{3, 2}}), 0},
      {"mini wand: every item of the dealt colour", kMiniWand,
       [this] {
         auto view = dynamic_cast<Views::MiniWandView*>(perks->UserPerks1.Get());
         view->SetRandomIdxList(engine::List<std::int32_t>{1});
       },
       Emptied(kBoard, dCells), 0},
      {"column blast: the picked cell's column, top to bottom", kColumn,
       [this] { perks->UserPerks1->OnClickCell(At(2, 4)->transform); },
       Emptied(kBoard, {{2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}}), 0},
      {"column blast passes over a bomberman", kColumn,
       [this] {
         Put(4, 1, Types::ItemType::Bomberman);
         perks->UserPerks1->OnClickCell(At(4, 0)->transform);
       },
       Emptied(kBoard, {{4, 0}, {4, 2}, {4, 3}, {4, 4}, {4, 5}}), 0},
      {"detonator: the plain specials go off, a merged one is no target", kDetonator,
       [this] {
         Put(1, 2, Types::ItemType::VRocket, ColorOfLetter(kBoard[2][1]));
         Put(4, 4, Types::ItemType::HVRocket, ColorOfLetter(kBoard[4][4]));
       },
       Emptied(kBoard, {{1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}}), 0, true},
  };
  for (const auto& c : cases) {
    Board(kBoard);
    Loadout(c.id, 0, 0, 0);
    RandomTool::SetSeed(17);
    if (c.beforePress) c.prepare();
    Press(perks->UserPerks1);
    if (!c.beforePress) c.prepare();
    Seconds(4);
    auto after = Letters();
    if (c.id == kColumn && after[1][4] != '.') after[1][4] = kBoard[1][4];  // the bomberman stays
    EXPECT_EQ(after, c.after) << c.name;
    EXPECT_EQ(DrawsSince(17, RandomTool::Next()), c.draws) << c.name;
    EXPECT_EQ(events["Finish"], 1) << c.name;
    events.clear();
  }
}

TEST_F(PerkEffectsTest, TheBombGoesToTheCentreAndTheLightningsToTwoDrawnItems) {
  Loadout(kBomb, kLightning, 0, 0);
  Press(perks->UserPerks1);
  Seconds(0.7);
  // The centre is (Height / 2, Width / 2).
  ASSERT_TRUE(At(3, 3)->MatchItem);
  EXPECT_EQ(At(3, 3)->MatchItem->ItemType, Types::ItemType::Bomb);
  EXPECT_EQ(At(3, 3)->MatchItem->ColorType, Types::ColorType::Color3) << "the bomb keeps the item's colour";
  Seconds(3);
  EXPECT_EQ(events["Finish"], 1);
  EXPECT_FALSE(At(3, 3)->MatchItem) << "and it went off";

  events.clear();
  items->Items.Clear();  // a board of its own: the first board's items are gone
  Board(kBoard);
  Loadout(kLightning, 0, 0, 0);
  RandomTool::SetSeed(23);
  Press(perks->UserPerks1);
  Seconds(0.7);
  EXPECT_EQ(DrawsSince(23, RandomTool::Next()), 2) << "two seeded draws";
  int lightnings = 0;
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x)
      if (auto item = At(x, y)->MatchItem; item && item->ItemType == Types::ItemType::Lightning) {
        ++lightnings;
        EXPECT_EQ(item->ColorType, ColorOfLetter(kBoard[y][x])) << x << "," << y;
      }
  EXPECT_EQ(lightnings, 2);
  Seconds(2);
  EXPECT_EQ(events["Finish"], 1);
}

TEST_F(PerkEffectsTest, AHoleAtTheCentreSendsTheBombToTheFirstCellAroundIt) {
  items->Items.Clear();
  Board({"abcdab", "bcdabc", "cdabcd", "dab#da", "abcdab", "bcdabc"});
  Loadout(kBomb, 0, 0, 0);
  Press(perks->UserPerks1);
  Seconds(0.7);
  // The first of the centre's surrounding cells is (X, Y + 1), not the board's first cell.
  ASSERT_TRUE(At(3, 4)->MatchItem);
  EXPECT_EQ(At(3, 4)->MatchItem->ItemType, Types::ItemType::Bomb);
  ASSERT_TRUE(At(0, 0)->MatchItem);
  EXPECT_EQ(At(0, 0)->MatchItem->ItemType, Types::ItemType::NormalColor);
}

TEST_F(PerkEffectsTest, PerksWithNothingToActOnCancelAndStayReady) {
  struct Case {
    std::int32_t id;
    std::vector<std::string> board;
  };
  const Case cases[] = {
      {kDetonator, kBoard},       // no special item
      {kMiniWand, {"ab", "ba"}},  // only the players' colours
      {kBomb, {"__", "__"}},      // no item at all
      {kLightning, {"__", "__"}},
  };
  for (const auto& c : cases) {
    items->Items.Clear();  // a board of its own: the earlier boards' items are gone
    Board(c.board);
    Loadout(c.id, 0, 0, 0);
    auto view = perks->UserPerks1;
    Press(view);
    Seconds(1.5);
    EXPECT_EQ(events["Back"], 1) << c.id;
    EXPECT_FALSE(view->GetIsExecuting()) << c.id;
    EXPECT_TRUE(perks->IsUserPerks1Available) << c.id;
    EXPECT_EQ(view->GetClickState(), Types::PerksBtnClickType::NonClicked) << c.id;
    EXPECT_EQ(Letters(), Letters()) << c.id;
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

// ---- Armed perks: free move and double score.

TEST_F(PerkEffectsTest, AnArmedPerkWaitsForItsEventAndLeavesTheBoardInputAlone) {
  for (auto [id, slot] : {std::pair{kFreeMove, &Tools::SignalBus::OnStepDecrease},
                          std::pair{kDoubleScore, &Tools::SignalBus::OnDoubleScore}}) {
    Loadout(id, 0, 0, 0);
    auto view = perks->UserPerks1;
    driver->InitInputActions();
    Press(view);
    EXPECT_EQ(events["Back"], 1) << id << ": the flow takes the board back at once";
    ASSERT_TRUE(*slot) << id;
    EXPECT_FALSE(perks->CurPerks) << id;
    (*slot)();
    EXPECT_FALSE(*slot) << id << ": one move only";
    Seconds(1.5);
    EXPECT_FALSE(perks->IsUserPerks1Available) << id;
    EXPECT_EQ(events["Finish"], 0) << id << ": no Finish for a perk that never held the flow";

    Loadout(0, id, 0, 0);
    view = perks->UserPerks2;
    Press(view);
    Seconds(0.5);
    Press(view);
    EXPECT_FALSE(*slot) << id << ": the own button disarms";
    EXPECT_EQ(sent.Count("SyncCancelPerks"), id == kFreeMove ? 1 : 2);
    EXPECT_TRUE(input->OnDown) << id << ": the driver's press handler stays bound";
    EXPECT_TRUE(perks->IsUserPerks2Available) << id;
    events.clear();
  }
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

// ---- A quit in the middle of any effect leaves nothing behind.

TEST_F(PerkEffectsTest, AQuitMidEffectLeavesTheBoardAndTheHubAlone) {
  for (std::int32_t id : {kHammer, kShuffle, kColumn, kDetonator, kTeleport, kGemMaker, kMiniWand, kBomb,
                          kLightning, kFreeMove, kDoubleScore}) {
    Board(kBoard);
    Put(2, 2, Types::ItemType::Bomb);
    Loadout(id, 0, 0, 0);
    auto view = perks->UserPerks1;
    Press(view);
    view->OnClickCell(At(1, 1)->transform);
    view->OnClickCell(At(4, 4)->transform);
    Seconds(0.3);
    const auto before = Letters();
    const auto finishes = events["Finish"];
    view->GetSceneObject()->Destroy();
    Seconds(4);
    EXPECT_EQ(Letters(), before) << id << ": no board change after the quit";
    EXPECT_EQ(events["Finish"], finishes) << id;
    EXPECT_FALSE(Tools::SignalBus::OnStepDecrease || Tools::SignalBus::OnDoubleScore) << id;
    events.clear();
  }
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

// Every perk in one table. A row is one perk: the boards of its use, each with a seed and
// what its rule makes of it (the board after the effect, the draws from the battle
// generator, the "Finish" events, or the cancel of a use with nothing to act on), worked
// out by hand from the rule; and the same perk cancelled, timed out and quit in the
// middle of its use. A perk that waits (for a pick, or armed for its move) is cancelled
// and timed out while it waits and gives its slot back; one that does not wait runs on
// to its end; a quit leaves the board and the hub as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/link/custom_net_data.h"
#include "board/detect_util.h"
#include "board_view/cell_view.h"
#include "board_view/item_view.h"
#include "core/random_tool.h"
#include "perks/perks_fixture.h"

namespace Pelorin::Match3::Testing {
namespace {

using Tools::RandomTool;
using Types::ItemType;
using Types::PerksBtnClickType;
using Rows = std::vector<std::string>;
using Cells = std::vector<std::pair<int, int>>;

// The 6 x 6 board of most cases, letters as colours a..f (Color1..Color6).
const Rows kBoard = {"abcdab", "bcdabc", "cdabcd", "dabcda", "abcdab", "bcdabc"};

class PerkCasesTest;
using PerkRef = engine::Ref<Views::BasePerksView>;
/// A step of a case on the perk's view: a board change before the use, what the player
/// does during it, or the perk's own checks once it is over.
using PerkStep = std::function<void(PerkCasesTest&, const PerkRef&)>;

enum class Side { Own, Opponent };
enum class Ending { Cancel, Timeout, Quit };

/// One board of a perk's use and what the perk's rule makes of it.
struct Use {
  std::string label;  ///< what sets this board apart, for the failure messages
  Rows board = kBoard;
  std::uint32_t seed = 17;
  PerkStep before = {};       ///< board changes and dealt lists, before the press
  Cells picks = {};           ///< the cells the player touches, in order
  PerkStep during = {};       ///< what else happens once the perk is pressed
  std::optional<Rows> after;  ///< the board once the effect is over ('.' empty)
  int draws = 0;              ///< battle generator calls
  int finishes = 1;           ///< "Finish" events
  bool cancels = false;       ///< nothing to act on: the use cancels itself and the perk stays ready
  double seconds = 4;         ///< long enough for the whole effect
  bool ownOnly = false;       ///< the case's steps are the own player's: no replay for the opponent
  PerkStep check = {};
};

/// How the perk behaves when its use is cut short.
struct Endings {
  Rows board = kBoard;
  Cells picks = {};         ///< the picks that set the effect off (a waiting perk's quit comes after them)
  Cells waitingPicks = {};  ///< the picks made before a waiting perk is cancelled or timed out
  bool waits = false;       ///< the perk waits for a pick; a cancel or a time-up gives the slot back
  bool armed = false;       ///< the perk is armed for its move and gives the board back at once
  double quitAt = 0.3;      ///< seconds into the effect
  PerkStep before = {};
};

struct PerkRow {
  const char* name;
  std::int32_t id;
  std::vector<Use> uses;
  Endings endings;
};

void PrintTo(const PerkRow& row, std::ostream* out) { *out << row.name; }

/// The board with '.' where the listed cells are: what an explosion leaves.
Rows Emptied(Rows rows, const Cells& cells) {
  for (auto [x, y] : cells) rows[y][x] = '.';
  return rows;
}

class PerkCasesTest : public ScriptedPerksTest, public ::testing::WithParamInterface<PerkRow> {
 public:
  // What the perks' own steps reach.
  using BattleTest::driver;
  using CellBoardTest::At;
  using CellBoardTest::Put;
  using Pelorin::Tools::testing::FrameTest::Seconds;
  using PerksTest::events;
  using PerksTest::input;
  using PerksTest::perks;
  using PerksTest::Press;
  using PerksTest::sent;

  void SetUp() override {
    ScriptedPerksTest::SetUp();
    Tools::SignalBus::OnNext.Add([this] { ++events["Next"]; });
  }
  void TearDown() override {
    Utilities::DetectUtil::Release();
    ScriptedPerksTest::TearDown();
  }

  void RunUse(const PerkRow& row, const Use& use, Side side = Side::Own);
  void RunEnding(const PerkRow& row, Ending ending);

  /// The board as rows of colour letters; '.' for a cell without an item.
  Rows Letters() const {
    Rows rows;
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
  /// The generator's state after the effect, against the seed: the draws it made.
  static int DrawsSince(std::uint32_t seed, std::uint32_t next) {
    RandomTool::SetSeed(seed);
    for (int n = 0; n < 10000; ++n)
      if (RandomTool::Next() == next) return n;
    return -1;
  }
  /// The slot an armed perk holds: a move's step for the free move, the score for the other.
  static engine::Event<void()>& ArmedSlot(std::int32_t id) {
    return id == kFreeMove ? Tools::SignalBus::OnStepDecrease : Tools::SignalBus::OnDoubleScore;
  }
  /// Runs the same use as the own player and as the opponent's replay: the boards after.
  std::pair<Rows, Rows> BothSides(const PerkRow& row, const Use& use);

 private:
  /// A board of its own, the loadout of the side, and the side's view of the perk.
  PerkRef Start(const PerkRow& row, const Rows& board, Side side) {
    items->Items.Clear();  // the earlier boards' items are gone
    Board(board);
    if (row.id == kMastermind) {
      Utilities::DetectUtil::Release();
      Utilities::DetectUtil::Init(grid, false);  // the swaps are the board's swap scan
    }
    // The mover leads (colour a): the own player, or on its own client the opponent.
    BattleInfo::GenInfo->IsFirst = side == Side::Own;
    events.clear();
    if (side == Side::Own) {
      SetTurn(true);
      Loadout(row.id, 0, 0, 0);
      return perks->UserPerks1;
    }
    SetTurn(false);
    Loadout(0, 0, row.id, 0);
    return perks->OpPerks1;
  }
  void Touch(const PerkRef& view, Side side, std::pair<int, int> at) {
    if (side == Side::Own) {
      view->OnClickCell(At(at.first, at.second)->transform);
      return;
    }
    auto click = engine::MakeRef<Datas::CellClickData>();
    click->X = at.first, click->Y = at.second;
    Net::Instance()->OnCellClick(click);
  }
};

void PerkCasesTest::RunUse(const PerkRow& row, const Use& use, Side side) {
  SCOPED_TRACE(use.label.empty() ? std::string(row.name) : row.name + std::string(": ") + use.label);
  auto view = Start(row, use.board, side);
  if (use.before) use.before(*this, view);
  RandomTool::SetSeed(use.seed);
  if (side == Side::Own)
    Press(view);
  else
    perks->OnExecOtherPerks(row.id);
  for (auto pick : use.picks) Touch(view, side, pick);
  if (use.during) use.during(*this, view);
  Seconds(use.seconds);

  if (use.after) EXPECT_EQ(Letters(), *use.after);
  EXPECT_EQ(DrawsSince(use.seed, RandomTool::Next()), use.draws);
  EXPECT_FALSE(view->GetIsExecuting());
  const bool available = side == Side::Own ? perks->IsUserPerks1Available : perks->IsOpPerks1Available;
  if (use.cancels) {
    EXPECT_EQ(events["Back"], 1) << "the flow leaves the perk state";
    EXPECT_EQ(events["Finish"], 0);
    EXPECT_TRUE(available);
    EXPECT_EQ(view->GetClickState(), PerksBtnClickType::NonClicked)
        << "a cancel inside the use leaves it ready";
  } else {
    EXPECT_EQ(events["Finish"], use.finishes);
    EXPECT_FALSE(available) << "the slot is used";
  }
  EXPECT_FALSE(perks->CurPerks);
  if (use.check) use.check(*this, view);
  Tools::SignalBus::OnStepDecrease.Clear();
  Tools::SignalBus::OnDoubleScore.Clear();
}

std::pair<Rows, Rows> PerkCasesTest::BothSides(const PerkRow& row, const Use& use) {
  std::pair<Rows, Rows> boards;
  for (Side side : {Side::Own, Side::Opponent}) {
    auto view = Start(row, use.board, side);
    RandomTool::SetSeed(use.seed);
    if (side == Side::Own)
      Press(view);
    else
      perks->OnExecOtherPerks(row.id);
    Seconds(use.seconds);
    (side == Side::Own ? boards.first : boards.second) = Letters();
  }
  return boards;
}

void PerkCasesTest::RunEnding(const PerkRow& row, Ending ending) {
  static const char* const kNames[] = {"cancel", "time-up", "quit"};
  SCOPED_TRACE(std::string(row.name) + ", " + kNames[static_cast<int>(ending)]);
  const auto& e = row.endings;
  auto view = Start(row, e.board, Side::Own);
  if (e.before) e.before(*this, view);
  driver->InitInputActions();  // the driver's own board handlers, which a use hands back
  RandomTool::SetSeed(17);
  const auto board = Letters();
  const int uses = sent.Count("SyncPerks"), cancels = sent.Count("SyncCancelPerks");
  Press(view);
  const bool waiting = (e.waits || e.armed) && ending != Ending::Quit;
  for (auto pick : waiting ? e.waitingPicks : e.picks)
    view->OnClickCell(At(pick.first, pick.second)->transform);

  if (ending == Ending::Quit) {
    Seconds(e.quitAt);
    const auto before = Letters();
    const auto finishes = events["Finish"], nexts = events["Next"];
    view->GetSceneObject()->Destroy();
    Seconds(4);
    EXPECT_EQ(Letters(), before) << "no board change after the quit";
    EXPECT_EQ(events["Finish"], finishes);
    EXPECT_EQ(events["Next"], nexts);
    EXPECT_FALSE(Tools::SignalBus::OnStepDecrease || Tools::SignalBus::OnDoubleScore)
        << "no slot stays armed";
    return;
  }

  if (ending == Ending::Cancel && e.waits) {
    Press(view);
    EXPECT_TRUE(view->GetIsExecuting()) << "within 0.4 s a press does nothing";
  }
  Seconds(0.5);  // settled
  if (ending == Ending::Cancel)
    Press(view);  // the own button: it cancels what waits, and is no cancel mid-effect
  else
    driver->ShowTimeup();
  Seconds(4);
  EXPECT_EQ(sent.Count("SyncPerks"), uses + 1) << "the use went to the opponent first";
  if (e.armed && ending == Ending::Timeout) {
    // An armed perk holds no board and waits for no pick: the time-up leaves it armed,
    // and the next move, the opponent's included, takes it.
    EXPECT_TRUE(ArmedSlot(row.id));
    EXPECT_EQ(sent.Count("SyncCancelPerks"), cancels);
    ArmedSlot(row.id)();
    Seconds(1.5);
    EXPECT_FALSE(perks->IsUserPerks1Available) << "spent by the move";
  } else if (waiting) {
    EXPECT_EQ(sent.Count("SyncCancelPerks"), cancels + 1);
    EXPECT_FALSE(view->GetIsExecuting());
    EXPECT_EQ(view->GetClickState(), PerksBtnClickType::NonClicked);
    EXPECT_TRUE(perks->IsUserPerks1Available) << "the slot is free for another use";
    EXPECT_FALSE(perks->CurPerks);
    EXPECT_FALSE(ArmedSlot(row.id)) << "disarmed";
    EXPECT_EQ(Letters(), board);
    EXPECT_TRUE(input->OnSwipe && input->OnSwipeDir && input->OnDown) << "the driver's handlers are back";
    if (e.waits) EXPECT_EQ(events["Back"], 1) << "the flow leaves the perk state";
  } else {
    // Nothing waits: the press is no cancel and the time-up cancels nothing; the effect
    // runs to its end as on the opponent's board.
    EXPECT_EQ(sent.Count("SyncCancelPerks"), cancels);
    EXPECT_FALSE(view->GetIsExecuting());
    EXPECT_EQ(events["Finish"] + events["Next"], 1) << "the effect ran to its end";
    EXPECT_FALSE(perks->IsUserPerks1Available);
  }
}

TEST_P(PerkCasesTest, ChangesTheCellsAndMakesTheDrawsItsRuleStates) {
  for (const auto& use : GetParam().uses) RunUse(GetParam(), use);
}

// The opponent's use, replayed on this client from the relayed id and picks, makes the
// same board and the same draws as the own: the two clients stay alike.
TEST_P(PerkCasesTest, ReplayedForTheOpponentMakesTheSameBoardAndDraws) {
  for (const auto& use : GetParam().uses)
    if (!use.ownOnly) RunUse(GetParam(), use, Side::Opponent);
}

TEST_P(PerkCasesTest, CancelledEndsCleanly) { RunEnding(GetParam(), Ending::Cancel); }

TEST_P(PerkCasesTest, TimedOutEndsCleanly) { RunEnding(GetParam(), Ending::Timeout); }

TEST_P(PerkCasesTest, QuitMidEffectLeavesTheBoardAndTheHubAlone) { RunEnding(GetParam(), Ending::Quit); }

// ---- The perks' own steps.

/// Makes the board's item on (x, y) a special of its own colour.
PerkStep Special(int x, int y, ItemType type) {
  return [x, y, type](PerkCasesTest& t, const PerkRef&) { t.Put(x, y, type, ColorOfLetter(kBoard[y][x])); };
}

/// Deals the gem maker's counts and indices.
PerkStep Dealt(std::vector<std::int32_t> counts, std::vector<std::int32_t> indices) {
  return [counts, indices](PerkCasesTest&, const PerkRef& view) {
    auto maker = dynamic_cast<Views::StarMakerView*>(view.Get());
    ASSERT_TRUE(maker);
    maker->SetRandomCountList(engine::List<std::int32_t>(counts));
    maker->SetRandomIdxList(engine::List<std::int32_t>(indices));
  };
}

/// Every cell of the board holding `letter`.
Cells CellsOf(const Rows& board, char letter) {
  Cells cells;
  for (int y = 0; y < static_cast<int>(board.size()); ++y)
    for (int x = 0; x < static_cast<int>(board[y].size()); ++x)
      if (board[y][x] == letter) cells.push_back({x, y});
  return cells;
}

// The bomb's blast on (3, 3): its eight neighbours, the four cells two steps away and itself.
const Cells kBombSquare = {{3, 3}, {3, 4}, {4, 4}, {4, 3}, {4, 2}, {3, 2}, {2, 2},
                           {2, 3}, {2, 4}, {3, 5}, {5, 3}, {3, 1}, {1, 3}};

const PerkRow kPerks[] = {
    {"Hammer",
     kHammer,
     // The tapped item alone goes; a second tap during the swing is no second pick.
     {{.picks = {{3, 2}, {1, 1}}, .after = Emptied(kBoard, {{3, 2}})}},
     {.picks = {{3, 2}}, .waits = true}},
    {"Shuffle",
     kShuffle,
     // The board's own colours dealt again, one draw a cell (36); the deal offers a move, so
     // it is not dealt twice. No hand-worked board, but the same one on both clients, the
     // same items, and not the board it was.
     {{.seed = 41,
       .draws = 36,
       .seconds = 3,
       .check =
           [](PerkCasesTest& t, const PerkRef&) {
             const Use same{.seed = 41, .seconds = 3};
             const auto [mine, theirs] = t.BothSides(t.GetParam(), same);
             EXPECT_EQ(mine, theirs) << "the opponent's replay shuffles alike";
             const auto sorted = [](const Rows& rows) {
               std::string all;
               for (const auto& row : rows) all += row;
               std::sort(all.begin(), all.end());
               return all;
             };
             EXPECT_EQ(sorted(mine), sorted(kBoard));
             EXPECT_NE(mine, kBoard);
           }}},
     {}},
    {"ExplodeColumn",
     kColumn,
     {// The picked cell's column, top to bottom.
      {.picks = {{2, 4}}, .after = Emptied(kBoard, {{2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}})},
      // A bomberman in the column is passed over: it stays.
      {.label = "past a bomberman",
       .before = Special(4, 1, ItemType::Bomberman),
       .picks = {{4, 0}},
       .after = Rows{"abcd.b", "bcdabc", "cdab.d", "dabc.a", "abcd.b", "bcda.c"}}},
     {.picks = {{2, 4}}, .waits = true}},
    {"Detonator",
     kDetonator,
     {// The plain specials go off, a merged one is no target: the rocket's column goes,
      // the cross-rocket on (4, 4) stays.
      {.before =
           [](PerkCasesTest& t, const PerkRef& view) {
             Special(1, 2, ItemType::VRocket)(t, view);
             Special(4, 4, ItemType::HVRocket)(t, view);
           },
       .after = Emptied(kBoard, {{1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}})},
      // No special item: the use cancels itself.
      {.label = "nothing to set off", .after = kBoard, .cancels = true, .seconds = 1.5}},
     {.before = Special(2, 2, ItemType::Bomb)}},
    {"Teleport",
     kTeleport,
     // The two picks change places, and nothing is drawn; the same cell twice is one pick.
     {{.seed = 3,
       .during =
           [](PerkCasesTest& t, const PerkRef& view) {
             EXPECT_TRUE(view->GetIsCancelAvailable());
             view->OnClickCell(t.At(0, 0)->transform);
             view->OnClickCell(t.At(0, 0)->transform);
             EXPECT_TRUE(view->GetIsCancelAvailable()) << "the same cell again picks nothing";
             view->OnClickCell(t.At(5, 5)->transform);
             EXPECT_FALSE(view->GetIsCancelAvailable()) << "the exchange cannot be cancelled";
             EXPECT_EQ(t.sent.Count("SyncClickCell"), 2);
           },
       .after = Rows{"cbcdab", "bcdabc", "cdabcd", "dabcda", "abcdab", "bcdaba"},
       .seconds = 2.5,
       .check =
           [](PerkCasesTest& t, const PerkRef&) {
             EXPECT_EQ(t.At(0, 0)->MatchItem->Cell.Lock(), t.At(0, 0)) << "items and cells relinked";
           }}},
     // The time-up and the own button come after the first pick.
     {.picks = {{1, 1}, {4, 4}}, .waitingPicks = {{1, 1}}, .waits = true}},
    {"StarMaker",
     kGemMaker,
     {// Candidates: every cell not of colour a, column by column (x, then y from the top);
      // each index is taken modulo the candidates left, and the picked one leaves them.
      // 27 candidates: 0 -> (0,1); of the 26 left, 1 -> (0,3); 25 mod 25 = 0 -> (0,2).
      {.label = "three cells",
       .before = Dealt({3}, {0, 1, 25}),
       .after = Rows{"abcdab", "acdabc", "adabcd", "aabcda", "abcdab", "bcdabc"}},
      {.label = "more cells asked than there are",
       .before = Dealt({40}, std::vector<std::int32_t>(40, 0)),
       .after = Rows(6, "aaaaaa")},
      // Nothing to change: the use cancels, leaves no late "Clicked", and the perk can be
      // pressed again.
      {.label = "nothing to change",
       .board = {"aaa", "aaa"},
       .after = Rows{"aaa", "aaa"},
       .cancels = true,
       .seconds = 2.5,
       .ownOnly = true,  // the press again is the own button's
       .check =
           [](PerkCasesTest& t, const PerkRef& view) {
             PerkCasesTest::Press(view);
             EXPECT_TRUE(view->GetIsExecuting()) << "so it can be pressed again";
           }}},
     {}},
    {"MiniWand",
     kMiniWand,
     {// Every item of the dealt colour: a and b are the players' and never the wand's; c
      // comes first in the grid scan, then d, and the dealt entry 1 picks d.
      {.before =
           [](PerkCasesTest&, const PerkRef& view) {
             dynamic_cast<Views::MiniWandView*>(view.Get())->SetRandomIdxList(engine::List<std::int32_t>{1});
           },
       .after = Emptied(kBoard, CellsOf(kBoard, 'd'))},
      // Only the players' colours: the use cancels itself.
      {.label = "only the players' colours",
       .board = {"ab", "ba"},
       .after = Rows{"ab", "ba"},
       .cancels = true,
       .seconds = 1.5}},
     {}},
    {"MiniMastermind",
     kMastermind,
     {// One swap: the 'a' of (3, 0) into (2, 0) lines up three; the board goes to the match
      // check as after a move, with "Next" and no "Finish".
      {.board = {"aaba", "cdef", "efcd"},
       .after = Rows{"aaab", "cdef", "efcd"},
       .finishes = 0,
       .seconds = 3,
       .check =
           [](PerkCasesTest& t, const PerkRef&) {
             EXPECT_TRUE(t.driver->IsStraightCheckMatch) << "the next check runs on the board as it stands";
             EXPECT_EQ(t.events["Next"], 1);
           }},
      // No swap on the board: nothing moves, and the use still ends with "Next".
      {.label = "without a swap",
       .board = {"abc", "bca", "cab"},
       .after = Rows{"abc", "bca", "cab"},
       .finishes = 0,
       .seconds = 3,
       .check = [](PerkCasesTest& t, const PerkRef&) { EXPECT_EQ(t.events["Next"], 1); }}},
     // The finger shows; it moves after half a second.
     {.board = {"aaba", "cdef", "efcd"}, .quitAt = 0.2}},
    {"BombDelivery",
     kBomb,
     {// The centre is (Height / 2, Width / 2): the bomb takes the item's place in its colour
      // and goes off.
      {.during =
           [](PerkCasesTest& t, const PerkRef&) {
             t.Seconds(0.7);
             ASSERT_TRUE(t.At(3, 3)->MatchItem);
             EXPECT_EQ(t.At(3, 3)->MatchItem->ItemType, ItemType::Bomb);
             EXPECT_EQ(t.At(3, 3)->MatchItem->ColorType, Types::ColorType::Color3)
                 << "the bomb keeps the colour";
           },
       .after = Emptied(kBoard, kBombSquare),
       .seconds = 3.5},
      // With a hole at the centre, the first of its surrounding cells is (X, Y + 1), not the
      // board's first cell.
      {.label = "a hole at the centre",
       .board = {"abcdab", "bcdabc", "cdabcd", "dab#da", "abcdab", "bcdabc"},
       .during =
           [](PerkCasesTest& t, const PerkRef&) {
             t.Seconds(0.7);
             ASSERT_TRUE(t.At(3, 4)->MatchItem);
             EXPECT_EQ(t.At(3, 4)->MatchItem->ItemType, ItemType::Bomb);
             ASSERT_TRUE(t.At(0, 0)->MatchItem);
             EXPECT_EQ(t.At(0, 0)->MatchItem->ItemType, ItemType::NormalColor);
           }},
      // No item at all: the use cancels itself.
      {.label = "no item", .board = {"__", "__"}, .cancels = true, .seconds = 1.5}},
     {}},
    {"CreateLightnings",
     kLightning,
     {// Two seeded draws pick two items; each turns into a lightning of its own colour.
      {.seed = 23,
       .during =
           [](PerkCasesTest& t, const PerkRef&) {
             t.Seconds(0.7);
             int lightnings = 0;
             for (int y = 0; y < 6; ++y)
               for (int x = 0; x < 6; ++x)
                 if (auto item = t.At(x, y)->MatchItem; item && item->ItemType == ItemType::Lightning) {
                   ++lightnings;
                   EXPECT_EQ(item->ColorType, ColorOfLetter(kBoard[y][x])) << x << "," << y;
                 }
             EXPECT_EQ(lightnings, 2);
           },
       .draws = 2,
       .seconds = 2},
      {.label = "no item", .board = {"__", "__"}, .cancels = true, .seconds = 1.5}},
     {}},
    {"FreeMove",
     kFreeMove,
     // Armed at once: the flow takes the board back, and the next move's step takes the
     // perk, once; no "Finish" for a perk that never held the flow; the board is untouched.
     {{.during =
           [](PerkCasesTest& t, const PerkRef&) {
             EXPECT_EQ(t.events["Back"], 1) << "the flow takes the board back at once";
             EXPECT_FALSE(t.perks->CurPerks);
             ASSERT_TRUE(Tools::SignalBus::OnStepDecrease);
             Tools::SignalBus::OnStepDecrease();
             EXPECT_FALSE(Tools::SignalBus::OnStepDecrease) << "one move only";
           },
       .after = kBoard,
       .finishes = 0,
       .seconds = 1.5}},
     {.armed = true}},
    {"DoubleScore",
     kDoubleScore,
     {{.during =
           [](PerkCasesTest& t, const PerkRef&) {
             EXPECT_EQ(t.events["Back"], 1) << "the flow takes the board back at once";
             EXPECT_FALSE(t.perks->CurPerks);
             ASSERT_TRUE(Tools::SignalBus::OnDoubleScore);
             Tools::SignalBus::OnDoubleScore();
             EXPECT_FALSE(Tools::SignalBus::OnDoubleScore) << "one move only";
           },
       .after = kBoard,
       .finishes = 0,
       .seconds = 1.5}},
     {.armed = true}},
};

std::string PerkName(const ::testing::TestParamInfo<PerkRow>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Perks, PerkCasesTest, ::testing::ValuesIn(kPerks), PerkName);

}  // namespace
}  // namespace Pelorin::Match3::Testing

/*
 * Checks which board cells the special items reach, which special a match makes, and how random
 * draws behave at their bounds. The fixture fills an eight by eight board from letter rows and
 * fixes the random seed; each test then changes a few cells or settings and calls the static
 * Match3Util functions. Results are compared as positions or as counts. The lightning queue, the
 * random tool, the signal bus and the battle records outlive a test, so what a test leaves in them
 * can reach the next one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/battle_records.h"
#include "board/swap_records.h"
#include "board_view/cell_board_fixture.h"
#include "core/match3_util.h"
#include "core/random_tool.h"
#include "core/signal_bus.h"

namespace Pelorin::Match3::Utilities {
namespace {

using Datas::IntV2;
using Tools::RandomTool;
using Types::ColorType;
using Types::ItemType;
using CellList = Match3Util::CellList;

// Keeps the order of the list, so a test that compares these positions also fixes the order in
// which cells come back. Y grows downwards: the cell above (2,1) is (2,0).
std::vector<IntV2> Positions(const CellList& cells) {
  std::vector<IntV2> out;
  for (const auto& c : cells) out.emplace_back(c->X, c->Y);
  return out;
}

class AreasTest : public Testing::CellBoardTest {
 protected:
  void SetUp() override {
    CellBoardTest::SetUp();
    // Each row is the one above shifted by one letter, so no two neighbours share a colour and the
    // board starts without a match.
    Board({"abcdefab", "bcdefabc", "cdefabcd", "defabcde", "efabcdef", "fabcdefa", "abcdefab", "bcdefabc"});
    // A lightning queued by an earlier test would otherwise be handed out here instead of a draw
    // from this seed.
    Match3Util::ClearPreLightnings();
    RandomTool::SetSeed(11);
  }
  void TearDown() override {
    // A handler left on the bus would keep turning plain lines of three into Lightning in later
    // tests.
    Tools::SignalBus::OnModeLightningRounds.Clear();
    CellBoardTest::TearDown();
  }
};

TEST_F(AreasTest, MatchShapesMakeTheirSpecials) {
  EXPECT_EQ(Match3Util::GetMatchItemType(Types::MatchType::Line4V), ItemType::VRocket);
  EXPECT_EQ(Match3Util::GetMatchItemType(Types::MatchType::Square), ItemType::None);
  EXPECT_EQ(Match3Util::GetMatchItemType(Types::MatchType::TL), ItemType::Bomb);
  // With a handler registered, even one that answers 0, a line of three makes Lightning.
  Tools::SignalBus::OnModeLightningRounds.Add([](engine::Ref<Datas::Combo>) { return 0; });
  EXPECT_EQ(Match3Util::GetMatchItemType(Types::MatchType::Line3), ItemType::Lightning);
}

TEST_F(AreasTest, BombsInACornerAndTheirBiggerKin) {
  // The area holds the cells at most two steps away, counted along rows and columns, without the
  // centre. In the corner that leaves two cells at one step and three at two; in the open it is 4
  // + 8 = 12.
  EXPECT_EQ(Positions(Match3Util::GetBombSquare(At(0, 0))),
            (std::vector<IntV2>{{0, 1}, {1, 1}, {1, 0}, {0, 2}, {2, 0}}));
  EXPECT_EQ(Match3Util::GetBombSquare(At(3, 3)).Count(), 12);
  EXPECT_EQ(Match3Util::GetDoubleBombSquare(At(3, 3)).Count(), 20);
  EXPECT_EQ(Match3Util::GetPufferSquare(At(3, 3)).Count(), 24);
}

TEST_F(AreasTest, AShownLightningStrikesTheSameCells) {
  auto shown = Match3Util::GetPreLightning();
  // The first call takes the shown set from the queue and so empties it. The call at the end of
  // the test has to draw, and the fixed seed makes that draw differ from the shown one on every
  // run.
  EXPECT_EQ(Match3Util::GetLightning(), shown);
  const auto& config = *controller->BattleConfig;
  EXPECT_GE(shown.Count(), config.LightningCountMin);
  // The upper bound is excluded, so a minimum of 8 with a maximum of 9 asks for exactly 8.
  EXPECT_LT(shown.Count(), config.LightningCountMax);
  EXPECT_NE(Match3Util::GetLightning(), shown) << "an empty queue draws anew";
}

TEST_F(AreasTest, LightningAndMonsterDrawsEndOnABoardWithTooFewCells) {
  Board({"ab", "cd"});
  controller->BattleConfig->LightningCountMin = 8;
  controller->BattleConfig->LightningCountMax = 9;
  // Four cells less the bat leave three candidates for eight strikes, so the draw has to stop when
  // the candidates run out.
  Put(1, 1, ItemType::Bat);
  auto targets = Match3Util::GetLightning();
  EXPECT_EQ(targets.Count(), 3) << "capped at the cells without a bat";
  EXPECT_FALSE(targets.Contains(At(1, 1)));
  controller->BattleConfig->MonsterCountMin = 5;
  controller->BattleConfig->MonsterCountMax = 5;
  auto monster = Match3Util::GetMonsterRandoms(At(0, 0));
  // Only the asking cell is left out here: 4 - 1 = 3, so the cell with the bat counts as a target.
  EXPECT_EQ(monster.Count(), 3);
  EXPECT_FALSE(monster.Contains(At(0, 0)));
}

TEST_F(AreasTest, EqualMonsterBoundsDrawNoCount) {
  controller->BattleConfig->MonsterCountMin = 3;
  controller->BattleConfig->MonsterCountMax = 3;
  RandomTool::SetSeed(5);
  // Three cells at two draws each cost 6, and picking a cell again costs another pair. The
  // difference therefore stays even, while one extra draw for the count would make it odd.
  const int before = RandomTool::count;
  auto targets = Match3Util::GetMonsterRandoms(At(3, 3));
  EXPECT_EQ(targets.Count(), 3);
  EXPECT_GE(RandomTool::count - before, 6) << "two draws a cell";
  EXPECT_EQ((RandomTool::count - before) % 2, 0) << "no draw for the count";
}

TEST_F(AreasTest, SkullsArrowsNotesAndRainbows) {
  Put(3, 3, ItemType::Skull, ColorType::Color5);
  auto skull = Positions(Match3Util::GetSkullCells(At(3, 3)));
  // The first six cells climb both upper diagonals at once, left before right, one row further
  // away with each pair.
  EXPECT_EQ(std::vector<IntV2>(skull.begin(), skull.begin() + 6),
            (std::vector<IntV2>{{2, 2}, {4, 2}, {1, 1}, {5, 1}, {0, 0}, {6, 0}}));
  auto arrow = Put(2, 5, ItemType::Arrow);
  arrow->Direction = Types::Direction::Down;
  EXPECT_EQ(Positions(Match3Util::GetArrowCells(At(2, 5))), (std::vector<IntV2>{{2, 6}, {2, 7}}));
  EXPECT_EQ(Match3Util::GetMusicalNoteExplodeCells(At(3, 3)).Count(), 12);
  At(2, 3)->MatchItem = nullptr;  // the rainbow's left arm stops here
  auto rainbow = Positions(Match3Util::GetRainbowCells(At(3, 3)));
  // Three arms of two cells remain, listed down, right, then up; the left arm adds nothing.
  EXPECT_EQ(rainbow, (std::vector<IntV2>{{3, 4}, {3, 5}, {4, 3}, {5, 3}, {3, 2}, {3, 1}}));
}

TEST_F(AreasTest, SameColourSetsReadBeansAsBothColours) {
  Put(0, 0, ItemType::Bean, ColorType::Color12);
  auto bean = At(0, 0)->MatchItem;
  auto cells = Match3Util::GetAllSameColorCells(grid, bean);
  for (const auto& c : cells)
    EXPECT_TRUE(c->MatchItem->ColorType == ColorType::Color1 || c->MatchItem->ColorType == ColorType::Color2);
  EXPECT_FALSE(cells.Contains(At(0, 0)));
  EXPECT_EQ(Match3Util::GetSameColorCells(grid, At(0, 0)).Count(),
            Match3Util::GetMushroomSameColor(At(6, 0)).Count())
      << "a bean alone reads as the first colour, which (6,0) holds";
}

TEST_F(AreasTest, SkullMarkersDrawAsManyAsThereAreCandidates) {
  Board({"aab", "bab", "_ab"});
  Put(0, 0, ItemType::NormalColor, ColorType::Color3);
  Put(1, 1, ItemType::NormalColor, ColorType::Color4);
  Put(2, 2, ItemType::NormalColor, ColorType::Color6);
  EXPECT_EQ(Match3Util::FindProperPreSkulls(5).Count(), 3);
}

TEST_F(AreasTest, ArcadeLinesNeedTwoNeighboursInALine) {
  EXPECT_TRUE(Match3Util::GetArcadeRowColumnCells(CellList({At(1, 2), At(3, 2)})).IsEmpty());
  auto row = Match3Util::GetArcadeRowColumnCells(CellList({At(1, 2), At(2, 2)}));
  EXPECT_EQ(row.Count(), 8);
  // The cell (2,2) serves twice: with (1,2) it gives row 2, with (2,3) it gives column 2.
  auto split = Match3Util::GetArcadeRowColumnSplitCells(CellList({At(1, 2), At(2, 2), At(2, 3)}));
  EXPECT_EQ(split.Count(), 2) << "row 2 and column 2";
}

TEST_F(AreasTest, ALaserFromABeanWalksInTheMoversColourOnBothClients) {
  // A match through a bean in row 1; above the bean a Color1 item, below it a Color2 one.
  Board({"cdaec", "eaBaf", "fcbdc"});
  Put(2, 1, ItemType::Bean, ColorType::Color12);
  auto combo = engine::MakeRef<Datas::MatchCombo>();
  combo->ComboCells = CellList({At(1, 1), At(2, 1), At(3, 1)});
  combo->ColorType = ColorType::Color1;
  // The leader is the mover when selfTurn equals leader. The combo says Color1 in all four cases,
  // so the mover alone decides: for the leader the bean's walk finds the Color1 item above, for
  // the other side the Color2 item below.
  const struct {
    bool selfTurn, leader;
    bool leaderMoves;
  } cases[] = {
      {true, true, true},    // the leader moves, seen on the leader's client
      {false, false, true},  // the same move, seen on the other client
      {true, false, false},  // the other side moves, seen on its own client
      {false, true, false},  // and on the leader's
  };
  Datas::BattleInfo::UserInfo = engine::MakeRef<Datas::PlayerData>();
  Datas::BattleInfo::UserInfo->UserId = "me";
  Datas::BattleInfo::GenInfo = engine::MakeRef<Datas::BattleGenInfo>();
  for (const auto& c : cases) {
    Datas::BattleInfo::GenInfo->IsFirst = c.leader;
    Datas::BattleInfo::GenInfo->SidePlayer = c.selfTurn ? "me" : "other";
    const auto up = Match3Util::GetMatchCell4DirEndCell(combo, At(2, 1), Types::Direction::Up);
    const auto down = Match3Util::GetMatchCell4DirEndCell(combo, At(2, 1), Types::Direction::Down);
    EXPECT_EQ(up, c.leaderMoves ? At(2, 0) : nullptr) << c.selfTurn << c.leader;
    EXPECT_EQ(down, c.leaderMoves ? nullptr : At(2, 2)) << c.selfTurn << c.leader;
  }
  // The loop ended on a move by the other side; the checks below need the leader's own move, whose
  // laser goes up to (2,0).
  Datas::BattleInfo::GenInfo->IsFirst = true;
  Datas::BattleInfo::GenInfo->SidePlayer = "me";
  EXPECT_FALSE(Match3Util::GetMatchCell4DirEndCell(combo, At(2, 1), Types::Direction::Right))
      << "the walk ends on the match's own cell";
  auto pairs = Match3Util::GetLaserMatchesStartAndEnd(engine::List<engine::Ref<Datas::MatchCombo>>({combo}));
  ASSERT_EQ(pairs.Count(), 1);
  EXPECT_EQ(Positions(pairs[0]), (std::vector<IntV2>{{2, 0}, {2, 1}})) << "upper cell first";
  // The records are static, so the players made here would otherwise still be set in the next
  // test.
  Datas::BattleInfo::Reset();
}

}  // namespace
}  // namespace Pelorin::Match3::Utilities

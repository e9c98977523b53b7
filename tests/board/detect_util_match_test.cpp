/*
 * Compares the line matches that DetectUtil finds with hand-written results and with a second
 * finder written here. Check draws a board from letters, runs CheckMatch between Init and Release,
 * and turns the matches into Written records; BruteForce builds the same kind of record from the
 * letters alone. The comparison is exact, so the order of matches and of cells counts as much as
 * their content. Further tests cover absent against empty results, the detached copy, the
 * colouring of beans and the layout of SimpleGrid.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "board/detect_util.h"
#include "board_picture.h"
#include "board_view/simple_grid.h"

namespace Pelorin::Match3::Utilities {
namespace {

using Testing::MakeBoard;
using Types::ColorType;
using Types::MatchType;

/// A match written as text: type, colour letter, cells as "x,y" in result order, and
/// the target cell or "-".
struct Written {
  MatchType type;
  ColorType color;
  std::vector<std::string> cells;
  // Filled for a crossing match that holds a run of five or more; a plain line such as bbbbbb is a
  // Line5 too but keeps "-".
  std::string target = "-";
  bool operator==(const Written&) const = default;
};

std::string Pos(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }

// Cells stay in result order instead of being sorted, so the same shape listed in another order
// compares unequal.
std::vector<Written> Describe(const DetectUtil::Combos& combos,
                              const engine::Ref<Presenters::GridPresenter>& board) {
  std::vector<Written> out;
  for (const auto& combo : combos) {
    Written w{combo->MatchType, combo->ColorType, {}};
    for (const auto& cell : combo->ComboCells) {
      EXPECT_EQ(cell.Get(), board->GetCell(cell->X, cell->Y).Get()) << "results name the real board's cells";
      w.cells.push_back(Pos(cell->X, cell->Y));
    }
    if (combo->TargetCell) w.target = Pos(combo->TargetCell->X, combo->TargetCell->Y);
    out.push_back(w);
  }
  return out;
}

std::vector<Written> Check(const std::vector<std::string>& rows) {
  auto board = MakeBoard(rows);
  DetectUtil::Init(board, false);
  auto combos = DetectUtil::CheckMatch();
  // EXPECT_TRUE does not end the function, so the next line must cope with an absent list itself;
  // Release is then reached on that path too.
  EXPECT_TRUE(static_cast<bool>(combos));
  auto out = combos ? Describe(combos, board) : std::vector<Written>{};
  DetectUtil::Release();
  return out;
}

// An independent finder: maximal straight runs of one letter, grouped by the area of
// that letter they lie in; runs crossing another run of their area form one match.
std::vector<Written> BruteForce(const std::vector<std::string>& rows) {
  const int h = static_cast<int>(rows.size()), w = static_cast<int>(rows[0].size());
  auto colour = [&](int x, int y) { return Testing::ColorOfLetter(rows[y][x]); };
  // One area number per cell, at index x * h + y, so cells run down each column: on a board two
  // high, (1,0) is index 2. Cells without a colour keep -1 and therefore end any run that reaches
  // them.
  std::vector<int> area(w * h, -1);
  std::vector<std::vector<int>> areas;  // cell indices x * h + y
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y) {
      if (colour(x, y) == ColorType::None || area[x * h + y] >= 0) continue;
      std::vector<int> stack{x * h + y}, members;
      // Cells are marked when pushed, not when popped, so none can enter the stack twice and the
      // size of members is the true size of the area.
      area[x * h + y] = static_cast<int>(areas.size());
      while (!stack.empty()) {
        const int i = stack.back();
        stack.pop_back();
        members.push_back(i);
        const int cx = i / h, cy = i % h;
        const int d[4][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
        for (auto& o : d) {
          const int nx = cx + o[0], ny = cy + o[1];
          if (nx < 0 || ny < 0 || nx >= w || ny >= h || area[nx * h + ny] >= 0) continue;
          if (colour(nx, ny) != colour(cx, cy)) continue;
          area[nx * h + ny] = area[i];
          stack.push_back(nx * h + ny);
        }
      }
      areas.push_back(members);
    }
  struct Run {
    std::vector<int> cells;
  };
  std::vector<Written> out;
  for (std::size_t a = 0; a < areas.size(); ++a) {
    if (areas[a].size() < 3) continue;
    std::vector<Run> hs, vs;
    for (int x = 0; x < w; ++x)
      for (int y = 0; y < h; ++y) {
        if (area[x * h + y] != static_cast<int>(a)) continue;
        // A run begins only where the cell to the left is outside the area. Without this test aaaa
        // would give the four and also a three starting at x = 1.
        if (x == 0 || area[(x - 1) * h + y] != static_cast<int>(a)) {
          Run r;
          for (int k = x; k < w && area[k * h + y] == static_cast<int>(a); ++k) r.cells.push_back(k * h + y);
          if (r.cells.size() >= 3) hs.push_back(r);
        }
        if (y == 0 || area[x * h + y - 1] != static_cast<int>(a)) {
          Run r;
          for (int k = y; k < h && area[x * h + k] == static_cast<int>(a); ++k) r.cells.push_back(x * h + k);
          if (r.cells.size() >= 3) vs.push_back(r);
        }
      }
    auto shares = [](const Run& p, const Run& q) {
      return std::any_of(p.cells.begin(), p.cells.end(), [&](int c) {
        return std::find(q.cells.begin(), q.cells.end(), c) != q.cells.end();
      });
    };
    // Holds pointers into hs and vs, which stay valid because neither vector grows after this
    // point.
    std::vector<const Run*> crossing;
    auto note = [&](const Run* r) {
      if (std::find(crossing.begin(), crossing.end(), r) == crossing.end()) crossing.push_back(r);
    };
    for (const auto& hr : hs)
      for (const auto& vr : vs)
        if (shares(hr, vr)) note(&hr), note(&vr);
    auto text = [&](const std::vector<int>& cells) {
      std::vector<std::string> t;
      for (int c : cells) t.push_back(Pos(c / h, c % h));
      return t;
    };
    const ColorType c = colour(areas[a][0] / h, areas[a][0] % h);
    // Plain lines come first, horizontal before vertical, and the crossing match of the area last;
    // CheckMatch is held to the same order. The loop must take r by reference, because the lookup
    // below compares its address with the pointers in crossing.
    for (int pass = 0; pass < 2; ++pass)
      for (const auto& r : pass == 0 ? hs : vs) {
        if (std::find(crossing.begin(), crossing.end(), &r) != crossing.end()) continue;
        const auto n = r.cells.size();
        // The letters in these names do not follow the direction of the run: four cells side by
        // side are Line4V, four in a column are Line4H.
        const MatchType t = n >= 5   ? MatchType::Line5
                            : n == 4 ? (pass == 0 ? MatchType::Line4V : MatchType::Line4H)
                                     : MatchType::Line3;
        out.push_back({t, c, text(r.cells)});
      }
    if (!crossing.empty()) {
      // All crossing runs of one area merge into a single match, even where two shapes share no
      // cell. Each cell is listed where it is first met: for abb, abb, aaa the row gives 0,2 1,2
      // 2,2, then the column adds 0,0 and 0,1 and skips the shared 0,2.
      Written m{MatchType::TL, c, {}};
      std::vector<int> cells;
      for (const Run* r : crossing) {
        // The target is the first cell of the long run, its left or upper end. If several runs
        // have five or more cells, the last one in crossing order decides.
        if (r->cells.size() >= 5) m.type = MatchType::Line5, m.target = Pos(r->cells[0] / h, r->cells[0] % h);
        for (int cell : r->cells)
          if (std::find(cells.begin(), cells.end(), cell) == cells.end()) cells.push_back(cell);
      }
      m.cells = text(cells);
      out.push_back(m);
    }
  }
  return out;
}

TEST(DetectUtilMatch, ShapesOnSmallBoards) {
  const struct {
    std::vector<std::string> rows;
    std::vector<Written> want;
  } cases[] = {
      {{"aaab"}, {{MatchType::Line3, ColorType::Color1, {"0,0", "1,0", "2,0"}}}},
      {{"aaaa"}, {{MatchType::Line4V, ColorType::Color1, {"0,0", "1,0", "2,0", "3,0"}}}},
      {{"c", "c", "c", "c"}, {{MatchType::Line4H, ColorType::Color3, {"0,0", "0,1", "0,2", "0,3"}}}},
      {{"bbbbbb"}, {{MatchType::Line5, ColorType::Color2, {"0,0", "1,0", "2,0", "3,0", "4,0", "5,0"}}}},
      {{"abb", "abb", "aaa"}, {{MatchType::TL, ColorType::Color1, {"0,2", "1,2", "2,2", "0,0", "0,1"}}}},
      {{"bab", "aaa", "bab"}, {{MatchType::TL, ColorType::Color1, {"0,1", "1,1", "2,1", "1,0", "1,2"}}}},
      {{"bbabb", "bbabb", "aaaaa"},
       {{MatchType::Line5, ColorType::Color1, {"0,2", "1,2", "2,2", "3,2", "4,2", "2,0", "2,1"}, "0,2"}}},
      {{"aaa", "aaa"},
       {{MatchType::Line3, ColorType::Color1, {"0,0", "1,0", "2,0"}},
        {MatchType::Line3, ColorType::Color1, {"0,1", "1,1", "2,1"}}}},
      {{"aa", "aa"}, {}},
      {{"aa#aa"}, {}},
      {{"aBa"}, {}},
      {{"abc", "bca"}, {}},
  };
  // The table pins the answers by hand, and the second comparison tries BruteForce itself on known
  // boards, which the random test below depends on.
  for (const auto& c : cases) {
    const auto got = Check(c.rows);
    EXPECT_EQ(got, c.want) << c.rows[0];
    EXPECT_EQ(got, BruteForce(c.rows)) << "the brute-force finder disagrees on " << c.rows[0];
  }
}

TEST(DetectUtilMatch, BlocksAndJoinedShapesFormOneCrossingMatch) {
  // All three rows cross all three columns here, so six runs of three give 18 entries but only
  // nine distinct cells.
  const auto nine = Check({"aaa", "aaa", "aaa"});
  ASSERT_EQ(nine.size(), 1u);
  EXPECT_EQ(nine[0].type, MatchType::TL);
  EXPECT_EQ(nine[0].cells.size(), 9u);

  // Two L shapes joined only through cells of their colour that make no run.
  const std::vector<std::string> joinedRows = {"abbaaaa", "abaabba", "aaabcca"};
  // The left L has five cells, the right one 4 + 3 less the shared corner, six. The a cells at
  // (2,1) and (3,1) only connect them, so 11 of the 13 are matched.
  const auto joined = Check(joinedRows);
  ASSERT_EQ(joined.size(), 1u);
  EXPECT_EQ(joined[0].type, MatchType::TL);
  EXPECT_EQ(joined[0].cells.size(), 11u) << "both shapes, without the joining cells";
  EXPECT_EQ(joined, BruteForce(joinedRows));
}

TEST(DetectUtilMatch, AgreesWithBruteForceOnRandomBoards) {
  // The fixed seed makes a failing board come back on the next run. Repeated letters weight the
  // draw: a, b and c have 4 chances in 17 each, the bean and the hole 1 each, so lines are
  // frequent enough to test.
  std::mt19937 random(20261228);
  const std::string letters = "aaaabbbbccccdddB#";
  for (int round = 0; round < 400; ++round) {
    const int w = 3 + static_cast<int>(random() % 6), h = 3 + static_cast<int>(random() % 6);
    std::vector<std::string> rows(h, std::string(w, 'a'));
    for (auto& row : rows)
      for (char& c : row) c = letters[random() % letters.size()];
    const auto got = Check(rows);
    const auto want = BruteForce(rows);
    if (got != want) {
      std::string picture;
      for (const auto& row : rows) picture += row + "\n";
      ADD_FAILURE() << "boards differ on\n" << picture;
      return;
    }
  }
}

TEST(DetectUtilMatch, FailuresAnswerAbsentAndTheCopyStaysDetached) {
  // Clears whatever an earlier test may have left, so that the next check really meets DetectUtil
  // without a set-up. In this test an absent list means the check could not be completed, while an
  // empty one means it ran and found nothing.
  DetectUtil::Release();
  EXPECT_FALSE(static_cast<bool>(DetectUtil::CheckMatch())) << "not set up";

  auto board = MakeBoard({"aa_"});
  DetectUtil::Init(board, false);
  EXPECT_FALSE(static_cast<bool>(DetectUtil::CheckMatch())) << "an existing cell without an item";
  DetectUtil::Release();

  auto empty = MakeBoard({"###"});
  DetectUtil::Init(empty, false);
  auto none = DetectUtil::CheckMatch();
  ASSERT_TRUE(static_cast<bool>(none));
  EXPECT_EQ(none.Count(), 0) << "no existing cell: an empty list";
  DetectUtil::Release();

  auto real = MakeBoard({"aaa"});
  DetectUtil::Init(real, false);
  ASSERT_EQ(DetectUtil::CheckMatch().Count(), 1);
  EXPECT_EQ(real->GetCell(0, 0)->MatchItem->ColorType, ColorType::Color1) << "the real items are untouched";
  DetectUtil::Release();
}

TEST(DetectUtilMatch, BeansTakeTheAskedColourOnlyInTheBeanCopy) {
  auto board = MakeBoard({"aBa"});
  DetectUtil::Init(board, false);
  // InitFromGridBean prepares the copy and CheckMatchWithGrid searches it as it stands. CheckMatch
  // takes a new copy first, which is why the colour asked for here is gone by the last check.
  DetectUtil::InitFromGridBean(ColorType::Color3);
  EXPECT_EQ(DetectUtil::CheckMatchWithGrid().Count(), 0) << "only Color1 and Color2 are taken";
  DetectUtil::InitFromGridBean(ColorType::Color1);
  auto combos = DetectUtil::CheckMatchWithGrid();
  ASSERT_EQ(combos.Count(), 1);
  EXPECT_EQ(combos[0]->ColorType, ColorType::Color1);
  EXPECT_EQ(board->GetCell(1, 0)->MatchItem->ColorType, ColorType::Color12);
  EXPECT_EQ(DetectUtil::CheckMatch().Count(), 0) << "a plain refresh copies the bean as Color12";
  DetectUtil::Release();
}

TEST(SimpleGrid, CopiesTheLayoutWithItsOwnCellsAndEmptyItems) {
  auto board = MakeBoard({"a#", "bc"});
  auto copy = engine::MakeRef<Presenters::SimpleGrid>();
  // Init takes over the layout but not the contents: (0,0) gets an item of its own without a
  // colour, although the board has an a there.
  copy->Init(board);
  ASSERT_EQ(copy->TotalCells.Count(), 4);
  ASSERT_EQ(copy->ExistingCells.Count(), 3);
  EXPECT_NE(copy->GetCell(0, 0).Get(), board->GetCell(0, 0).Get());
  EXPECT_EQ(copy->GetCell(0, 0)->MatchItem->ColorType, ColorType::None);
  EXPECT_EQ(copy->GetCell(1, 0)->CellType, Types::CellType::None);
  // (0,1) has (1,1) right and (0,0) above; the hole at (1,0) is no neighbour of (1,1).
  const auto& n = copy->GetCell(0, 1)->GetNeighbours();
  ASSERT_EQ(n.Count(), 2);
  EXPECT_EQ(n[0].Get(), copy->GetCell(1, 1).Get());
  EXPECT_EQ(n[1].Get(), copy->GetCell(0, 0).Get());
  EXPECT_EQ(copy->GetCell(1, 1)->GetNeighbours().Count(), 1);
  EXPECT_EQ(copy->GetCell(0, 0)->GetArounds().Count(), 2);
  EXPECT_EQ(copy->GetCell(0, 0)->Up().Get(), nullptr);
}

}  // namespace
}  // namespace Pelorin::Match3::Utilities

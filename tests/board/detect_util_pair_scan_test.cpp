/*
 * Tests the swap search of DetectUtil that starts from pairs of equal items, on drawn boards and
 * against a brute-force search. Scan runs it through ScanSwaps and returns Found records, each
 * with a mover, the slot it moves into, the shape and its cells; OfSwap then picks out the records
 * of one swap. A swap can be listed twice here when a later find is stronger, so the random test
 * compares sets of swaps and not lists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "board/detect_util.h"
#include "swap_scan.h"

namespace Pelorin::Match3::Utilities {
namespace {

using Testing::Found;
using Testing::MakeBoard;
using Testing::OfSwap;
using Testing::ScanSwaps;
using Testing::SwapScan;
using Types::ComboType;

std::vector<Found> Scan(const engine::Ref<Presenters::GridPresenter>& board) {
  return ScanSwaps(SwapScan::Pairs, board);
}
std::vector<Found> Scan(const std::vector<std::string>& rows) { return Scan(MakeBoard(rows)); }

using Cells = std::vector<std::string>;

TEST(DetectUtilPairScan, LineOfFiveAcrossTwoPairsIsRecordedOnce) {
  // Column 1 reads a a b a a, so the pair above and the pair below both point to the gap at (1,2).
  // The a at (0,2) fills it and joins them into five.
  const auto all = Scan({"cad", "dae", "aba", "eac", "cae"});
  const auto five = OfSwap(all, "0,2", "1,2");
  ASSERT_EQ(five.size(), 1u) << "not recorded again as a weaker shape";
  EXPECT_EQ(five[0].type, ComboType::Line5V);
  EXPECT_EQ(five[0].mover, "0,2");
  EXPECT_EQ(five[0].cells, (Cells{"1,0", "1,1", "1,2", "1,3", "1,4"}));
}

TEST(DetectUtilPairScan, AStrongerFindListsTheSwapAgain) {
  const auto all = Scan({"babb", "abcd", "abdc"});
  // Swapping b at (0,0) with a at (1,0) completes column 0 in a and also an L of b around (1,0).
  // Each find names its own mover, and OfSwap returns both because it accepts the two cells in
  // either order.
  const auto twice = OfSwap(all, "0,0", "1,0");
  ASSERT_EQ(twice.size(), 2u);
  EXPECT_EQ(twice[0].type, ComboType::Line3V);
  EXPECT_EQ(twice[0].mover, "1,0");
  EXPECT_EQ(twice[0].cells, (Cells{"0,1", "0,2", "0,0"}));
  EXPECT_EQ(twice[1].type, ComboType::Bomb5L);
  EXPECT_EQ(twice[1].mover, "0,0");
  EXPECT_EQ(twice[1].cells, (Cells{"1,1", "1,2", "1,0", "2,0", "3,0"}));
}

TEST(DetectUtilPairScan, RowPairsHolesAndSpecials) {
  const auto row = OfSwap(Scan({"acdb", "daab", "bcdc"}), "0,0", "0,1");
  ASSERT_EQ(row.size(), 1u);
  EXPECT_EQ(row[0].type, ComboType::Line3H);
  EXPECT_EQ(row[0].cells, (Cells{"1,1", "2,1", "0,1"}));

  EXPECT_TRUE(OfSwap(Scan({"a#", "bc", "ad", "ae"}), "0,0", "1,0").empty()) << "no swap into a hole";

  auto rockets = MakeBoard({"ab", "cd"});
  rockets->GetCell(0, 0)->MatchItem->ItemType = Types::ItemType::HRocket;
  rockets->GetCell(1, 0)->MatchItem->ItemType = Types::ItemType::Lightning;
  const auto merged = Scan(rockets);
  ASSERT_EQ(merged.size(), 1u);
  EXPECT_EQ(merged[0].type, ComboType::SingleSpecial);
  EXPECT_EQ(merged[0].mover, "1,0") << "the later cell of the scan moves";
  EXPECT_EQ(merged[0].cells, (Cells{"0,0", "1,0"}));
  rockets->GetCell(1, 0)->MatchItem->Cover = engine::MakeRef<Views::CoverView>();
  EXPECT_TRUE(Scan(rockets).empty()) << "a covered special does not merge";
}

// Whether swapping the items of two cells leaves a line of three through either of them.
bool SwapMakesMatch(std::vector<std::string> rows, int ax, int ay, int bx, int by) {
  // The rows are a by-value copy, so the swap does not reach the caller. Neither cell may be a
  // hole: '#' is compared like a letter, and three in a line would count as a match.
  std::swap(rows[ay][ax], rows[by][bx]);
  const int h = static_cast<int>(rows.size()), w = static_cast<int>(rows[0].size());
  auto runThrough = [&](int x, int y) {
    const char c = rows[y][x];
    for (auto [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
      int n = 1;
      for (int k = 1; x + k * dx < w && y + k * dy < h && rows[y + k * dy][x + k * dx] == c; ++k) ++n;
      for (int k = 1; x - k * dx >= 0 && y - k * dy >= 0 && rows[y - k * dy][x - k * dx] == c; ++k) ++n;
      if (n >= 3) return true;
    }
    return false;
  };
  return runThrough(ax, ay) || runThrough(bx, by);
}

TEST(DetectUtilPairScan, FindsTheSameSwapsAsBruteForceOnStillBoards) {
  std::mt19937 random(6);
  const std::string letters = "abcde#";
  int boards = 0;
  // Only boards without a standing match are counted, so exactly 300 are compared however many are
  // drawn and dropped.
  while (boards < 300) {
    const int w = 3 + static_cast<int>(random() % 5), h = 3 + static_cast<int>(random() % 5);
    std::vector<std::string> rows(h, std::string(w, 'a'));
    for (auto& row : rows)
      for (char& c : row) c = letters[random() % letters.size()];
    auto board = MakeBoard(rows);
    DetectUtil::Init(board, false);
    const bool still = DetectUtil::CheckMatch().Count() == 0;
    DetectUtil::Release();
    if (!still) continue;  // a standing match pairs only its first two cells
    ++boards;
    std::set<std::pair<std::string, std::string>> want, got;
    // Looking only right and down meets each pair of neighbours once and puts the left or upper
    // cell first in the key.
    for (int x = 0; x < w; ++x)
      for (int y = 0; y < h; ++y)
        for (auto [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
          if (x + dx >= w || y + dy >= h || rows[y][x] == '#' || rows[y + dy][x + dx] == '#') continue;
          if (SwapMakesMatch(rows, x, y, x + dx, y + dy))
            want.insert({std::to_string(x) + "," + std::to_string(y),
                         std::to_string(x + dx) + "," + std::to_string(y + dy)});
        }
    // A record may name its two cells in either order, so they are sorted by column, then row, to
    // fit the keys in want: mover 1,0 with slot 0,0 becomes 0,0 and 1,0. stoi stops at the comma
    // and so reads the column. The set also folds a swap listed twice into one entry.
    for (const auto& f : Scan(board))
      got.insert(std::minmax(f.mover, f.slot, [](auto& a, auto& b) {
        const auto ax = std::stoi(a), bx = std::stoi(b);
        return ax != bx ? ax < bx
                        : std::stoi(a.substr(a.find(',') + 1)) < std::stoi(b.substr(b.find(',') + 1));
      }));
    if (got != want) {
      std::string picture;
      for (const auto& row : rows) picture += row + "\n";
      ADD_FAILURE() << "swaps differ on\n"
                    << picture << got.size() << " found, " << want.size() << " expected";
      return;
    }
  }
}

}  // namespace
}  // namespace Pelorin::Match3::Utilities

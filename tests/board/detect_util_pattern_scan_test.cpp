/*
 * Tests the swap search of DetectUtil that matches patterns around a slot, using drawn boards and
 * exact expected records. Unlike the pair scan, it lists each swap once: a stronger shape found
 * later replaces the type and cells of the first record, while mover, slot and position in the
 * list stay. Cells begin with the slot that the shape is built around. The results live in pools
 * that later scans and Release empty, so the last tests cover how long a list stays filled, how
 * pools grow and how scripts read them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/detect_util.h"
#include "engine/script/lua_state.h"
#include "swap_scan.h"

namespace Pelorin::Match3::Utilities {
namespace {

using Testing::Found;
using Testing::MakeBoard;
using Testing::OfSwap;
using Testing::ScanSwaps;
using Testing::SwapScan;
using Types::ComboType;
using Types::ItemType;
using Cells = std::vector<std::string>;

std::vector<Found> Scan(const engine::Ref<Presenters::GridPresenter>& board) {
  return ScanSwaps(SwapScan::Patterns, board);
}
std::vector<Found> Scan(const std::vector<std::string>& rows) { return Scan(MakeBoard(rows)); }

TEST(DetectUtilPatternScan, AGapFilledFromTheSideIsTheOnlySwap) {
  const auto all = Scan({"aaba", "cdec"});
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0].type, ComboType::Line3H);
  EXPECT_EQ(all[0].mover, "3,0");
  EXPECT_EQ(all[0].slot, "2,0");
  EXPECT_EQ(all[0].cells, (Cells{"0,0", "1,0", "2,0"}));
}

TEST(DetectUtilPatternScan, ShapesAroundAColumnPair) {
  // The a at (0,2) turns column 1 from a a b a a into five. The list starts with the slot (1,2),
  // then has the pair above it and the two cells below.
  const auto five = Scan({"cad", "dae", "aba", "eac", "cae"});
  const auto swap = OfSwap(five, "0,2", "1,2");
  ASSERT_EQ(swap.size(), 1u) << "each swap is listed once";
  EXPECT_EQ(swap[0].type, ComboType::Line5V);
  EXPECT_EQ(swap[0].mover, "0,2");
  EXPECT_EQ(swap[0].cells, (Cells{"1,2", "1,0", "1,1", "1,3", "1,4"}));
  // Moving (1,3) up leaves b behind it, so column 1 gives only three. Row 2 already has a on both
  // sides of the slot, and the two lines of three share (1,2): five cells, a T.
  const auto t = OfSwap(five, "1,3", "1,2");
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].type, ComboType::Bomb5T) << "lifted in place from the first find, a gap line of three";
  EXPECT_EQ(t[0].cells, (Cells{"1,2", "1,0", "1,1", "0,2", "2,2"}));

  const auto four = OfSwap(Scan({"cad", "dae", "aba", "eac", "cee"}), "0,2", "1,2");
  ASSERT_EQ(four.size(), 1u);
  EXPECT_EQ(four[0].type, ComboType::Line4V) << "a four along a column pair";
  EXPECT_EQ(four[0].cells, (Cells{"1,2", "1,0", "1,1", "1,3"}));
}

TEST(DetectUtilPatternScan, AStrongerShapeLiftsTheFirstRecordInPlace) {
  const auto all = Scan({"babb", "abcd", "abdc"});
  const auto swap = OfSwap(all, "0,0", "1,0");
  // The first find moves a from (1,0) to (0,0). The stronger shape is the L of b that the same
  // swap forms at the other end, so after the lift the cells surround the mover's old place and
  // not the slot.
  ASSERT_EQ(swap.size(), 1u);
  EXPECT_EQ(swap[0].type, ComboType::Bomb5L);
  EXPECT_EQ(swap[0].mover, "1,0") << "mover and slot stay as first found";
  EXPECT_EQ(swap[0].cells, (Cells{"1,0", "1,1", "1,2", "2,0", "3,0"}));
  EXPECT_EQ(all[0].mover, "1,1") << "records keep the order of first discovery";
}

TEST(DetectUtilPatternScan, ALineOfFiveAcrossARowPair) {
  // Row 2 also becomes a a a through this swap, but the record lists just the five cells of column
  // 2.
  const auto swap = OfSwap(Scan({"bcad", "dbae", "aaca", "ceab", "dbae"}), "3,2", "2,2");
  ASSERT_EQ(swap.size(), 1u);
  EXPECT_EQ(swap[0].type, ComboType::Line5V);
  EXPECT_EQ(swap[0].mover, "3,2");
  EXPECT_EQ(swap[0].cells, (Cells{"2,2", "2,1", "2,0", "2,3", "2,4"}));
}

TEST(DetectUtilPatternScan, SpecialsMergeAndSlotsMayBeHoles) {
  const struct {
    ItemType upper, lower;
    bool merges;
  } pairs[] = {
      {ItemType::Bomb, ItemType::HRocket, true},       {ItemType::Bat, ItemType::NormalColor, true},
      {ItemType::NormalColor, ItemType::Puffer, true}, {ItemType::Bat, ItemType::Treasure, false},
      {ItemType::Bomb, ItemType::NormalColor, false},
  };
  for (const auto& p : pairs) {
    // Two cells of different colours cannot form a line, so a record on this board can only come
    // from the item types.
    auto board = MakeBoard({"a", "b"});
    board->GetCell(0, 0)->MatchItem->ItemType = p.upper;
    board->GetCell(0, 1)->MatchItem->ItemType = p.lower;
    const auto all = Scan(board);
    if (!p.merges) {
      EXPECT_TRUE(all.empty()) << int(p.upper) << "," << int(p.lower);
      continue;
    }
    ASSERT_EQ(all.size(), 1u) << int(p.upper) << "," << int(p.lower);
    EXPECT_EQ(all[0].type, ComboType::SingleSpecial);
    EXPECT_EQ(all[0].mover, "0,0") << "the upper cell moves";
    EXPECT_EQ(all[0].cells, (Cells{"0,0", "0,1"}));
  }

  const auto hole = OfSwap(Scan({"#a", "ab", "ac"}), "1,0", "0,0");
  ASSERT_EQ(hole.size(), 1u) << "the slot is never tested";
  EXPECT_EQ(hole[0].type, ComboType::Line3V);
}

TEST(DetectUtilPatternScan, AResultLivesUntilTheNextScanButOne) {
  auto board = MakeBoard({"aaba", "cdec"});
  DetectUtil::Init(board, true);
  // Two pools take turns, so two results can be held at once and the third scan empties the first
  // list in place. Whoever needs a swap for longer must copy what it holds.
  auto first = DetectUtil::DetectPossibleSwaps();
  auto second = DetectUtil::DetectPossibleSwaps();
  ASSERT_EQ(first.Count(), 1);
  EXPECT_EQ(first[0]->MovedCell.Get(), board->GetCell(3, 0).Get()) << "named by the real board";
  // Row 0 is now a a b e, which leaves no swap. Init is not repeated, since each scan reads the
  // current items of the board.
  board->GetCell(3, 0)->MatchItem->ColorType = Types::ColorType::Color5;
  EXPECT_EQ(DetectUtil::DetectPossibleSwaps().Count(), 0) << "no swap is an empty list";
  EXPECT_EQ(first.Count(), 0) << "the third scan took the first scan's pool";
  EXPECT_EQ(second.Count(), 1);
  EXPECT_FALSE(DetectUtil::DetectAvailableSwaps());
  board->GetCell(3, 0)->MatchItem->ColorType = Types::ColorType::Color1;
  EXPECT_TRUE(DetectUtil::DetectAvailableSwaps());
  DetectUtil::Release();
}

TEST(DetectUtilPatternScan, PoolsGrowPastTheirFirstRecords) {
  // Every cell of a checkerboard with a spare row has movers on all sides.
  const auto all = Scan({"abababab", "babababa", "abababab", "babababa", "abababab", "babababa"});
  // Without more records than the starting capacity the pool would never have to grow, and the
  // check for duplicates below would prove nothing about it.
  EXPECT_GT(all.size(), static_cast<std::size_t>(DetectUtil::COMBO_CAPACITY));
  for (std::size_t i = 0; i < all.size(); ++i)
    for (std::size_t j = i + 1; j < all.size(); ++j)
      EXPECT_TRUE(OfSwap({all[j]}, all[i].mover, all[i].slot).empty()) << "listed twice: " << all[i].mover;
}

}  // namespace
}  // namespace Pelorin::Match3::Utilities

namespace Pelorin::Match3::Utilities {
namespace {

TEST(DetectUtilPatternScan, ScriptsScanAndReadTheSwaps) {
  auto board = Testing::MakeBoard({"aaba", "cdec"});
  DetectUtil::Init(board, true);
  auto lua = engine::MakeRef<engine::LuaState>();
  // The script shares its state with the C++ side: it scans the board set up above, and its
  // Release makes the next C++ scan answer absent. Lists are indexed from 0 here, unlike plain Lua
  // tables.
  lua->Run(R"(
    local swaps = Native.DetectUtil.DetectPossibleSwaps()
    assert(swaps.Count == 1, "one swap")
    local swap = swaps[0]
    assert(swap.MovedCell.X == 3 and swap.NativeCell.X == 2, "mover and slot")
    assert(swap.ComboType == 1, "a line of three across")
    Native.DetectUtil.Release()
  )",
           "pattern_scan_test");
  EXPECT_FALSE(static_cast<bool>(DetectUtil::DetectPossibleSwaps())) << "released from the script";
}

}  // namespace
}  // namespace Pelorin::Match3::Utilities

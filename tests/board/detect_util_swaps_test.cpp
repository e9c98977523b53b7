/*
 * Runs DetectPossibleSwaps with both scans on the same small boards and tests the helper rules on
 * colours, item types and shapes. Swaps does the whole cycle of Init, scan and Release and writes
 * each result as mover>slot, with the single word "absent" for a scan that gave no list. The
 * helpers are called without any set-up, as they work on their arguments alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/detect_util.h"
#include "board_picture.h"

namespace Pelorin::Match3::Utilities {
namespace {

using Testing::MakeBoard;
using Types::ColorType;
using Types::ItemType;

std::vector<std::string> Swaps(const engine::Ref<Presenters::GridPresenter>& board,
                               bool useNewDetect = false) {
  DetectUtil::Init(board, useNewDetect);
  auto swaps = DetectUtil::DetectPossibleSwaps();
  std::vector<std::string> out;
  // The pattern scan's list belongs to its pool, which `Release` empties.
  for (const auto& s : swaps ? swaps : DetectUtil::Swaps::New()) {
    EXPECT_EQ(s->MovedCell.Get(), board->GetCell(s->MovedCell->X, s->MovedCell->Y).Get()) << "a real cell";
    out.push_back(std::to_string(s->MovedCell->X) + "," + std::to_string(s->MovedCell->Y) + ">" +
                  std::to_string(s->NativeCell->X) + "," + std::to_string(s->NativeCell->Y));
  }
  DetectUtil::Release();
  // Release can empty the list but does not clear this handle, so the test still tells a missing
  // list from one without swaps.
  return swaps ? out : std::vector<std::string>{"absent"};
}

TEST(DetectUtilSwaps, ScanTheRealBoardAndReadBeansAsBothColours) {
  EXPECT_EQ(Swaps(MakeBoard({"abac", "cadd"})), (std::vector<std::string>{"1,1>1,0"}));

  // The bean at (1,1) completes row 0 as Color1 when it moves up and row 2 as Color2 when it moves
  // down, so one item yields two swaps.
  auto beans = MakeBoard({"aca", "dBe", "bdb"});
  EXPECT_EQ(Swaps(beans), (std::vector<std::string>{"1,1>1,0", "1,1>1,2"})) << "Color1 first, then Color2";
  EXPECT_EQ(beans->GetCell(1, 1)->MatchItem->ColorType, ColorType::Color12) << "only the copy is coloured";

  EXPECT_EQ(Swaps(MakeBoard({"abac", "cadd"}), true), (std::vector<std::string>{"1,1>1,0"}));
  EXPECT_EQ(Swaps(MakeBoard({"aca", "dBe", "bdb"}), true), (std::vector<std::string>{"1,1>1,0", "1,1>1,2"}))
      << "both scans read beans alike";
  EXPECT_EQ(Swaps(MakeBoard({"aab", "c_a"}), true), (std::vector<std::string>{"absent"}))
      << "a cell without an item";
  DetectUtil::Release();
  EXPECT_FALSE(static_cast<bool>(DetectUtil::DetectPossibleSwaps())) << "not set up";
}

TEST(DetectUtilSwaps, SharedColourAndTypeTests) {
  // The result is the colour both items can share, not a yes or no: Color12 gives way to a Color1
  // or Color2 partner and shares nothing with Color3.
  const struct {
    ColorType c1, c2, want;
  } colours[] = {
      {ColorType::Color3, ColorType::Color3, ColorType::Color3},
      {ColorType::Color12, ColorType::Color2, ColorType::Color2},
      {ColorType::Color1, ColorType::Color12, ColorType::Color1},
      {ColorType::Color12, ColorType::Color3, ColorType::None},
      {ColorType::Color1, ColorType::Color2, ColorType::None},
  };
  for (const auto& c : colours) EXPECT_EQ(DetectUtil::CheckSameColor(c.c1, c.c2), c.want);

  // Being special is not enough to merge: Bomb goes with Lightning but not with HVRocket, and Bat
  // goes with a plain item but not with another Bat.
  const struct {
    ItemType t1, t2;
    bool want;
  } types[] = {
      {ItemType::Puffer, ItemType::Treasure, true},   {ItemType::Bat, ItemType::NormalColor, true},
      {ItemType::Bat, ItemType::Bat, false},          {ItemType::Treasure, ItemType::Bat, false},
      {ItemType::Bomb, ItemType::Lightning, true},    {ItemType::Bomb, ItemType::HVRocket, false},
      {ItemType::NormalColor, ItemType::Bomb, false},
  };
  for (const auto& t : types) {
    EXPECT_EQ(DetectUtil::IsMatchTypeMatched(t.t1, t.t2), t.want)
        << static_cast<int>(t.t1) << "," << int(t.t2);
    EXPECT_EQ(DetectUtil::IsMatchTypeMatched(t.t2, t.t1), t.want) << "either order";
  }

  auto four = engine::MakeRef<Datas::Combo>();
  four->ComboType = Types::ComboType::Line4H;
  auto three = engine::MakeRef<Datas::Combo>();
  three->ComboType = Types::ComboType::Line3V;
  // Null entries are passed over, and one line of four among the shapes is enough for a yes.
  EXPECT_FALSE(DetectUtil::CheckComboSpecial(DetectUtil::Swaps{three, nullptr}));
  EXPECT_TRUE(DetectUtil::CheckComboSpecial(DetectUtil::Swaps{three, four}));
}

}  // namespace
}  // namespace Pelorin::Match3::Utilities

// The mini-mastermind perk's choice of the board's possible swaps to make together: the
// best shapes first, never two that get in each other's way, never a single special's
// or one that moves a weapon, a bat or a butterfly. Its uses on a board are in the
// table of cases.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "board/detect_util.h"
#include "board_view/cell_view.h"
#include "board_view/item_view.h"
#include "perks/perks_fixture.h"
#include "perks/views/mini_mastermind_view.h"

namespace Pelorin::Match3::Testing {
namespace {

using Types::ComboType;
using Types::ItemType;

class MiniMastermindTest : public PerksTest {
 protected:
  void SetUp() override {
    PerksTest::SetUp();
    Layout<Views::MiniMastermindView>(kMastermind);
  }
  void TearDown() override {
    Utilities::DetectUtil::Release();
    PerksTest::TearDown();
  }
  /// A swap record: the item of `moved` goes to `native`; the match is `cells`.
  engine::Ref<Datas::Combo> Swap(ComboType type, std::pair<int, int> moved, std::pair<int, int> native,
                                 std::initializer_list<std::pair<int, int>> cells) {
    auto combo = engine::MakeRef<Datas::Combo>();
    combo->ComboType = type;
    combo->MovedCell = At(moved.first, moved.second);
    combo->NativeCell = At(native.first, native.second);
    combo->ComboCells = engine::List<engine::Ref<Views::CellView>>::New();
    for (auto [x, y] : cells) combo->ComboCells.Add(At(x, y));
    return combo;
  }
  engine::Ref<Views::MiniMastermindView> View() {
    Loadout(kMastermind, 0, 0, 0);
    return engine::RefCast<Views::MiniMastermindView>(perks->UserPerks1);
  }
};

TEST_F(MiniMastermindTest, ChoosesTheBestShapesThatStayOutOfEachOthersWay) {
  auto view = View();
  auto all = Views::MiniMastermindView::Swaps::New();
  auto line3 = Swap(ComboType::Line3H, {0, 1}, {0, 0}, {{0, 0}, {1, 0}, {2, 0}});
  auto line5 = Swap(ComboType::Line5H, {5, 4}, {5, 5}, {{1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}});
  // Shares the moving cell of the five: never made beside it.
  auto sharing = Swap(ComboType::Line4V, {5, 4}, {4, 4}, {{4, 1}, {4, 2}, {4, 3}, {4, 4}});
  // Its match holds the five's moving cell: never made beside it either.
  auto crossing = Swap(ComboType::Square4, {3, 3}, {3, 2}, {{5, 4}, {3, 2}, {2, 2}, {2, 3}});
  auto single = Swap(ComboType::SingleSpecial, {2, 3}, {2, 4}, {{2, 4}});
  auto far = Swap(ComboType::Line3V, {3, 0}, {2, 1}, {{2, 1}, {2, 2}, {2, 3}});
  auto weapon = Swap(ComboType::Bomb5T, {1, 3}, {1, 2}, {{1, 2}});
  Put(1, 3, ItemType::Bomberman);
  for (const auto& c : {line3, line5, sharing, crossing, single, far, weapon}) all.Add(c);

  auto chosen = view->ChooseSwaps(all);
  ASSERT_EQ(chosen.Count(), 3);
  EXPECT_EQ(chosen[0], line5) << "the five-in-a-row first";
  EXPECT_EQ(chosen[1], far);
  EXPECT_EQ(chosen[2], line3);
}

}  // namespace
}  // namespace Pelorin::Match3::Testing

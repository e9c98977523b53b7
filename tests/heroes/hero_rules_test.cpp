// Carnation's boxes firing on a later swap, beyond its use in the table of cases.
#include <gtest/gtest.h>

#include <set>

#include "battle/battle_records.h"
#include "heroes/carnation_view.h"
#include "heroes/hero_fixture.h"

namespace Pelorin::Match3::Views {
namespace {

using Types::ColorType;
using Types::MatchType;

const std::vector<std::string> kBoard = {"abcdefa", "bcdefab", "cdefabc", "defabcd",
                                         "efabcde", "fabcdef", "abcdefa"};

class HeroRulesTest : public Testing::HeroTest {
 protected:
  void SetUp() override {
    HeroTest::SetUp();
    Board(kBoard);
  }
  void TearDown() override {
    SignalBus::OnSkillCarnation.Clear();
    HeroTest::TearDown();
  }
  engine::Ref<Datas::MatchCombo> Combo(MatchType type, std::initializer_list<std::pair<int, int>> at) {
    auto combo = engine::MakeRef<Datas::MatchCombo>();
    combo->MatchType = type;
    for (auto [x, y] : at) combo->ComboCells.Add(At(x, y));
    return combo;
  }
};

TEST_F(HeroRulesTest, ASwapTouchingABoxFiresItsCrossAndLeavesOutTheShapesItMade) {
  auto hero = MakeHero<CarnationView>(113);
  hero->_selectCellGroups = CarnationView::GroupList::New();
  auto taken = BaseSkillView::CellList::New();
  auto fired = hero->GetCellSquareGroup(At(2, 2), taken);
  auto kept = hero->GetCellSquareGroup(At(5, 5), taken);
  ASSERT_TRUE(fired && kept);
  hero->_selectCellGroups.Add(fired);
  hero->_selectCellGroups.Add(kept);
  auto line3 = Combo(MatchType::Line3, {{2, 0}, {2, 1}, {2, 2}});
  auto line4 = Combo(MatchType::Line4H, {{0, 3}, {1, 3}, {2, 3}, {3, 3}});
  auto far = Combo(MatchType::Line4V, {{0, 4}, {0, 5}, {0, 6}, {0, 3}});
  auto combos = CarnationView::ComboList::New();
  for (const auto& c : {line3, line4, far}) combos.Add(c);

  int answers = 0;
  std::set<std::pair<int, int>> cells;
  CarnationView::ComboList excluded;
  hero->RunSkill(hero->IEOnSwapMatch(combos, [&](BaseSkillView::CellList c, CarnationView::ComboList e) {
    ++answers;
    for (const auto& cell : c) cells.insert({cell->X, cell->Y});
    excluded = e;
  }));
  Seconds(6);

  ASSERT_EQ(answers, 1);
  // Columns 2 and 3 and rows 2 and 3 of the whole board: the box's cross and its cells.
  std::set<std::pair<int, int>> cross;
  for (int i = 0; i < 7; ++i)
    for (int k : {2, 3}) cross.insert({k, i}), cross.insert({i, k});
  EXPECT_EQ(cells, cross);
  ASSERT_TRUE(excluded);
  // The line of three is never left out, and the far line touches no box cell.
  ASSERT_EQ(excluded.Count(), 1);
  EXPECT_EQ(excluded[0], line4);
  EXPECT_EQ(fired->Count, 0) << "a fired box goes";
  ASSERT_EQ(hero->_selectCellGroups.Count(), 1);
  EXPECT_EQ(hero->_selectCellGroups[0], kept);
}

}  // namespace
}  // namespace Pelorin::Match3::Views

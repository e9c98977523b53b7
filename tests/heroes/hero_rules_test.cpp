// Rules of the heroes that go past one use: Carnation's boxes firing on a later
// swap, Doctor's three waves handed to the battle between them, and what Clovers
// leaves on the screen.
#include <gtest/gtest.h>

#include <set>

#include "battle/battle_records.h"
#include "heroes/carnation_view.h"
#include "heroes/clovers_view.h"
#include "heroes/doctor_view.h"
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
  std::multiset<char> Colours() const {
    std::multiset<char> colours;
    for (const auto& cell : grid->ExistingCells)
      if (auto item = cell->MatchItem)
        colours.insert(
            static_cast<char>('a' + static_cast<int>(item->ColorType) - static_cast<int>(ColorType::Color1)));
    return colours;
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

TEST_F(HeroRulesTest, DoctorRecoloursAChainOfSpareColoursInThreeWaves) {
  Datas::BattleInfo::InitInfo = engine::MakeRef<Datas::WInitBattleInfoResult>();
  Datas::BattleInfo::InitInfo->colorNum = 6;
  auto hero = MakeHero<DoctorView>(117);
  const auto before = Colours();
  // Seed 2 draws the chain c, e, f, d: c turns e, then e turns f, then f turns d.
  Tools::RandomTool::SetSeed(2);
  hero->ExecuteCard();
  Seconds(9);
  EXPECT_EQ(Colours().count('c'), 0u);
  EXPECT_EQ(Colours().count('e'), before.count('c') + before.count('e'));
  EXPECT_EQ(Raised("OnNext"), 1);
  EXPECT_TRUE(driver->IsStraightCheckMatch);
  ASSERT_TRUE(SignalBus::OnContinueSkill) << "the next wave waits for the settled board";
  SignalBus::OnContinueSkill();
  Seconds(6);
  EXPECT_EQ(Colours().count('e'), 0u);
  EXPECT_EQ(Raised("OnNext"), 2);
  ASSERT_TRUE(SignalBus::OnContinueSkill);
  SignalBus::OnContinueSkill();
  Seconds(6);
  const auto after = Colours();
  EXPECT_EQ(after.count('f'), 0u);
  EXPECT_EQ(after.count('d'), before.count('c') + before.count('d') + before.count('e') + before.count('f'));
  EXPECT_EQ(after.count('a'), before.count('a')) << "the players' colours are never changed";
  EXPECT_EQ(after.count('b'), before.count('b'));
  EXPECT_EQ(Raised("OnFinish"), 1);
  EXPECT_FALSE(SignalBus::OnContinueSkill);
}

TEST_F(HeroRulesTest, DoctorWithoutSpareColoursChangesNothingAndStillEnds) {
  Datas::BattleInfo::InitInfo = engine::MakeRef<Datas::WInitBattleInfoResult>();
  Datas::BattleInfo::InitInfo->colorNum = 2;
  auto hero = MakeHero<DoctorView>(117);
  const auto before = Colours();
  hero->ExecuteCard();
  Seconds(9);
  for (int wave = 0; wave < 2; ++wave) {
    ASSERT_TRUE(SignalBus::OnContinueSkill);
    SignalBus::OnContinueSkill();
    Seconds(6);
  }
  EXPECT_EQ(Colours(), before);
  EXPECT_EQ(Raised("OnFinish"), 1);
}

TEST_F(HeroRulesTest, CloversLeaveNoCloverOnTheScreen) {
  auto hero = MakeHero<CloversView>(114);
  auto clover = engine::SceneObject::Create("CloverTemplate", hero->GetTransform());
  clover->AddComponent<engine::ClipPlayer>();
  clover->SetActive(false);
  hero->_cloverTemplate = clover;
  const int children = hero->GetTransform()->ChildCount();
  hero->ExecuteCard();
  Seconds(3.5);
  EXPECT_GT(hero->GetTransform()->ChildCount(), children) << "clovers are on their way";
  Seconds(12);
  EXPECT_EQ(Raised("OnFinish"), 1);
  EXPECT_EQ(hero->GetTransform()->ChildCount(), children);
}

}  // namespace
}  // namespace Pelorin::Match3::Views

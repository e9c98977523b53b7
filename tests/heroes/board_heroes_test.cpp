// Rules of the heroes that change the board without a target beyond what the table of
// cases shows: the Owl's limits, LazerBeam's touch, the Ufo's colours under a short
// start record, and MoonLight's diagonals, recolouring, markers and the swaps its
// effect outlives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/detect_util.h"
#include "board_view/item_presenter.h"
#include "heroes/hero_fixture.h"
#include "heroes/lazer_beam_view.h"
#include "heroes/moon_light_view.h"
#include "heroes/owl_view.h"
#include "heroes/ufo_view.h"

namespace Pelorin::Match3::Views {
namespace {

using Types::ColorType;
using Types::Direction;
using Types::ItemType;

class BoardHeroesTest : public Testing::HeroTest {
 protected:
  void TearDown() override {
    Utilities::DetectUtil::Release();
    for (auto* slot : {&SignalBus::OnSwipeSuccess, &SignalBus::OnTurnChange, &SignalBus::OnRoundChange,
                       &SignalBus::OnDropNoneStateDone})
      slot->Clear();
    SignalBus::OnPreItemInited.Clear();
    HeroTest::TearDown();
  }
  /// Cells whose item is no longer the one the board started with.
  int Moved(const std::vector<std::pair<engine::Ref<ItemView>, engine::Ref<CellView>>>& before) const {
    int moved = 0;
    for (const auto& [item, cell] : before) moved += cell->MatchItem != item;
    return moved;
  }
  std::vector<std::pair<engine::Ref<ItemView>, engine::Ref<CellView>>> Snapshot() const {
    std::vector<std::pair<engine::Ref<ItemView>, engine::Ref<CellView>>> items;
    for (const auto& cell : grid->ExistingCells) items.push_back({cell->MatchItem, cell});
    return items;
  }
};

TEST_F(BoardHeroesTest, TheOwlStopsAtItsMostSwapsAndNeverMovesAButterfly) {
  // Two matching swaps far apart: the top row's 'a' and the bottom row's 'f'.
  Board({"aaba", "cdef", "ecde", "ffdf"});
  Utilities::DetectUtil::Init(grid, false);
  auto owl = MakeHero<OwlView>(125);
  owl->_maxCount = 1;
  auto before = Snapshot();
  owl->ExecuteCard();
  Seconds(10);
  EXPECT_EQ(Moved(before), 2) << "one swap: two items changed places";
  EXPECT_EQ(Raised("OnFinish"), 1);

  // The one swap of this board would move a butterfly: nothing moves.
  Board({"aaba", "cdef", "efcd"});
  Put(2, 0, ItemType::Butterfly, ColorType::Color2);
  Utilities::DetectUtil::Release();
  Utilities::DetectUtil::Init(grid, false);
  auto other = MakeHero<OwlView>(125);
  before = Snapshot();
  other->ExecuteCard();
  Seconds(10);
  EXPECT_EQ(Moved(before), 0);
  EXPECT_FALSE(other->GetIsSkillActivating());
}

TEST_F(BoardHeroesTest, LazerBeamStrikesTheCrossOfTheTouchedCellOnceAndIgnoresAnEmptyCell) {
  Board({"abcd", "b_da", "cdab"});
  auto lazer = MakeHero<LazerBeamView>(129);
  lazer->ExecuteCard();
  Seconds(1);
  ASSERT_TRUE(lazer->GetIsCancelAvailable());
  lazer->OnClickCell(At(1, 1)->transform);  // no item: the skill keeps waiting
  Seconds(1);
  EXPECT_TRUE(lazer->GetIsCancelAvailable());
  std::vector<engine::Ref<ItemView>> cross, rest;
  for (const auto& cell : grid->ExistingCells)
    if (cell->MatchItem) (cell->X == 2 || cell->Y == 1 ? cross : rest).push_back(cell->MatchItem);
  lazer->OnClickCell(At(2, 1)->transform);
  EXPECT_FALSE(lazer->GetIsCancelAvailable());
  Seconds(6);
  for (const auto& item : cross) EXPECT_FALSE(item->Cell.Lock()) << "the row and the column go";
  for (const auto& item : rest) EXPECT_TRUE(item->Cell.Lock()) << "the rest stays";
  EXPECT_EQ(Raised("OnFinish"), 2) << "the blast's end and the finish";
  EXPECT_FALSE(lazer->GetIsSkillActivating());
}

// A start record of fewer than two colours deals two: the ufo draws both and still ends.
TEST_F(BoardHeroesTest, TheUfoUnderAStartRecordOfFewerThanTwoColoursDrawsTheTwoDealtAndStillEnds) {
  for (int colours : {1, 0}) {
    Board({"aa", "aa"});
    DealColours(colours);
    auto ufo = MakeHero<UfoView>(131);
    Tools::RandomTool::SetSeed(5);
    const int draws = Tools::RandomTool::count;
    raised.clear();
    ufo->ExecuteCard();
    Seconds(10);
    EXPECT_EQ(Tools::RandomTool::count - draws, 2) << "one draw for each of the two colours";
    EXPECT_EQ(Raised("OnFinish"), 1) << colours;
    EXPECT_FALSE(ufo->GetIsSkillActivating());
  }
}

TEST_F(BoardHeroesTest, MoonLightsDiagonalsRunFromTheTopAndSideEdgesAndAreThreeCellsOrMore) {
  Board({"cdefcde", "defcdef", "efcdefc", "fcdefcd", "cdefcde", "defcdef", "efcdefc"});
  auto moon = MakeHero<MoonLightView>(127);
  const auto down = [](const BaseSkillView::CellList& line, int dx) {
    for (int i = 1; i < line.Count(); ++i)
      if (line[i]->X != line[i - 1]->X + dx || line[i]->Y != line[i - 1]->Y + 1) return false;
    return true;
  };
  auto leftward = moon->GetRightTopToLeftBottomCellViews(2, Direction::RightDown);
  auto rightward = moon->GetLeftTopToRightBottomCellViews(2, Direction::LeftDown);
  ASSERT_EQ(leftward.size(), 9u);  // five from the top row, four from the right column
  ASSERT_EQ(rightward.size(), 9u);
  for (const auto& line : leftward) {
    EXPECT_GE(line.Count(), 3);
    EXPECT_TRUE(down(line, -1));
  }
  for (const auto& line : rightward) {
    EXPECT_GE(line.Count(), 3);
    EXPECT_TRUE(down(line, 1));
  }
  EXPECT_EQ(leftward[0][0], At(2, 0));
  EXPECT_EQ(leftward[8][0], At(6, 4));
  EXPECT_EQ(rightward[0][0], At(4, 0));
  EXPECT_EQ(rightward[8][0], At(0, 4));
}

TEST_F(BoardHeroesTest, MoonLightTurnsTheOpponentsRecolourableItemsAndMarksWhatDropsIn) {
  Board({"abab", "baba", "cdcd"});
  auto moon = MakeHero<MoonLightView>(127);
  auto markerObject = engine::SceneObject::Create("Marker", moon->GetTransform());
  markerObject->SetActive(false);
  moon->_itemChangeColorEffect1 = moon->_itemChangeColorEffect2 =
      markerObject->AddComponent<MoonLightItemEffect>();
  const auto theirs = moon->GetSelectColor(), ours = moon->GetTargetColor();
  ASSERT_NE(theirs, ours);
  // One of theirs a bomb (it turns and stays a bomb), one a butterfly (it keeps its colour).
  auto first = moon->FindAllNormalColorItem(theirs);
  ASSERT_EQ(first.Count(), 4);
  Put(first[0]->X, first[0]->Y, ItemType::Bomb, theirs);
  Put(first[1]->X, first[1]->Y, ItemType::Butterfly, theirs);
  const auto bomb = first[0], butterfly = first[1];

  moon->ContinueSkill();  // the second step, as the battle runs it once the board has settled
  Seconds(6);

  EXPECT_EQ(bomb->MatchItem->ItemType, ItemType::Bomb);
  EXPECT_EQ(bomb->MatchItem->ColorType, ours);
  EXPECT_EQ(butterfly->MatchItem->ColorType, theirs);
  int ourCount = 0;
  for (const auto& cell : grid->ExistingCells) ourCount += cell->MatchItem->ColorType == ours;
  EXPECT_EQ(ourCount, 7);
  for (int x = 0; x < 4; ++x) EXPECT_NE(At(x, 2)->MatchItem->ColorType, ours) << "other colours stay";
  EXPECT_EQ(Raised("OnNext"), 1) << "the board is checked at once, without a swap";
  EXPECT_TRUE(SignalBus::OnContinueSkill) << "the follow-up waits for the board to settle";

  // An item of theirs that drops in now gets a marker; the effect's end takes it away.
  const auto drop = [&](int x) {
    auto item =
        items->CreateItem(At(x, 2), ItemType::NormalColor, theirs, Types::CoverType::None, Direction::None);
    SignalBus::OnPreItemInited(item);  // as a refill raises it for each item falling in
    return item;
  };
  auto dropped = drop(0);
  EXPECT_TRUE(dropped->FXParticleLight);
  moon->OnRoundOrTurnChange();
  EXPECT_FALSE(dropped->FXParticleLight);
  EXPECT_FALSE(SignalBus::OnContinueSkill);
  EXPECT_FALSE(drop(1)->FXParticleLight) << "no marker once the effect has ended";
}

TEST_F(BoardHeroesTest, MoonLightsEffectOutlivesOneSwapAndEndsAtTheSecond) {
  Board({"cdef", "defc", "efcd"});
  auto moon = MakeHero<MoonLightView>(127);
  const auto handlers = SignalBus::OnSwipeSuccess.Count();
  moon->ExecuteCard();
  ASSERT_EQ(SignalBus::OnSwipeSuccess.Count(), handlers + 1);
  SignalBus::OnSwipeSuccess();
  EXPECT_EQ(SignalBus::OnSwipeSuccess.Count(), handlers + 1) << "the first swap only counts";
  SignalBus::OnSwipeSuccess();
  EXPECT_EQ(SignalBus::OnSwipeSuccess.Count(), handlers) << "the second ends the effect";
  moon->QuitCard();
}

}  // namespace
}  // namespace Pelorin::Match3::Views

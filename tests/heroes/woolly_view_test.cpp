// Woolly's pick and its two stages: which cells a touch and the robot may choose,
// which neighbours keep their items, and the second stage's blasts.
#include <gtest/gtest.h>

#include <string>

#include "battle/level_presenter.h"
#include "board_view/item_presenter.h"
#include "heroes/card_presenter.h"
#include "heroes/hero_fixture.h"
#include "heroes/woolly_view.h"

namespace Pelorin::Match3::Views {
namespace {

using Types::ColorType;
using Types::ItemType;

class WoollyViewTest : public Testing::HeroTest {
 protected:
  void SetUp() override {
    HeroTest::SetUp();
    Board({"cad", "bcb", "dde"});
    woolly = MakeHero<WoollyView>(119);
    cards = engine::SceneObject::Create("CardPresenter")->AddComponent<Presenters::CardPresenter>();
    cards->UserRole = woolly;
    cards->Init();  // a time-up cancels through the hub
    controller->CardPresenter = cards;
  }
  void TearDown() override {
    controller->CardPresenter = nullptr;
    HeroTest::TearDown();
  }
  /// Turns the item on (x, y) into `type`, keeping its colour.
  void Make(int x, int y, ItemType type) {
    auto cell = At(x, y);
    const auto color = cell->MatchItem->ColorType;
    auto old = cell->MatchItem;
    items->CreateItem(cell, type, color, Types::CoverType::None, Types::Direction::None);
    old->RemoveItem();
  }
  void Pick(int x, int y) {
    woolly->ExecuteCard();
    Seconds(1.5);
    woolly->OnClickCell(At(x, y)->transform);
  }

  engine::Ref<WoollyView> woolly;
  engine::Ref<Presenters::CardPresenter> cards;
};

TEST_F(WoollyViewTest, NeighboursOfTheKindsThatNeverChangeKeepTheirItemsSpecialsKeepTheirType) {
  Make(1, 0, ItemType::Crown);  // an 'a' crown: never dyed
  Make(2, 1, ItemType::HRocket);
  auto crown = At(1, 0)->MatchItem;
  Pick(1, 1);
  Seconds(20);
  EXPECT_EQ(At(1, 0)->MatchItem, crown);
  ASSERT_TRUE(At(2, 1)->MatchItem);
  EXPECT_EQ(At(2, 1)->MatchItem->ItemType, ItemType::HRocket);
  EXPECT_EQ(At(2, 1)->MatchItem->ColorType, ColorType::Color3);
  ASSERT_TRUE(SignalBus::OnContinueSkill) << "the battle settles the board, then continues the skill";
  EXPECT_TRUE(driver->IsStraightCheckMatch);
  EXPECT_EQ(Raised("OnNext"), 1);
  EXPECT_EQ(Raised("OnFinish"), 0);
  EXPECT_TRUE(input->OnSwipe.IsEmpty()) << "swipes stay off between the stages";

  // The second stage blasts the uncovered specials, the rocket among them, then ends.
  SignalBus::OnContinueSkill();
  Seconds(6);
  EXPECT_NE(At(2, 1)->MatchItem ? At(2, 1)->MatchItem->ItemType : ItemType::None, ItemType::HRocket);
  EXPECT_EQ(Raised("OnFinish"), 1);
  EXPECT_FALSE(woolly->GetIsSkillActivating());
  EXPECT_FALSE(input->OnSwipe.IsEmpty());
  EXPECT_FALSE(input->OnSwipeDir.IsEmpty());
}

TEST_F(WoollyViewTest, ATouchOnACellOfNoColourOrOfTheTwelfthIsRefusedAndTheSkillWaits) {
  woolly->ExecuteCard();
  Seconds(1.5);
  At(0, 0)->MatchItem->ColorType = ColorType::Color12;
  woolly->OnClickCell(At(0, 0)->transform);
  At(2, 2)->MatchItem->ColorType = ColorType::None;
  woolly->OnClickCell(At(2, 2)->transform);
  Seconds(3);
  EXPECT_TRUE(woolly->GetIsCancelAvailable()) << "still waiting for a pick";
  EXPECT_EQ(sent.Count("SyncClickCell"), 0);
}

TEST_F(WoollyViewTest, TheRobotPicksOnlyCellsATouchMayChooseAndTheBestScoringColour) {
  // Rows count: the 'd' cells score 1 + 3 + 3, more than 'c' (1 + 2) or 'a' (1).
  auto candidates = BaseSkillView::CellList::New();
  for (auto [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 0}, {1, 1}, {0, 2}, {1, 2}})
    candidates.Add(At(x, y));
  for (int i = 0; i < 10; ++i) {
    auto cell = woolly->GetMaxScoreColorIndex(candidates);
    EXPECT_EQ(cell->MatchItem->ColorType, ColorType::Color4);
  }
  // A board of no colour but one cell: the robot takes that one, never a colourless one.
  for (const auto& cell : grid->ExistingCells)
    if (!(cell->X == 2 && cell->Y == 2)) Make(cell->X, cell->Y, ItemType::Treasure);
  OpponentsTurn();
  woolly->ExecuteCard();
  Seconds(3);
  EXPECT_FALSE(woolly->GetIsCancelAvailable()) << "the robot's pick was taken";
  EXPECT_TRUE(woolly->GetIsSkillActivating());
}

}  // namespace
}  // namespace Pelorin::Match3::Views

// The opponent's hero, relayed over the link: its cancel is taken only while it waits
// for its target, as the own player's would be; mid-effect the effect runs on, as it does
// on the opponent's board.
#include <gtest/gtest.h>

#include <map>

#include "battle/level_presenter.h"
#include "battle/link/custom_net_data.h"
#include "heroes/card_presenter.h"
#include "heroes/hero_fixture.h"
#include "heroes/witch_view.h"

namespace Pelorin::Match3::Views {
namespace {

// Puts the opponent's hero on the board in a network battle and runs its skill until it waits for
// a target. Each test then sends a cancel through the driver under the opponent's id and reads two
// results: the cancel signals counted by side, and whether the skill is still active.
class RelayedCancelTest : public Testing::HeroTest {
 protected:
  void SetUp() override {
    HeroTest::SetUp();
    Board({"cadb", "bcbe", "ddea", "eabc"});
    OpponentsTurn();
    net->PlayType = Types::PlayType::NetPlayer;
    hero = MakeHero<WitchView>(120);
    cards = engine::SceneObject::Create("CardPresenter")->AddComponent<Presenters::CardPresenter>();
    cards->OpRole = hero;
    cards->Init();
    controller->CardPresenter = cards;
    driver->_match3Controller = controller;
    // Key false counts the opponent's cancels, true the own player's.
    SignalBus::OnCardCancel.Add([this](bool isSelf) { ++cancels[isSelf]; });
    hero->ExecuteCard();
    Seconds(2.0);
    // A fatal failure here skips the test body, so no test runs from a wrong starting state.
    ASSERT_TRUE(hero->GetIsCancelAvailable()) << "waiting for its target";
  }
  void TearDown() override {
    // The handler captures this fixture and the base teardown does not clear this slot, so it must
    // go here.
    SignalBus::OnCardCancel.Clear();
    controller->CardPresenter = nullptr;
    HeroTest::TearDown();
  }

  engine::Ref<WitchView> hero;
  engine::Ref<Presenters::CardPresenter> cards;
  std::map<bool, int> cancels;
};

TEST_F(RelayedCancelTest, WhileTheHeroWaitsForItsTargetTheCancelIsTaken) {
  driver->CancelCard("robot");
  EXPECT_EQ(cancels[false], 1);
  EXPECT_FALSE(hero->GetIsSkillActivating());
  EXPECT_EQ(sent.Count("SyncCancelCard"), 0) << "the opponent's cancel is not sent back";
}

TEST_F(RelayedCancelTest, MidEffectTheCancelIsRefusedAndTheEffectRunsOn) {
  auto click = engine::MakeRef<Datas::CellClickData>();
  click->X = 1, click->Y = 1;
  // The target, the 'c' at (1, 1), comes in through the net service rather than board input.
  net->OnCellClick(click);
  Seconds(2.5);
  ASSERT_TRUE(hero->GetIsSkillActivating());
  ASSERT_FALSE(hero->GetIsCancelAvailable()) << "the target is chosen";
  driver->CancelCard("robot");
  EXPECT_EQ(cancels[false], 0);
  EXPECT_TRUE(hero->GetIsSkillActivating()) << "the effect goes on, as on the opponent's board";
  Seconds(25);
  EXPECT_FALSE(hero->GetIsSkillActivating());
  // Exactly one: the refused cancel neither swallowed the finish nor added a second.
  EXPECT_EQ(Raised("OnFinish"), 1) << "the skill ends as the opponent's did";
}

}  // namespace
}  // namespace Pelorin::Match3::Views

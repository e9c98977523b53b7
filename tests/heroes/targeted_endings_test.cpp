// The heroes that ask for a target cell, cancelled or timed out while they wait for it
// and quit in the middle of their effect: no "Finish", nothing parked in the hub, the
// board's touch, swipes and the relayed click the battle's own again, and no item left
// moving, shrunk or changed after the quit. The opponent's cancel, relayed, is taken
// only while its hero waits for the target.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "battle/level_presenter.h"
#include "battle/link/custom_net_data.h"
#include "heroes/card_presenter.h"
#include "heroes/hero_fixture.h"
#include "heroes/witch_view.h"
#include "heroes/woolly_view.h"

namespace Pelorin::Match3::Views {
namespace {

enum class Ending { Cancel, Timeout, Quit };

struct TargetedCase {
  const char* hero;
  Ending ending;
  double quitAt;  ///< seconds after the pick, in the middle of the effect (0: no pick)
};

class TargetedEndingTest : public Testing::HeroTest, public ::testing::WithParamInterface<TargetedCase> {
 protected:
  void SetUp() override {
    HeroTest::SetUp();
    Board({"cadb", "bcbe", "ddea", "eabc"});
    hero = std::string(GetParam().hero) == "Woolly" ? engine::Ref<BaseSkillView>(MakeHero<WoollyView>(119))
                                                    : engine::Ref<BaseSkillView>(MakeHero<WitchView>(120));
    cards = engine::SceneObject::Create("CardPresenter")->AddComponent<Presenters::CardPresenter>();
    cards->UserRole = hero;
    cards->Init();  // a time-up cancels through the hub
    controller->CardPresenter = cards;
    driver->_match3Controller = controller;
    // The battle's own handlers, as its driver binds them.
    using Presenters::LevelPresenter;
    using TransformRef = engine::Ref<engine::Transform>;
    input->OnDown.Assign(driver.Get(), &LevelPresenter::HandleClick);
    input->OnSwipe.Assign(driver.Get(), static_cast<void (LevelPresenter::*)(TransformRef, TransformRef)>(
                                            &LevelPresenter::HandleSwipe));
    input->OnSwipeDir.Assign(
        driver.Get(),
        static_cast<void (LevelPresenter::*)(TransformRef, Types::Direction)>(&LevelPresenter::HandleSwipe));
    net->OnCellClick.Assign(driver.Get(), &LevelPresenter::HandleNetClick);
  }
  void TearDown() override {
    controller->CardPresenter = nullptr;
    HeroTest::TearDown();
  }

  engine::Ref<BaseSkillView> hero;
  engine::Ref<Presenters::CardPresenter> cards;
};

TEST_P(TargetedEndingTest, LeavesNothingOnTheBoardInTheHubOrOnTheInput) {
  const auto& c = GetParam();
  std::vector<std::pair<engine::Ref<ItemView>, glm::vec3>> placed;
  for (const auto& cell : grid->ExistingCells)
    if (auto item = cell->MatchItem) placed.push_back({item, item->Position()});
  hero->ExecuteCard();
  Seconds(2.0);
  ASSERT_TRUE(hero->GetIsCancelAvailable()) << "waiting for its target";
  std::string board;
  if (c.quitAt > 0) {
    hero->OnClickCell(At(1, 1)->transform);
    Seconds(c.quitAt);
    board = Picture();
  }
  ASSERT_TRUE(hero->GetIsSkillActivating());
  switch (c.ending) {
    case Ending::Cancel: hero->CancelCard(); break;
    case Ending::Timeout: driver->ShowTimeup(); break;
    case Ending::Quit: cards->EndBattle(); break;
  }
  raised.clear();
  Seconds(25);
  EXPECT_FALSE(hero->GetIsSkillActivating());
  EXPECT_EQ(Raised("OnFinish"), 0);
  EXPECT_EQ(Raised("OnNext"), 0);
  EXPECT_FALSE(SignalBus::OnContinueSkill);
  EXPECT_EQ(input->OnDown.Count(), 1);
  EXPECT_EQ(input->OnSwipe.Count(), 1) << "swipes belong to the battle again";
  EXPECT_EQ(input->OnSwipeDir.Count(), 1);
  EXPECT_EQ(net->OnCellClick.Count(), 1);
  EXPECT_FALSE(hero->_tipText && hero->_tipText->Owner().ActiveSelf());
  if (c.ending == Ending::Quit) EXPECT_EQ(Picture(), board) << "the board changed after the quit";
  // Each item is where it stood, or settled on its cell (the board's items start off their cells here).
  for (const auto& [item, at] : placed) {
    auto cell = item->Cell.Lock();
    if (!cell || !item->transform) continue;
    EXPECT_LT(
        std::min(glm::distance(item->Position(), at), glm::distance(item->Position(), cell->Position())),
        1e-3f)
        << "an item was left mid-move";
    EXPECT_NEAR(item->transform->LocalScale().x, 1.0f, 1e-3f);
  }
  const auto root = hero->Owner().GetTransform();
  for (int i = 0; i < root->ChildCount(); ++i)
    EXPECT_FALSE(root->GetChild(i)->Owner().ActiveSelf())
        << root->GetChild(i)->Owner().Name() << " stayed up";
}

// The opponent's witch, relayed over the link: its cancel is taken only while it waits
// for its target, as the own player's would be.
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
    SignalBus::OnCardCancel.Add([this](bool isSelf) { ++cancels[isSelf]; });
    hero->ExecuteCard();
    Seconds(2.0);
    ASSERT_TRUE(hero->GetIsCancelAvailable()) << "waiting for its target";
  }
  void TearDown() override {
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
  net->OnCellClick(click);
  Seconds(2.5);
  ASSERT_TRUE(hero->GetIsSkillActivating());
  ASSERT_FALSE(hero->GetIsCancelAvailable()) << "the target is chosen";
  driver->CancelCard("robot");
  EXPECT_EQ(cancels[false], 0);
  EXPECT_TRUE(hero->GetIsSkillActivating()) << "the effect goes on, as on the opponent's board";
  Seconds(25);
  EXPECT_FALSE(hero->GetIsSkillActivating());
  EXPECT_EQ(Raised("OnFinish"), 1) << "the skill ends as the opponent's did";
}

const TargetedCase kCases[] = {
    {"Woolly", Ending::Cancel, 0},
    {"Woolly", Ending::Timeout, 0},
    {"Woolly", Ending::Quit, 6.0},
    {"Witch", Ending::Cancel, 0},
    {"Witch", Ending::Timeout, 0},
    {"Witch", Ending::Quit, 2.5},
    // A cancel that comes from the battle once the target is chosen, mid-effect.
    {"Woolly", Ending::Cancel, 6.0},
    {"Witch", Ending::Cancel, 2.5},
};

std::string CaseName(const ::testing::TestParamInfo<TargetedCase>& info) {
  static const char* const kNames[] = {"Cancel", "Timeout", "Quit"};
  return std::string(info.param.hero) + kNames[static_cast<int>(info.param.ending)] +
         (info.param.ending == Ending::Cancel && info.param.quitAt > 0 ? "MidEffect" : "");
}

INSTANTIATE_TEST_SUITE_P(Heroes, TargetedEndingTest, ::testing::ValuesIn(kCases), CaseName);

}  // namespace
}  // namespace Pelorin::Match3::Views

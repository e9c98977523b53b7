// Every hero cancelled, timed out and quit in the middle of its effect: the battle
// hears "Finish" at most as the way out allows, no continuation stays parked, board
// input is the driver's again, and nothing the skill made stays on the board.
#include <gtest/gtest.h>

#include <string>

#include "battle/level_presenter.h"
#include "heroes/army_duck_view.h"
#include "heroes/balloon_view.h"
#include "heroes/block_head_view.h"
#include "heroes/card_presenter.h"
#include "heroes/duck_view.h"
#include "heroes/hero_fixture.h"

namespace Pelorin::Match3::Views {
namespace {

enum class Ending { Cancel, Timeout, Quit };

struct EndingCase {
  const char* hero;
  Ending ending;
  double at;  ///< seconds into the skill, in the middle of its effect
};

/// A template part of a hero layout: an inactive object under the view.
engine::Ref<engine::SceneObject> Template(const engine::Ref<engine::Component>& view,
                                          const std::string& name) {
  auto part = engine::SceneObject::Create(name, view->Owner().GetTransform());
  part->SetActive(false);
  return part;
}

class HeroEndingsTest : public Testing::HeroTest, public ::testing::WithParamInterface<EndingCase> {
 protected:
  void SetUp() override {
    HeroTest::SetUp();
    Board({"abcdef", "bcdefa", "cdefab", "defabc", "efabcd", "fabcde"});
  }

  engine::Ref<BaseSkillView> Make(const std::string& name) {
    if (name == "Duck") {
      auto duck = MakeHero<DuckView>(101);
      duck->_blinkTemplate = Template(duck, "BlinkTemplate");
      return duck;
    }
    if (name == "ArmyDuck") {
      auto army = MakeHero<ArmyDuckView>(102);
      army->_fuwen = Template(army, "Fuwen");
      army->_smallCorpse = Template(army, "SmallCorpse");
      army->_blinkTemplate = Template(army, "BlinkTemplate");
      return army;
    }
    if (name == "Balloon") {
      auto object = engine::SceneObject::Create("Role_103");
      auto balloon = object->AddComponent<BalloonView>();
      for (int i = 0; i < 3; ++i) {
        auto spear = Template(balloon, "Spear");
        spear->AddComponent<engine::ClipPlayer>();
        balloon->_spearParents.Add(spear);
      }
      balloon->Init(103, 0);
      return balloon;
    }
    auto block = MakeHero<BlockHeadView>(104);
    block->_sporesTemplate = Template(block, "SporesTemplate");
    block->_bulleTemplate = Template(block, "BulleTemplate");
    return block;
  }

  /// Objects under the view that the skill made and left showing.
  static int Leftovers(const engine::Ref<BaseSkillView>& hero) {
    int count = 0;
    const auto root = hero->Owner().GetTransform();
    for (int i = 0; i < root->ChildCount(); ++i) {
      const auto& child = root->GetChild(i)->Owner();
      if (child.IsAlive() && child.ActiveSelf()) ++count;
    }
    return count;
  }
};

TEST_P(HeroEndingsTest, EndsCleanlyInTheMiddleOfItsEffect) {
  const auto& c = GetParam();
  auto hero = Make(c.hero);
  auto cards = engine::SceneObject::Create("CardPresenter")->AddComponent<Presenters::CardPresenter>();
  cards->UserRole = hero;
  controller->CardPresenter = cards;
  hero->ExecuteCard();
  if (std::string(c.hero) == "ArmyDuck") {
    // The second phase, as the battle runs it once the board has settled.
    for (int i = 0; i < 20 * 60 && !SignalBus::OnContinueSkill; ++i) Steps(1);
    ASSERT_TRUE(SignalBus::OnContinueSkill);
    SignalBus::OnContinueSkill();
  }
  Seconds(c.at);
  ASSERT_TRUE(hero->GetIsSkillActivating());
  const int finishesBefore = Raised("OnFinish");

  switch (c.ending) {
    case Ending::Cancel: hero->CancelCard(); break;
    case Ending::Timeout: driver->ShowTimeup(); break;
    case Ending::Quit: cards->EndBattle(); break;
  }
  Seconds(12);

  if (c.ending == Ending::Timeout) {
    // These heroes never wait for a target: a time-up lets the skill run to its end.
    EXPECT_EQ(Raised("OnFinish") - finishesBefore, 1);
  } else {
    EXPECT_EQ(Raised("OnFinish"), finishesBefore);
  }
  EXPECT_FALSE(hero->GetIsSkillActivating());
  EXPECT_FALSE(SignalBus::OnContinueSkill);
  EXPECT_EQ(Leftovers(hero), 0);
  for (const auto& cell : grid->ExistingCells)
    EXPECT_FALSE(cell->IsLocked() && cell->MatchItem) << cell->ToString();
}

const EndingCase kEndings[] = {
    {"Duck", Ending::Cancel, 4.3},      {"Duck", Ending::Timeout, 4.3},      {"Duck", Ending::Quit, 4.3},
    {"ArmyDuck", Ending::Cancel, 1.5},  {"ArmyDuck", Ending::Timeout, 1.5},  {"ArmyDuck", Ending::Quit, 1.5},
    {"Balloon", Ending::Cancel, 3.5},   {"Balloon", Ending::Timeout, 3.5},   {"Balloon", Ending::Quit, 3.5},
    {"BlockHead", Ending::Cancel, 3.5}, {"BlockHead", Ending::Timeout, 3.5}, {"BlockHead", Ending::Quit, 3.5},
};

std::string EndingName(const ::testing::TestParamInfo<EndingCase>& info) {
  static const char* const kNames[] = {"Cancel", "Timeout", "Quit"};
  return std::string(info.param.hero) + kNames[static_cast<int>(info.param.ending)];
}

INSTANTIATE_TEST_SUITE_P(Heroes, HeroEndingsTest, ::testing::ValuesIn(kEndings), EndingName);

}  // namespace
}  // namespace Pelorin::Match3::Views

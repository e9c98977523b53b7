// Every hero cancelled, timed out and quit in the middle of its effect: the battle
// hears "Finish" at most as the way out allows, no continuation stays parked, board
// input is the driver's again, and nothing the skill made stays on the board.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/level_presenter.h"
#include "board/detect_util.h"
#include "board_view/item_view.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_engine.h"
#include "heroes/army_duck_view.h"
#include "heroes/balloon_view.h"
#include "heroes/block_head_view.h"
#include "heroes/bomberman_view.h"
#include "heroes/card_presenter.h"
#include "heroes/carnation_view.h"
#include "heroes/clovers_view.h"
#include "heroes/cobra_view.h"
#include "heroes/cupid_view.h"
#include "heroes/doctor_view.h"
#include "heroes/duck_view.h"
#include "heroes/fireworks_view.h"
#include "heroes/fox_view.h"
#include "heroes/hat_view.h"
#include "heroes/hero_fixture.h"
#include "heroes/jojo_view.h"
#include "heroes/lazer_beam_view.h"
#include "heroes/matchstick_men_view.h"
#include "heroes/moon_light_view.h"
#include "heroes/owl_view.h"
#include "heroes/portrai_empty_view.h"
#include "heroes/train_view.h"
#include "heroes/ufo_view.h"

namespace Pelorin::Match3::Views {
namespace {

enum class Ending { Cancel, Timeout, Quit };

struct EndingCase {
  const char* hero;
  Ending ending;
  double at;                     ///< seconds into the skill, in the middle of its effect
  int finishesAfterTimeout = 1;  ///< "Finish" events of a skill the time-up lets run out
  std::vector<std::string> board = {"abcdef", "bcdefa", "cdefab", "defabc", "efabcd", "fabcde"};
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
  void AddTemplates(std::vector<zintaro::testing::PackFile>& files) override {
    AddSkillItemTemplates(files);
    AddHeroScripts(files);
  }
  void TearDown() override {
    SignalBus::OnCardCancel.Clear();
    SignalBus::OnCardUsed.Clear();
    Utilities::DetectUtil::Release();
    HeroTest::TearDown();
  }

  /// A clip-playing template part, as the flyers and beams are.
  static engine::Ref<engine::ClipPlayer> ClipTemplate(const engine::Ref<engine::Component>& view,
                                                      const std::string& name) {
    return Template(view, name)->AddComponent<engine::ClipPlayer>();
  }

  engine::Ref<BaseSkillView> Make(const std::string& name) {
    if (auto scripted = MakeScriptedHero(name)) return scripted;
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
    if (name == "Hat") {
      auto hat = MakeHero<HatView>(124);
      hat->_ballFXTemplate = Template(hat, "BallFXTemplate");
      hat->_lightFXTemplate = Template(hat, "LightFXTemplate");
      return hat;
    }
    if (name == "Owl") {
      // Two 'a' items beside the 'c' of the top row: one swap makes a line of three.
      At(1, 0)->MatchItem->ColorType = Types::ColorType::Color1;
      At(3, 0)->MatchItem->ColorType = Types::ColorType::Color1;
      Utilities::DetectUtil::Init(grid, false);
      auto owl = MakeHero<OwlView>(125);
      owl->_backFXTemplate = Template(owl, "BackFXTemplate");
      return owl;
    }
    if (name == "Train") {
      auto train = MakeHero<TrainView>(126);
      train->_flyerSAnimTemplate = ClipTemplate(train, "FlyerTemplate");
      train->_lazerSAnimTemplate = ClipTemplate(train, "LazerTemplate");
      train->_boomFX = Template(train, "BoomFX");
      return train;
    }
    if (name == "Jojo") {
      auto jojo = MakeHero<JojoView>(128);
      auto ring = Template(jojo, "Circles");
      for (int i = 0; i < 4; ++i)
        Template(jojo, "Bone")->GetTransform()->SetParent(ring->GetTransform(), false);
      for (int i = 0; i < ring->GetTransform()->ChildCount(); ++i)
        ring->GetTransform()->GetChild(i)->Owner().AddComponent<Tools::CircleView>();
      jojo->_circleManager = ring->AddComponent<Tools::CircleManager>();
      return jojo;
    }
    if (name == "LazerBeam") {
      auto lazer = MakeHero<LazerBeamView>(129);
      lazer->_horizontalGo = Template(lazer, "Horizontal");
      lazer->_verticalGo = Template(lazer, "Vertical");
      return lazer;
    }
    if (name == "MatchstickMen") {
      auto men = MakeHero<MatchstickMenView>(130);
      men->_sporesTemplate = Template(men, "SporesTemplate");
      men->_bulleTemplate = Template(men, "BulleTemplate");
      return men;
    }
    if (name == "Ufo") return MakeHero<UfoView>(131);
    if (name == "Bomberman") {
      auto bomber = MakeHero<BombermanView>(112);
      bomber->_blackCoverRender = Template(bomber, "BlackCover")->AddComponent<engine::SpriteRenderer>();
      bomber->_lightFXTemplate = Template(bomber, "LightFXTemplate");
      return bomber;
    }
    if (name == "Carnation") {
      auto carnation = MakeHero<CarnationView>(113);
      carnation->_backFXTemplate = Template(carnation, "BackFXTemplate");
      carnation->_selectBoxTemplate = Template(carnation, "SelectBoxTemplate");
      carnation->_selectBoxExplodeTemplate =
          ClipTemplate(carnation, "SelectBoxExplodeTemplate")->GetSceneObject();
      return carnation;
    }
    if (name == "Clovers") {
      auto clovers = MakeHero<CloversView>(114);
      clovers->_cloverTemplate = ClipTemplate(clovers, "CloverTemplate")->GetSceneObject();
      return clovers;
    }
    if (name == "Cobra") return MakeHero<CobraView>(115);
    if (name == "Fox") {
      auto fox = MakeHero<FoxView>(123);
      fox->_color3Gas = ClipTemplate(fox, "Color3Gas");
      auto mark = Template(fox, "Color3Mark");
      mark->AddComponent<engine::ClipPlayer>();
      fox->_color3Mark = mark->AddComponent<FoxMarkView>();
      return fox;
    }
    if (name == "Cupid") {
      auto cupid = MakeHero<CupidView>(116);
      cupid->_sporesTemplate = Template(cupid, "SporesTemplate");
      cupid->_circleLight3 = Template(cupid, "CircleLight3");
      return cupid;
    }
    if (name == "Doctor") {
      auto doctor = MakeHero<DoctorView>(117);
      doctor->_animRoot = doctor->Owner().GetTransform();  // its balls show beside the figure
      doctor->_boomFX = Template(doctor, "BoomFX");
      for (auto* ball : {&doctor->_ball3Obj, &doctor->_ball4Obj, &doctor->_ball5Obj, &doctor->_ball6Obj})
        *ball = ClipTemplate(doctor, "Ball")->GetSceneObject();
      return doctor;
    }
    if (name == "Fireworks") {
      auto fireworks = MakeHero<FireworksView>(122);
      fireworks->_bullsEyeSAnim = ClipTemplate(fireworks, "BullsEye");
      fireworks->_bulletAnim = Template(fireworks, "Bullet");
      return fireworks;
    }
    if (name == "PortraiEmpty") return MakeHero<PortraiEmptyView>(100);
    if (name == "MoonLight") {
      auto moon = MakeHero<MoonLightView>(127);
      moon->_arrowLightLeftTemplate = Template(moon, "ArrowLightLeftTemplate");
      moon->_arrowLightRightTemplate = Template(moon, "ArrowLightRightTemplate");
      return moon;
    }
    auto block = MakeHero<BlockHeadView>(104);
    block->_sporesTemplate = Template(block, "SporesTemplate");
    block->_bulleTemplate = Template(block, "BulleTemplate");
    return block;
  }

  /// The figure's show as every hero's layout has it, where the test gave it none: the
  /// back animation, and the portrait with its glow under the portrait's root.
  static std::vector<engine::Ref<engine::Component>> ShowParts(const engine::Ref<BaseSkillView>& hero) {
    if (!hero->_backSAnim) hero->_backSAnim = ClipTemplate(hero, "BackSAnim");
    if (!hero->_animRoot) hero->_animRoot = Template(hero, "AnimRoot")->GetTransform();
    const auto under = [&hero](const char* name) {
      auto part = engine::SceneObject::Create(name, hero->_animRoot);
      part->SetActive(false);
      return part;
    };
    if (!hero->_halfPortraitAnim)
      hero->_halfPortraitAnim = under("HalfPortrait")->AddComponent<engine::Animator>();
    if (!hero->_backFXAnim) hero->_backFXAnim = under("BackFX")->AddComponent<engine::ClipPlayer>();
    return {hero->_backSAnim, hero->_halfPortraitAnim, hero->_backFXAnim};
  }

  /// Objects under the view that the skill made and left showing. The show's own parts
  /// are not among them: a skill run to its end hides them with their "Hide" clips, and
  /// the portrait's root stays up empty.
  static int Leftovers(const engine::Ref<BaseSkillView>& hero) {
    int count = 0;
    const auto root = hero->Owner().GetTransform();
    for (int i = 0; i < root->ChildCount(); ++i) {
      const auto& child = root->GetChild(i)->Owner();
      const bool showPart = child.Name() == "AnimRoot" || child.Name() == "BackSAnim";
      if (child.IsAlive() && child.ActiveSelf() && !showPart) ++count;
    }
    return count;
  }
};

TEST_P(HeroEndingsTest, EndsCleanlyInTheMiddleOfItsEffect) {
  const auto& c = GetParam();
  Board(c.board);
  Tools::RandomTool::SetSeed(1);  // one course of the skill, whatever ran before
  auto hero = Make(c.hero);
  auto cards = engine::SceneObject::Create("CardPresenter")->AddComponent<Presenters::CardPresenter>();
  cards->UserRole = hero;
  cards->Init();  // a cancel from the driver reaches the hero through it
  controller->CardPresenter = cards;
  driver->_match3Controller = controller;
  const auto show = ShowParts(hero);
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
    EXPECT_EQ(Raised("OnFinish") - finishesBefore, c.finishesAfterTimeout);
  } else {
    EXPECT_EQ(Raised("OnFinish"), finishesBefore);
  }
  EXPECT_FALSE(hero->GetIsSkillActivating());
  EXPECT_FALSE(SignalBus::OnContinueSkill);
  EXPECT_EQ(Leftovers(hero), 0);
  // A skill run to its end hides its show with its own clips; one cut short takes it down.
  if (c.ending != Ending::Timeout)
    for (const auto& part : show)
      EXPECT_FALSE(part->Owner().ActiveSelf()) << part->Owner().Name() << " stays up";
  // Every item still in play lies on a cell of its own: none is left half made or half gone.
  for (const auto& item : items->Items)
    if (item)
      EXPECT_TRUE(item->Cell.Lock() && item->Cell.Lock()->MatchItem == item)
          << "an item off its cell: "
          << (item->Cell.Lock() ? item->Cell.Lock()->ToString() : std::string("none"));
  for (const auto& cell : grid->ExistingCells) {
    EXPECT_FALSE(cell->IsLocked() && cell->MatchItem) << cell->ToString();
    // Nothing is left shrunk, swollen or still shaking: every item shows at full size.
    const auto& item = cell->MatchItem;
    if (!item || !item->transform) continue;
    EXPECT_EQ(item->transform->LocalScale(), glm::vec3(1.0f)) << cell->ToString();
    auto& tweens = engine::TweenEngine::Main();
    const int moving = tweens.PauseTarget(*item->transform);  // counted, then let go on
    tweens.PlayTarget(*item->transform);
    EXPECT_EQ(moving, 0) << cell->ToString() << " still moves";
  }
}

const EndingCase kEndings[] = {
    {"Duck", Ending::Cancel, 4.3},
    {"Duck", Ending::Timeout, 4.3},
    {"Duck", Ending::Quit, 4.3},
    {"ArmyDuck", Ending::Cancel, 1.5},
    {"ArmyDuck", Ending::Timeout, 1.5},
    {"ArmyDuck", Ending::Quit, 1.5},
    {"Balloon", Ending::Cancel, 3.5},
    {"Balloon", Ending::Timeout, 3.5},
    {"Balloon", Ending::Quit, 3.5},
    {"BlockHead", Ending::Cancel, 3.5},
    {"BlockHead", Ending::Timeout, 3.5},
    {"BlockHead", Ending::Quit, 3.5},
    // Hat: the specials are in flight; Owl: the swap is under way; Train: the beams burn.
    {"Hat", Ending::Cancel, 3.7},
    {"Hat", Ending::Timeout, 3.7},
    {"Hat", Ending::Quit, 3.7},
    {"Owl", Ending::Cancel, 2.8},
    {"Owl", Ending::Timeout, 2.8},
    {"Owl", Ending::Quit, 2.8},
    {"Train", Ending::Cancel, 5.0},
    {"Train", Ending::Timeout, 5.0, 2},
    {"Train", Ending::Quit, 5.0},
    // Jojo: the bones fly onto their items. LazerBeam waits for its cell: the time-up gives
    // the card back. MatchstickMen: the spores fall. Ufo: the items wobble.
    {"Jojo", Ending::Cancel, 6.2},
    {"Jojo", Ending::Timeout, 6.2},
    {"Jojo", Ending::Quit, 6.2},
    {"LazerBeam", Ending::Cancel, 1.0},
    {"LazerBeam", Ending::Timeout, 1.0, 0},
    {"LazerBeam", Ending::Quit, 1.0},
    {"MatchstickMen", Ending::Cancel, 2.0},
    {"MatchstickMen", Ending::Timeout, 2.0},
    {"MatchstickMen", Ending::Quit, 2.0},
    {"Ufo", Ending::Cancel, 3.0},
    {"Ufo", Ending::Timeout, 3.0},
    {"Ufo", Ending::Quit, 3.0},
    // Bomberman's weapon shakes the items it pulls in; Carnation's boxes are up; Cobra's
    // copies slide; Fox sprays its stretches; Clovers' clovers fly;
    // Cupid's spores fly; Doctor's first wave is under way; Fireworks' bull's-eye flies; PortraiEmpty shows
    // its portrait. The multi-step heroes park a step when they run out, which the time-up lets them do.
    {"Bomberman", Ending::Cancel, 6.6},
    {"Carnation", Ending::Cancel, 3.2},
    {"Clovers", Ending::Cancel, 2.8},
    {"Cobra",
     Ending::Cancel,
     4.5,
     1,
     {"cdefcde", "defcdef", "efcdefc", "fcdefcd", "cdefcde", "defcdef", "efcdefc"}},  // wide enough to copy
    // Columns 0 and 2 are all 'c': each row is a stretch from 'c' to 'c' to paint.
    {"Fox", Ending::Cancel, 3.5, 1, {"cacbbb", "cacbbb", "cacbbb", "cacbbb", "cacbbb", "cacbbb"}},
    {"Clovers", Ending::Timeout, 2.8},
    {"Cupid", Ending::Cancel, 3.0},
    {"Cupid", Ending::Timeout, 3.0},
    {"Doctor", Ending::Cancel, 3.5},
    {"Fireworks", Ending::Cancel, 2.5},
    {"Fireworks", Ending::Timeout, 2.5, 2},
    {"PortraiEmpty", Ending::Cancel, 1.5},
    {"PortraiEmpty", Ending::Timeout, 1.5},
    // MoonLight's arrows are out (its time-up run is in the board heroes' rules: it parks a step).
    {"MoonLight", Ending::Cancel, 4.0},
    {"MoonLight", Ending::Quit, 4.0},
    // The scripted heroes: PaintPot's notes, Sweep's and Dreamer's smoke, Wand's sparks
    // and Missile's bomb are in flight; Voltage has drawn its colour and not yet struck.
    {"PaintPot", Ending::Cancel, 3.0},
    {"PaintPot", Ending::Timeout, 3.0},
    {"PaintPot", Ending::Quit, 3.0},
    {"Sweep", Ending::Cancel, 3.0},
    {"Sweep", Ending::Timeout, 3.0},
    {"Sweep", Ending::Quit, 3.0},
    {"Dreamer", Ending::Cancel, 3.0},
    {"Dreamer", Ending::Timeout, 3.0},
    {"Dreamer", Ending::Quit, 3.0},
    {"Voltage", Ending::Cancel, 1.8},
    {"Voltage", Ending::Timeout, 1.8},
    {"Voltage", Ending::Quit, 1.8},
    {"Wand", Ending::Cancel, 2.8},
    {"Wand", Ending::Timeout, 2.8},
    {"Wand", Ending::Quit, 2.8},
    {"Missile", Ending::Cancel, 3.5},
    {"Missile", Ending::Timeout, 3.5},
    {"Missile", Ending::Quit, 3.5},
};

std::string EndingName(const ::testing::TestParamInfo<EndingCase>& info) {
  static const char* const kNames[] = {"Cancel", "Timeout", "Quit"};
  return std::string(info.param.hero) + kNames[static_cast<int>(info.param.ending)];
}

INSTANTIATE_TEST_SUITE_P(Heroes, HeroEndingsTest, ::testing::ValuesIn(kEndings), EndingName);

}  // namespace
}  // namespace Pelorin::Match3::Views

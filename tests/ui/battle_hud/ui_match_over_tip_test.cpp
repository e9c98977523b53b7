// The match-over banner: each side's picture, grade background, star row and glow,
// the one-second tap guard, the request for the result once the show has run, and a
// hidden banner cancelling what was still to come.
#include "ui/battle_hud/ui_match_over_tip.h"

#include <gtest/gtest.h>

#include "board_view/battle_fixture.h"
#include "config/battle_resource_loader.h"
#include "config/config_resource_loader.h"
#include "core/lurvik_tools.h"
#include "core/signal_bus.h"
#include "engine/render/texture.h"

namespace Pelorin::Match3::Views {
namespace {

using Tools::SignalBus;

// Plays the match-over banner against stepped time and checks what is visible at chosen moments.
// The pictures are one-pixel sprites told apart by name alone, so the tests can see which one
// landed on which image without real art. The fixture swaps its own card and skin rows into the
// shared config, adds the named sprites, builds the banner's tree by hand and initialises it, then
// counts result requests in `results`. TearDown puts the saved config lists back.
engine::Ref<engine::Sprite> Picture(const std::string& name) {
  auto sprite = engine::Sprite::Create(engine::Texture::Create(engine::Image(1, 1), name));
  sprite->SetName(name);
  return sprite;
}

class UIMatchOverTipTest : public Testing::BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    Pelorin::Tools::LurvikTools::Instance();
    // This wait follows the winner step at 2 s, so an untouched banner asks for the result at 2 +
    // 1.5 = 3.5 s.
    controller->BattleConfig->OverAni = 1.5f;
    auto config = Services::ConfigResourceLoader::Instance();
    savedCards = config->CardConfigs;
    savedSkins = config->SkinConfigs;
    // New lists are put in before any row is added. Otherwise Card would add its rows to the
    // shared lists that TearDown restores.
    config->CardConfigs = Services::ConfigList<Datas::CardConfig>::New();
    config->SkinConfigs = Services::ConfigList<Datas::SkinConfig>::New();
    // The two cards differ in all that is checked: grade 0 against 4 picks the background and the
    // glow, and star 1 against 3 the number of lit stars.
    Card(101, 0, 1, "card_101");
    Card(131, 4, 3, "card_131");
    auto skin = engine::MakeRef<Datas::SkinConfig>();
    skin->skin_id = 110101;
    skin->skin_icon = "skin_110101";
    config->SkinConfigs.Add(skin);
    // The number in a background's name is not the grade: the grade 4 card gets GradeBack_6.
    for (const auto* name : {"GradeBack_0", "GradeBack_6"}) config->GradeSprites.Set(name, Picture(name));
    auto battle = Services::BattleResourceLoader::Instance();
    for (const auto* name : {"card_101", "card_131", "skin_110101"})
      battle->CardSpriteDict.Set(name, Picture(name));
    banner = Build();
    banner->Init();
    SignalBus::OnOpenResult.Add([this] { ++results; });
  }
  void TearDown() override {
    // The handler captures this fixture, which is gone once the test ends.
    SignalBus::OnOpenResult.Clear();
    auto config = Services::ConfigResourceLoader::Instance();
    config->CardConfigs = savedCards;
    config->SkinConfigs = savedSkins;
    config->GradeSprites.Clear();
    Services::BattleResourceLoader::Instance()->CardSpriteDict.Clear();
    BattleTest::TearDown();
  }
  static void Card(std::int32_t id, std::int32_t grade, std::int32_t star, const char* icon) {
    auto row = engine::MakeRef<Datas::CardConfig>();
    row->id = id;
    row->grade = grade;
    row->star = star;
    row->icon = icon;
    Services::ConfigResourceLoader::Instance()->CardConfigs.Add(row);
  }
  /// The banner's parts under their usual names, as its layout makes them.
  engine::Ref<UIMatchOverTip> Build() {
    auto root = engine::SceneObject::Create("MatchOver");
    auto add = [](const engine::Ref<engine::SceneObject>& parent, const char* name) {
      return engine::SceneObject::Create(name, parent->GetTransform());
    };
    add(root, "Banner")->AddComponent<engine::UiImage>();
    add(root, "Continue")->AddComponent<engine::Button>();
    auto cards = add(root, "Cards");
    cards->AddComponent<engine::ClipPlayer>();
    for (const auto* side : {"Self", "Opt"}) {
      auto card = add(cards, side);
      card->AddComponent<engine::ClipPlayer>();
      auto face = add(card, "Face");
      add(face, "Bg_1")->AddComponent<engine::UiImage>();
      auto back = add(face, "Bg_2");
      back->AddComponent<engine::UiImage>();
      add(back, "Icon_2")->AddComponent<engine::UiImage>();
      add(face, "Icon_1")->AddComponent<engine::UiImage>();
      auto stars = add(face, "Stars");
      for (const auto* star : {"Star1", "Star2", "Star3"}) add(stars, star)->AddComponent<engine::UiImage>();
      // Added after its three stars, so they are already there for it to find.
      stars->AddComponent<UICardStarView>();
      auto glows = add(card, "Glows");
      // One glow for each grade from 0 to 4, all hidden at first, so a visible glow proves that
      // the banner switched it on.
      for (int grade = 0; grade < 5; ++grade)
        add(glows, ("Glow" + std::to_string(grade)).c_str())->SetActive(false);
    }
    // The banner component comes last, when the whole tree of named parts is in place beneath it.
    return root->AddComponent<UIMatchOverTip>();
  }
  static std::string NameOf(const engine::Ref<engine::UiImage>& image) {
    return image && image->sprite ? image->sprite->Name() : "<none>";
  }

  engine::Ref<UIMatchOverTip> banner;
  int results = 0;
  Services::ConfigList<Datas::CardConfig> savedCards;
  Services::ConfigList<Datas::SkinConfig> savedSkins;
};

TEST_F(UIMatchOverTipTest, EachCardShowsItsHeroGradeStarsAndGlow) {
  banner->ShowMatchOverTip(101, 110101, 131, 0, true);
  EXPECT_TRUE(banner->Owner().ActiveSelf());
  EXPECT_EQ(NameOf(banner->_selfCardIcon_1), "skin_110101") << "a skin above 0 shows the skin's picture";
  EXPECT_EQ(NameOf(banner->_selfCardIcon_2), "skin_110101");
  EXPECT_EQ(NameOf(banner->_optCardIcon_1), "card_131") << "skin 0 shows the card's own picture";
  EXPECT_EQ(NameOf(banner->_selfCardBg_1), "GradeBack_0");
  EXPECT_EQ(NameOf(banner->_optCardBg_2), "GradeBack_6") << "a legend card has the legend background";
  EXPECT_EQ(banner->_selfStar->LitStars(), 1);
  EXPECT_EQ(banner->_optStar->LitStars(), 3);
  // An ASSERT, because the lines below index the fifth glow.
  ASSERT_EQ(banner->_optColorPartical.Count(), 5);
  Seconds(1.0);
  EXPECT_FALSE(banner->_optColorPartical[4]->ActiveSelf()) << "the glows come on at 1.2 s";
  // Now at 1.3 s, just past the 1.2 s mark.
  Seconds(0.3);
  EXPECT_TRUE(banner->_optColorPartical[4]->ActiveSelf());
  EXPECT_TRUE(banner->_selfColorPartical[0]->ActiveSelf());
  // Now at 2.9 s. The winner steps in at 2 s and the loser's glow goes at 2.8 s.
  Seconds(1.6);
  EXPECT_FALSE(banner->_optColorPartical[4]->ActiveSelf())
      << "the loser's glow goes 0.8 s after the winner steps in";
}

TEST_F(UIMatchOverTipTest, WithoutATapTheResultIsAskedForOverAniAfterTheWinnerStep) {
  banner->ShowMatchOverTip(101, 0, 131, 0, false);
  // 3.4 s and then 3.6 s close in on the expected 3.5 s from both sides.
  Seconds(3.4);
  EXPECT_EQ(results, 0);
  Seconds(0.2);
  EXPECT_EQ(results, 1) << "2 s and OverAni 1.5 s";
  EXPECT_FALSE(banner->_continue->Owner().ActiveSelf());
  EXPECT_FALSE(banner->_selfColorPartical[0]->ActiveSelf()) << "a loss dims the own card";
}

TEST_F(UIMatchOverTipTest, ATapCountsOnlyAfterTheFirstSecond) {
  banner->ShowMatchOverTip(101, 0, 131, 0, true);
  Seconds(0.5);
  banner->_continue->onClick();
  EXPECT_EQ(results, 0) << "the button has no handler yet";
  // 1.5 s in all: past the one-second guard, but well before the banner would ask by itself.
  Seconds(1.0);
  banner->_continue->onClick();
  EXPECT_EQ(results, 1);
  EXPECT_FALSE(banner->_continue->Owner().ActiveSelf());
  // Called directly, since the button is hidden by now and could not be tapped.
  banner->_continue->onClick();
  EXPECT_EQ(results, 1) << "the tap handler removes itself";
}

TEST_F(UIMatchOverTipTest, HidingTheBannerEarlyCancelsTheRestOfTheShow) {
  banner->ShowMatchOverTip(101, 0, 131, 0, true);
  // Between the glows at 1.2 s and the winner step at 2 s, so both later steps are still pending.
  Seconds(1.5);
  banner->Close();
  // Runs to 5.5 s, beyond the loser step at 2.8 s and the request at 3.5 s.
  Seconds(4.0);
  EXPECT_EQ(results, 0);
  EXPECT_TRUE(banner->_optColorPartical[4]->ActiveSelf()) << "the loser step never ran";
}

}  // namespace
}  // namespace Pelorin::Match3::Views

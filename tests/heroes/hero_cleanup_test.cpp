// Heroes that run to their own end leave nothing of their show on the board: the
// blinks over cells that held no item, the lights of columns struck after the
// explosion, the back animation of a skill that found no target.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "config/battle_resource_loader.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/clip_player.h"
#include "engine/assets/layout_asset.h"
#include "heroes/army_duck_view.h"
#include "heroes/balloon_view.h"
#include "heroes/duck_view.h"
#include "heroes/hero_fixture.h"
#include "heroes/matchstick_men_view.h"

namespace Pelorin::Match3::Views {
namespace {

/// An inactive part of a hero's layout, copied by its skill.
engine::Ref<engine::SceneObject> Part(const engine::Ref<BaseSkillView>& view, const std::string& name) {
  auto part = engine::SceneObject::Create(name, view->Owner().GetTransform());
  part->SetActive(false);
  return part;
}

/// A battle effect as the content makes it: an object that plays its clips.
class LightLayout final : public engine::LayoutAsset {
 public:
  explicit LightLayout(std::string name) : _name(std::move(name)) {}
  engine::Ref<engine::SceneObject> Instantiate(const engine::Ref<engine::Transform>& parent) override {
    auto fx = engine::SceneObject::Create(_name, parent);
    auto clips = fx->AddComponent<engine::ClipPlayer>();
    for (const char* clip : {"Default", "Off"})
      clips->AddClip(engine::MakeRef<engine::AnimationClip>(clip, 0.2f));
    return fx;
  }

 private:
  std::string _name;
};

struct CleanupCase {
  const char* name;
  std::vector<std::string> board;
  double midway;   ///< seconds into the skill when its show is on the board
  double seconds;  ///< long enough for the whole skill
};

class HeroCleanupTest : public Testing::HeroTest, public ::testing::WithParamInterface<CleanupCase> {
 protected:
  engine::Ref<BaseSkillView> Make(const std::string& name) {
    if (name.starts_with("Duck")) {
      auto duck = MakeHero<DuckView>(101);
      duck->_blinkTemplate = Part(duck, "BlinkTemplate");
      return duck;
    }
    if (name.starts_with("ArmyDuck")) {
      auto army = MakeHero<ArmyDuckView>(102);
      army->_fuwen = Part(army, "Fuwen");
      army->_smallCorpse = Part(army, "SmallCorpse");
      army->_blinkTemplate = Part(army, "BlinkTemplate");
      return army;
    }
    if (name.starts_with("Balloon")) {
      auto loader = Services::BattleResourceLoader::Instance();
      const auto light = Services::BattleResourceLoader::FXName(Types::FXType::FX_BigLight_Purple);
      loader->FXPrefabDict.Set(light, engine::MakeRef<LightLayout>(light));
      loader->CreatePools();
      auto object = engine::SceneObject::Create("Role_103");
      auto balloon = object->AddComponent<BalloonView>();
      for (int i = 0; i < 3; ++i) {
        auto spear = engine::SceneObject::Create("Spear", object->GetTransform());
        spear->AddComponent<engine::ClipPlayer>();
        balloon->_spearParents.Add(spear);
      }
      balloon->Init(103, 0);
      return balloon;
    }
    auto men = MakeHero<MatchstickMenView>(130);
    men->_backSAnim = engine::SceneObject::Create("BackSAnim", men->Owner().GetTransform())
                          ->AddComponent<engine::ClipPlayer>();
    men->_backSAnim->Owner().SetActive(false);
    return men;
  }

  /// What the skill shows of its own under the hero: active objects beside the figure.
  static int Showing(const engine::Ref<BaseSkillView>& hero) {
    int count = 0;
    const auto root = hero->Owner().GetTransform();
    for (int i = 0; i < root->ChildCount(); ++i) {
      const auto& child = root->GetChild(i)->Owner();
      if (child.IsAlive() && child.ActiveSelf() && child.Name() != "Spear") ++count;
    }
    return count;
  }
};

TEST_P(HeroCleanupTest, LeavesNothingOfItsShowOnceItHasEnded) {
  const auto& c = GetParam();
  Board(c.board);
  Datas::BattleInfo::InitInfo = engine::MakeRef<Datas::WInitBattleInfoResult>();
  Datas::BattleInfo::InitInfo->colorNum = 6;
  Tools::RandomTool::SetSeed(2);
  auto hero = Make(c.name);
  hero->ExecuteCard();
  Seconds(c.midway);
  const int midway = Showing(hero);
  for (int i = 0; i < 20 * 60 && hero->GetIsSkillActivating(); ++i) {
    if (SignalBus::OnContinueSkill) SignalBus::OnContinueSkill();  // the battle, once the board has settled
    Steps(1);
  }
  Seconds(c.seconds);

  EXPECT_FALSE(hero->GetIsSkillActivating());
  EXPECT_GT(midway, 0) << "the show was on the board while the skill ran";
  EXPECT_EQ(Showing(hero), 0);
}

const CleanupCase kCleanups[] = {
    // Blinks run along the whole bottom row; two of its cells hold nothing to explode.
    {"Duck", {"abcd", "bcda", "c__b"}, 4.3, 2},
    // The rows the corpses walk are empty but for one item each: most blinks light no item.
    {"ArmyDuck", {"c______", "___d___", "___d___", "___d___", "___d___", "___d___", "___d___"}, 2.5, 3},
    // With the default timings the second and third columns would light after the blast.
    {"Balloon", {"abcdefa", "bcdefab", "cdefabc", "defabcd", "efabcde", "fabcdef", "abcdefa"}, 3.3, 8},
    // Every item is the mover's colour ('b'): no target, and the back animation goes too.
    {"MatchstickMen no target", {"bb", "bb"}, 1.2, 2},
};

std::string CleanupName(const ::testing::TestParamInfo<CleanupCase>& info) {
  std::string name = info.param.name;
  std::erase(name, ' ');
  return name;
}

INSTANTIATE_TEST_SUITE_P(Heroes, HeroCleanupTest, ::testing::ValuesIn(kCleanups), CleanupName);

}  // namespace
}  // namespace Pelorin::Match3::Views

// The hero's show as the player sees it, drawn by the battle's cameras with the HUD: the
// half portrait of the hero's own layout rises over the HUD's top band above the
// board's top edge, is cut where the board begins, stays under the HUD's front layer,
// and is gone once the skill has ended.
#include <gtest/gtest.h>
#include "build_paths.h"

#include <optional>
#include <ostream>
#include <string>

#include "battle/battle_scene.h"
#include "engine/render/display.h"
#include "engine/render/image.h"
#include "engine/render/render_pass.h"
#include "engine/render/sprite_mask.h"
#include "engine/ui/layout_file/layout_loader.h"
#include "engine/ui/ui_renderer.h"
#include "heroes/hero_fixture.h"

namespace Pelorin::Match3::Views {
namespace {

// The HUD as far as the show meets it: the top band over the upper half of the screen,
// and a banner of the front layer over a patch of it.
constexpr const char* kHud = R"(
local kit = require("layouts.kit")
local function band(anchorMin, anchorMax)
  return { anchorMin = anchorMin, anchorMax = anchorMax, pivot = { 0.5, 0.5 }, pos = { 0, 0 }, size = { 0, 0 } }
end
return { name = "Hud", rect = kit.rect("fill"), canvas = { sortingOrder = 0 }, children = {
  { name = "TopBand", rect = band({ 0, 0.5 }, { 1, 1 }), image = { color = "#2040ff" } },
  { name = "Front", rect = kit.rect("fill"), canvas = { sortingOrder = 300 }, children = {
    { name = "Banner", rect = kit.rect({ 0.5, 0.5 }, { 0, 150 }, { 60, 60 }), image = { color = "#ff2020" } } } } } }
)";

using Picture = std::optional<engine::Image>;

Picture Draw() {
  engine::RenderPass::Render(engine::Display::GetBatcher());
  return engine::Display::Capture();
}

/// The pixel of a world point (1080 x 1920, 100 pixels a unit, y down).
engine::Color32 PixelAt(const Picture& picture, float x, float y) {
  return picture->Pixel(static_cast<int>(540 + x * 100), static_cast<int>(960 - y * 100));
}

struct ShowCase {
  const char* name;
  const char* layout;
  std::int32_t cardId;
};

void PrintTo(const ShowCase& c, std::ostream* out) { *out << c.name; }

class HeroShowPictureTest : public Testing::HeroTest, public ::testing::WithParamInterface<ShowCase> {
 protected:
  void TearDown() override {
    engine::Display::Close();
    HeroTest::TearDown();
  }
};

TEST_P(HeroShowPictureTest, ThePortraitRisesOverTheHudAboveTheBoardUnderItsFrontLayerAndGoesWithTheSkill) {
  std::string why;
  if (!engine::Display::Open({.mode = engine::DisplayMode::Offscreen}, &why)) GTEST_SKIP() << why;
  engine::UiRenderer::Install();
  Board({"___", "___", "___"});  // nothing for a skill to change: only its show
  driver->_mainCamera = Controllers::BattleScene::MakeCameras();
  Controllers::BattleScene::MakeOverlays(*driver->GetSceneObject(), *driver);
  // The board and the bottom panel fill the lower half of the screen; the portrait
  // stands on the board's top edge, where the HUD's back anchor is.
  for (const auto& mask : {driver->_frontMask, driver->_skillMask}) {
    mask->GetTransform()->SetPosition({0.0f, -4.8f, 0.0f});
    mask->GetTransform()->SetLocalScale({10.8f, 9.6f, 1.0f});
  }
  const auto content = zintaro::testing::ContentDir();
  engine::LayoutOptions options;
  options.sprites = engine::LayoutLoader::FileSprites(content);
  ASSERT_TRUE(engine::LayoutLoader::BuildSource(kHud, "hud", content, nullptr, options));
  const auto role = engine::LayoutLoader::BuildFile(GetParam().layout, content, nullptr, options);
  ASSERT_TRUE(role);
  const auto hero = role->GetComponent<BaseSkillView>();
  ASSERT_TRUE(hero && hero->_halfPortraitAnim && hero->_animRoot);
  hero->Init(GetParam().cardId, 0);

  const float kAbove = 0.5f, kBelow = -0.5f, kBanner = 1.5f;  // heights at the screen's middle
  const auto before = Draw();
  ASSERT_TRUE(before);

  hero->ExecuteCard();
  Seconds(1.6);  // the figure's leap, then the portrait's entrance
  auto& portrait = hero->_halfPortraitAnim->Owner();
  ASSERT_TRUE(portrait.ActiveInHierarchy());
  EXPECT_EQ(hero->_animRoot->LocalScale(), glm::vec3(1.0f)) << "the portrait at its own size";
  const auto during = Draw();
  EXPECT_NE(PixelAt(during, 0, kAbove), PixelAt(before, 0, kAbove)) << "the portrait over the HUD's top band";
  EXPECT_EQ(PixelAt(during, 0, kBanner), PixelAt(before, 0, kBanner))
      << "the HUD's front layer over the portrait";
  portrait.SetActive(false);
  const auto without = Draw();
  portrait.SetActive(true);
  EXPECT_EQ(PixelAt(during, 0, kBelow), PixelAt(without, 0, kBelow))
      << "nothing of the portrait over the board";

  for (int i = 0; i < 20 * 60 && hero->GetIsSkillActivating(); ++i) Steps(1);
  Seconds(2.5);  // the portrait's hide
  ASSERT_FALSE(hero->GetIsSkillActivating());
  EXPECT_FALSE(portrait.ActiveInHierarchy());
  EXPECT_EQ(PixelAt(Draw(), 0, kAbove), PixelAt(before, 0, kAbove))
      << "the band again once the skill is over";
}

// The portrait-only hero, and Cupid, whose skill enlarges what stands beside its hand.
INSTANTIATE_TEST_SUITE_P(Heroes, HeroShowPictureTest,
                         ::testing::Values(ShowCase{"PortraitOnly", "layouts/BattleRoles/Role_111.lua", 111},
                                           ShowCase{"Cupid", "layouts/BattleRoles/Role_116.lua", 116}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Pelorin::Match3::Views

// The effect templates as the content ships them: every effect kind has one, each
// builds, and the parts the presenter relies on are where it looks for them.
#include <gtest/gtest.h>
#include "build_paths.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "board_view/effects/fx_lightning_view.h"
#include "config/battle_resource_loader.h"
#include "engine/anim/clip_player.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout_file/layout_loader.h"
#include "ui/battle_hud/ui_timeout_count_view.h"

namespace Pelorin::Match3::Views {
namespace {

using Types::FXType;

const std::filesystem::path kContent = zintaro::testing::ContentDir();

engine::Ref<engine::SceneObject> Build(const std::string& name) {
  std::ifstream in(kContent / "layouts" / "effects" / (name + ".lua"));
  std::stringstream code;
  code << in.rdbuf();
  engine::LayoutOptions options;
  options.sprites = engine::LayoutLoader::FileSprites(kContent);
  return engine::LayoutLoader::BuildSource(code.str(), name, kContent, nullptr, options);
}

class FXTemplatesTest : public ::testing::Test {
 protected:
  void TearDown() override { engine::SceneManager::Shutdown(); }
};

TEST_F(FXTemplatesTest, EveryShownEffectKindHasATemplateThatBuilds) {
  // Kinds no code shows yet: praise words, the lion head, multiplier tips and the
  // tramcar come with their screens and modes.
  const FXType unshown[] = {FXType::FX_Masterful,      FXType::FX_Super,     FXType::FX_Skillful,
                            FXType::FX_Nice,           FXType::FX_Lion_Head, FXType::FX_MultiplierRed,
                            FXType::FX_MultiplierBlue, FXType::FX_Tramcar};
  for (int i = 1; i <= static_cast<int>(FXType::FX_Dye_Cuttlefish); ++i) {
    const auto type = static_cast<FXType>(i);
    if (std::find(std::begin(unshown), std::end(unshown), type) != std::end(unshown)) continue;
    const auto name = Services::BattleResourceLoader::FXName(type);
    SCOPED_TRACE(name);
    ASSERT_TRUE(std::filesystem::exists(kContent / "layouts" / "effects" / (name + ".lua")));
    auto fx = Build(name);
    ASSERT_TRUE(fx);
    EXPECT_EQ(fx->Name(), name);
    fx->DestroyNow();
  }
}

TEST_F(FXTemplatesTest, FlyersBoltsAndLightsCarryWhatThePresenterUses) {
  for (const char* flyer : {"FX_Score_Blue", "FX_Score_Red", "FX_Collect_Blue"}) {
    auto fx = Build(flyer);
    ASSERT_GT(fx->GetTransform()->ChildCount(), 0);
    EXPECT_TRUE(fx->GetTransform()->GetChild(0)->Owner().GetComponent<engine::TrailRenderer>())
        << flyer << ": the trail is the first child";
    EXPECT_TRUE(fx->GetComponent<engine::ClipPlayer>()->GetClip("Hide")) << flyer;
  }
  auto bolt = Build("FX_LightningPath");
  EXPECT_TRUE(bolt->GetComponent<FXLightningView>());
  for (const char* light : {"FX_CommonLight_Blue", "FX_PreExplode", "FX_ExtraStep_Red"}) {
    auto clips = Build(light)->GetComponent<engine::ClipPlayer>();
    ASSERT_TRUE(clips) << light;
    for (const char* clip : {"Default", "Hide"}) EXPECT_TRUE(clips->GetClip(clip)) << light << " " << clip;
  }
}

// The turn clock's last seconds show 3, 2 and 1 on one effect: its view takes the
// digit's renderer and the three pictures from the template.
TEST_F(FXTemplatesTest, TheLastSecondsDigitShowsEachOfItsThreePictures) {
  auto fx = Build("FX_TimeCount");
  auto view = fx->GetComponent<TimedownFxView>();
  ASSERT_TRUE(view);
  auto held = [&](const char* path) {
    return fx->GetTransform()->Find(path)->Owner().GetComponent<engine::SpriteRenderer>()->GetSprite();
  };
  const struct {
    int count;
    const char* picture;
  } cases[] = {{3, "Counts/3"}, {2, "Counts/2"}, {1, "Counts/1"}, {0, "Counts/1"}, {7, "Counts/1"}};
  for (const auto& c : cases) {
    view->SetSprite(c.count);
    ASSERT_TRUE(held(c.picture)) << c.picture;
    EXPECT_EQ(view->_sr->GetSprite(), held(c.picture)) << c.count;
  }
  EXPECT_EQ(view->_sr->Owner().Name(), "Digit");
  EXPECT_NE(held("Counts/3"), held("Counts/2"));
  fx->DestroyNow();
}

}  // namespace
}  // namespace Pelorin::Match3::Views

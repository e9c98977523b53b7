// The home background: replaced on each request, and the caller always hears back.
#include <gtest/gtest.h>

#include "config/config_fixture.h"
#include "config/config_resource_loader.h"
#include "core/frame_fixture.h"
#include "engine/scene/transform.h"
#include "engine/ui/layout_file/packed_layout_asset.h"

namespace Pelorin::Match3::Services {
namespace {

// The smallest layout that loads: a named root with no children, since the test looks only at the
// object's life and active state.
constexpr const char* kBackground = R"(return { name = "Back", children = {} })";

class HomeBackTest : public Pelorin::Tools::testing::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    engine::PackedLayoutAsset::RegisterLoader();
    zintaro::testing::OpenContent(_dir, {{"HomeBackPrefabs/Spring.lua", "layout", {}, kBackground}});
    // Reset after the pack opens, so the loader fetched next carries nothing over from an earlier
    // test.
    ConfigResourceLoader::ResetSingleton();
    _loader = ConfigResourceLoader::Instance();
    _loader->Init();
  }
  void TearDown() override {
    // Undoes SetUp in reverse: the loader goes first, while the asset system is still up.
    ConfigResourceLoader::ResetSingleton();
    zintaro::testing::CloseContent();
    FrameTest::TearDown();
  }
  engine::testing::TempDir _dir;
  engine::Ref<ConfigResourceLoader> _loader;
};

TEST_F(HomeBackTest, ABackgroundReplacesTheLastAndAMissingOneStillCallsBack) {
  auto parent = engine::SceneObject::Create("Page");
  int calls = 0;
  engine::Ref<engine::SceneObject> first;
  _loader->LoadHomeBack("Spring", parent->GetTransform(), [&](engine::Ref<engine::SceneObject> back) {
    ++calls;
    first = back;
  });
  Steps(5);
  ASSERT_EQ(calls, 1);
  ASSERT_TRUE(first);
  EXPECT_FALSE(first->ActiveSelf()) << "the caller shows it";

  // Starts out non-null, so the null check below proves that the callback handed over null and was
  // not merely skipped.
  engine::Ref<engine::SceneObject> second = first;
  _loader->LoadHomeBack("Winter", parent->GetTransform(), [&](engine::Ref<engine::SceneObject> back) {
    ++calls;
    second = back;
  });
  Steps(5);
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(second) << "no background for a missing layout";
  // `first` still holds a reference, so this asks whether the scene object was destroyed, not
  // whether its memory was freed.
  EXPECT_FALSE(first->IsAlive()) << "the previous background is gone";
}

}  // namespace
}  // namespace Pelorin::Match3::Services

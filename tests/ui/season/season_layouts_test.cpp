// The season screens' layouts build as written, and their centred rows centre
// their children (a row with an unknown alignment stopped the whole screen loading).
#include <gtest/gtest.h>
#include "build_paths.h"

#include <string>

#include "engine/ui/layout/layout_group.h"
#include "engine/ui/layout_file/layout_loader.h"
#include "engine/ui/ui_fixture.h"

namespace Pelorin::Match3::Views {
namespace {

class SeasonLayouts : public engine::testing::UiTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(SeasonLayouts, BuildAndCentreTheirRows) {
  const std::string file = std::string("layouts/home/") + GetParam() + ".lua";
  engine::Ref<engine::SceneObject> root;
  ASSERT_NO_THROW(root = engine::LayoutLoader::BuildFile(file, zintaro::testing::ContentDir(), nullptr));
  ASSERT_TRUE(root);
  int centred = 0;
  for (const auto& group : root->GetComponentsInChildren<engine::HorizontalLayoutGroup>(true))
    centred += group->childAlignment == engine::TextAnchor::MiddleCenter;
  EXPECT_GT(centred, 0) << "the prize row is centred";
}

INSTANTIATE_TEST_SUITE_P(Screens, SeasonLayouts,
                         ::testing::Values("Season", "UIRichManView", "UIVictoryPresenter",
                                           "OnfireRewardView"));

}  // namespace
}  // namespace Pelorin::Match3::Views

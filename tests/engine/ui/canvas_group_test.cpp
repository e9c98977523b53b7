#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

using CanvasGroups = UiTest;

// The groups above an object are kept between asks: each change of the tree, of the
// groups present or of their settings must still show in the next answer.
TEST_F(CanvasGroups, AnswersFollowTheTreeAndTheGroupsAsTheyChange) {
  auto window = Make("Window");
  auto button = Make("Button", window);
  const SceneObject& asker = button->Owner();
  EXPECT_TRUE(CanvasGroup::AllowsInteraction(asker));

  auto outer = window->Owner().AddComponent<CanvasGroup>();
  outer->interactable = false;
  outer->alpha = 0.5f;
  EXPECT_FALSE(CanvasGroup::AllowsInteraction(asker)) << "a group added above counts";
  outer->interactable = true;
  EXPECT_TRUE(CanvasGroup::AllowsInteraction(asker)) << "settings are read as they are";
  outer->interactable = false;

  auto inner = button->Owner().AddComponent<CanvasGroup>();
  inner->ignoreParentGroups = true;
  inner->alpha = 0.25f;
  EXPECT_TRUE(CanvasGroup::AllowsInteraction(asker)) << "the parents' groups are ignored";
  EXPECT_FLOAT_EQ(CanvasGroup::AlphaOf(asker), 0.25f);

  inner->SetEnabled(false);
  EXPECT_FALSE(CanvasGroup::AllowsInteraction(asker)) << "a disabled group ignores nothing";
  EXPECT_FLOAT_EQ(CanvasGroup::AlphaOf(asker), 0.5f);

  button->SetParent(rootRect);
  EXPECT_TRUE(CanvasGroup::AllowsInteraction(asker)) << "moved out from under the window";
  button->SetParent(window);
  EXPECT_FALSE(CanvasGroup::AllowsInteraction(asker));

  outer->DestroyNow();
  EXPECT_TRUE(CanvasGroup::AllowsInteraction(asker)) << "a destroyed group no longer counts";
  EXPECT_FLOAT_EQ(CanvasGroup::AlphaOf(asker), 1.0f);
}

}  // namespace
}  // namespace engine::testing

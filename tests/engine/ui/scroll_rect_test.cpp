/*
 * Moves a scrolling column through its setters, drags and the wheel, and reads the result mainly
 * from the anchored y of the content. The view hides 1600 - 400 = 1200 pixels, so y runs from 0
 * with the top showing to 1200 with the bottom showing. Gliding and springing back are stepped by
 * calling LateUpdate directly.
 */
#include <gtest/gtest.h>

#include "engine/ui/graphic.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

/// A 400 x 400 view at canvas (540, 960) over a 400 x 1600 column, top aligned.
class ScrollRectTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    auto view = Make("View", {{0, 0}, {0, 0}, {0.5f, 0.5f}, {540, 960}, {400, 400}});
    view->Owner().AddComponent<Graphic>();
    // Anchored and pivoted at the view's top edge, so a larger y moves the content up and shows
    // what lies lower.
    content = Make("Content", view, {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1600}});
    scroll = view->Owner().AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
  }
  float Y() const { return content->AnchoredPosition().y; }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) scroll->LateUpdate();
  }

  Ref<RectTransform> content;
  Ref<ScrollRect> scroll;
};

TEST_F(ScrollRectTest, NormalisedPositionMapsTheHiddenLength) {
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);  // top shows
  scroll->SetVerticalNormalizedPosition(0.0f);
  EXPECT_NEAR(Y(), 1200, 0.01f);
  // The position is 1 at the top and 0 at the bottom, the reverse of y: (1 - 0.25) * 1200 = 900.
  scroll->SetVerticalNormalizedPosition(0.25f);
  EXPECT_NEAR(Y(), 900, 0.01f);
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.25f, 1e-4f);
}

TEST_F(ScrollRectTest, ClampedContentStopsAtItsEdges) {
  scroll->movementType = ScrollRect::MovementType::Clamped;
  Drag(Screen(540, 960), Screen(540, 760), 4, false);  // pull the top down past its edge
  EXPECT_FLOAT_EQ(Y(), 0);
  // The pointer is still down, as the drag above was left unreleased. The move ends outside the
  // view and the canvas, and the content must still follow it to the limit.
  Pointer(InputEventKind::PointerMove, Screen(540, 760 + 1800));  // and far past the bottom
  EXPECT_FLOAT_EQ(Y(), 1200);
  Pointer(InputEventKind::PointerUp, Screen(540, 760 + 1800));
  // Steps after the release show that no leftover speed carries the content past its edge.
  Steps(30);
  EXPECT_FLOAT_EQ(Y(), 1200);
}

TEST_F(ScrollRectTest, ElasticContentResistsPastItsEdgeAndSpringsBack) {
  // The drag takes hold at the first move (50 pixels); the next 150 pull past the top.
  Drag(Screen(540, 960), Screen(540, 760), 4, false);
  float overshoot = -Y();
  EXPECT_GT(overshoot, 0.0f);
  EXPECT_LT(overshoot, 150.0f);
  // The pull of 150 is damped against the view's height of 400. The widget's own formula gives the
  // expected value, so the test needs no copy of it.
  EXPECT_NEAR(overshoot, ScrollRect::RubberDelta(150, 400), 0.01f);
  Pointer(InputEventKind::PointerUp, Screen(540, 760));
  Steps(120);
  EXPECT_NEAR(Y(), 0.0f, 0.01f);
  // An exact zero: the spring has to come to rest, not just creep closer.
  EXPECT_EQ(scroll->Velocity(), glm::vec2(0.0f));
}

TEST_F(ScrollRectTest, ReleasedContentGlidesAndSlowsDown) {
  // Starts in the middle, at y = 600, so there is room to glide before an edge interferes.
  scroll->SetVerticalNormalizedPosition(0.5f);
  float start = Y();
  scroll->SetVelocity({0, 1000});
  Steps(1);
  float first = Y() - start;
  Steps(30);
  float later = Y();
  Steps(1);
  EXPECT_GT(first, 0.0f);
  EXPECT_LT(Y() - later, first);
  Steps(600);
  EXPECT_EQ(scroll->Velocity().y, 0.0f);
}

TEST_F(ScrollRectTest, WheelUpShowsWhatLiesAboveAndReportsMovement) {
  scroll->SetVerticalNormalizedPosition(0.5f);
  std::vector<glm::vec2> reported;
  scroll->onValueChanged.Add([&](glm::vec2 v) { reported.push_back(v); });
  InputEvent wheel;
  wheel.kind = InputEventKind::Wheel;
  wheel.position = Screen(540, 960);
  wheel.wheel = {0, 1};
  float before = Y();
  EventSystem::Feed(wheel);
  // Wheel up lowers y by the sensitivity at once, before a step; the report is looked for after
  // one.
  EXPECT_NEAR(Y(), before - scroll->scrollSensitivity, 0.01f);
  Steps(1);
  ASSERT_FALSE(reported.empty());
  // A lower y is a higher normalised position, hence more than the 0.5 it began at.
  EXPECT_GT(reported.back().y, 0.5f);
}

}  // namespace
}  // namespace engine::testing

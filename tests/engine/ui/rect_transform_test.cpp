/*
 * Checks how rectangles are placed from anchors, pivot, position and size, mostly inside a 400 x
 * 200 parent whose edges fall on round canvas numbers. Expected corners are worked out by hand,
 * with y growing upwards. The tests cover first placement, what follows when the parent is
 * resized, the setters that work from offsets or edges, and the mapping between screen and canvas.
 */
#include <gtest/gtest.h>

#include "ui_fixture.h"

namespace engine::testing {
namespace {

class RectTransformTest : public UiTest {
 protected:
  /// A 400 x 200 parent centred at canvas (500, 1000).
  Ref<RectTransform> Parent() {
    // The values are lower anchor, upper anchor, pivot, position and size. With both anchors at
    // the canvas origin, position is a plain canvas point.
    return Make("Parent", {{0, 0}, {0, 0}, {0.5f, 0.5f}, {500, 1000}, {400, 200}});
  }
};

struct AnchorCase {
  const char* name;
  RectSetup setup;
  glm::vec2 worldMin, worldMax;  // expected corners in canvas pixels
};

// Size is added to the span between the anchors, and the pivot may lie outside the rectangle. With
// the pivot above it, 1.1 of the height 50 is 55, so the lower edge is 1000 - 55 = 945. With the
// pivot to the left, -0.5 of the width 100 puts the left edge at 500 + 50 = 550.
TEST_F(RectTransformTest, AnchorsPivotsAndOffsetsPlaceTheRectangle) {
  // The parent spans x 300..700, y 900..1100.
  const AnchorCase cases[] = {
      {"centred", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}}, {450, 975}, {550, 1025}},
      {"lower left corner", {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}}, {310, 920}, {410, 970}},
      {"upper right, pivot there", {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}}, {590, 1040}, {690, 1090}},
      {"stretched with margins", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -20}}, {320, 910}, {680, 1090}},
      {"stretched across, fixed height at top",
       {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 60}},
       {300, 1040},
       {700, 1100}},
      {"pivot above the rectangle",
       {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 1.1f}, {0, 0}, {100, 50}},
       {450, 945},
       {550, 995}},
      {"pivot left of it",
       {{0.5f, 0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}, {0, 0}, {100, 50}},
       {550, 975},
       {650, 1025}},
  };
  auto parent = Parent();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = Make(c.name, parent, c.setup);
    auto corners = r->GetWorldCorners();
    // Corners run clockwise from the lower left, so 0 and 2 are opposite and fix the rectangle.
    ExpectNear(glm::vec2(corners[0]), c.worldMin);
    ExpectNear(glm::vec2(corners[2]), c.worldMax);
    ExpectNear(r->AnchoredPosition(), c.setup.position);
  }
}

TEST_F(RectTransformTest, ParentResizeKeepsAnchoredPositionsAndStretchesChildren) {
  auto parent = Parent();
  auto stretched = Make("S", parent, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}});
  auto corner = Make("C", parent, {{1, 1}, {1, 1}, {1, 1}, {-5, -5}, {30, 30}});
  auto grandchild = Make("G", stretched, {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 10}});

  // The parent grows about its centred pivot. The children are not touched afterwards, so their
  // new places must follow from their stored anchors.
  parent->SetSizeDelta({600, 300});  // now x 200..800, y 850..1150

  ExpectNear(stretched->Size(), {580, 280});
  ExpectNear(corner->AnchoredPosition(), {-5, -5});
  // The parent's new upper right corner, (800, 1150), less 5 both ways.
  ExpectNear(glm::vec2(corner->GetWorldCorners()[2]), {795, 1145});
  // The change passes down two levels: G takes its width from S, which takes it from the parent.
  // G's anchors meet in y, so its height stays 10.
  ExpectNear(grandchild->Size(), {580, 10});
  ExpectNear(glm::vec2(grandchild->GetWorldCorners()[0]), {210, 860});
}

TEST_F(RectTransformTest, OffsetsAndEdgeInsetsResizeAgainstTheAnchors) {
  auto parent = Parent();
  auto r = Make("R", parent, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  r->SetOffsetMin({10, 20});
  r->SetOffsetMax({-30, -40});
  ExpectNear(r->OffsetMin(), {10, 20});
  ExpectNear(r->OffsetMax(), {-30, -40});
  ExpectNear(glm::vec2(r->GetWorldCorners()[0]), {310, 920});
  // The maximum offset counts from the parent's upper right corner: 700 - 30 = 670 and 1100 - 40 =
  // 1060. Setting it must leave the minimum offset as it was.
  ExpectNear(glm::vec2(r->GetWorldCorners()[2]), {670, 1060});

  auto item = Make("I", parent);
  item->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 15, 40);
  // A call sets one axis: Top gave the height 40 and the upper edge 1100 - 15 = 1085, Left gives
  // the width 100 and the left edge 300 + 5 = 305.
  item->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 5, 100);
  ExpectNear(glm::vec2(item->GetWorldCorners()[1]), {305, 1085});
  ExpectNear(item->Size(), {100, 40});
}

TEST_F(RectTransformTest, ScreenPointsMapBothWaysInOverlayAndCameraModes) {
  // Screen y counts down from the top while canvas y counts up, so screen (0, 0) is the canvas's
  // upper left corner.
  ExpectNear(glm::vec2(canvas->ScreenToWorld({0, 0})), {0, 1920});
  ExpectNear(canvas->WorldToScreen({540, 960, 0}), {540, 960});
  // A camera of half-height 5 sees the 1920 pixels as 10 units.
  canvas->SetCameraView({0, 0}, 5.0f);
  ExpectNear(glm::vec2(canvas->ScreenToWorld({540, 0})), {0, 5});
  ExpectNear(glm::vec2(rootRect->Position()), {0, 0});
  auto r = Make("R", {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 100}});
  // Half the canvas width, 540 pixels, at 10 / 1920 units a pixel is 2.8125 units.
  ExpectNear(glm::vec2(r->GetWorldCorners()[2]), {540.0f * 10.0f / 1920.0f, 5}, 0.001f);
  ExpectNear(canvas->WorldToScreen(r->GetWorldCorners()[2]), {1080, 0}, 0.05f);
}

}  // namespace
}  // namespace engine::testing

/*
 * Checks where a pager settles after a drag and when a swipe turns the book's page. The pager
 * checks are static calls with plain numbers: PagePositions lays the pages out from 0 to 1, Snap
 * picks the page to settle on from such a list, and PageX turns a page into the home panel's
 * offset. The book checks need a live drag area instead, fed with pointer events through the
 * process-wide TouchInput, which is reset after each test. The area has to be armed again once it
 * has turned a page.
 */
#include "home/page_view.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/input/touch_input.h"
#include "engine/scene/scene_fixture.h"
#include "home/snap_pagers.h"
#include "home/ui_home_bottom_view.h"

namespace Pelorin::Match3::Views {
namespace {

const std::vector<float> kFivePages = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};

struct SnapCase {
  const char* what;
  std::int32_t current;
  float position, start, seconds, sensitivity;
  std::int32_t expected;
};

// Flick threshold 0.3 normalised units a second, as the home page uses.
constexpr SnapCase kSnaps[] = {
    {"a slow drag that ends nearer the current page settles back", 2, 0.55f, 0.5f, 2.0f, 0.0f, 2},
    {"a drag that ends nearer the next page turns to it", 2, 0.65f, 0.5f, 2.0f, 0.0f, 3},
    {"a quick flick near the current page still turns one page right", 2, 0.55f, 0.5f, 0.1f, 0.0f, 3},
    {"and left", 2, 0.45f, 0.5f, 0.1f, 0.0f, 1},
    {"a flick never turns past the last page", 4, 1.0f, 0.95f, 0.01f, 0.0f, 4},
    {"nor before the first", 0, 0.0f, 0.05f, 0.01f, 0.0f, 0},
    {"the swipe's speed projects the position", 1, 0.3f, 0.25f, 2.0f, 4.0f, 2},
    {"a tie between two pages goes to the lower", 1, 0.125f, 0.125f, 2.0f, 0.0f, 0},
};

// A drag counts as a flick by its speed: 0.05 in 0.1 s is 0.5 a second, above 0.3, and turns a
// page; 0.05 in 2 s is 0.025, so the nearest page wins. In the projection row 0.3 alone would
// settle on page 1 at 0.25.
TEST(PageView, SnapDecision) {
  for (const auto& c : kSnaps)
    EXPECT_EQ(PageView::Snap(kFivePages, c.current, c.position, c.start, c.seconds, c.sensitivity, 0.3f),
              c.expected)
        << c.what;
}

// With an empty list there is no nearest page to look for, so the current index comes back as it
// is.
TEST(PageView, SnapWithoutPagesKeepsThePage) {
  EXPECT_EQ(PageView::Snap({}, 3, 0.5f, 0.0f, 0.1f, 0.0f, 0.3f), 3);
}

TEST(MainPanel, PageTwoSitsAtTheCentre) {
  // Five screens of 1080: each page moves the panel one screen.
  EXPECT_FLOAT_EQ(MainPanel::PageX(5400.0f, 2), 0.0f);
  // (2 - 0) * 5400 / 5 = 2160: a page left of the centre pushes the panel to the right.
  EXPECT_FLOAT_EQ(MainPanel::PageX(5400.0f, 0), 2160.0f);
  EXPECT_FLOAT_EQ(MainPanel::PageX(5400.0f, 4), -2160.0f);
}

TEST(PageView, PagePositionsRunFromZeroToOneAndASinglePageSitsAtZero) {
  EXPECT_EQ(PageView::PagePositions(1080.0f, 5), kFivePages);
  EXPECT_EQ(PageView::PagePositions(1080.0f, 1), std::vector<float>{0.0f}) << "no span to divide by";
  EXPECT_EQ(PageView::PagePositions(0.0f, 3), std::vector<float>(3, 0.0f)) << "a pager without width";
}

// The book's swipe, fed through the touch input as the frame loop does.
class BookSwipe : public engine::testing::SceneTest {
 protected:
  void TearDown() override {
    engine::TouchInput::Reset();
    SceneTest::TearDown();
  }
  // The order matters: Feed hands the event over, Step makes it the current frame's input, and
  // Update lets the area read it.
  void Touch(engine::InputEventKind kind, float x) {
    engine::InputEvent event;
    event.kind = kind;
    event.position = {x, 900.0f};
    engine::TouchInput::Feed(event);
    engine::TouchInput::Step();
    area->Update();
  }
  /// A swipe from x 500 by `dx`; which of the two page turns it made.
  std::string Swipe(float dx) {
    std::string turned;
    area->OnLeftDrug = [&] { turned += "previous"; };
    area->OnRighrDrug = [&] { turned += "next"; };
    Touch(engine::InputEventKind::PointerDown, 500.0f);
    Touch(engine::InputEventKind::PointerUp, 500.0f + dx);
    return turned;
  }
  engine::Ref<UIBookDrugArea> area =
      engine::SceneObject::CreateWith<engine::RectTransform>("DragArea")->AddComponent<UIBookDrugArea>();
};

TEST_F(BookSwipe, OnlyAFullSwipeInsideTheBookTurnsAPageAndOnlyOnceArmed) {
  area->CleanMask = true;
  // 99 is one short of a swipe in both directions and 100 is enough. At page 0 a swipe back turns
  // nothing; at page 3 a swipe forward turns nothing, while one back still works.
  const struct {
    int page;
    float dx;
    const char* turned;
  } cases[] = {{1, 99.0f, ""},  {1, -99.0f, ""},  {1, 100.0f, "previous"}, {2, -100.0f, "next"},
               {0, 300.0f, ""}, {3, -300.0f, ""}, {3, 300.0f, "previous"}};
  for (const auto& c : cases) {
    area->CanMove = true;
    area->CurretPage = c.page;
    EXPECT_EQ(Swipe(c.dx), c.turned) << "page " << c.page << ", " << c.dx;
    EXPECT_EQ(area->CanMove, *c.turned == '\0') << "a turn disarms the area";
  }
  EXPECT_EQ(Swipe(200.0f), "") << "disarmed, until the book arms it again";
  area->CanMove = true;
  area->CleanMask = false;
  EXPECT_EQ(Swipe(200.0f), "") << "nor while the book's mask is up";
}

}  // namespace
}  // namespace Pelorin::Match3::Views

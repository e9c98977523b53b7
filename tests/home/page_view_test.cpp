#include "home/page_view.h"

#include <gtest/gtest.h>

#include <vector>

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

TEST(PageView, SnapDecision) {
  for (const auto& c : kSnaps)
    EXPECT_EQ(PageView::Snap(kFivePages, c.current, c.position, c.start, c.seconds, c.sensitivity, 0.3f),
              c.expected)
        << c.what;
}

TEST(PageView, SnapWithoutPagesKeepsThePage) {
  EXPECT_EQ(PageView::Snap({}, 3, 0.5f, 0.0f, 0.1f, 0.0f, 0.3f), 3);
}

TEST(MainPanel, PageTwoSitsAtTheCentre) {
  // Five screens of 1080: each page moves the panel one screen.
  EXPECT_FLOAT_EQ(MainPanel::PageX(5400.0f, 2), 0.0f);
  EXPECT_FLOAT_EQ(MainPanel::PageX(5400.0f, 0), 2160.0f);
  EXPECT_FLOAT_EQ(MainPanel::PageX(5400.0f, 4), -2160.0f);
}

}  // namespace
}  // namespace Pelorin::Match3::Views

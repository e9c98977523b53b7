/*
 * Drives the scrolling list, the carousel and the toggle group in a real canvas and reads back
 * what they report. The list tests place a view, its content and a row factory, then move with
 * ScrollTo. The carousel is dragged with pointer events and needs its LateUpdate run afterwards to
 * come to rest. The toggles are switched from code, without input.
 */
#include <gtest/gtest.h>

#include "engine/ui/graphic.h"
#include "engine/ui/widgets/recycling_list.h"
#include "engine/ui/widgets/snap_carousel.h"
#include "engine/ui/widgets/toggle.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

class WidgetsTest : public UiTest {};

// Rows are 110 apart in a view 500 tall, so rows 0 to 4 meet it (row 4 starts at 440, row 5 at
// 550). The limit of 8 leaves room for a few spares, far from the 1000 rows asked for.
TEST_F(WidgetsTest, RecyclingListMakesOnlyTheRowsInSight) {
  auto view = Make("View", {{0, 0}, {0, 0}, {0.5f, 0.5f}, {540, 960}, {400, 500}});
  view->Owner().AddComponent<Graphic>();
  // Hung from the view's top edge with its pivot there, so it grows downwards. Its height starts
  // at zero and comes from the list.
  auto content = Make("Content", view, {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0}});
  auto scroll = view->Owner().AddComponent<ScrollRect>();
  scroll->content = content;
  scroll->horizontal = false;
  auto row = Make("Row", content, {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100}});
  auto list = view->Owner().AddComponent<RecyclingList>();
  list->itemTemplate = row;
  int made = 0;
  // Counts its own calls, so comparing with MadeCount below shows that the rows came from here
  // although a template is set too.
  list->makeItem = [&] {
    ++made;
    return Make("Row", content, {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100}});
  };
  list->itemSize = 100;
  list->spacing = 10;
  std::map<int, int> bound;  // row index -> times bound
  list->onBindItem.Add([&](int i, Ref<RectTransform>) { ++bound[i]; });

  list->SetItemCount(1000);
  // The last row has no gap after it: 1000 * 110 - 10 = 109990.
  EXPECT_FLOAT_EQ(content->Size().y, 1000 * 110 - 10);
  EXPECT_TRUE(list->ItemAt(0));
  EXPECT_FALSE(list->ItemAt(20));
  EXPECT_EQ(list->MadeCount(), made);
  EXPECT_LE(made, 8);

  // Row 500 starts 500 * 110 = 55000 down, well before the end of the content, so it can reach the
  // view's top without being clamped.
  list->ScrollTo(500);
  ASSERT_TRUE(list->ItemAt(500));
  EXPECT_FALSE(list->ItemAt(0));
  EXPECT_EQ(list->MadeCount(), made);  // rows were reused, none made
  // Row 500 starts at the view's top edge.
  float top = list->ItemAt(500)->GetWorldCorners()[1].y;
  EXPECT_NEAR(top, view->GetWorldCorners()[1].y, 0.01f);
  EXPECT_EQ(bound[500], 1);
}

TEST_F(WidgetsTest, RecyclingListReportsEachRowComingIntoAndOutOfSightOnce) {
  auto view = Make("View", {{0, 0}, {0, 0}, {0.5f, 0.5f}, {540, 960}, {400, 500}});
  view->Owner().AddComponent<Graphic>();
  auto content = Make("Content", view, {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0}});
  auto scroll = view->Owner().AddComponent<ScrollRect>();
  scroll->content = content;
  scroll->horizontal = false;
  auto list = view->Owner().AddComponent<RecyclingList>();
  list->makeItem = [&] { return Make("Row", content, {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100}}); };
  list->itemSize = 100;
  std::map<int, std::vector<bool>> seen;  // row index -> visibility reports in order
  list->onItemVisibility.Add([&](int i, Ref<RectTransform> row, bool shown) {
    // The row must already be switched on or off when the report arrives, so a handler can rely on
    // its active state.
    EXPECT_EQ(row->Owner().ActiveSelf(), shown);
    seen[i].push_back(shown);
  });

  list->SetItemCount(100);
  EXPECT_EQ(seen[0], std::vector<bool>{true});
  list->Refresh();  // rebinding in sight reports nothing new
  EXPECT_EQ(seen[0], std::vector<bool>{true});
  list->ScrollTo(50);
  EXPECT_EQ(seen[0], (std::vector<bool>{true, false}));
  EXPECT_EQ(seen[50], std::vector<bool>{true});
  list->ScrollTo(0);
  EXPECT_EQ(seen[0], (std::vector<bool>{true, false, true}));
  EXPECT_EQ(seen[50], (std::vector<bool>{true, false}));
}

TEST_F(WidgetsTest, CarouselSnapsToTheFlickedItemAndReportsItOnce) {
  auto strip = Make("Strip", {{0, 0}, {0, 0}, {0.5f, 0.5f}, {540, 960}, {1080, 400}});
  strip->Owner().AddComponent<Graphic>();
  auto carousel = strip->Owner().AddComponent<SnapCarousel>();
  carousel->SetTotalCount(5);
  std::vector<int> selected;
  carousel->onSelectionChanged.Add([&](int i) { selected.push_back(i); });
  // No main loop runs here, so the frames that carry the snap are stepped by hand. Positions are
  // read after this, not straight after the release.
  auto settle = [&] {
    for (int i = 0; i < 60; ++i) carousel->LateUpdate();
  };
  // A finger moving steadily over 30 steps.
  auto slowDrag = [&](float fromX, float toX) {
    Pointer(InputEventKind::PointerDown, Screen(fromX, 960));
    for (int i = 1; i <= 30; ++i) {
      // Time has to pass between moves for the finger to have a modest speed. Moves fed within a
      // single step, as the fixture's Drag does, would not show a slow drag.
      Time::BeginStep();
      Pointer(InputEventKind::PointerMove,
              Screen(fromX + (toX - fromX) * static_cast<float>(i) / 30.0f, 960));
    }
    Pointer(InputEventKind::PointerUp, Screen(toX, 960));
  };

  slowDrag(700, 560);  // a third of an item to the left, slowly
  settle();
  EXPECT_FLOAT_EQ(carousel->Position(), 0.0f);  // too short: back to the first, as before
  // A report of item 0 at the start is allowed but not required. Clearing the list then leaves the
  // last check with the later moves alone.
  EXPECT_TRUE(selected.empty() || selected == std::vector<int>{0});
  selected.clear();

  slowDrag(800, 500);  // three quarters of an item
  settle();
  EXPECT_FLOAT_EQ(carousel->Position(), 1.0f);
  carousel->ScrollTo(9, 0.35f);  // clamped to the last
  settle();
  EXPECT_FLOAT_EQ(carousel->Position(), 4.0f);
  // Already at item 4, so this must add no second report: the list stays 1, 4.
  carousel->ScrollTo(4, 0.35f);
  settle();
  EXPECT_EQ(selected, (std::vector<int>{1, 4}));
}

TEST_F(WidgetsTest, ToggleGroupKeepsOneOn) {
  auto group = Make("Group")->Owner().AddComponent<ToggleGroup>();
  std::vector<Ref<Toggle>> toggles;
  for (int i = 0; i < 3; ++i) {
    auto t = Make("T" + std::to_string(i))->Owner().AddComponent<Toggle>();
    // All join before any is switched on, so turning on the third has a group through which to
    // turn off the first.
    t->SetGroup(group);
    toggles.push_back(t);
  }
  toggles[0]->SetIsOn(true);
  toggles[2]->SetIsOn(true);
  EXPECT_FALSE(toggles[0]->IsOn());
  EXPECT_TRUE(toggles[2]->IsOn());
  toggles[2]->SetIsOn(false);  // the last one on stays on
  EXPECT_TRUE(toggles[2]->IsOn());
  // Takes effect on toggles already in the group: the same call that was refused above now leaves
  // none on.
  group->allowSwitchOff = true;
  toggles[2]->SetIsOn(false);
  EXPECT_FALSE(group->AnyTogglesOn());
}

}  // namespace
}  // namespace engine::testing

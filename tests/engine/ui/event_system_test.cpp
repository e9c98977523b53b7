/*
 * Feeds pointer and key input to a canvas of square targets and checks which object receives which
 * event, and in what order. Target puts a Graphic to be hit and a Listener to record on one
 * object; every Listener writes to one shared log, so the order between objects can be checked as
 * well. The fixture's Tap, Drag and Pointer supply the input, and Take hands over the log and
 * empties it between actions. A plain tap on a target logs Enter, Down, PotentialDrag, Up, Click
 * and Exit, which is why several tests look at entry 1 to see who took the press.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/pointer_event_data.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

using Lines = std::vector<std::string>;

/// Writes "name.Event" for every pointer event it takes.
class Listener : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IInitializePotentialDragHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IScrollHandler {
 public:
  // Static, so it outlives the objects and the test; SetUp clears it before each test.
  static inline Lines log;
  std::string name;
  void OnPointerDown(PointerEventData& e) override { Write("Down", e); }
  void OnPointerUp(PointerEventData& e) override { Write("Up", e); }
  void OnPointerClick(PointerEventData& e) override { Write("Click", e); }
  void OnPointerEnter(PointerEventData& e) override { Write("Enter", e); }
  void OnPointerExit(PointerEventData& e) override { Write("Exit", e); }
  void OnInitializePotentialDrag(PointerEventData& e) override { Write("PotentialDrag", e); }
  void OnBeginDrag(PointerEventData& e) override { Write("BeginDrag", e); }
  // Consecutive drags on one object are written once, so the expected lists do not depend on how
  // many moves a drag is split into.
  void OnDrag(PointerEventData& e) override {
    if (log.empty() || log.back() != name + ".Drag") Write("Drag", e);
  }
  void OnEndDrag(PointerEventData& e) override { Write("EndDrag", e); }
  void OnScroll(PointerEventData& e) override { Write("Scroll", e); }

 private:
  // Also checks that no handler is ever given pointer id 0, the id that the last test expects to
  // be refused.
  void Write(const char* what, const PointerEventData& e) {
    EXPECT_NE(e.pointerId, 0);
    log.push_back(name + "." + what);
  }
};

class EventSystemTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Listener::log.clear();
  }
  /// A graphic with a listener: `size` square at canvas `pos` (centre).
  Ref<Graphic> Target(const std::string& name, glm::vec2 pos, float size,
                      const Ref<RectTransform>& parent = nullptr) {
    // Both anchors sit at the parent's lower-left corner and the pivot is in the middle, so `pos`
    // is the centre measured from that corner. A size of 200 at (500, 500) covers 400 to 600 on
    // both axes.
    auto r = Make(name, parent ? parent : rootRect, {{0, 0}, {0, 0}, {0.5f, 0.5f}, pos, {size, size}});
    auto g = r->Owner().AddComponent<Graphic>();
    // The listener goes on the same object as the graphic, so the object that is hit is also the
    // one that receives.
    r->Owner().AddComponent<Listener>()->name = name;
    return g;
  }
  // Empties the log as it returns it, so each check sees just the events since the one before.
  static Lines Take() { return std::exchange(Listener::log, {}); }
};

TEST_F(EventSystemTest, ReleaseGivesUpThenClickThenEndOfDrag) {
  Target("A", {500, 500}, 200);
  Tap(Screen(500, 500));
  EXPECT_EQ(Take(), (Lines{"A.Enter", "A.Down", "A.PotentialDrag", "A.Up", "A.Click", "A.Exit"}));

  // The drag starts and ends inside A, so the release still counts as a click, and EndDrag comes
  // after it.
  Drag(Screen(480, 500), Screen(540, 500));
  EXPECT_EQ(Take(), (Lines{"A.Enter", "A.Down", "A.PotentialDrag", "A.BeginDrag", "A.Drag", "A.Up", "A.Click",
                           "A.EndDrag", "A.Exit"}));
}

TEST_F(EventSystemTest, ShortMovesStayATapAndReleaseElsewhereGivesNoClick) {
  Target("A", {500, 500}, 200);
  Target("B", {900, 500}, 200);
  Drag(Screen(500, 500), Screen(505, 503));  // under the drag threshold
  EXPECT_EQ(Take(), (Lines{"A.Enter", "A.Down", "A.PotentialDrag", "A.Up", "A.Click", "A.Exit"}));

  // A covers x from 400 to 600 and B from 800 to 1000. The press belongs to A, so B is entered and
  // left but never pressed, and A gets no click because the release is not over it.
  Drag(Screen(500, 500), Screen(900, 500), 2);
  Lines log = Take();
  EXPECT_EQ(std::count(log.begin(), log.end(), "A.Click"), 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "B.Down"), 0);
  EXPECT_NE(std::find(log.begin(), log.end(), "B.Enter"), log.end());
  EXPECT_EQ(log.back(), "B.Exit");
}

TEST_F(EventSystemTest, TopmostGraphicInDrawOrderTakesThePointer) {
  // Siblings made later are drawn on top, so Over wins where the two overlap.
  Target("Under", {500, 500}, 300);
  Target("Over", {500, 500}, 100);
  Tap(Screen(500, 500));
  EXPECT_EQ(Take()[1], "Over.Down");
  Tap(Screen(620, 500));  // outside the smaller one
  EXPECT_EQ(Take()[1], "Under.Down");

  // A canvas that sorts above wins although it comes first in the tree.
  auto popup = Make("Popup", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  // First among its siblings, it would be drawn beneath the others; what brings it to the front is
  // the sorting order set below.
  popup->SetAsFirstSibling();
  auto nested = popup->Owner().AddComponent<Canvas>();
  nested->SetOverrideSorting(true);
  nested->SetSortingOrder(10);
  Target("Popup", {500, 500}, 50, popup);
  Tap(Screen(500, 500));
  EXPECT_EQ(Take()[1], "Popup.Down");
}

TEST_F(EventSystemTest, MasksGroupsAndTouchFiltersLetTouchesThrough) {
  // Covers 200 to 800 on both axes, so it lies under each tap in this test and takes whatever the
  // window lets through.
  Target("Back", {500, 500}, 600);
  auto window = Make("Window", {{0, 0}, {0, 0}, {0.5f, 0.5f}, {500, 500}, {200, 200}});
  window->Owner().AddComponent<RectMask2D>();
  // Sticks out of the window: only the inside part can be touched.
  auto child = Target("Child", {100, 100}, 180, window);

  Tap(Screen(520, 520));
  EXPECT_EQ(Take()[1], "Child.Down");
  Tap(Screen(620, 620));  // on the child's graphic but outside the mask
  EXPECT_EQ(Take()[1], "Back.Down");

  auto group = window->Owner().AddComponent<CanvasGroup>();
  // The group sits on the window but also applies to the child below it, so the same tap that
  // reached Child now reaches Back.
  group->blocksRaycasts = false;
  Tap(Screen(520, 520));
  EXPECT_EQ(Take()[1], "Back.Down");
  group->blocksRaycasts = true;

  // A hole in the layer: touches inside (540, 540)..(560, 560) pass beneath.
  child->touchFilter = [](glm::vec3 w) { return !(w.x > 540 && w.x < 560 && w.y > 540 && w.y < 560); };
  // The filter returns false for this point, so the child is passed over as if it were not there;
  // at (520, 520) it returns true and the child is hit again.
  Tap(Screen(550, 550));
  EXPECT_EQ(Take()[1], "Back.Down");
  Tap(Screen(520, 520));
  EXPECT_EQ(Take()[1], "Child.Down");
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestReceiverAbove) {
  auto parent = Target("Parent", {500, 500}, 400);
  auto plain =
      Make("Plain", parent->GetRectTransform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 50}});
  // This object has a graphic but no listener. It lies on top and is hit, and the events go up to
  // Parent, whose listener takes them.
  plain->Owner().AddComponent<Graphic>();
  Tap(Screen(500, 500));
  Lines log = Take();
  EXPECT_NE(std::find(log.begin(), log.end(), "Parent.Down"), log.end());
  EXPECT_NE(std::find(log.begin(), log.end(), "Parent.Click"), log.end());
}

TEST_F(EventSystemTest, InputSwitchIsGlobalUncountedAndLeavesKeys) {
  Target("A", {500, 500}, 200);
  int backs = 0;
  EventSystem::BackPressed.Add([&] { ++backs; });

  Pointer(InputEventKind::PointerDown, Screen(500, 500));
  // The press is finished at once with Up and Exit, so the release fed next finds no press to end
  // and adds nothing.
  EventSystem::SetPointerInputEnabled(false);  // ends the press without a click
  Pointer(InputEventKind::PointerUp, Screen(500, 500));
  EXPECT_EQ(Take(), (Lines{"A.Enter", "A.Down", "A.PotentialDrag", "A.Up", "A.Exit"}));

  // Input is already off. This second call shows that the calls are not counted, as a single
  // enabling call below is enough.
  EventSystem::SetPointerInputEnabled(false);
  Tap(Screen(500, 500));
  EXPECT_TRUE(Take().empty());
  InputEvent back;
  back.kind = InputEventKind::KeyDown;
  back.key = Key::Back;
  // Key events still arrive while pointer input is off.
  EventSystem::Feed(back);
  EXPECT_EQ(backs, 1);

  EventSystem::SetPointerInputEnabled(true);  // one call undoes two
  Tap(Screen(500, 500));
  EXPECT_EQ(Take().size(), 6u);
  // The event is static and the handler refers to the local `backs`, so it has to be removed
  // before the test returns.
  EventSystem::BackPressed.Clear();
}

TEST_F(EventSystemTest, PointerIdZeroIsRefused) {
  Target("A", {500, 500}, 200);
  auto errors = ErrorLogCount();
  // The last argument is the pointer id. The event is dropped before it reaches any handler, and
  // exactly one error is logged.
  Pointer(InputEventKind::PointerDown, Screen(500, 500), 0);
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(ErrorLogCount(), errors + 1);
}

}  // namespace
}  // namespace engine::testing

/*
 * Drives EventTriggerListener with simulated taps, holds and drags on two targets and compares the
 * order of its callbacks with an expected text. Every callback appends the target's name and the
 * event to one log, and Log returns and empties it, so each expectation covers just the events
 * since the last one. Time moves only through Frames, at 60 frames to the second, which makes the
 * half-second limits exact to test.
 */
#include "script_host/views/event_trigger_listener.h"

#include <gtest/gtest.h>

#include "engine/ui/graphic.h"
#include "engine/ui/ui_fixture.h"

namespace OrlamEngine::UI {
namespace {

using engine::InputEventKind;
using engine::Ref;

class Gestures : public engine::testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // The last click time is static and shared by all listeners, so a value left by an earlier
    // test would otherwise decide whether the first click here counts.
    EventTriggerListener::m_lastClickTime = 0;
    a = Target("A", {200, 200});
    b = Target("B", {600, 200});
    Frames(60);  // past the first half second, when no click is taken
  }
  Ref<EventTriggerListener> Target(const std::string& name, glm::vec2 pos) {
    auto r = Make(name, {{0, 0}, {0, 0}, {0.5f, 0.5f}, pos, {100, 100}});
    r->Owner().AddComponent<engine::Graphic>();
    auto listener = EventTriggerListener::Get(r->GetSceneObject());
    using Callback = VoidDelegate EventTriggerListener::*;
    const std::pair<Callback, const char*> callbacks[] = {{&EventTriggerListener::onClick, "click"},
                                                          {&EventTriggerListener::onDown, "down"},
                                                          {&EventTriggerListener::onUp, "up"},
                                                          {&EventTriggerListener::onPress, "press"},
                                                          {&EventTriggerListener::onDoubleClick, "double"},
                                                          {&EventTriggerListener::OnDragBegin, "begin"},
                                                          {&EventTriggerListener::OnDragEnd, "end"}};
    for (const auto& [callback, what] : callbacks)
      (listener.Get()->*callback).Add([this, name, what = std::string(what)](Ref<engine::SceneObject> o) {
        EXPECT_EQ(o->Name(), name);
        log.push_back(name + "." + what);
      });
    // Logged under its own name because, unlike OnDragBegin, this callback carries the pointer
    // data and follows the interactable setting.
    listener->onBeginDragOPM.Add([this, name](auto, auto data) {
      EXPECT_TRUE(data);
      log.push_back(name + ".beginData");
    });
    return listener;
  }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      // The clock moves before the scene runs, so each step works with the new time.
      engine::Time::BeginStep();
      engine::SceneManager::Step();
    }
  }
  std::string Log() {
    std::string out;
    for (const auto& l : log) out += (out.empty() ? "" : " ") + l;
    log.clear();
    return out;
  }
  static glm::vec2 At(float x) { return Screen(x, 200); }

  std::vector<std::string> log;
  Ref<EventTriggerListener> a, b;
};

TEST_F(Gestures, ClicksShareOneDebounce) {
  Tap(At(200));
  Frames(18);  // 0.3 s
  Tap(At(600));
  EXPECT_EQ(Log(), "A.down A.up A.click B.down B.up") << "the second click falls inside the half second";
  // These 30 frames and the earlier 18 make 0.8 s since A's click, so A's next tap is accepted and
  // moves the time although nobody listens. B's tap comes 0.1 s later and is refused.
  Frames(30);
  a->onClick.Clear();
  Tap(At(200));
  Frames(6);
  Tap(At(600));
  EXPECT_EQ(Log(), "A.down A.up B.down B.up") << "a click with no callback still moves the shared time";
}

TEST_F(Gestures, NoClickInTheFirstHalfSecondOfTheGame) {
  // With the clock back at its start and the last click time at 0, the tap falls inside the half
  // second as if a click had just happened.
  engine::Time::Reset();
  Tap(At(200));
  EXPECT_EQ(Log(), "A.down A.up");
}

TEST_F(Gestures, DoubleTapClicksOnceThenDoubleClicksAtTheNextFrame) {
  Tap(At(200));
  Frames(3);
  Tap(At(200));
  EXPECT_EQ(Log(), "A.down A.up A.click A.down A.up");
  // The second release only counts the tap; the double click is reported by the next frame's
  // update, and the 20 frames after it must not repeat it.
  Frames(1);
  EXPECT_EQ(Log(), "A.double");
  Frames(20);
  EXPECT_EQ(Log(), "");
}

TEST_F(Gestures, HoldingPressesAndTheReleaseCountsNoDoubleClick) {
  Pointer(InputEventKind::PointerDown, At(200));
  // 31 frames is just over half a second, enough for one press. The release afterwards still gives
  // a click.
  Frames(31);
  EXPECT_EQ(Log(), "A.down A.press");
  Pointer(InputEventKind::PointerUp, At(200));
  Frames(1);
  EXPECT_EQ(Log(), "A.up A.click");
  Tap(At(200));
  Frames(1);
  EXPECT_EQ(Log(), "A.down A.up") << "inside the debounce, and the hold counted no release";
}

TEST_F(Gestures, InteractableGatesOnlyThePointerDataCallbacksAndUnregisterKeepsThem) {
  a->SetInteractable(false);
  // The drag ends at x = 400, between the targets, so B logs nothing. The missing A.beginData is
  // the only effect of the setting, and no click follows a drag.
  Drag(At(200), At(400));
  EXPECT_EQ(Log(), "A.down A.begin A.up A.end");
  a->SetInteractable(true);
  a->UnregisterAllEvents();
  Frames(60);
  Drag(At(200), At(400));
  // Unregistering cleared the callbacks that take just the object, down and up included, so only
  // the pointer-data one is left to report.
  EXPECT_EQ(Log(), "A.beginData");
}

}  // namespace
}  // namespace OrlamEngine::UI

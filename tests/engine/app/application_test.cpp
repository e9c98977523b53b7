/*
 * Runs the application loop turn by turn, or whole through Run, and checks phase order, failing
 * systems, holds, quitting, pause and focus, and pacing. Application, SceneManager and Time are
 * static state shared between tests, so the fixture resets them first and selects headless mode,
 * which the pacing test turns off again. Systems and components append their names to the
 * fixture's trace, from which the order is read.
 */
#include "engine/app/application.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/app_lifecycle.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

class App : public ::testing::Test {
 protected:
  void SetUp() override {
    Application::Reset();
    SceneManager::Shutdown();
    Time::Reset();
    Application::SetHeadless(true);
  }
  void TearDown() override {
    Application::Reset();
    SceneManager::Shutdown();
  }
  // The lambda holds `this`, so the system must not run once the fixture is gone. Within a phase a
  // lower `order` runs earlier: -1 comes before the default 0.
  void Trace(Phase phase, std::string name, int order = 0) {
    Application::AddSystem(phase, name, [this, name] { trace.push_back(name); }, order);
  }
  std::vector<std::string> trace;
};

// `trace` must be set before the first step, since both methods use it unchecked.
struct Stepper : Component {
  std::vector<std::string>* trace = nullptr;
  void Update() override { trace->push_back("Update"); }
  void LateUpdate() override { trace->push_back("LateUpdate"); }
};

TEST_F(App, PhasesRunInOrderAroundTheSceneStep) {
  // Registered out of phase order, so the expected list can't come from the order of these calls.
  Trace(Phase::Present, "present");
  Trace(Phase::AfterStep, "after");
  Trace(Phase::Between, "between");
  Trace(Phase::BeforeStep, "before");
  Trace(Phase::Input, "input");
  Trace(Phase::Input, "input-first", -1);
  Trace(Phase::Draw, "draw");
  auto o = SceneObject::Create("A");
  o->AddComponent<Stepper>()->trace = &trace;

  Application::RunTurn();  // headless: no picture unless asked
  EXPECT_EQ(trace, (std::vector<std::string>{"input-first", "input", "before", "Update", "between",
                                             "LateUpdate", "after"}));
  EXPECT_EQ(Time::FrameCount(), 1);
  trace.clear();
  Application::RequestPicture();
  Application::RunTurn();
  EXPECT_EQ(trace.back(), "present");
  EXPECT_EQ(trace[trace.size() - 2], "draw");
}

TEST_F(App, AFailingSystemIsLoggedWithItsNameAndTheLoopGoesOn) {
  std::string logged;
  const int sink = AddLogSink([&](LogLevel level, std::string_view text) {
    if (level == LogLevel::Error) logged = text;
  });
  Application::AddSystem(Phase::BeforeStep, "flaky", [] { throw std::runtime_error("no socket"); });
  Trace(Phase::BeforeStep, "next");
  Application::RunTurn();
  // The sink writes to a local string, so it has to go before that string does.
  RemoveLogSink(sink);
  EXPECT_EQ(logged, "BeforeStep system 'flaky': no socket");
  // The exception ends only the system that threw; the next one in the same phase still runs in
  // that turn.
  EXPECT_EQ(trace, (std::vector<std::string>{"next"}));
}

TEST_F(App, AHoldStopsHeadlessStepsButNotInput) {
  Trace(Phase::Input, "input");
  // Taken before the hold exists, as the baseline for the count at the end.
  const auto live = Object::LiveCount();
  auto hold = Application::Hold("login request");
  auto copy = hold;  // a closure may carry it
  Application::RunTurn();
  EXPECT_EQ(Time::FrameCount(), 0);
  EXPECT_EQ(trace.size(), 1u);
  // Both references share one hold, so ending it through the copy ends it for both. The second End
  // changes nothing: the count is 0, not -1.
  copy->End();
  copy->End();
  EXPECT_EQ(Application::HoldCount(), 0);
  Application::RunTurn();
  EXPECT_EQ(Time::FrameCount(), 1);
  {
    // Losing the last reference ends a hold as well, without a call to End.
    auto dropped = Application::Hold("dropped");
    EXPECT_EQ(Application::HoldCount(), 1);
  }
  EXPECT_EQ(Application::HoldCount(), 0);
  hold.Reset();
  copy.Reset();
  EXPECT_EQ(Object::LiveCount(), live);  // ending a hold must not stand in for dropping it
}

struct Prefs : Component {
  // Static, so it can still be read after the component is destroyed.
  static inline int written = 0;
  void OnDestroy() override { ++written; }
};

TEST_F(App, QuitEndsTheLoopAndDestroysKeptObjects) {
  auto kept = SceneObject::Create("Prefs");
  kept->AddComponent<Prefs>();
  kept->DontDestroyOnLoad();
  Prefs::written = 0;
  int quitting = 0;
  // Adds 1 if the kept object is still alive and 100 if it isn't, so a total of 1 proves one call,
  // made before the destruction.
  Application::Quitting.Add([&] { quitting += Prefs::written == 0 ? 1 : 100; });
  Application::AddSystem(Phase::AfterStep, "quitter", [] {
    if (Time::FrameCount() == 3) Application::Quit(7);
  });
  EXPECT_EQ(Application::Run(), 7);
  EXPECT_EQ(Time::FrameCount(), 3);
  EXPECT_EQ(quitting, 1);
  EXPECT_EQ(Prefs::written, 1);
  // The reference is still held, yet it tests false because its object was destroyed.
  EXPECT_FALSE(kept);
  EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(App, PauseAndFocusReachTheLifecycleAndAFailingListenerIsContained) {
  std::vector<std::string> seen;
  AppLifecycle::PauseChanged.Add([&](bool p) { seen.push_back(p ? "paused" : "resumed"); });
  AppLifecycle::FocusChanged.Add([&](bool) { throw std::runtime_error("listener failed"); });
  const auto errors = ErrorLogCount();
  Application::NotifyPause(true);
  // Repeats the current state, so listeners hear nothing: `seen` has one "paused".
  Application::NotifyPause(true);
  Application::NotifyFocus(false);
  Application::NotifyPause(false);
  Application::NotifyFocus(true);
  EXPECT_EQ(seen, (std::vector<std::string>{"paused", "resumed"}));
  // One error for each of the two focus changes; the focus state is updated although the listener
  // throws.
  EXPECT_EQ(ErrorLogCount() - errors, 2);
  EXPECT_TRUE(AppLifecycle::HasFocus());
  // These events are static and outlast the test, while one listener refers to the local `seen`.
  AppLifecycle::PauseChanged.Clear();
  AppLifecycle::FocusChanged.Clear();
}

// A visible run keeps pace with real time: it waits for a step rather than drawing the
// same picture again, and a slow picture is followed by several steps, up to a cap.
TEST_F(App, AVisibleRunStepsWithRealTimeAndCatchesUpAfterASlowPicture) {
  Application::SetHeadless(false);
  int pictures = 0;
  Application::AddSystem(Phase::Present, "count", [&] { ++pictures; });
  for (int i = 0; i < 10; ++i) Application::RunTurn();
  // Only bounds are checked, since the exact counts depend on the machine's timing.
  EXPECT_GE(pictures, 5);
  EXPECT_GE(Time::FrameCount(), pictures);

  Application::AddSystem(Phase::Draw, "slow",
                         [] { std::this_thread::sleep_for(std::chrono::milliseconds(40)); });
  Application::RequestPicture();
  Application::RunTurn();  // draws slowly
  const auto before = Time::FrameCount();
  Application::RunTurn();
  // The 40 ms drawing leaves at least two steps due; the cap limits how many are made up in one
  // turn.
  EXPECT_GE(Time::FrameCount() - before, 2);
  EXPECT_LE(Time::FrameCount() - before, Application::kMaxStepsPerPicture);
}

}  // namespace
}  // namespace engine

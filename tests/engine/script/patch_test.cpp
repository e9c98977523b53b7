/*
 * Checks that Lua functions can stand in for the bodies of C++ methods, constructors and routines,
 * and that the C++ bodies return afterwards. Native.patch attaches a function to a class and
 * method name; calls from C++ and from scripts then run it until nil is set or the interpreter
 * closes. Patches apply to classes, not single objects, so the fixture must close its LuaState to
 * keep them out of later tests. The routine tests drive the main scheduler by hand through Steps
 * and read the order of events from Courier's static trail.
 */
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/script/fixtures/bound_probe.h"
#include "engine/script/fixtures/courier.h"
#include "engine/script/lua_ref.h"
#include "engine/script/lua_state.h"

namespace engine {
namespace {

class Patches : public ::testing::Test {
 protected:
  Ref<LuaState> lua = MakeRef<LuaState>();

  Patches() {
    Time::Reset();
    probe::Courier::trail.clear();
  }
  ~Patches() override {
    // Routines stop before the interpreter closes, since a patched one may still be suspended in a
    // Lua coroutine.
    RoutineScheduler::Main().StopAll();
    lua->Close();  // takes every patch of this interpreter off
    Time::Reset();
  }
  void Run(const std::string& code) { lua->Run(code, "test"); }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) {
      // Time moves first, so that the tick judges waits against the new step.
      Time::BeginStep();
      RoutineScheduler::Main().Tick();
    }
  }
  std::string Trail() {
    std::string out;
    for (const auto& s : probe::Courier::trail) out += (out.empty() ? "" : ", ") + s;
    return out;
  }
};

TEST_F(Patches, ReplaceMethodsForCppCallersUntilTakenOff) {
  auto p = MakeRef<probe::Probe>();
  Run(R"lua(Native.patch(Native.Probe, "Add", function(self, n) return self.speed * 100 + n end))lua");
  // The patch computes 3 * 100 + 2 and leaves speed alone, while the C++ body, back in place
  // below, gives 3 + 2.
  EXPECT_EQ(p->Add(2), 302) << "a call from C++ runs the patch";
  EXPECT_EQ(p->speed, 3);
  Run(R"lua(Native.patch(Native.Probe, "Add", nil))lua");
  EXPECT_EQ(p->Add(2), 5);
}

TEST_F(Patches, ASignaturePicksOneOverload) {
  Run(R"lua(Native.patch(Native.Probe, "Range(double, double)", function(a, b) return -1 end))lua");
  EXPECT_EQ(probe::Probe::Range(1.0, 2.0), -1.0);
  EXPECT_EQ(probe::Probe::Range(1, 4), 3) << "other overloads keep their bodies";
  // Set after the patch with a signature but does not replace it: the more exact one wins whatever
  // the order.
  Run(R"lua(Native.patch(Native.Probe, "Range", function(a, b) return 42 end))lua");
  EXPECT_EQ(probe::Probe::Range(1, 4), 42) << "a bare name covers every overload";
  EXPECT_EQ(probe::Probe::Range(1.0, 2.0), -1.0) << "the signed patch still wins for its own";
  Run(R"lua(assert(Native.Probe.Range(1, 4) == 42, "calls from scripts run it too"))lua");
}

TEST_F(Patches, ConstructorsVirtualsAndBases) {
  // A constructor patch receives the new object and then the constructor's arguments. Native.base
  // runs Probe's own Describe on the same object; an ordinary call would come back to this patch.
  Run(R"lua(
    Native.patch(Native.Probe, "ctor", function(self, speed) self.title = "patched " .. tostring(speed) end)
    Native.patch(Native.LoudProbe, "Describe", function(self)
      return "quiet " .. Native.base(Native.Probe, "Describe", self)
    end)
  )lua");
  auto made = MakeRef<probe::Probe>(7);
  EXPECT_EQ(made->title, "patched 7");
  EXPECT_EQ(made->speed, 7) << "member initialisers ran before the patched body";
  // Held as the base type, so the call reaches the patched override through virtual dispatch.
  Ref<probe::Probe> loud = MakeRef<probe::LoudProbe>();
  EXPECT_EQ(loud->Describe(), "quiet probe");
}

TEST_F(Patches, ErrorsAreLuaErrorsAndCrossBack) {
  auto p = MakeRef<probe::Probe>();
  EXPECT_THROW(Run(R"lua(Native.patch(Native.Probe, "Hit", function() end))lua"), ScriptError)
      << "Hit has no slot";
  Run(R"lua(Native.patch(Native.Probe, "Echo", function(self, s) error("no echo for " .. s) end))lua");
  try {
    p->Echo("x");
    FAIL() << "the patch's error should reach the caller";
  } catch (const ScriptError& e) {
    EXPECT_NE(std::string(e.what()).find("no echo for x"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("stack traceback"), std::string::npos);
  }
}

TEST_F(Patches, StaticMethodsAndRoutinesRunUnpatchedInOrder) {
  EXPECT_EQ(probe::Courier::Ping(5), 1);
  bool done = false;
  probe::LoudCourier::Dispatch([&] { done = true; });
  Steps(4 * 60 + 2);
  // The override finishes its own part, up to "loud done", before the base routine writes "first".
  EXPECT_EQ(Trail(), "ping 5, loud, loud done, first, first done, second, second done");
  EXPECT_TRUE(done);
}

TEST_F(Patches, APatchedOverrideReachesItsBaseThroughNestedWaits) {
  // Yielding a number waits that many seconds, and yielding the base routine waits until it has
  // finished, so seen is set only after that.
  Run(R"lua(
    Native.patch(Native.Courier, "Ping", function(n) return n * 2 end)
    Native.patch(Native.LoudCourier, "IEFirst", function(self)
      Native.Courier.Ping(0)
      coroutine.yield(0.5)
      local base = Native.base(Native.Courier, "IEFirst", self)
      coroutine.yield(base)
      seen = "base finished"
    end)
  )lua");
  EXPECT_EQ(probe::Courier::Ping(4), 8);
  bool done = false;
  probe::LoudCourier::Dispatch([&] { done = true; });
  // At 60 steps a second the half-second wait takes 30 steps: 29 fall short of it and two more
  // pass it. The trail is empty also because the patched Ping writes nothing.
  Steps(29);
  EXPECT_EQ(Trail(), "") << "the script waits half a second before the base";
  Steps(2);
  EXPECT_EQ(Trail(), "first");
  Steps(3 * 60 + 2);
  EXPECT_EQ(Trail(), "first, first done, second, second done");
  EXPECT_TRUE(done);
  EXPECT_EQ(lua->Globals()->Get<std::string>("seen"), "base finished");
}

TEST_F(Patches, APatchedRoutineWithoutCallbackEnds) {
  Run(R"lua(Native.patch(Native.Courier, "IESecond", function(self) coroutine.yield(); coroutine.yield() end))lua");
  auto c = MakeRef<probe::Courier>();
  // Without a callback there is nothing to call at the end, and the run must still finish.
  c->Run(nullptr);
  Steps(2 * 60);
  // The patched IESecond writes no lines, so the trail stops after the first part; the scheduler's
  // count shows that the second ended too.
  EXPECT_EQ(Trail(), "first, first done");
  EXPECT_EQ(RoutineScheduler::Main().Count(), 0u);
}

}  // namespace
}  // namespace engine

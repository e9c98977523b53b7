/*
 * Checks the frame-driven timer service: a start appends a timer under a name, a pass on each
 * frame fires those that are due, and ended or cancelled timers leave the list. Tests start
 * timers, advance whole frames or seconds and compare which callbacks ran and on which frame. The
 * last tests go through Lua, where a timer can also be a text handle that is raised on the static
 * signal hub. The fixture creates the service before each test and destroys it after.
 */
#include "core/pl_timer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/signal_bus.h"
#include "engine/core/log.h"
#include "engine/script/lua_state.h"
#include "frame_fixture.h"
#include "script_host/lua_utility.h"

namespace Pelorin::Tools {
namespace {

class PLTimerTest : public testing::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    timer = PLTimer::CreateInstance();
  }
  void TearDown() override {
    PLTimer::DestroyInstance();
    FrameTest::TearDown();
  }
  /// A callback that writes its name and the whole second it fired in.
  std::function<void()> Note(std::string name) {
    // Writes the frame count, at 60 frames a second: b@60 is the first firing of a one-second
    // timer.
    return [this, name] { fired.push_back(name + "@" + std::to_string(engine::Time::FrameCount())); };
  }
  engine::Ref<PLTimer> timer;
  std::vector<std::string> fired;
};

TEST_F(PLTimerTest, CreatesOneKeptServiceOnItsOwnObject) {
  EXPECT_EQ(PLTimer::CreateInstance(), timer);
  EXPECT_EQ(PLTimer::Instance(), timer);
  EXPECT_EQ(timer->Owner().Name(), "PLTimer");
  PLTimer::DestroyInstance();
  EXPECT_FALSE(PLTimer::Instance());
}

TEST_F(PLTimerTest, AStartUnderATakenNameReplacesTheOldTimer) {
  timer->StartEndTimer("t", 1, Note("old"));
  // The name is the key: old is dropped without firing, and new counts its full two seconds.
  timer->StartEndTimer("t", 2, Note("new"));
  EXPECT_EQ(timer->PLTimerDatas.size(), 1u);
  Seconds(3);
  EXPECT_EQ(fired, (std::vector<std::string>{"new@121"}));
}

TEST_F(PLTimerTest, EndTimerWithFirstTimeFiresAtOnceAndOnTheFirstPass) {
  timer->StartEndTimer("zero", 0, Note("zero"), true);
  EXPECT_EQ(fired.size(), 1u) << "inside the start";
  Steps(1);
  EXPECT_EQ(fired.size(), 2u);
  EXPECT_FALSE(timer->IsExist("zero"));
}

TEST_F(PLTimerTest, TickTimersFireEveryIntervalUpToTheirCap) {
  struct Case {
    int loopCount;
    float duration;
    int firings;
  };
  // Interval 1 with five loops and no time cap fires five times. Interval 2 within 5 seconds fires
  // at 2 and 4; within 1 second the first firing never comes due.
  for (const Case c : {Case{5, -1, 5}, Case{10, 5, 2}, Case{10, 1, 0}}) {
    fired.clear();
    auto data = timer->StartTickTimer("tick", c.loopCount == 10 ? 2.f : 1.f, Note("t"), false, c.loopCount,
                                      c.duration);
    Seconds(12);
    EXPECT_EQ(static_cast<int>(fired.size()), c.firings) << c.loopCount << "/" << c.duration;
    EXPECT_FALSE(timer->IsExist(data)) << "removed on the pass after the last firing";
  }
}

TEST_F(PLTimerTest, AnEndlessTickTimerRunsUntilCancelled) {
  timer->StartTickTimer("beat", 1, Note("b"));
  // Half a second past the third beat, so rounding of the summed frame times can't change the
  // count.
  Seconds(3.5);
  ASSERT_EQ(fired.size(), 3u);
  EXPECT_EQ(fired[0], "b@60");
  EXPECT_TRUE(timer->CancelTimer("beat"));
  EXPECT_FALSE(timer->CancelTimer("beat")) << "no timer has that name any more";
  Seconds(2);
  EXPECT_EQ(fired.size(), 3u);
}

TEST_F(PLTimerTest, CancellingByObjectOnlyRemovesThatTimer) {
  auto a = timer->StartEndTimer("a", 1, Note("a"));
  timer->StartEndTimer("b", 1, Note("b"));
  EXPECT_TRUE(timer->CancelTimer(a));
  EXPECT_FALSE(timer->CancelTimer(a));
  // The typed empty reference selects the overload for timer objects, not the one for names.
  EXPECT_FALSE(timer->CancelTimer(engine::Ref<PLTimerData>()));
  Seconds(2);
  EXPECT_EQ(fired, (std::vector<std::string>{"b@60"}));
}

TEST_F(PLTimerTest, AFailingCallbackIsLoggedAndTheOtherTimersGoOn) {
  const auto errors = engine::ErrorLogCount();
  timer->StartEndTimer("bad", 0.5f, [] { throw std::runtime_error("boom"); });
  timer->StartTickTimer("safety", 1, Note("s"));
  // The failure comes at 0.5 seconds; safety still fires at 1 and 2.
  Seconds(2.5);
  EXPECT_GT(engine::ErrorLogCount(), errors);
  EXPECT_EQ(fired.size(), 2u) << "the check kept running after the failure";
}

TEST_F(PLTimerTest, CallbacksMayStartAndCancelTimersMidPass) {
  // Order matters: first stands ahead of victim and cancels it before the pass gets there. Late
  // has a length of -1, so it is already due and fires in the same pass.
  timer->StartEndTimer("first", 0, [this] {
    timer->CancelTimer("victim");
    timer->StartEndTimer("late", -1, Note("late"));
  });
  timer->StartEndTimer("victim", 0, Note("victim"));
  Steps(1);
  EXPECT_EQ(fired, (std::vector<std::string>{"late@1"})) << "a timer appended in a pass is examined in it";
}

TEST_F(PLTimerTest, ScriptsStartAndCancelTimers) {
  auto lua = engine::MakeRef<engine::LuaState>();
  lua->Run(R"(
    fired = 0
    local timer = Native.PLTimer.Instance()
    timer:StartTickTimer("script", 1, function() fired = fired + 1 end, false, 2, -1)
    timer:StartEndTimer("gone", 1, function() fired = fired + 100 end, false)
    assert(timer:CancelTimer("gone"), "cancelled by name")
    assert(timer:IsExist("script"), "the tick timer runs")
  )",
           "pl_timer_test");
  // The loop cap of 2 ends the timer, and -1 sets no duration; gone would have added 100 had the
  // cancel failed.
  Seconds(4);
  lua->Run("assert(fired == 2, 'fired ' .. fired)", "pl_timer_check");
  EXPECT_FALSE(timer->IsExist("script"));
}

// The scripts' handles: texts numbered for the run, each raising the hub with its own
// handle, a repeating one until destroyed, a one-shot one once.
TEST_F(PLTimerTest, ScriptTimersRaiseTheHubWithTheirHandles) {
  using Pelorin::Match3::Tools::SignalBus;
  auto lua = engine::MakeRef<engine::LuaState>();
  lua->Run(R"(
    raised = {}
    Native.add(Native.SignalBus, "OnTimerCallback", function(handle) raised[#raised + 1] = handle end)
    repeating = Native.LuaUtility.CreateTimer(0.5, true)
    once = Native.LuaUtility.CreateTimer(0.75, false)
    local first, second = repeating:match("^t_(%d+)$"), once:match("^t_(%d+)$")
    assert(first and tonumber(second) == tonumber(first) + 1, repeating .. " then " .. once)
  )",
           "script_timers");
  // Due times are 0.5, 0.75, 1.0 and 1.5, which gives the order repeating, once, repeating,
  // repeating.
  Seconds(1.6);
  lua->Run(R"(
    local seen = table.concat(raised, " ")
    local expected = table.concat({ repeating, once, repeating, repeating }, " ")
    assert(seen == expected, seen)
    Native.LuaUtility.DestroyTimer(repeating)
    Native.LuaUtility.DestroyTimer(42)  -- not a handle: nothing
  )",
           "script_timers_destroy");
  Seconds(2);
  lua->Run("assert(#raised == 4, 'a destroyed timer is silent: ' .. #raised)", "script_timers_after");
  // Drops the script's handler so that the counter added below is the only listener.
  SignalBus::OnTimerCallback.Clear();

  int raisedWithout = 0;
  SignalBus::OnTimerCallback.Add([&](std::string) { ++raisedWithout; });
  PLTimer::DestroyInstance();
  const std::string orphan = OrlamEngine::Lua::LuaUtility::CreateTimer(0.1f, false);
  Seconds(1);
  SignalBus::OnTimerCallback.Clear();
  EXPECT_TRUE(orphan.starts_with("t_"));
  EXPECT_EQ(raisedWithout, 0) << "no service: the handle names no timer";
}

}  // namespace
}  // namespace Pelorin::Tools

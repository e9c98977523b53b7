/*
 * Runs coroutine routines on a private scheduler and checks in which step, and in what order, each
 * one resumes. Most routines write lines with the frame number into a shared trace, which the
 * tests compare with the expected sequence. The cases go from plain waits through routines
 * awaiting each other to stopping, owners, outside signals, exceptions and routines stepped by a
 * callback. Time is global, so the helper that ticks the scheduler also resets the clock around
 * each use.
 */
#include "engine/routine/routine_scheduler.h"
#include "engine/routine/stepped_routine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {
namespace {

// Ticks a private scheduler as the frame loop would: a new step, then the routines.
struct Steps {
  RoutineScheduler scheduler;
  Steps() { Time::Reset(); }
  ~Steps() { Time::Reset(); }
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) {
      // The clock moves before the routines run, so a routine resumed by the first Tick sees frame
      // 1.
      Time::BeginStep();
      scheduler.Tick();
    }
  }
};

using Trace = std::vector<std::string>;

// The wait and the name are taken by value because the coroutine outlives the call that made it; a
// reference to a temporary would dangle after the first suspension. The trace is a pointer and
// must stay alive while the routine can still run.
Routine WaitThen(Wait wait, Trace* trace, std::string name) {
  trace->push_back(name + ":begin");
  co_await std::move(wait);
  trace->push_back(name + ":end@" + std::to_string(Time::FrameCount()));
}

TEST(Routine, FirstStepRunsInsideStart) {
  Steps s;
  Trace trace;
  auto h = s.scheduler.Start(WaitThen(WaitSeconds(1), &trace, "a"));
  EXPECT_EQ(trace, Trace{"a:begin"});
  EXPECT_TRUE(h->IsRunning());
  auto done = s.scheduler.Start(WaitThen(WaitSeconds(0), &trace, "b"));
  EXPECT_TRUE(done->HasEnded()) << "a wait that has already run out does not suspend";
  EXPECT_EQ(trace.back(), "b:end@0");
}

// Each wait begins in step 0 (outside a tick, as from Update); the step in which it resumes.
TEST(Routine, WaitsCountTheStepsAfterTheirStart) {
  struct Case {
    const char* name;
    Wait wait;
    float timeScale;
    // The frame count at which the routine is expected to go on.
    std::int64_t resumesAt;
  };
  // The predicates in the table capture these two by reference, so both are set back before each
  // case.
  bool flag = false;
  // The first poll happens inside Start and makes this 1. Steps 1 and 2 make it 2 and 3, and step
  // 3 makes it 4, which ends the wait.
  int polls = 0;
  const Case cases[] = {
      {"one second", WaitSeconds(1), 1.0f, 60},
      {"0.05 s is three steps", WaitSeconds(0.05), 1.0f, 3},
      {"scaled at half speed", WaitSeconds(1), 0.5f, 120},
      {"real seconds ignore the scale", WaitRealSeconds(1), 0.5f, 60},
      {"one frame", NextFrame(), 1.0f, 1},
      {"three frames", WaitFrames(3), 1.0f, 3},
      {"until a flag set at step 5", WaitUntil([&] { return flag; }), 1.0f, 5},
      {"while polled fewer than 4 times", WaitWhile([&] { return ++polls < 4; }), 1.0f, 3},
      {"a load that is done still holds one step", Wait::Load([] { return true; }), 1.0f, 1},
  };
  for (const auto& c : cases) {
    Steps s;
    flag = false;
    polls = 0;
    // The scale is set after the Steps object is made, because its constructor resets Time.
    Time::SetTimeScale(c.timeScale);
    Trace trace;
    s.scheduler.Start(WaitThen(c.wait, &trace, "r"));
    // The limit of 200 lies above the longest case, 120 steps, so a wait that does not end fails
    // the size check below instead of looping for ever.
    for (int i = 0; i < 200 && trace.size() < 2; ++i) {
      // Set between steps 4 and 5, so the poll in step 5 is the first to see it.
      if (Time::FrameCount() == 4) flag = true;
      s.Step();
    }
    ASSERT_EQ(trace.size(), 2u) << c.name;
    EXPECT_EQ(trace[1], "r:end@" + std::to_string(c.resumesAt)) << c.name;
  }
}

TEST(Routine, WhatFallsDueInOneStepRunsInOrderOfStarting) {
  Steps s;
  Trace trace;
  s.scheduler.Start(WaitThen(WaitFrames(2), &trace, "first"));
  s.Step();
  s.scheduler.Start(WaitThen(NextFrame(), &trace, "second"));  // started in step 1, due in step 2 too
  s.scheduler.Start(WaitThen(NextFrame(), &trace, "third"));
  s.Step();
  EXPECT_EQ(trace, (Trace{"first:begin", "second:begin", "third:begin", "first:end@2", "second:end@2",
                          "third:end@2"}));
}

Routine Child(Trace* trace, int steps) {
  trace->push_back("child:begin");
  co_await WaitFrames(steps);
  trace->push_back("child:end@" + std::to_string(Time::FrameCount()));
}

Routine Parent(Trace* trace) {
  trace->push_back("parent:begin");
  // Awaiting a routine starts it at once, inside the parent's own step, so "child:begin" is in the
  // trace before Start returns.
  co_await Child(trace, 3);
  trace->push_back("parent:after-child@" + std::to_string(Time::FrameCount()));
  co_await Child(trace, 0);  // ends inside its first step: the parent does not suspend
  trace->push_back("parent:end@" + std::to_string(Time::FrameCount()));
}

TEST(Routine, WaitingForAnotherHoldsUntilItEnds) {
  Steps s;
  Trace trace;
  auto h = s.scheduler.Start(Parent(&trace));
  EXPECT_EQ(trace, (Trace{"parent:begin", "child:begin"}));
  // The first child ends in step 3. The parent goes on in that same step, runs the second child
  // from begin to end and finishes, so five lines all come from one tick.
  s.Step(3);
  EXPECT_EQ(trace, (Trace{"parent:begin", "child:begin", "child:end@3", "parent:after-child@3", "child:begin",
                          "child:end@3", "parent:end@3"}));
  EXPECT_TRUE(h->HasEnded());
}

Routine WaitFor(RoutineHandle other, Trace* trace) {
  co_await other;
  trace->push_back("resumed@" + std::to_string(Time::FrameCount()));
  co_await WaitSeconds(0);
  trace->push_back("timed wait that ran out ended at once");
}

TEST(Routine, StoppingTheAwaitedRoutineReleasesItsWaiter) {
  Steps s;
  Trace trace;
  auto other = s.scheduler.Start(WaitThen(WaitSeconds(100), &trace, "other"));
  s.scheduler.Start(WaitFor(other, &trace));
  s.Step(2);
  // The waiter resumes inside Stop, with no further step, hence "resumed@2". The stopped routine
  // does not run on, so its own end line is missing.
  other->Stop();
  EXPECT_EQ(trace, (Trace{"other:begin", "resumed@2", "timed wait that ran out ended at once"}));
  other->Stop();  // a dead handle is harmless
  s.scheduler.Stop(RoutineHandle());
}

Routine StopsItself(RoutineHandle* self, Trace* trace) {
  // This wait must come before the handle is read: the first part runs inside Start, when the
  // caller's handle has not been assigned yet.
  co_await NextFrame();
  (*self)->Stop();
  trace->push_back("rest of the step");
  co_await NextFrame();
  trace->push_back("never");
}

TEST(Routine, OneThatStopsItselfFinishesItsStep) {
  Steps s;
  Trace trace;
  RoutineHandle h;
  h = s.scheduler.Start(StopsItself(&h, &trace));
  s.Step(3);
  // Stop lets the running step go on to the next co_await, where the routine ends; "never" is not
  // reached.
  EXPECT_EQ(trace, Trace{"rest of the step"});
  EXPECT_TRUE(h->HasEnded());
  EXPECT_EQ(s.scheduler.Count(), 0u);
}

TEST(Routine, SchedulerRoutinesEndByHandleOrTag) {
  Steps s;
  Trace trace;
  auto a = s.scheduler.Start(WaitThen(WaitFrames(5), &trace, "a"), "fx");
  auto b = s.scheduler.Start(WaitThen(WaitFrames(5), &trace, "b"), "fx");
  auto c = s.scheduler.Start(WaitThen(WaitFrames(5), &trace, "c"), "ui");
  s.scheduler.StopTag("fx");
  s.Step(5);
  EXPECT_TRUE(a->HasEnded() && b->HasEnded());
  EXPECT_EQ(trace.back(), "c:end@5");
}

struct Owner : Object {
  bool active = true;
  // The link passes its object as a plain Object, so this cast holds only for links made to an
  // Owner.
  static bool IsActive(const Object& o) { return static_cast<const Owner&>(o).active; }
  int steps = 0;
  Routine Count() {
    for (;;) {
      ++steps;
      co_await NextFrame();
    }
  }
};

TEST(Routine, OwnedRoutinesEndWhenTheOwnerGoesInactiveOrIsDestroyed) {
  Steps s;
  auto owner = MakeRef<Owner>();
  auto h = s.scheduler.Start(owner->Count(), ObjectLink(*owner, &Owner::IsActive));
  s.Step(2);
  owner->active = false;
  s.Step(2);
  // One count inside Start and one in each of the two active steps make 3; the inactive steps add
  // none.
  EXPECT_EQ(owner->steps, 3);
  EXPECT_TRUE(h->HasEnded());

  // Being active again does not revive the ended routine, so a new one is started to test
  // destruction.
  owner->active = true;
  auto again = s.scheduler.Start(owner->Count(), ObjectLink(*owner, &Owner::IsActive));
  owner->Destroy();
  s.Step();
  EXPECT_TRUE(again->HasEnded());

  owner->active = false;
  auto refused = s.scheduler.Start(MakeRef<Owner>()->Count(), ObjectLink(*owner, &Owner::IsActive));
  EXPECT_TRUE(refused->HasEnded()) << "an inactive owner refuses the start";
}

TEST(Routine, MemberRoutineHoldsItsObject) {
  Steps s;
  const auto before = Object::LiveCount();
  Weak<Owner> weak;
  RoutineHandle h;
  {
    auto owner = MakeRef<Owner>();
    weak = owner;
    h = s.scheduler.Start(owner->Count());
  }
  s.Step(2);
  // The local reference went with the block, so it is the suspended routine that keeps the object
  // alive. Stopping it below lets go of the object at once.
  ASSERT_TRUE(weak);
  EXPECT_EQ(weak->steps, 3);
  h->Stop();
  EXPECT_FALSE(weak);
  // The handle is dropped before counting, so nothing it keeps alive can enter into the
  // comparison.
  h.Reset();
  EXPECT_EQ(Object::LiveCount(), before);
}

Routine AwaitSignal(Ref<RoutineSignal> signal, Trace* trace) {
  co_await signal;
  trace->push_back("signalled");
}

TEST(Routine, ExternallyCompletedWaitResumesInsideComplete) {
  Steps s;
  Trace trace;
  auto signal = MakeRef<RoutineSignal>();
  s.scheduler.Start(AwaitSignal(signal, &trace));
  s.Step(3);
  EXPECT_TRUE(trace.empty());
  signal->Complete();
  EXPECT_EQ(trace, Trace{"signalled"});
  // A second Complete must not resume the routine again: the final count of 2 is one line from
  // each of the two routines.
  signal->Complete();
  s.scheduler.Start(AwaitSignal(signal, &trace));  // already done: no suspension
  EXPECT_EQ(trace.size(), 2u);
}

TEST(Routine, EndOfFrameRunsAfterTheTick) {
  Steps s;
  Trace trace;
  s.scheduler.Start(WaitThen(WaitEndOfFrame(), &trace, "e"));
  s.Step();
  EXPECT_EQ(trace.size(), 1u);
  // The tick of step 1 leaves this wait alone; the separate call resumes it, still within frame 1.
  s.scheduler.RunEndOfFrame();
  EXPECT_EQ(trace.back(), "e:end@1");
}

Routine Throws() {
  // With this wait the exception is thrown inside Tick and not inside Start, so Step must return
  // normally.
  co_await NextFrame();
  throw std::runtime_error("boom");
}

TEST(Routine, AnExceptionEndsTheRoutineAndIsLogged) {
  Steps s;
  const auto errors = ErrorLogCount();
  auto h = s.scheduler.Start(Throws());
  s.Step();
  EXPECT_TRUE(h->HasEnded());
  EXPECT_EQ(ErrorLogCount(), errors + 1);
}

Routine WaitForStepped(RoutineHandle other, Trace* trace) {
  co_await other;
  trace->push_back("c++ saw it end@" + std::to_string(Time::FrameCount()));
}

TEST(Routine, SteppedRoutinesTakeTheirWaitsFromOutside) {
  Steps s;
  Trace trace;
  int step = 0;
  // Stands in for a script coroutine: two frame waits, then done.
  auto script = s.scheduler.Start(SteppedRoutine([&]() -> std::optional<Wait> {
    trace.push_back("script step " + std::to_string(step));
    // The value before the increment is compared: calls 0 and 1 hand out a wait, call 2 returns
    // nothing. That ends the routine in step 2 and releases its waiter in the same step.
    if (step++ < 2) return NextFrame();
    return std::nullopt;
  }));
  s.scheduler.Start(WaitForStepped(script, &trace));
  EXPECT_EQ(trace, Trace{"script step 0"}) << "the first step runs inside the start";
  s.Step(2);
  EXPECT_EQ(trace, (Trace{"script step 0", "script step 1", "script step 2", "c++ saw it end@2"}));
}

}  // namespace
}  // namespace engine

/*
 * Checks tweens, sequences, paths and easing against simulated time, where one step is a sixtieth
 * of a second and a 1.0 s tween therefore ends at step 60. Tests make a tween that reads and
 * writes a plain local or a Box through a getter and a setter, advance the clock with Step, then
 * compare values and callback order. Callbacks often append to a Trace stamped with the frame
 * number, so one comparison covers both order and timing. A tween's time counts from the step it
 * is made in, and the tests that call Tick before stepping run that step's own tick, which starts
 * the tween without moving it on.
 */
#include "engine/tween/tweens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {
namespace {

// The main tween engine, emptied around each test and stepped as the frame loop would.
struct TweenTest : ::testing::Test {
  // Frame stamps such as "start@0" are absolute, so the clock has to be back at its start before a
  // test makes a tween.
  TweenTest() { Time::Reset(); }
  // The main engine is shared by all tests; a tween left running would be ticked in the next test,
  // with callbacks that refer to locals long gone.
  ~TweenTest() override {
    TweenEngine::Main().KillAll();
    Time::Reset();
  }
  // The clock moves first and the engine ticks after it, so a callback run by the n-th step sees
  // frame n. Step(0) does nothing at all.
  static void Step(int n = 1) {
    for (int i = 0; i < n; ++i) {
      Time::BeginStep();
      TweenEngine::Main().Tick();
    }
  }
};

struct Box : Object {
  float x = 0;
  int n = 0;
  float GetX() const { return x; }
  void SetX(float v) { x = v; }
};

using Trace = std::vector<std::string>;
// Joins an event and the current frame, as in "complete@60", so a trace entry fails if it comes
// even one step early or late.
std::string At(const char* what) { return std::string(what) + "@" + std::to_string(Time::FrameCount()); }

TEST_F(TweenTest, BeginsInTheStepItIsMadeAndEndsExactlyOnTheEndValue) {
  auto box = MakeRef<Box>();
  box->x = 2;
  Trace trace;
  auto t = tweens::Property(box, &Box::GetX, &Box::SetX, 0.3f, 1.0f);
  t->SetEase(Ease::InOutSine).OnStart([&] { trace.push_back(At("start")); }).OnComplete([&] {
    trace.push_back(At("complete"));
  });
  box->x = 5;  // the start value is read when the tween begins, not when it is made
  Step(0);
  TweenEngine::Main().Tick();  // the tick of the step it was made in
  EXPECT_EQ(trace, Trace{"start@0"});
  EXPECT_FLOAT_EQ(t->StartValue(), 5.0f);
  // One step short of the full second: the tween has not completed and the value is not yet the
  // end value.
  Step(59);
  EXPECT_TRUE(trace.size() == 1 && box->x != 0.3f);
  Step();
  EXPECT_EQ(trace.back(), "complete@60");
  // Compared exactly, not nearly: the last step must write the end value itself rather than an
  // interpolation that lands close to it.
  EXPECT_EQ(box->x, 0.3f);
  EXPECT_FALSE(t->IsActive()) << "a completed tween is killed";
}

// Covers a looping call and a single one. Calls are counted in whole steps, so intervals are given
// as fractions of 60.
TEST_F(TweenTest, DelayedCallAndLoopTiming) {
  struct Case {
    const char* name;
    float interval;
    bool late;                        // no call when the loop starts
    std::vector<std::int64_t> calls;  // steps with a call, over the first 8 steps (4 for the fast one)
  };
  // In the last case a loop lasts 0.4 of a step, so loops end at 0.4, 0.8, 1.2, 1.6, 2.0 and so
  // on. Each is reported in the step that passes it: two in step 1, three in step 2, two in step 3
  // and three in step 4.
  const Case cases[] = {
      {"loop every 2 steps, called at start", 2.0f / 60, false, {0, 2, 4, 6, 8}},
      {"loop every 2 steps, late", 2.0f / 60, true, {2, 4, 6, 8}},
      {"interval under a step catches up", 0.4f / 60, true, {1, 1, 2, 2, 2, 3, 3, 4, 4, 4}},
  };
  for (const auto& c : cases) {
    std::vector<std::int64_t> calls;
    // The clock runs on from case to case, so calls are recorded relative to the frame in which
    // this loop was made.
    const auto made = Time::FrameCount();
    auto record = [&] { calls.push_back(Time::FrameCount() - made); };
    auto loop = tweens::DelayedCall(c.interval, nullptr);
    loop->SetLoops(Tween::kInfinite).OnComplete(nullptr).OnStepComplete(record);
    // Step completion first fires after a whole interval; the call at step 0 has to come from the
    // start callback.
    if (!c.late) loop->OnStart(record);
    TweenEngine::Main().Tick();
    Step(c.interval < 1.0f / 60 ? 4 : 8);
    EXPECT_EQ(calls, c.calls) << c.name;
    // An infinite loop never completes by itself, and its callback refers to variables of this
    // pass, so it must end here.
    loop->Kill();
  }
  Trace trace;
  // Back to frame 0, since the trace below expects an absolute frame number.
  Time::Reset();
  auto once = tweens::DelayedCall(0.05f, [&] { trace.push_back(At("late")); });
  Step(2);
  EXPECT_TRUE(trace.empty());
  Step();
  EXPECT_EQ(trace, Trace{"late@3"}) << "0.05 s is exactly three steps";
}

TEST_F(TweenTest, LoopsYoyoIncrementalAndRestart) {
  struct Case {
    LoopType type;
    int loops;
    float end;
  };
  const Case cases[] = {{LoopType::Restart, 3, 10},
                        {LoopType::Yoyo, 2, 0},
                        {LoopType::Yoyo, 3, 10},
                        {LoopType::Incremental, 3, 30}};
  // A loop of 0.5 s takes 30 steps. Restart ends on 10 however often it runs, Yoyo ends on 0 after
  // an even number of loops and on 10 after an odd one, and Incremental adds 10 each time: 10, 20,
  // 30.
  for (const auto& c : cases) {
    float v = 0;
    int steps = 0;
    auto t = tweens::To([&] { return v; }, [&](float x) { v = x; }, 10.0f, 0.5f);
    t->SetLoops(c.loops, c.type).SetEase(Ease::Linear).OnStepComplete([&] { ++steps; });
    TweenEngine::Main().Tick();
    Step(30 * c.loops - 1);
    EXPECT_NE(v, c.end);
    Step();
    EXPECT_EQ(v, c.end) << static_cast<int>(c.type) << " x" << c.loops;
    EXPECT_EQ(steps, c.loops);
  }
  float v = 0;
  auto yoyo = tweens::To([&] { return v; }, [&](float x) { v = x; }, 10.0f, 0.5f);
  yoyo->SetLoops(2, LoopType::Yoyo).SetEase(Ease::Linear);
  // 45 steps are 0.75 s: one loop up to 10 in 30 steps, then 15 of the 30 steps back down.
  Step(45);
  EXPECT_NEAR(v, 5.0f, 1e-4) << "halfway back";
}

TEST_F(TweenTest, IntegersRoundAndSpeedBasedTakesItsDurationFromTheDistance) {
  // The end value does not fit in 32 bits, so the halfway and final checks fail if the value
  // passes through a narrower integer.
  std::int64_t big = 0;
  auto t =
      tweens::To<std::int64_t>([&] { return big; }, [&](std::int64_t v) { big = v; }, 5'000'000'000LL, 1.0f);
  t->SetEase(Ease::Linear);
  Step(30);
  EXPECT_EQ(big, 2'500'000'000LL);
  Step(30);
  EXPECT_EQ(big, 5'000'000'000LL);

  float x = 0;
  // With SetSpeedBased the last argument is a speed, not a time: a distance of 20 at 10 a second
  // gives 2 s, so 60 steps cover half of it.
  auto fast = tweens::To([&] { return x; }, [&](float v) { x = v; }, 20.0f, 10.0f);  // 10 units a second
  fast->SetSpeedBased().SetEase(Ease::Linear);
  Step(60);
  EXPECT_NEAR(x, 10.0f, 1e-4);
  EXPECT_FLOAT_EQ(fast->Duration(), 2.0f);
}

// Both tweens share one value and one trace, so the trace shows which callbacks each kind of kill
// runs and in what order.
TEST_F(TweenTest, KillNeverCompletesUnlessAskedAndADeadHandleIsHarmless) {
  Trace trace;
  float v = 0;
  auto make = [&] {
    auto t = tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f);
    t->OnComplete([&] { trace.push_back("complete"); }).OnKill([&] { trace.push_back("kill"); });
    return t;
  };
  auto a = make();
  Step(10);
  a->Kill();
  // Killing a dead tween again must not run its kill callback a second time; the trace still holds
  // one "kill".
  a->Kill();
  EXPECT_EQ(trace, Trace{"kill"});
  EXPECT_LT(v, 1.0f);
  auto b = make();
  // Completing on kill works before the tween has had any tick: the value jumps to the end, then
  // "complete" runs, then "kill".
  b->Kill(true);
  EXPECT_EQ(trace, (Trace{"kill", "complete", "kill"}));
  EXPECT_EQ(v, 1.0f);
  Step(100);
  EXPECT_EQ(TweenEngine::Main().Count(), 0u);
}

// When the target dies the tween ends without running even its kill callback, unlike an explicit
// Kill.
TEST_F(TweenTest, ADestroyedTargetEndsItsTweensQuietly) {
  auto box = MakeRef<Box>();
  Trace trace;
  auto t = tweens::Property(box, &Box::GetX, &Box::SetX, 1.0f, 1.0f);
  t->OnUpdate([&] { trace.push_back("update"); }).OnKill([&] { trace.push_back("kill"); });
  Step(2);
  box->Destroy();
  box.Reset();
  Step(2);
  EXPECT_EQ(trace.size(), 2u);  // two updates, nothing after
  EXPECT_FALSE(t->IsActive());
  // Asking for completion now must do nothing: the setter's object is gone, and the trace stays at
  // its two updates.
  t->Kill(true);
  EXPECT_EQ(trace.size(), 2u);
}

TEST_F(TweenTest, KillTargetAndLinkedTweens) {
  auto box = MakeRef<Box>();
  auto other = MakeRef<Box>();
  // The returned handles are dropped at once; the engine itself keeps the tweens alive, so
  // KillTarget still finds both.
  tweens::Property(box, &Box::GetX, &Box::SetX, 1.0f, 1.0f);
  tweens::Property(box, &Box::GetX, &Box::SetX, 2.0f, 1.0f);
  auto kept = tweens::Property(other, &Box::GetX, &Box::SetX, 1.0f, 1.0f);
  EXPECT_EQ(TweenEngine::Main().KillTarget(*box), 2);
  EXPECT_TRUE(kept->IsActive());

  struct Host : Object {
    bool active = true;
  };
  auto host = MakeRef<Host>();
  // The link asks this function whether its object is still active. The cast holds because the
  // link is made from a Host.
  ObjectLink link(*host, [](const Object& o) { return static_cast<const Host&>(o).active; });
  Trace trace;
  auto killed = tweens::DelayedCall(1.0f, [&] { trace.push_back("killed one ran"); });
  killed->SetLink(link);
  auto completed = tweens::DelayedCall(1.0f, [&] { trace.push_back("completed"); });
  completed->SetLink(link, LinkBehaviour::CompleteOnDisable);
  // Far short of the 60 steps either call needs, so whatever runs next is caused by the link and
  // not by the delay.
  Step(5);
  host->active = false;
  // The change is noticed at the next tick. The default link kills without running the callback,
  // while CompleteOnDisable runs it.
  Step();
  EXPECT_EQ(trace, Trace{"completed"});
  EXPECT_FALSE(killed->IsActive() || completed->IsActive());
}

// The tween needs 30 running steps: 10 before the pause and 20 after it. The 100 paused steps
// count for nothing.
TEST_F(TweenTest, PauseHoldsItsOwnClock) {
  float v = 0;
  auto t = tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.5f);
  Step(10);
  t->Pause();
  Step(100);
  t->Play();
  Step(19);
  EXPECT_LT(v, 1.0f);
  Step();
  EXPECT_EQ(v, 1.0f);
}

TEST_F(TweenTest, SequenceAppendJoinInsertAndCallbacks) {
  Trace trace;
  float a = 0, b = 0, c = 0;
  auto seq = tweens::MakeSequence();
  auto ta = tweens::To([&] { return a; }, [&](float x) { a = x; }, 1.0f, 0.5f);
  auto tb = tweens::To([&] { return b; }, [&](float x) { b = x; }, 1.0f, 0.25f);
  auto tc = tweens::To([&] { return c; }, [&](float x) { c = x; }, 1.0f, 0.25f);
  ta->OnComplete([&] { trace.push_back(At("a done")); });
  tb->OnStart([&] { trace.push_back(At("b start")); });
  // Timeline: "first" at 0, a from 0 to 0.5, b joined to a's start from 0 to 0.25, then an
  // interval up to 0.75 with a callback at its end. c is inserted at 0.5 and ends at 0.75, so it
  // does not lengthen the sequence, which is done at step 45.
  seq->AppendCallback([&] { trace.push_back(At("first")); })
      .Append(ta)
      .Join(tb)
      .AppendInterval(0.25f)
      .AppendCallback([&] { trace.push_back(At("after interval")); })
      .Insert(0.5f, tc);
  seq->OnComplete([&] { trace.push_back(At("seq done")); });
  EXPECT_EQ(TweenEngine::Main().Count(), 1u) << "tweens in a sequence leave the engine";
  c = 7;  // read when the sequence reaches it, not when it was inserted
  TweenEngine::Main().Tick();
  Step(60);
  EXPECT_EQ(trace, (Trace{"first@0", "b start@0", "a done@30", "after interval@45", "seq done@45"}));
  EXPECT_FLOAT_EQ(seq->Duration(), 0.75f);
  EXPECT_EQ(a, 1.0f);
  EXPECT_EQ(b, 1.0f);
  EXPECT_EQ(c, 1.0f);
  EXPECT_FLOAT_EQ(tc->StartValue(), 7.0f);
}

TEST_F(TweenTest, SequenceLoopsReplayItsChildrenAndTakesAnOverallEase) {
  float v = 0;
  int completes = 0;
  auto seq = tweens::MakeSequence();
  auto child = tweens::To([&] { return v; }, [&](float x) { v = x; }, 10.0f, 0.5f);
  child->SetEase(Ease::Linear).OnComplete([&] { ++completes; });
  seq->Append(child).SetLoops(2).SetEase(Ease::InQuad);
  // Step 15 is half of the 0.5 s loop. InQuad turns 0.5 into 0.25, so the linear child stands at a
  // quarter of its way: 2.5.
  Step(15);
  EXPECT_NEAR(v, 2.5f, 1e-3) << "the sequence's ease bends its children's time";
  // Step 31 is one step into the second loop, so the child has been rewound and its value is back
  // near 0.
  Step(16);
  EXPECT_LT(v, 1.0f) << "second loop from the start";
  Step(29);
  EXPECT_EQ(v, 10.0f);
  EXPECT_EQ(completes, 2);
  EXPECT_FALSE(seq->IsActive());
}

TEST_F(TweenTest, PathPassesEveryWaypointInOrderAndEndsOnTheLast) {
  glm::vec3 p(0);
  std::vector<int> passed;
  // The three points follow the position the path starts from, which counts as waypoint 0; the
  // listed points are reported as 1, 2 and 3.
  auto path = TweenEngine::Main().Add(MakeRef<PathTween>(
      [&] { return p; }, [&](glm::vec3 v) { p = v; }, std::vector<glm::vec3>{{1, 1, 0}, {2, 0, 0}, {3, 1, 0}},
      1.0f, PathType::CatmullRom, 10));
  path->SetEase(Ease::Linear);
  path->OnWaypoint([&](int i) { passed.push_back(i); });
  TweenEngine::Main().Tick();
  EXPECT_EQ(passed, std::vector<int>{0});
  Step(30);
  EXPECT_EQ(passed, (std::vector<int>{0, 1}));
  EXPECT_NEAR(p.x, 1.5f, 0.1f) << "even speed: half the time is near half the length";
  Step(30);
  EXPECT_EQ(passed, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(p, glm::vec3(3, 1, 0));
  // The four points are joined by three straight lines of length sqrt(2). A curve through them
  // cannot be shorter; the margin allows for measuring it in samples.
  EXPECT_GT(path->Length(), 3 * std::sqrt(2.0f) - 0.01f);
}

TEST_F(TweenTest, ShakeComesBackToWhereItBegan) {
  glm::vec3 p(4, 5, 0);
  bool moved = false;
  auto shake = tweens::Shake([&] { return p; }, [&](glm::vec3 v) { p = v; }, 0.5f, glm::vec3(1, 1, 0), 20);
  shake->OnUpdate([&] { moved |= p != glm::vec3(4, 5, 0); });
  // One step before the end of the 30: the shake has moved the point, by no more than its strength
  // of 1 along x.
  Step(29);
  EXPECT_TRUE(moved);
  EXPECT_LE(std::abs(p.x - 4), 1.0f);
  Step();
  EXPECT_EQ(p, glm::vec3(4, 5, 0));
}

TEST_F(TweenTest, TimeScaleSlowsScaledTweensOnly) {
  // At half speed 60 steps give the scaled tween 0.5 s and the unscaled one its full second; the
  // scaled one needs 120.
  Time::SetTimeScale(0.5f);
  float scaled = 0, real = 0;
  tweens::To([&] { return scaled; }, [&](float x) { scaled = x; }, 1.0f, 1.0f);
  tweens::To([&] { return real; }, [&](float x) { real = x; }, 1.0f, 1.0f)->SetUnscaled();
  Step(60);
  EXPECT_EQ(real, 1.0f);
  EXPECT_LT(scaled, 1.0f);
  Step(60);
  EXPECT_EQ(scaled, 1.0f);
}

TEST_F(TweenTest, ACallbackThatThrowsIsLoggedAndTheTweenGoesOn) {
  const auto errors = ErrorLogCount();
  bool completed = false;
  auto t = tweens::DelayedCall(2.0f / 60, [&] { completed = true; });
  // Throws on updates before the delay is over, yet the delayed call must still come at step 2.
  t->OnUpdate([] { throw std::runtime_error("bad update"); });
  Step(2);
  EXPECT_TRUE(completed);
  EXPECT_GT(ErrorLogCount(), errors);
}

// A callback may be replaced, or its sequence's list may grow, while that very callback is
// running, so the engine must not depend on either staying in place during the call.
TEST_F(TweenTest, CallbacksMayReplaceThemselvesAndGrowTheirSequence) {
  const auto before = Object::LiveCount();
  int calls = 0;
  {
    Ref<Tween> t = tweens::DelayedCall(1.0f / 60, nullptr);
    t->SetLoops(3).OnStepComplete([&, t] {  // holds its own tween: killing it breaks the cycle
      ++calls;
      t->OnStepComplete([&] { calls += 10; });
    });
    auto seq = tweens::MakeSequence();
    // Adds 20 callbacks to the sequence that is playing, enough to make a growing list move its
    // storage. It also holds its own sequence, which ends with the sequence's completion.
    seq->AppendInterval(1.0f / 60).AppendCallback([&, seq] {
      for (int i = 0; i < 20; ++i) seq->InsertCallback(0, [] {});
      ++calls;
    });
  }
  Step(4);
  // The first loop adds 1 and installs the replacement, the second and third add 10 each, and the
  // sequence's callback adds 1.
  EXPECT_EQ(calls, 1 + 10 + 10 + 1);
  // Both callbacks held their own owner, so the count only returns to its old value if finished
  // tweens let go of their callbacks.
  EXPECT_EQ(Object::LiveCount(), before);
}

TEST(Ease, EndsAreExactAndNamesParse) {
  // Walks the enum by number, so an ease declared after InOutBounce would not be covered.
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
    const auto e = static_cast<Ease>(i);
    EXPECT_EQ(Evaluate(e, 0), 0.0f);
    EXPECT_EQ(Evaluate(e, 1), 1.0f);
  }
  EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
  EXPECT_FLOAT_EQ(Evaluate(Ease::InCubic, 0.5f), 0.125f);
  EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.0f);
  Ease e{};
  // Names are matched without regard to case.
  EXPECT_TRUE(ParseEase("outquad", e));
  EXPECT_EQ(e, Ease::OutQuad);
  EXPECT_FALSE(ParseEase("wobbly", e));
}

}  // namespace
}  // namespace engine

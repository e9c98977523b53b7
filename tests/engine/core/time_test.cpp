/*
 * Checks the clock, which advances by fixed steps of 1/60 s; it is static state, so each test that
 * steps it resets it.
 */
#include "engine/core/time.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Time, StepsForRoundsUpWithoutFloatNoise) {
  struct Case {
    double seconds;
    std::int64_t steps;
  };
  // 0.017 s is 1.02 steps and rounds up to 2, while 2.3 s must stay 138 despite floating-point
  // error. Zero and negative times give no steps.
  for (const Case c : {Case{0, 0}, Case{-1, 0}, Case{0.1, 6}, Case{0.5, 30}, Case{1.0 / 60, 1},
                       Case{0.017, 2}, Case{2.3, 138}, Case{0.0001, 1}})
    EXPECT_EQ(Time::StepsFor(c.seconds), c.steps) << c.seconds;
}

TEST(Time, StepsCountFramesAndScaledTime) {
  Time::Reset();
  Time::SetTimeScale(2.0f);
  for (int i = 0; i < 30; ++i) Time::BeginStep();
  EXPECT_EQ(Time::FrameCount(), 30);
  // 30 steps are 0.5 s, doubled by the scale.
  EXPECT_NEAR(Time::TimeSinceStart(), 1.0, 1e-9);
  EXPECT_NEAR(Time::UnscaledTimeSinceStart(), 0.5, 1e-9);
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 2.0f / 60);
  Time::SetTimeScale(-3.0f);
  EXPECT_EQ(Time::TimeScale(), 0.0f);
  Time::Reset();
  EXPECT_EQ(Time::TimeScale(), 1.0f);
}

TEST(Time, ASetWallClockMovesWithTheSteps) {
  Time::Reset();
  Time::SetWallClockMs(1'700'000'000'000);
  EXPECT_EQ(Time::NowMs(), 1'700'000'000'000);
  for (int i = 0; i < 90; ++i) Time::BeginStep();
  // 90 steps add 1500 ms.
  EXPECT_EQ(Time::NowMs(), 1'700'000'001'500);
  EXPECT_DOUBLE_EQ(Time::RealtimeSinceStartup(), 1.5);
  Time::UseSystemClock();
  EXPECT_GT(Time::NowMs(), 1'700'000'000'000);
  Time::Reset();
}

}  // namespace
}  // namespace engine

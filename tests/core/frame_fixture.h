// A clean headless frame loop per test: scenes, routines and tweens step as in the game.
#pragma once

#include <gtest/gtest.h>

#include "engine/app/application.h"
#include "engine/core/time.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/scene/scene.h"
#include "engine/tween/motion_systems.h"
#include "engine/tween/tween_engine.h"

namespace Pelorin::Tools::testing {

class FrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Application::Reset();
    engine::SceneManager::Shutdown();
    engine::Time::Reset();
    engine::Application::SetHeadless(true);
    engine::InstallMotionSystems();
  }
  void TearDown() override {
    engine::RoutineScheduler::Main().StopAll();
    engine::TweenEngine::Main().KillAll();
    engine::Application::Reset();
    engine::SceneManager::Shutdown();
    engine::Time::UseSystemClock();
  }
  static void Steps(int n) {
    for (int i = 0; i < n; ++i) engine::Application::RunStep();
  }
  /// Steps until `seconds` of game time have passed (60 steps a second).
  static void Seconds(double seconds) {
    Steps(static_cast<int>(seconds * engine::Time::kStepsPerSecond + 0.5));
  }
};

}  // namespace Pelorin::Tools::testing

#include "engine/tween/motion_systems.h"

#include "engine/app/application.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/tween/tween_engine.h"

namespace engine {

void InstallMotionSystems() {
  WatchDeactivations();
  // Routines first: a tween that a routine makes in a step begins in that same step.
  Application::AddSystem(Phase::Between, "routines", [] { RoutineScheduler::Main().Tick(); }, -20);
  Application::AddSystem(Phase::Between, "tweens", [] { TweenEngine::Main().Tick(); }, -10);
  Application::AddSystem(Phase::AfterStep, "end-of-frame routines",
                         [] { RoutineScheduler::Main().RunEndOfFrame(); });
}

}  // namespace engine

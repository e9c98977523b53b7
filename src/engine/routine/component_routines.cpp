#include "engine/routine/routine_scheduler.h"

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween_engine.h"

namespace engine {

namespace {
// Deactivating an object ends its components' routines and the tweens linked to it at
// once, not at the next tick: an object switched off and on within a step still counts.
void EndMotionOf(SceneObject& o) {
  auto& routines = RoutineScheduler::Main();
  routines.StopOwnedBy(o);
  for (const auto& c : o.Components()) routines.StopOwnedBy(*c);
  TweenEngine::Main().EndLinkedTo(o);
}
}  // namespace

void WatchDeactivations() { SceneObject::deactivatedHook = &EndMotionOf; }

RoutineHandle StartRoutine(const Component& owner, Routine routine, std::string tag) {
  WatchDeactivations();
  return RoutineScheduler::Main().Start(std::move(routine), ObjectLink::To(owner), std::move(tag));
}

void StopAllRoutines(const Component& owner) { RoutineScheduler::Main().StopOwnedBy(owner); }

void StopRoutine(const RoutineHandle& routine) { RoutineScheduler::Main().Stop(routine); }

}  // namespace engine

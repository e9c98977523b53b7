#include "engine/routine/routine_scheduler.h"

#include "engine/scene/component.h"

namespace engine {

RoutineHandle StartRoutine(const Component& owner, Routine routine, std::string tag) {
  return RoutineScheduler::Main().Start(std::move(routine), ObjectLink::To(owner), std::move(tag));
}

void StopAllRoutines(const Component& owner) { RoutineScheduler::Main().StopOwnedBy(owner); }

void StopRoutine(const RoutineHandle& routine) { RoutineScheduler::Main().Stop(routine); }

}  // namespace engine

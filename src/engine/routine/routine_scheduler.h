// Steps routines. The frame loop ticks the main scheduler once a step, between the
// scene's Update and LateUpdate, and runs its end-of-frame waits after LateUpdate.
// What falls due in one step runs in the order the routines were started.
//
// A routine started with an owner ends when the owner is destroyed or, for a scene
// object or component, deactivated: the owner is checked before every step. One
// started without an owner goes on until it returns or is stopped by handle or tag.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine/routine.h"

namespace engine {

class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  /// The scheduler that the frame loop ticks.
  static RoutineScheduler& Main();

  /// Runs the routine's first step now and returns its handle (already ended when the
  /// routine did not wait). An owner that is not alive refuses the start: the handle
  /// comes back ended and the routine never runs.
  RoutineHandle Start(Routine routine, std::string tag = {});
  RoutineHandle Start(Routine routine, ObjectLink owner, std::string tag = {});

  /// Stopping an empty or ended handle does nothing.
  void Stop(const RoutineHandle& routine);
  void StopTag(std::string_view tag);
  /// Every routine whose owner is `owner` (the scene calls this when it deactivates an object).
  void StopOwnedBy(const Object& owner);
  void StopAll();

  /// One step: counts the waits and resumes what fell due.
  void Tick();
  /// Resumes the routines waiting for the end of this frame.
  void RunEndOfFrame();

  /// Routines started and not yet ended.
  std::size_t Count() const;

 private:
  friend class Routine;
  friend class RoutineState;
  friend class RoutineSignal;

  RoutineHandle Launch(Routine::Handle frame, ObjectLink owner, std::string tag);
  bool Ready(RoutineState& state, const Wait& wait);
  void Resume(RoutineState& state);
  void End(RoutineState& state);
  bool DueThisStep(RoutineState& state);
  void Compact();

  std::vector<RoutineHandle> _routines;  // in order of starting
  int _ticking = 0;
};

/// Starts a routine owned by a component: it ends when the component's object is
/// deactivated or destroyed.
RoutineHandle StartRoutine(const Component& owner, Routine routine, std::string tag = {});
/// Stops the routines that `owner` started (all of them, whatever their tag).
void StopAllRoutines(const Component& owner);
void StopRoutine(const RoutineHandle& routine);
/// Lets the scene end routines and linked tweens as soon as an object is deactivated
/// (`InstallMotionSystems` and `StartRoutine` call this).
void WatchDeactivations();

}  // namespace engine

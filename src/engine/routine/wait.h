// What a routine waits for. One value type serves every kind, so a routine can
// `co_await` any of them and the script binding can turn a script's yield into one.
// Timed waits count the steps after the one in which they begin: one second of
// unscaled time is exactly 60 steps, whatever the frame rate of the picture.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class RoutineState;

/// Something completed from outside the scheduler (a script routine, a reply, a
/// callback). Routines that wait on it resume inside `Complete`.
class RoutineSignal : public Object {
 public:
  bool IsDone() const noexcept { return _done; }
  /// Marks it done and resumes its waiters in the order they began waiting; a second call does nothing.
  void Complete();

 private:
  friend class RoutineScheduler;
  bool _done = false;
  std::vector<Weak<RoutineState>> _waiters;
};

class Wait {
 public:
  enum class Kind {
    Seconds,      // scaled game time
    RealSeconds,  // unscaled game time
    Frames,       // steps
    Until,        // until the predicate holds (checked at once, then each step)
    While,        // while the predicate holds
    Routine,      // until another routine has ended, however it ended
    Signal,       // until a signal completes
    Load,         // until a load is done; always suspends at least one step
    EndOfFrame,   // after the step's late phase, before the picture is drawn
  };

  static Wait Seconds(double seconds) { return Wait(Kind::Seconds, seconds); }
  static Wait RealSeconds(double seconds) { return Wait(Kind::RealSeconds, seconds); }
  static Wait Frames(std::int64_t steps) { return Wait(Kind::Frames, static_cast<double>(steps)); }
  static Wait NextFrame() { return Frames(1); }
  static Wait Until(std::function<bool()> condition) { return Wait(Kind::Until, std::move(condition)); }
  static Wait While(std::function<bool()> condition) { return Wait(Kind::While, std::move(condition)); }
  static Wait For(Ref<RoutineState> routine);
  static Wait For(Ref<RoutineSignal> signal);
  /// `isDone` is asked each step; even a load that is already done holds the routine one step,
  /// so that a routine joining several loads never ends before they have all reported.
  static Wait Load(std::function<bool()> isDone) { return Wait(Kind::Load, std::move(isDone)); }
  static Wait EndOfFrame() { return Wait(Kind::EndOfFrame, 0.0); }

  Kind GetKind() const noexcept { return _kind; }
  /// Seconds for the timed kinds, steps for `Frames`.
  double Amount() const noexcept { return _amount; }
  const std::function<bool()>& Condition() const noexcept { return _condition; }
  const Ref<RoutineState>& Routine() const noexcept { return _routine; }
  const Ref<RoutineSignal>& Signal() const noexcept { return _signal; }

 private:
  Wait(Kind kind, double amount) : _kind(kind), _amount(amount) {}
  Wait(Kind kind, std::function<bool()> condition) : _kind(kind), _condition(std::move(condition)) {}

  Kind _kind;
  double _amount = 0;
  std::function<bool()> _condition;
  Ref<RoutineState> _routine;
  Ref<RoutineSignal> _signal;
};

inline Wait WaitSeconds(double seconds) { return Wait::Seconds(seconds); }
inline Wait WaitRealSeconds(double seconds) { return Wait::RealSeconds(seconds); }
inline Wait WaitFrames(std::int64_t steps) { return Wait::Frames(steps); }
inline Wait NextFrame() { return Wait::NextFrame(); }
inline Wait WaitUntil(std::function<bool()> condition) { return Wait::Until(std::move(condition)); }
inline Wait WaitWhile(std::function<bool()> condition) { return Wait::While(std::move(condition)); }
inline Wait WaitEndOfFrame() { return Wait::EndOfFrame(); }

}  // namespace engine

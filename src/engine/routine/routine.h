// Routines: C++20 coroutines that the scheduler steps, one step between two waits.
//
//   Routine Door::IEOpen(float seconds) {          // parameters by value
//     co_await WaitSeconds(seconds);
//     co_await IESlide();                           // runs another routine and waits for its end
//   }
//   RoutineHandle h = StartRoutine(*this, IEOpen(0.5f));
//
// A `Routine` is the coroutine before it is started: it does nothing until a scheduler
// starts it, and then its first step runs inside the start call. A member routine of
// an engine object holds that object through its promise, so the object outlives
// every step; its engine calls still throw once it is destroyed.
#pragma once

#include <concepts>
#include <coroutine>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/routine/object_link.h"
#include "engine/routine/wait.h"

namespace engine {

class RoutineScheduler;
class Routine;

/// A started routine, as its handle: test it, stop it, wait for it.
class RoutineState final : public Object {
 public:
  ~RoutineState() override;

  /// Started and not yet ended.
  bool IsRunning() const noexcept { return _started && !_ended; }
  /// Ended: it returned, was stopped, lost its owner, or threw.
  bool HasEnded() const noexcept { return _ended; }
  const std::string& Tag() const noexcept { return _tag; }

  /// Ends the routine. Inside its own step, the step finishes first and the routine
  /// ends at its next wait. Stopping an ended routine does nothing.
  void Stop();

 private:
  friend class RoutineScheduler;
  friend class Routine;
  friend class RoutineSignal;
  RoutineState() = default;

  std::coroutine_handle<> _frame;
  RoutineScheduler* _scheduler = nullptr;  // not owned; cleared when the scheduler goes
  ObjectLink _owner;
  std::string _tag;
  bool _started = false;
  bool _ended = false;
  bool _running = false;  // inside a step (its own or a nested one)
  bool _stopRequested = false;
  // The wait in force while suspended.
  Wait _wait = Wait::Frames(0);
  std::int64_t _parkedStep = 0;
  double _waited = 0;  // steps (scaled for Seconds) counted since the wait began
  std::vector<Weak<RoutineState>> _waiters;
};

using RoutineHandle = Ref<RoutineState>;

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  /// The awaiter behind every `co_await` inside a routine.
  struct ZIN_HIDDEN Awaiter {
    promise_type* promise;
    Wait wait;
    bool await_ready();
    void await_suspend(std::coroutine_handle<>) noexcept {}
    void await_resume() const noexcept {}
  };

  struct ZIN_HIDDEN promise_type {
    promise_type() = default;
    /// A member routine of an engine object: keep the object for the routine's life.
    template <class Self, class... A>
      requires std::derived_from<Self, Object>
    promise_type(Self& owner, A&...) : self(const_cast<std::remove_const_t<Self>*>(&owner)) {}
    template <class... A>
    promise_type(A&...) {}

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception();

    Awaiter await_transform(Wait wait) { return Awaiter{this, std::move(wait)}; }
    Awaiter await_transform(RoutineHandle routine) { return Awaiter{this, Wait::For(std::move(routine))}; }
    Awaiter await_transform(Ref<RoutineSignal> signal) { return Awaiter{this, Wait::For(std::move(signal))}; }
    /// Starts the routine beside this one (same scheduler, owner and tag) and waits for its end.
    Awaiter await_transform(Routine routine);

    Ref<Object> self;
    RoutineState* state = nullptr;  // the state owns the frame that owns this promise
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : _frame(std::exchange(o._frame, {})) {}
  Routine& operator=(Routine o) noexcept {
    std::swap(_frame, o._frame);
    return *this;
  }
  ~Routine() {
    if (_frame) _frame.destroy();
  }

  /// True once started (the scheduler took it) or when empty.
  bool IsEmpty() const noexcept { return !_frame; }

 private:
  friend class RoutineScheduler;
  explicit Routine(Handle frame) : _frame(frame) {}
  Handle Release() noexcept { return std::exchange(_frame, {}); }
  Handle _frame;
};

}  // namespace engine

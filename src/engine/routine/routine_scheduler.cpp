/*
 * Runs routines from one wait to the next. `Launch` lists a routine and runs its first step; a
 * `co_await` then either goes straight on or parks its wait in the state through `Ready`. `Tick`
 * resumes waits on time and conditions, `RunEndOfFrame` those for the end of the frame, and a
 * finished routine or completed signal resumes its waiters directly. `End` destroys the frame, and
 * ended states stay listed until `Compact`, which must not run while a walk over the list is under
 * way.
 */
#include "engine/routine/routine_scheduler.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

namespace {
// A wait of s seconds is due after s * 60 counted steps; the slack absorbs the
// rounding of seconds that are whole steps written in decimals (0.05 s = 3 steps).
constexpr double kStepSlack = 1e-6;

// A missing condition reads as false, so an Until wait stays parked and a While wait ends at once.
bool Predicate(const Wait& wait) { return wait.Condition() && wait.Condition()(); }
}  // namespace

// --- Wait and signal ---------------------------------------------------------------

Wait Wait::For(Ref<RoutineState> routine) {
  Wait w(Kind::Routine, 0.0);
  w._routine = std::move(routine);
  return w;
}

Wait Wait::For(Ref<RoutineSignal> signal) {
  Wait w(Kind::Signal, 0.0);
  w._signal = std::move(signal);
  return w;
}

void RoutineSignal::Complete() {
  if (_done) return;
  _done = true;
  // A resumed waiter may drop the last outside reference to this signal.
  Ref<RoutineSignal> self(this);
  auto waiters = std::move(_waiters);
  for (auto& weak : waiters) {
    Ref<RoutineState> s = weak.Lock();
    // Entries are not removed when a waiter stops or moves on, so its current wait must still be
    // this signal.
    if (!s || s->_ended || s->_wait.GetKind() != Wait::Kind::Signal || s->_wait.Signal().Get() != this)
      continue;
    if (s->_scheduler) s->_scheduler->Resume(*s);
  }
}

// --- Routine state and promise -----------------------------------------------------

RoutineState::~RoutineState() {
  if (_frame) _frame.destroy();
}

void RoutineState::Stop() {
  if (_ended) return;
  // A coroutine frame must not be destroyed while it is executing, so the end is left to `Resume`.
  if (_running) {
    _stopRequested = true;  // the step goes on to its next wait
    return;
  }
  if (_scheduler) _scheduler->End(*this);
}

// The exception stops here: the coroutine reaches its final suspend, `Resume` ends it, and its
// waiters go on as after a normal return.
void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    LogException(state && !state->Tag().empty() ? "routine " + state->Tag() : std::string("routine"), e);
  } catch (...) {
    Log(LogLevel::Error, "routine: unknown exception");
  }
}

bool Routine::Awaiter::await_ready() {
  RoutineState& s = *promise->state;
  if (s._stopRequested || !s._scheduler) return false;  // suspend; the scheduler ends it
  return s._scheduler->Ready(s, wait);
}

Routine::Awaiter Routine::promise_type::await_transform(Routine routine) {
  RoutineState& s = *state;
  RoutineHandle child;
  // The child's first step runs in this call. If it ends without waiting, `Ready` finds it ended
  // and the parent goes on in the same step.
  if (s._scheduler && !s._stopRequested) child = s._scheduler->Launch(routine.Release(), s._owner, s._tag);
  return Awaiter{this, Wait::For(std::move(child))};
}

// --- Scheduler ---------------------------------------------------------------------

RoutineScheduler::~RoutineScheduler() {
  for (auto& r : _routines) {
    r->_scheduler = nullptr;
    // Marked before the frame goes, so a `Stop` from a destructor in it does nothing.
    r->_ended = true;
    if (r->_frame) std::exchange(r->_frame, {}).destroy();
  }
}

RoutineScheduler& RoutineScheduler::Main() {
  static RoutineScheduler main;
  return main;
}

RoutineHandle RoutineScheduler::Start(Routine routine, std::string tag) {
  return Launch(routine.Release(), ObjectLink(), std::move(tag));
}

RoutineHandle RoutineScheduler::Start(Routine routine, ObjectLink owner, std::string tag) {
  return Launch(routine.Release(), std::move(owner), std::move(tag));
}

RoutineHandle RoutineScheduler::Launch(Routine::Handle frame, ObjectLink owner, std::string tag) {
  RoutineHandle state(new RoutineState());
  state->_tag = std::move(tag);
  state->_owner = std::move(owner);
  state->_started = true;
  if (!frame) {
    state->_ended = true;
    return state;
  }
  frame.promise().state = state.Get();
  state->_frame = frame;
  // With its owner already gone, the routine ends without running a single step.
  if (!state->_owner.IsAlive()) {
    End(*state);
    return state;
  }
  state->_scheduler = this;
  // Listed before its first step, so that stopping by tag or owner during that step finds it.
  _routines.push_back(state);
  Resume(*state);
  return state;
}

bool RoutineScheduler::Ready(RoutineState& s, const Wait& wait) {
  using K = Wait::Kind;
  switch (wait.GetKind()) {
    case K::Seconds:
    case K::RealSeconds:
    case K::Frames:
      if (wait.Amount() <= 0) return true;  // ran out already: no step is lost
      break;
    case K::Until:
      if (Predicate(wait)) return true;
      break;
    case K::While:
      if (!Predicate(wait)) return true;
      break;
    case K::Routine:
      if (!wait.Routine() || wait.Routine()->HasEnded()) return true;
      // Held weakly, so waiting does not keep the waiter alive.
      wait.Routine()->_waiters.emplace_back(&s);
      break;
    case K::Signal:
      if (!wait.Signal() || wait.Signal()->IsDone()) return true;
      wait.Signal()->_waiters.emplace_back(&s);
      break;
    case K::Load:
    case K::EndOfFrame: break;
  }
  s._wait = wait;
  s._parkedStep = Time::FrameCount();
  s._waited = 0;
  return false;
}

void RoutineScheduler::Resume(RoutineState& s) {
  if (s._ended || s._running) return;
  if (!s._owner.IsAlive()) {
    End(s);
    return;
  }
  // The step may drop every other reference to this state.
  RoutineHandle keep(&s);
  // Clears the old wait, so a leftover waiter entry cannot match it.
  s._wait = Wait::Frames(0);
  s._running = true;
  ++_ticking;  // a nested step must not compact the list under an outer walk
  s._frame.resume();
  --_ticking;
  s._running = false;
  if (s._frame.done() || s._stopRequested || !s._scheduler) End(s);
}

void RoutineScheduler::End(RoutineState& s) {
  if (s._ended) return;
  RoutineHandle keep(&s);
  // Set before the frame is destroyed, so a nested call for the same routine returns at once.
  s._ended = true;
  s._wait = Wait::Frames(0);
  // Destroying the frame runs the routine's destructors, which may start or stop others.
  if (auto frame = std::exchange(s._frame, {})) frame.destroy();
  auto waiters = std::move(s._waiters);
  for (auto& weak : waiters) {
    Ref<RoutineState> w = weak.Lock();
    if (!w || w->_ended || w->_wait.GetKind() != Wait::Kind::Routine || w->_wait.Routine().Get() != &s)
      continue;
    // Waiters run inside this call, not at the next tick.
    if (w->_scheduler) w->_scheduler->Resume(*w);
  }
  if (_ticking == 0) Compact();
}

bool RoutineScheduler::DueThisStep(RoutineState& s) {
  using K = Wait::Kind;
  const Wait& w = s._wait;
  if (w.GetKind() == K::Routine || w.GetKind() == K::Signal || w.GetKind() == K::EndOfFrame) return false;
  if (Time::FrameCount() == s._parkedStep) return false;  // waits count the steps after the one they began in
  switch (w.GetKind()) {
    case K::Seconds:
      // At 60 steps a second, 0.05 s is due after 3 steps at scale 1 and after 6 at scale 0.5. At
      // scale 0 the wait stands still, while RealSeconds goes on.
      s._waited += Time::TimeScale();
      return s._waited + kStepSlack >= w.Amount() * Time::kStepsPerSecond;
    case K::RealSeconds: s._waited += 1; return s._waited + kStepSlack >= w.Amount() * Time::kStepsPerSecond;
    case K::Frames: return ++s._waited >= w.Amount();
    case K::Until: return Predicate(w);
    case K::While: return !Predicate(w);
    case K::Load: return Predicate(w);
    default: return false;
  }
}

void RoutineScheduler::Tick() {
  ++_ticking;
  const std::size_t count = _routines.size();  // routines started during the tick wait for the next
  for (std::size_t i = 0; i < count && i < _routines.size(); ++i) {
    // Held by value, since a step may start routines and make the vector reallocate.
    RoutineHandle s = _routines[i];
    if (s->_ended || s->_running) continue;
    if (!s->_owner.IsAlive()) {
      End(*s);
      continue;
    }
    bool due = false;
    try {
      due = DueThisStep(*s);
    } catch (const std::exception& e) {
      // A condition that throws ends only its own routine, and the walk goes on.
      LogException("routine wait condition", e);
      End(*s);
      continue;
    }
    if (due) Resume(*s);
  }
  --_ticking;
  Compact();
}

void RoutineScheduler::RunEndOfFrame() {
  ++_ticking;
  const std::size_t count = _routines.size();
  for (std::size_t i = 0; i < count && i < _routines.size(); ++i) {
    RoutineHandle s = _routines[i];
    // The parked step is not checked, so a wait begun in this step can resume at its end.
    if (!s->_ended && !s->_running && s->_wait.GetKind() == Wait::Kind::EndOfFrame) Resume(*s);
  }
  --_ticking;
  Compact();
}

void RoutineScheduler::Stop(const RoutineHandle& routine) {
  if (!routine.IsEmpty()) routine->Stop();
}

void RoutineScheduler::StopTag(std::string_view tag) {
  // Stopping may compact the list or run destructors that start routines, so the walk uses a copy.
  auto snapshot = _routines;
  for (auto& r : snapshot)
    if (r->_tag == tag) r->Stop();
}

void RoutineScheduler::StopOwnedBy(const Object& owner) {
  auto snapshot = _routines;
  for (auto& r : snapshot)
    if (r->_owner.Refers(owner)) r->Stop();
}

void RoutineScheduler::StopAll() {
  auto snapshot = _routines;
  for (auto& r : snapshot) r->Stop();
}

std::size_t RoutineScheduler::Count() const {
  // Ended routines can still be listed during a walk, so the list's size would count too many.
  return static_cast<std::size_t>(
      std::count_if(_routines.begin(), _routines.end(), [](const RoutineHandle& r) { return !r->_ended; }));
}

void RoutineScheduler::Compact() {
  std::erase_if(_routines, [](const RoutineHandle& r) { return r->_ended; });
}

}  // namespace engine

/*
 * Drives one tween through delay, begin, loops, completion and kill. The engine calls Step, which
 * checks the target and the link and then moves the position on through GotoSteps. That begins the
 * tween once its delay has passed, shows the value through Show and the subclass's Apply, and then
 * reports the loops crossed. Complete takes the same path with a position at a loop's end. A
 * callback may kill the tween, so _killed is tested again after callbacks, while a Ref to itself
 * keeps the object alive.
 */
#include "engine/tween/tween.h"

#include <cmath>
#include <exception>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

namespace {
// Positions are whole steps (or time-scale multiples); durations written in decimal
// seconds are not (0.05 s is 3.0000000000000004 steps): the slack lets them land.
constexpr double kSlack = 1e-6;
}  // namespace

Tween::Tween(float duration) : _duration(duration), _madeInStep(Time::FrameCount()) {}

Tween::~Tween() = default;

Tween& Tween::SetDelay(float seconds) {
  _delay = seconds < 0 ? 0 : seconds;
  return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
  // Negative counts become kInfinite and 0 becomes 1, so the code below never meets a tween of
  // zero loops.
  _loops = loops < 0 ? kInfinite : (loops == 0 ? 1 : loops);
  _loopType = type;
  return *this;
}
Tween& Tween::SetEase(Ease ease) {
  _ease = ease;
  // Show prefers a curve over _ease, so a curve left here would hide the new ease.
  _curve = nullptr;
  return *this;
}
Tween& Tween::SetEase(EaseCurve curve) {
  _curve = std::move(curve);
  return *this;
}
Tween& Tween::SetUnscaled(bool unscaled) {
  _unscaled = unscaled;
  return *this;
}
Tween& Tween::SetSpeedBased(bool speedBased) {
  _speedBased = speedBased;
  return *this;
}
Tween& Tween::SetRelative(bool relative) {
  _relative = relative;
  return *this;
}
Tween& Tween::SetAutoKill(bool autoKill) {
  _autoKill = autoKill;
  return *this;
}
Tween& Tween::SetLink(ObjectLink link, LinkBehaviour behaviour) {
  _link = std::move(link);
  _linkBehaviour = behaviour;
  return *this;
}
Tween& Tween::SetTarget(const Object& target) {
  _target = Weak<Object>(&target);
  // Tells a tween that never had a target from one whose target has gone, since the weak reference
  // is null in both cases.
  _hasTarget = true;
  return *this;
}
Tween& Tween::OnStart(Callback fn) {
  _onStart = std::move(fn);
  return *this;
}
Tween& Tween::OnUpdate(Callback fn) {
  _onUpdate = std::move(fn);
  return *this;
}
Tween& Tween::OnStepComplete(Callback fn) {
  _onStepComplete = std::move(fn);
  return *this;
}
Tween& Tween::OnComplete(Callback fn) {
  _onComplete = std::move(fn);
  return *this;
}
Tween& Tween::OnKill(Callback fn) {
  _onKill = std::move(fn);
  return *this;
}

void Tween::Pause() { _paused = true; }
void Tween::Play() { _paused = false; }

void Tween::Kill(bool complete) {
  if (_killed) return;
  Ref<Tween> keep(this);
  // With auto-kill on, Complete may already kill the tween and run OnKill, hence the second test
  // of _killed.
  if (complete && !_complete && !TargetGone()) Complete();
  if (_killed) return;
  MarkKilled(true);
}

void Tween::MarkKilled(bool runOnKill) {
  if (_killed) return;
  // Set before OnKill runs, so a Kill from inside that callback returns at once instead of running
  // it again.
  _killed = true;
  Ref<Tween> keep(this);
  if (runOnKill) Run(_onKill);
  // A killed tween calls nothing more: dropping its callbacks also frees what they hold.
  _onStart = _onUpdate = _onStepComplete = _onComplete = _onKill = nullptr;
  OnKilled();
}

void Tween::Complete() {
  if (_killed || _complete || TargetGone()) return;
  const double dur = DurationSteps();
  if (_loops == kInfinite) {
    BeginOnce();
    const double loopsPos = std::max(0.0, _position - _delay * Time::kStepsPerSecond);
    const double loop = dur > 0 ? std::floor(loopsPos / dur + kSlack) : 0;
    // Goes to the end of the running loop: at 25 steps past the delay with 10-step loops, loop is
    // 2 and the goal is step 30.
    GotoSteps(_delay * Time::kStepsPerSecond + (loop + 1) * dur, true);
    return;
  }
  GotoSteps(FullDurationSeconds() * Time::kStepsPerSecond + kSlack, true);
}

double Tween::FullDurationSeconds() const {
  if (_loops == kInfinite) return std::numeric_limits<double>::infinity();
  // The delay counts once, not per loop: 0.5 s of delay and three loops of 2 s give 6.5 s.
  return _delay + static_cast<double>(std::max(0.0f, _duration)) * _loops;
}

double Tween::DurationSteps() const {
  return std::max(0.0, static_cast<double>(_duration)) * Time::kStepsPerSecond;
}

bool Tween::TargetGone() const {
  if (!_hasTarget) return false;
  const Object* p = _target.Raw();
  return !p || !p->IsAlive();
}

void Tween::Run(const Callback& fn) const {
  if (!fn) return;
  const Callback call = fn;  // the callback may replace itself while it runs
  // A standard exception is logged here and goes no further, so a failing callback does not stop
  // the tween.
  try {
    call();
  } catch (const std::exception& e) {
    LogException("tween callback", e);
  }
}

void Tween::BeginOnce() {
  if (_begun) return;
  // Set before Begin, so a getter that leads back here cannot read the start values twice.
  _begun = true;
  Begin();
  if (_speedBased && !_inSequence) {
    // Needs the start and end values that Begin has just set. A distance of 10 at a speed of 4
    // gives 2.5 s.
    const double distance = Distance();
    _duration = _duration > 0 ? static_cast<float>(distance / _duration) : 0.0f;
  }
}

bool Tween::Step(double steps) {
  if (_killed) return false;
  if (TargetGone()) {
    MarkKilled(false);  // quietly: its callbacks would only reach a destroyed object
    return false;
  }
  if (!_link.IsAlive()) {
    Kill(_linkBehaviour == LinkBehaviour::CompleteOnDisable);
    return false;
  }
  // Comes after the target and link checks, so a paused or completed tween still ends with them.
  if (_paused || _complete) return true;
  GotoSteps(_position + steps, true);
  return !_killed;
}

void Tween::GotoSteps(double position, bool runCallbacks) {
  Ref<Tween> keep(this);
  const bool rewinding = position < _position;
  _position = position;
  double pos = position - _delay * Time::kStepsPerSecond;
  if (pos < -kSlack && !_begun) return;  // still in its delay
  if (pos < 0) pos = 0;
  BeginOnce();
  if (!_started) {
    _started = true;
    if (runCallbacks) Run(_onStart);
    if (_killed) return;
  }
  const double dur = DurationSteps();
  if (rewinding) {
    // A sequence playing backwards or restarting: forget what was passed, quietly.
    _complete = false;
    // Loops already passed are counted anew: back at 25 steps with 10-step loops, this gives 2,
    // and OnStepComplete next runs at step 30.
    _completedLoops = dur > 0 ? static_cast<std::int64_t>(std::floor(pos / dur + kSlack)) : 0;
  }

  const bool finite = _loops != kInfinite;
  if (finite && pos + kSlack >= dur * _loops) {
    Show(static_cast<double>(_loops));
    if (!runCallbacks) return;
    Run(_onUpdate);
    // One large move may cross several loops; OnStepComplete runs once for each, before
    // OnComplete.
    while (!_killed && _completedLoops < _loops) {
      ++_completedLoops;
      Run(_onStepComplete);
    }
    if (_killed || _complete) return;
    _complete = true;
    Run(_onComplete);
    if (_autoKill && !_inSequence) MarkKilled(true);
    return;
  }
  // Endless loops of no length complete one loop a step.
  const double loopsPos = dur > 0 ? pos / dur : static_cast<double>(_completedLoops + 1);
  Show(loopsPos);
  if (!runCallbacks) return;
  Run(_onUpdate);
  const auto reached = static_cast<std::int64_t>(std::floor(loopsPos + kSlack));
  while (!_killed && _completedLoops < reached) {
    ++_completedLoops;
    Run(_onStepComplete);
  }
}

void Tween::Show(double loopsPosition) {
  // The slack turns a position of 2.9999999 into the start of loop 3, where the slightly negative
  // remainder becomes 0.
  auto loop = static_cast<std::int64_t>(std::floor(loopsPosition + kSlack));
  double within = loopsPosition - static_cast<double>(loop);
  if (within < kSlack) within = 0;
  // The end of the last loop is shown as that loop at 1, not the next at 0.
  const bool atEnd = _loops != kInfinite && loop >= _loops;
  if (atEnd) loop = _loops - 1, within = 1;
  float t = static_cast<float>(within);
  Exact exact = within == 0 ? Exact::Start : (within >= 1 ? Exact::End : Exact::None);
  // Odd loops run backwards, so exact ends swap too: a yoyo of two loops finishes with loop 1 at
  // End, turned to Start, and rests on its start value.
  if (_loopType == LoopType::Yoyo && loop % 2 == 1) {
    t = 1 - t;
    exact = exact == Exact::Start ? Exact::End : (exact == Exact::End ? Exact::Start : Exact::None);
  }
  // Exact ends bypass the ease, so neither rounding nor a curve that misses 0 or 1 shifts them.
  const float eased = exact == Exact::Start ? 0.0f
                      : exact == Exact::End ? 1.0f
                                            : (_curve ? _curve(t) : Evaluate(_ease, t));
  Apply(eased, loop, exact);
}

}  // namespace engine

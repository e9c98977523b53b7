// A tween: changes something over time (a value, a position, a colour) from the value
// it finds when it begins to an end value, with a delay, loops, an ease and callbacks.
// The tween engine steps it; a sequence places several on one timeline.
//
// Timing: a tween counts its own steps from the one in which it was made. That step
// only begins it (delay zero: start values are read, OnStart runs); every later step
// adds one step of time (the time scale applied unless unscaled). A one-second tween
// made in step N so ends in step N + 60, whatever else runs. Its last update sets
// exactly the end value.
//
// Lifetime: a tween has no owner. It ends when it completes (unless auto-kill is off),
// when it is killed, when its target is destroyed (quietly: no callbacks), or, when
// linked to a scene object, when that object is deactivated or destroyed.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>

#include "engine/core/object.h"
#include "engine/routine/object_link.h"
#include "engine/tween/ease.h"

namespace engine {

class Sequence;
class TweenEngine;

enum class LoopType {
  Restart,      // each loop starts again from the start value
  Yoyo,         // every second loop runs backwards
  Incremental,  // each loop goes on from where the last ended
};

enum class LinkBehaviour {
  KillOnDisable,      // killed, quietly, when the linked object is deactivated or destroyed
  CompleteOnDisable,  // completed (end values, OnComplete) and then killed
  KillOnDestroy,      // killed only when the linked object is destroyed
};

class Tween : public Object {
 public:
  using Callback = std::function<void()>;
  static constexpr int kInfinite = -1;

  ~Tween() override;

  // Settings. Change them before the tween begins; they return the tween for chaining.
  Tween& SetDelay(float seconds);
  /// `loops` runs of the tween (`kInfinite` for endless; 1, the default, for one).
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetEase(Ease ease);
  Tween& SetEase(EaseCurve curve);
  /// Counts unscaled steps (the time scale does not slow it).
  Tween& SetUnscaled(bool unscaled = true);
  /// The duration given is a speed (units a second); the duration follows from the distance when it begins.
  Tween& SetSpeedBased(bool speedBased = true);
  /// The end value is an offset from the start value.
  Tween& SetRelative(bool relative = true);
  /// Completed tweens are killed (the default); without, a completed tween stays until killed.
  Tween& SetAutoKill(bool autoKill);
  /// Ties the tween to a scene object (see `LinkBehaviour`); a tween has at most one link.
  Tween& SetLink(const SceneObject& object, LinkBehaviour behaviour = LinkBehaviour::KillOnDisable);
  Tween& SetLink(ObjectLink link, LinkBehaviour behaviour = LinkBehaviour::KillOnDisable);
  /// The object the tween changes: destroyed, it ends the tween quietly; `TweenEngine::KillTarget` finds it.
  Tween& SetTarget(const Object& target);

  // Callbacks, each replacing the one before (an empty function removes it).
  Tween& OnStart(Callback fn);         // when it begins, after the delay
  Tween& OnUpdate(Callback fn);        // after every step that changed it
  Tween& OnStepComplete(Callback fn);  // at the end of each loop
  Tween& OnComplete(Callback fn);      // once, at the end of the last loop
  Tween& OnKill(Callback fn);          // once, when it is killed for any reason but a destroyed target

  // Control.
  void Pause();
  void Play();
  /// Ends the tween; with `complete` it first jumps to the end (end values, OnComplete).
  /// Killing a killed tween does nothing.
  void Kill(bool complete = false);
  /// Jumps to the end of the last loop (an endless tween to the end of its current loop).
  void Complete();

  bool IsActive() const noexcept { return !_killed; }
  bool IsPlaying() const noexcept { return !_killed && !_paused && !_complete; }
  bool IsPaused() const noexcept { return _paused; }
  bool IsComplete() const noexcept { return _complete; }
  bool HasStarted() const noexcept { return _started; }
  /// Loops finished so far.
  std::int64_t CompletedLoops() const noexcept { return _completedLoops; }
  /// Seconds of one loop (for a speed-based tween, known once it has begun).
  float Duration() const noexcept { return _duration; }
  float Delay() const noexcept { return _delay; }
  int Loops() const noexcept { return _loops; }
  /// Delay plus all loops; infinite for endless loops.
  double FullDurationSeconds() const;
  bool IsInSequence() const noexcept { return _inSequence; }
  const Object* Target() const noexcept { return _target.Raw(); }

 protected:
  explicit Tween(float duration);

  /// Reads the start values (called once, when the tween begins).
  virtual void Begin() {}
  /// The change a speed-based tween covers, in its units.
  virtual double Distance() const { return 0; }
  /// How the value is shown at eased progress `t` of loop `loop` (0-based), already turned
  /// for yoyo loops. `exact`: the tween stands exactly on a loop's start or end value.
  enum class Exact { None, Start, End };
  virtual void Apply(float t, std::int64_t loop, Exact exact) = 0;

  /// After the tween was killed and its callbacks dropped: let go of what it holds.
  virtual void OnKilled() {}

  bool IsRelative() const noexcept { return _relative; }
  /// Incremental loops: how many whole changes to add before loop `loop`.
  std::int64_t IncrementOf(std::int64_t loop) const noexcept {
    return _loopType == LoopType::Incremental ? loop : 0;
  }

 private:
  friend class TweenEngine;
  friend class Sequence;

  /// One step of the engine; false once the tween is to be dropped.
  bool Step(double steps);
  /// Moves to `position` steps since it was made (delay included) and runs what was crossed.
  void GotoSteps(double position, bool runCallbacks);
  /// Shows the tween at a position within its loops (delay excluded).
  void Show(double loopsPosition);
  void Run(const Callback& fn) const;
  void MarkKilled(bool runOnKill);
  bool TargetGone() const;
  void BeginOnce();
  double DurationSteps() const;

  float _duration;
  float _delay = 0;
  int _loops = 1;
  LoopType _loopType = LoopType::Restart;
  Ease _ease = kDefaultEase;
  EaseCurve _curve;
  bool _unscaled = false;
  bool _speedBased = false;
  bool _relative = false;
  bool _autoKill = true;
  ObjectLink _link;
  LinkBehaviour _linkBehaviour = LinkBehaviour::KillOnDisable;
  Weak<Object> _target;
  bool _hasTarget = false;

  Callback _onStart, _onUpdate, _onStepComplete, _onComplete, _onKill;

  std::int64_t _madeInStep;
  double _position = 0;  // steps since it was made, delay included
  bool _begun = false;
  bool _started = false;
  bool _complete = false;
  bool _killed = false;
  bool _paused = false;
  bool _inSequence = false;
  std::int64_t _completedLoops = 0;
};

}  // namespace engine

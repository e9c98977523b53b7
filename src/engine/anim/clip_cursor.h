// A clip's playing time: it advances by the seconds given, wraps as the clip's mode
// says, and reports the events and loop ends it passes, in order. Events at the very
// start run on the first advance after a start.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/anim/animation_clip.h"

namespace engine {

class ClipCursor {
 public:
  using EventFn = std::function<void(const AnimationEvent&)>;
  using LoopFn = std::function<void()>;

  void Start(Ref<AnimationClip> clip, WrapMode wrap, float normalizedTime = 0);
  void Clear() { _clip.Reset(); }

  /// Moves on by `seconds` (not negative); `onEvent` for every event passed, `onLoopEnd`
  /// each time the clip reaches its end (every loop, or once for a clip that stops).
  void Advance(float seconds, const EventFn& onEvent, const LoopFn& onLoopEnd);

  bool IsEmpty() const noexcept { return _clip.IsEmpty(); }
  const Ref<AnimationClip>& Clip() const noexcept { return _clip; }
  WrapMode Wrap() const noexcept { return _wrap; }
  /// Seconds since the start, not wrapped.
  double Elapsed() const noexcept { return _elapsed; }
  /// Elapsed over the clip's length: 2.5 is halfway through the third loop.
  float NormalizedTime() const noexcept;
  /// The time within the clip that its pose shows.
  float PoseTime() const noexcept;
  /// A clip that plays once has reached its end.
  bool HasFinished() const noexcept;

 private:
  Ref<AnimationClip> _clip;
  WrapMode _wrap = WrapMode::Once;
  double _elapsed = 0;
  bool _fresh = true;  // nothing advanced since the start: events at the start time are still due
  bool _endReported = false;
};

}  // namespace engine

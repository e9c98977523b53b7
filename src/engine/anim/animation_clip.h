// An animation clip: keyframed curves over a node tree (each curve a node path below
// the animated object and one of its properties) and timed events. Clips are content,
// read from JSON (see animation_library.h); the players share them, so events added
// to a clip at run time are seen by every player of it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"

namespace engine {

enum class WrapMode {
  Once,          // plays to the end, then stops and keeps the last pose
  Loop,          // starts again from the beginning
  PingPong,      // back and forth
  ClampForever,  // plays to the end and goes on showing the last pose as playing
};

enum class KeyInterpolation { Linear, Step };

struct Keyframe {
  float time = 0;  // seconds
  float value = 0;
};

/// One animated property: the node at `path` ("" for the animated object itself,
/// "Body/Arm" below it) and `property` ("position.x", "scale.y", "rotation.z",
/// "active", or a name registered with `AnimationProperties`).
struct AnimationCurve {
  std::string path;
  std::string property;
  KeyInterpolation interpolation = KeyInterpolation::Linear;
  std::vector<Keyframe> keys;  // by time

  /// The value at `time`: the first key's before it, the last key's after it.
  float Evaluate(float time) const;
};

/// A call that the clip makes when its time passes `time`: the player raises its event
/// slot with this (the function name says what, the text parameter with what).
struct AnimationEvent {
  float time = 0;
  std::string function;
  std::string parameter;
};

class AnimationClip final : public Object {
 public:
  AnimationClip(std::string name, float length) : _name(std::move(name)), _length(length < 0 ? 0 : length) {}

  const std::string& Name() const noexcept { return _name; }
  /// Seconds.
  float Length() const noexcept { return _length; }
  WrapMode DefaultWrapMode() const noexcept { return _wrap; }
  void SetDefaultWrapMode(WrapMode wrap) noexcept { _wrap = wrap; }
  bool IsLooping() const noexcept { return _wrap == WrapMode::Loop || _wrap == WrapMode::PingPong; }

  const std::vector<AnimationCurve>& Curves() const noexcept { return _curves; }
  void AddCurve(AnimationCurve curve);

  /// Events in order of time (events at one time keep the order they were added in).
  const std::vector<AnimationEvent>& Events() const noexcept { return _events; }
  void AddEvent(AnimationEvent event);
  void ClearEvents() { _events.clear(); }

 private:
  std::string _name;
  float _length;
  WrapMode _wrap = WrapMode::Once;
  std::vector<AnimationCurve> _curves;
  std::vector<AnimationEvent> _events;
};

}  // namespace engine

// Plays the state machine of an animation library on its object's node tree: one state
// at a time, each showing a clip; transitions fire on triggers, booleans and exit
// times, checked each step before the state moves on. Triggers and booleans that the
// library does not declare are ignored (a trigger waits until a transition takes it).
// Changing state is immediate: no blending.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_library.h"
#include "engine/anim/clip_binding.h"
#include "engine/anim/clip_cursor.h"
#include "engine/core/event.h"
#include "engine/core/script_marks.h"
#include "engine/scene/component.h"

namespace engine {

class Animator : public Component {
 public:
  /// Takes the library and enters its default state (when the component is active).
  void SetController(Ref<AnimationLibrary> library);
  const Ref<AnimationLibrary>& Controller() const noexcept { return _library; }

  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;

  /// Enters `state` at once, at `normalizedTime` of its clip; an unknown state is logged and ignored.
  void Play(std::string_view state, float normalizedTime = 0);
  float Speed() const noexcept { return _speed; }
  void SetSpeed(float speed) noexcept { _speed = speed < 0 ? 0 : speed; }

  const std::string& CurrentState() const noexcept { return _state; }
  bool IsInState(std::string_view name) const noexcept { return _state == name; }
  /// Time in the state over its clip's length (1.5: halfway through the second loop).
  float NormalizedTime() const noexcept { return _cursor.NormalizedTime(); }
  /// The library's clips, in its order.
  std::vector<Ref<AnimationClip>> Clips() const;
  /// Seconds of the named clip; 0 when there is no such clip.
  float ClipLength(std::string_view clip) const;
  /// Binds the clips to the node tree again (after nodes were added or renamed).
  void Rebind();

  Event<void(const AnimationEvent&)> EventRaised;
  /// Raised with the state's name each time one is entered.
  Event<void(const std::string&)> StateEntered;

  /// One step of `seconds` game time: transitions, then time, events and the pose.
  void Advance(float seconds);

  void OnEnable() override;
  void Update() override;

 private:
  struct Param {
    AnimatorParameter::Type type;
    bool value;
  };
  void Enter(const AnimatorState& state, float normalizedTime);
  bool TakeTransition();
  bool Holds(const AnimatorTransition& t) const;

  Ref<AnimationLibrary> _library;
  std::map<std::string, Param, std::less<>> _params;
  std::string _state;
  ZIN_HIDDEN std::uint64_t _entries = 0;  // states entered so far
  ZIN_HIDDEN int _triggersSet = 0;        // triggers waiting for their transition: none spares the lookups
  float _stateSpeed = 1;
  ClipCursor _cursor;
  ClipBinding _binding;
  float _speed = 1;
};

}  // namespace engine

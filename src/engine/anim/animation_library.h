// A set of clips and, for an animator, the state machine over them. Content writes
// one JSON file per animated thing:
//
//   { "clips": [ { "name": "Idle", "length": 1.0, "wrap": "loop",
//                  "curves": [ { "path": "Body", "property": "scale.y", "interpolation": "linear",
//                                "keys": [[0, 1], [0.5, 1.08], [1, 1]] } ],
//                  "events": [ { "time": 1.0, "function": "EndEvent", "parameter": "Idle" } ] } ],
//     "states": [ { "name": "Idle", "clip": "Idle", "speed": 1 }, { "name": "Fly", "clip": "Fly" } ],
//     "parameters": [ { "name": "Fly", "type": "trigger" }, { "name": "Open", "type": "bool", "default":
//     false } ], "transitions": [ { "from": "Idle", "to": "Fly", "trigger": "Fly" },
//                      { "from": "*", "to": "Idle", "bools": { "Open": false }, "exitTime": 1 } ],
//     "defaultState": "Idle" }
//
// Only "clips" is required; "wrap" is "once" (the default), "loop", "pingpong" or
// "clamp"; "interpolation" is "linear" (the default) or "step". A state without a
// "states" list exists for each clip, by the clip's name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/core/script_marks.h"

namespace engine {

struct AnimatorState {
  std::string name;
  std::string clip;
  float speed = 1;
};

struct AnimatorParameter {
  enum class Type { Trigger, Bool };
  std::string name;
  Type type = Type::Trigger;
  bool defaultValue = false;
};

/// Taken, in file order, by the first whose conditions all hold: its trigger set (if it
/// names one), its bools equal, and the state played past `exitTime` (normalised, if given).
struct AnimatorTransition {
  std::string from;  // a state, or "*" for any
  std::string to;
  std::string trigger;
  ZIN_HIDDEN std::vector<std::pair<std::string, bool>> bools;
  float exitTime = -1;  // below 0: none
};

class AnimationLibrary final : public Object {
 public:
  /// Reads a library; empty with `error` set when the text is not one.
  static Ref<AnimationLibrary> FromJson(std::string_view json, std::string& error);

  const std::vector<Ref<AnimationClip>>& Clips() const noexcept { return _clips; }
  Ref<AnimationClip> FindClip(std::string_view name) const;
  void AddClip(Ref<AnimationClip> clip);

  const std::vector<AnimatorState>& States() const noexcept { return _states; }
  ZIN_HIDDEN const AnimatorState* FindState(std::string_view name) const;
  const std::vector<AnimatorParameter>& Parameters() const noexcept { return _parameters; }
  const std::vector<AnimatorTransition>& Transitions() const noexcept { return _transitions; }
  /// Whether some transition needs no trigger: without one, an animator with no trigger
  /// set has none to take, and skips asking each step.
  bool HasUntriggeredTransition() const noexcept { return _hasUntriggered; }
  /// The state an animator enters first: the one named, else the first.
  const std::string& DefaultState() const noexcept { return _defaultState; }

  void AddState(AnimatorState state);
  void AddParameter(AnimatorParameter parameter) { _parameters.push_back(std::move(parameter)); }
  void AddTransition(AnimatorTransition transition) {
    _hasUntriggered = _hasUntriggered || transition.trigger.empty();
    _transitions.push_back(std::move(transition));
  }
  void SetDefaultState(std::string name) { _defaultState = std::move(name); }

 private:
  std::vector<Ref<AnimationClip>> _clips;
  std::vector<AnimatorState> _states;
  std::vector<AnimatorParameter> _parameters;
  std::vector<AnimatorTransition> _transitions;
  std::string _defaultState;
  bool _hasUntriggered = false;
};

}  // namespace engine

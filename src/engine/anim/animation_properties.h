// What a curve's property name does to a node. The transform's own properties are
// built in ("position.x", "scale.y", "rotation.z", "active"); other modules register
// theirs by name ("alpha", "color.r", "fill"), and content names them in clips.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/script_marks.h"

namespace engine {

class SceneObject;

class ZIN_HIDDEN AnimationProperties {
 public:
  using Setter = std::function<void(SceneObject& node, float value)>;

  /// Adds or replaces the property `name`.
  static void Register(std::string name, Setter setter);
  /// The setter for `name`, built in or registered; empty when unknown.
  static Setter Find(std::string_view name);
};

}  // namespace engine

// What a finger could press now, for tools that drive the game by name: every
// active click receiver whose centre is on screen and reaches it through the same
// hit test as a real press (so a panel, a mask or a canvas group in the way counts).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/object.h"
#include "engine/core/script_marks.h"
#include "engine/scene/scene_object.h"

namespace engine {

class ZIN_HIDDEN UiProbe {
 public:
  struct Target {
    std::string name;        // the receiver's object name
    glm::vec2 screen{0.0f};  // its centre in canvas pixels, origin top left
    Ref<SceneObject> object;
  };

  /// Every receiver a press at its centre would reach now, in draw order of the scene walk.
  static std::vector<Target> Pressable();
  /// Where a press reaches the object called `name`; empty with the reason in `why`
  /// (no such object, not interactable, off screen, or covered by another object).
  static std::optional<glm::vec2> Locate(std::string_view name, std::string* why = nullptr);
};

}  // namespace engine

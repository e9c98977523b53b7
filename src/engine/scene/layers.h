// The names of the 32 scene layers. A project names the layers it uses; code finds
// a layer by its name, so that layouts and code agree without sharing numbers.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class Layers {
 public:
  static constexpr int kCount = 32;

  /// The layer of that name, or -1 when none has it.
  static int NameToLayer(std::string_view name);
  /// The layer's name; empty for an unnamed layer or one out of range.
  static std::string LayerToName(int layer);
  /// Names a layer; throws IndexOutOfRangeError outside 0..31. An empty name unnames it.
  static void SetName(int layer, std::string name);
  /// Back to the built-in names only: "Default", "TransparentFX", "Ignore Raycast", "Water", "UI".
  static void Reset();
};

}  // namespace engine

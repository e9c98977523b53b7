// Sorting layers: named bands that renderers draw in, back to front in the order
// they are defined; within a layer the sorting order decides. "Default" always
// exists. Game content defines the rest once at start-up.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayer {
 public:
  /// Replaces the list (back to front); "Default" is kept, at its given place or first.
  static void Define(const std::vector<std::string>& backToFront);
  /// Id of a layer by name; 0 ("Default") for an unknown one.
  static int NameToId(std::string_view name);
  static std::string IdToName(int id);
  /// Draw rank of a layer: lower draws first. Unknown ids rank as "Default".
  static int Value(int id);
  /// Every layer ever defined, by id (not in drawing order).
  static const std::vector<std::string>& Names();
};

}  // namespace engine

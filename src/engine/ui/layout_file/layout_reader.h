// What the layout loader's parts share: reading the fields of a layout node's Lua table
// by type, each misfit refused with the path of the node it belongs to, and the readers
// of a node's world renderers and animations, which live in files of their own.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/object.h"
#include "engine/ui/layout_file/layout_loader.h"

struct lua_State;

namespace engine {
class SceneObject;
}  // namespace engine

namespace engine::detail {

/// Pops what was pushed on the Lua stack since it was made when it goes out of scope.
class LuaStackGuard {
 public:
  explicit LuaStackGuard(lua_State* L);
  ~LuaStackGuard();
  LuaStackGuard(const LuaStackGuard&) = delete;
  LuaStackGuard& operator=(const LuaStackGuard&) = delete;

 private:
  lua_State* _L;
  int _top;
};

/// A layout's name of an enumeration's value.
template <class E>
struct LayoutName {
  std::string_view name;
  E value;
};

class LayoutReader {
 public:
  LayoutReader(lua_State* L, const LayoutOptions& options) : L(L), _options(options) {}

  /// Refuses the layout with `what`, naming the node being read.
  [[noreturn]] void Fail(const std::string& what) const;

  bool Has(int index, const char* key);
  double Number(int index, const char* key, double fallback);
  float Float(int index, const char* key, float fallback) {
    return static_cast<float>(Number(index, key, fallback));
  }
  bool Bool(int index, const char* key, bool fallback);
  std::string String(int index, const char* key, std::string fallback);
  /// {a, b, c, ...} of numbers.
  template <int N>
  glm::vec<N, float> Vector(int index, const char* key, glm::vec<N, float> fallback) {
    ReadNumbers(index, key, N, &fallback[0]);
    return fallback;
  }
  /// The list of N numbers at stack index `at`.
  template <int N>
  glm::vec<N, float> VectorAt(int at, const char* what) {
    glm::vec<N, float> out;
    ReadNumbersAt(at, what, N, &out[0]);
    return out;
  }
  glm::vec4 Color(int index, const char* key, glm::vec4 fallback);
  template <class E, std::size_t N>
  E Enum(int index, const char* key, const LayoutName<E> (&names)[N], E fallback) {
    if (!Has(index, key)) return fallback;
    std::string value = String(index, key, "");
    for (const auto& n : names)
      if (n.name == value) return n.value;
    Fail(std::string(key) + ": unknown value \"" + value + "\"");
  }
  /// Runs `fill` with the sub-table `key` at the top of the stack, when present.
  void Section(int index, const char* key, const std::function<void(int)>& fill);
  /// Calls `each` with the stack index of every entry of the list at `list`.
  void ForEach(int list, const std::function<void(int)>& each);
  /// The sprite the table at `t` asks for ({address=, size=, border=}).
  Ref<Sprite> SpriteAt(int t);

  lua_State* const L;

 protected:
  const LayoutOptions& _options;
  std::vector<std::string> _path;  // the names of the nodes from the root to the one being read

 private:
  void ReadNumbers(int index, const char* key, int count, float* out);
  void ReadNumbersAt(int at, const char* what, int count, float* out);
};

/// The node's world renderers (a sprite, particles, a trail, a line), its world
/// position and angles and its collider (layout_world_parts.cpp).
void ReadWorldParts(LayoutReader& reader, int index, SceneObject& object);

/// The animation sections of a node, each at stack index `t` (layout_animation.cpp):
/// named clips, a state machine over clips, and a figure played on its bone tree.
void ReadClips(LayoutReader& reader, int t, SceneObject& object);
void ReadAnimator(LayoutReader& reader, int t, SceneObject& object);
void ReadSkeleton(LayoutReader& reader, int t, SceneObject& object);

}  // namespace engine::detail

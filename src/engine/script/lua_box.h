// The userdata behind every C++ value that scripts hold: an object (kept alive by
// the box), a copy of a described value type, or a shared list or map. Private to
// the binding.
#pragma once

#include <cstdint>

#include "engine/core/type_info.h"
#include "engine/core/value_type.h"

struct lua_State;

namespace engine::lua {

struct Box {
  static constexpr std::uint32_t kMagic = 0x5a42'4f58;
  std::uint32_t magic = kMagic;
  bool isObject = false;
  const TypeInfo* type = nullptr;         // objects and value types
  const ValueType* collection = nullptr;  // lists and maps: the List<T> or Map<K, V> description
  void* self = nullptr;                   // Object*, or the boxed value (storage follows the box)
};

/// The box at `index`, or null for any other value (also another library's userdata).
Box* ToBox(lua_State* L, int index);
/// Pushes a shared list or map (`value` is the List<T> or Map<K, V>).
void PushCollection(lua_State* L, const void* value, const ValueType& type);
/// Installs the binding into a new state: metatable caches, `Native`, the destroy hook.
void OpenBinding(lua_State* L);
/// Forgets a state that is closing.
void CloseBinding(lua_State* L);
/// Pushes the table behind `Native.X` for a described class.
void PushClassTable(lua_State* L, const TypeInfo& type);
/// The class of a `Native.X` table (or of a boxed value) at `index`, or null.
const TypeInfo* ClassAt(lua_State* L, int index);

}  // namespace engine::lua

/*
 * Copies a Lua table into an object's described fields. The overload taking an Object wraps the
 * work in a protected Lua call, and the stack version collects the keys, sorts them and runs each
 * field's setter on its value.
 */
#include "engine/script/field_fill.h"

#include <lua.hpp>

#include <string>
#include <vector>

#include "engine/script/lua_ref.h"
#include "engine/script/lua_value.h"

namespace engine {

namespace lua {

void FillFields(lua_State* L, void* object, const TypeInfo& type, int tableIndex) {
  tableIndex = lua_absindex(L, tableIndex);
  if (!lua_istable(L, tableIndex)) RaiseError(L, fmt::format("{}: a table of fields expected", type.name));
  // Keys in sorted order, so that a failing fill always stops at the same key.
  std::vector<std::string> keys;
  lua_pushnil(L);
  while (lua_next(L, tableIndex)) {
    lua_pop(L, 1);
    // The key left on the stack drives the next lua_next. Checking its type first matters because
    // lua_tostring would turn a number key into a string in place and confuse the traversal.
    if (lua_type(L, -1) != LUA_TSTRING)
      RaiseError(L, fmt::format("{}: field names must be strings", type.name));
    keys.emplace_back(lua_tostring(L, -1));
  }
  std::sort(keys.begin(), keys.end());
  for (const auto& key : keys) {
    const FieldInfo* f = type.FindFieldLoose(key);
    if (!f || f->isStatic) RaiseError(L, fmt::format("{} has no field '{}'", type.name, key));
    if (f->readOnly || !f->set) RaiseError(L, fmt::format("{}.{} is read-only", type.name, f->name));
    lua_getfield(L, tableIndex, key.c_str());
    f->set(L, object, lua_gettop(L));
    lua_pop(L, 1);
  }
}

}  // namespace lua

void FillFields(Object& object, const LuaTable& fields) {
  const TypeInfo* type = TypeInfo::OfObject(object);
  if (!type) throw ArgumentError(fmt::format("{} has no description for layouts", typeid(object).name()));
  lua_State* L = fields.Live();
  // Setters may raise Lua errors, so they run inside Call. The object and its type travel as bare
  // pointers, and the table arrives as argument 3.
  lua_pushcfunction(L, [](lua_State* L) -> int {
    auto* o = static_cast<Object*>(lua_touserdata(L, 1));
    auto* t = static_cast<const TypeInfo*>(lua_touserdata(L, 2));
    try {
      lua::FillFields(L, o, *t, 3);
    } catch (const std::exception& e) {
      lua::RaiseException(L, "fill", e);
    }
    return 0;
  });
  lua_pushlightuserdata(L, &object);
  lua_pushlightuserdata(L, const_cast<TypeInfo*>(type));
  fields.Push(L);
  fields.State()->Call(3, 0);
}

}  // namespace engine

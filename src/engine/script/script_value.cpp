/*
 * Converts between ScriptValue's variant and the Lua stack. The type description in the header
 * installs PushScriptValue and ReadScriptValue as its hooks; each tests the kind and moves one
 * value, and the reader keeps tables, functions and other Lua-owned values as references, not
 * copies. The As functions give zero, an empty text or null for a wrong kind, while the two
 * numeric ones also convert each other's kind.
 */
#include "engine/script/script_value.h"

#include <lua.hpp>

#include "engine/script/lua_box.h"
#include "engine/script/lua_ref.h"
#include "engine/script/lua_value.h"

namespace engine {

std::int64_t ScriptValue::AsInteger() const noexcept {
  if (const auto* i = std::get_if<std::int64_t>(&_value)) return *i;
  // The fraction is cut toward zero: 2.9 gives 2 and -2.9 gives -2.
  if (const auto* d = std::get_if<double>(&_value)) return static_cast<std::int64_t>(*d);
  return 0;
}

double ScriptValue::AsNumber() const noexcept {
  if (const auto* d = std::get_if<double>(&_value)) return *d;
  if (const auto* i = std::get_if<std::int64_t>(&_value)) return static_cast<double>(*i);
  return 0;
}

std::string ScriptValue::AsString() const {
  const auto* s = std::get_if<std::string>(&_value);
  return s ? *s : std::string();
}

Ref<Object> ScriptValue::AsObject() const {
  const auto* o = std::get_if<Ref<Object>>(&_value);
  // The reference is tested as well as the kind, so an object destroyed after it was stored comes
  // back as null.
  return o && *o ? *o : nullptr;
}

namespace detail {

void PushScriptValue(lua_State* L, const void* value) {
  const auto& v = *static_cast<const ScriptValue*>(value);
  // Integers must be tested before numbers, since IsNumber is true for both; otherwise 3 would
  // reach Lua as the float 3.0.
  if (v.IsBool()) {
    lua_pushboolean(L, v.AsBool());
  } else if (v.IsInteger()) {
    lua_pushinteger(L, v.AsInteger());
  } else if (v.IsNumber()) {
    lua_pushnumber(L, v.AsNumber());
  } else if (v.IsString()) {
    const std::string s = v.AsString();
    lua_pushlstring(L, s.data(), s.size());
  } else if (auto object = v.AsObject()) {
    const Ref<Object> held = object;
    lua::Push(L, &held, ValueTypeOf<Ref<Object>>());
  } else {
    lua_pushnil(L);  // nothing, or an object destroyed since
  }
}

namespace {
/// A reference to any other Lua value (a value box, a coroutine), handed back as it came.
template <class View>
ScriptValue Referenced(lua_State* L, int index) {
  return ScriptValue(Ref<View>(MakeRef<View>(lua::NewReference(L, index), Ref<LuaState>(&lua::StateOf(L)))));
}
}  // namespace

void ReadScriptValue(lua_State* L, int index, void* value) {
  auto& v = *static_cast<ScriptValue*>(value);
  switch (lua_type(L, index)) {
    case LUA_TNONE:
    case LUA_TNIL: v = ScriptValue(); return;
    case LUA_TBOOLEAN: v = ScriptValue(lua_toboolean(L, index) != 0); return;
    case LUA_TNUMBER:
      v = lua_isinteger(L, index) ? ScriptValue(static_cast<std::int64_t>(lua_tointeger(L, index)))
                                  : ScriptValue(static_cast<double>(lua_tonumber(L, index)));
      return;
    case LUA_TSTRING: {
      std::size_t n = 0;
      // The length comes from Lua, so a text with zero bytes inside is kept whole.
      const char* s = lua_tolstring(L, index, &n);
      v = ScriptValue(std::string(s, n));
      return;
    }
    case LUA_TTABLE: v = Referenced<LuaTable>(L, index); return;
    case LUA_TFUNCTION: v = Referenced<LuaFunction>(L, index); return;
    default: break;
  }
  if (auto* box = lua::ToBox(L, index); box && box->isObject) {
    v = ScriptValue(Ref<Object>(static_cast<Object*>(box->self)));
    return;
  }
  v = Referenced<LuaRef>(L, index);
}

}  // namespace detail
}  // namespace engine

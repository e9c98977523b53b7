#include "engine/script/lua_ref.h"

#include <lua.hpp>

namespace engine {

LuaRef::LuaRef(int reference, Ref<LuaState> state) : _ref(reference), _state(state) {}

LuaRef::~LuaRef() {
  if (_ref > 0 && _state && _state->IsOpen()) luaL_unref(_state->Raw(), LUA_REGISTRYINDEX, _ref);
}

lua_State* LuaRef::Live() const {
  if (!IsValid()) throw ScriptStateClosedError("the Lua interpreter of this reference is closed");
  return _state->Raw();
}

void LuaRef::Push(lua_State* L) const {
  if (IsValid())
    lua_rawgeti(L, LUA_REGISTRYINDEX, _ref);
  else
    lua_pushnil(L);
}

bool LuaRef::SameAs(const LuaRef& other) const {
  if (!IsValid() || !other.IsValid() || _state.Raw() != other._state.Raw()) return false;
  lua_State* L = Live();
  Push(L);
  other.Push(L);
  const bool same = lua_rawequal(L, -1, -2);
  lua_pop(L, 2);
  return same;
}

namespace {

struct FieldRead {
  const LuaTable* table;
  std::string_view key;
  void* value;
  const ValueType* type;
};

int ReadFieldProtected(lua_State* L) {
  const auto* read = static_cast<const FieldRead*>(lua_touserdata(L, 1));
  read->table->Push(L);
  lua_pushlstring(L, read->key.data(), read->key.size());
  lua_gettable(L, -2);
  lua::Read(L, -1, read->value, *read->type, read->key);
  return 0;
}

}  // namespace

void LuaTable::ReadField(std::string_view key, void* value, const ValueType& type) const {
  lua_State* L = Live();
  FieldRead read{this, key, value, &type};
  lua_pushcfunction(L, &ReadFieldProtected);
  lua_pushlightuserdata(L, &read);
  if (lua_pcall(L, 1, 0, 0) != LUA_OK) {
    std::string message = lua_isstring(L, -1) ? lua_tostring(L, -1) : "a value that does not convert";
    lua_pop(L, 1);
    throw ScriptError(message);
  }
}

lua_State* LuaTable::PushField(std::string_view key) const {
  lua_State* L = Live();
  Push(L);
  lua_pushlstring(L, key.data(), key.size());
  lua_gettable(L, -2);
  lua_remove(L, -2);
  return L;
}

void LuaTable::PopIntoField(std::string_view key) {
  lua_State* L = Live();
  Push(L);
  lua_insert(L, -2);
  lua_pushlstring(L, key.data(), key.size());
  lua_insert(L, -2);
  lua_settable(L, -3);
  lua_pop(L, 1);
}

void LuaTable::Remove(std::string_view key) {
  lua_pushnil(Live());
  PopIntoField(key);
}

bool LuaTable::HasFunction(std::string_view key) const {
  lua_State* L = PushField(key);
  const bool is = lua_isfunction(L, -1);
  lua_pop(L, 1);
  return is;
}

int LuaTable::Length() const {
  lua_State* L = Live();
  Push(L);
  const auto n = static_cast<int>(lua_rawlen(L, -1));
  lua_pop(L, 1);
  return n;
}

bool LuaTable::PushCallee(std::string_view name, bool self) const {
  if (!IsValid()) return false;
  lua_State* L = PushField(name);
  if (!lua_isfunction(L, -1)) {
    lua_pop(L, 1);
    return false;
  }
  if (self) Push(L);
  return true;
}

Ref<LuaTable> LuaTable::GetTable(std::string_view key) const {
  lua_State* L = PushField(key);
  Ref<LuaTable> table;
  if (lua_istable(L, -1)) table = MakeRef<LuaTable>(lua::NewReference(L, -1), State());
  lua_pop(L, 1);
  return table;
}

Ref<LuaTable> LuaTable::GetTableAt(std::int64_t index) const {
  lua_State* L = Live();
  Push(L);
  lua_geti(L, -1, static_cast<lua_Integer>(index));
  Ref<LuaTable> table;
  if (lua_istable(L, -1)) table = MakeRef<LuaTable>(lua::NewReference(L, -1), State());
  lua_pop(L, 2);
  return table;
}

Ref<LuaFunction> LuaTable::GetFunction(std::string_view key) const {
  lua_State* L = PushField(key);
  Ref<LuaFunction> fn;
  if (lua_isfunction(L, -1)) fn = MakeRef<LuaFunction>(lua::NewReference(L, -1), State());
  lua_pop(L, 1);
  return fn;
}

Ref<LuaTable> LuaFunction::TakeFirstTable(lua_State* L, int base, int& resultCount) const {
  resultCount = lua_gettop(L) - base;
  Ref<LuaTable> table;
  if (resultCount > 0 && lua_istable(L, base + 1))
    table = MakeRef<LuaTable>(lua::NewReference(L, base + 1), State());
  lua_settop(L, base);
  return table;
}

}  // namespace engine

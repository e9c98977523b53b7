/*
 * Keeps Lua values reachable from C++ through registry slots and moves data between them and the
 * Lua stack. Keyed reads and stores pack their arguments into a struct on the C++ stack, pass its
 * address to a small C function run by lua_pcall, and turn a Lua error into ScriptError after
 * restoring the stack height. The remaining lookups push table[key] directly, inspect it and pop
 * it. Work that needs the interpreter obtains it through Live, which throws once the interpreter
 * has closed.
 */
#include "engine/script/lua_ref.h"

#include <lua.hpp>

#include <string>

namespace engine {

LuaRef::LuaRef(int reference, Ref<LuaState> state) : _ref(reference), _state(state) {}

LuaRef::~LuaRef() {
  // Closing the interpreter destroys its registry, so the slot is released only while the state is
  // still open.
  if (_ref > 0 && _state && _state->IsOpen()) luaL_unref(_state->Raw(), LUA_REGISTRYINDEX, _ref);
}

lua_State* LuaRef::Live() const {
  if (!IsValid()) throw ScriptStateClosedError("the Lua interpreter of this reference is closed");
  return _state->Raw();
}

// L may be any thread of the owning interpreter, since its coroutines share one registry. Exactly
// one value is pushed in either case, so callers can pop without checking.
void LuaRef::Push(lua_State* L) const {
  if (IsValid())
    lua_rawgeti(L, LUA_REGISTRYINDEX, _ref);
  else
    lua_pushnil(L);
}

bool LuaRef::SameAs(const LuaRef& other) const {
  // A slot number means something only in its own registry, so references from different
  // interpreters are ruled out before anything is pushed.
  if (!IsValid() || !other.IsValid() || _state.Raw() != other._state.Raw()) return false;
  lua_State* L = Live();
  Push(L);
  other.Push(L);
  // Values are compared rather than slot numbers, because one table can sit in two slots, say 5
  // and 9. The raw comparison keeps an __eq metamethod from making distinct tables equal.
  const bool same = lua_rawequal(L, -1, -2);
  lua_pop(L, 2);
  return same;
}

namespace {

// Arguments for the protected functions below, passed as one light userdata. It lives in the
// caller's frame, which outlasts the lua_pcall. A null type on a read skips conversion.
struct SlotAccess {
  const LuaTable* table;
  std::string_view name;  // empty: `index` is the key
  std::int64_t index;
  void* value;
  const ValueType* type;
};

void PushKey(lua_State* L, const SlotAccess& access) {
  if (access.name.empty())
    lua_pushinteger(L, static_cast<lua_Integer>(access.index));
  else
    lua_pushlstring(L, access.name.data(), access.name.size());
}

std::string KeyText(const SlotAccess& access) {
  return access.name.empty() ? std::to_string(access.index) : std::string(access.name);
}

int ReadSlotProtected(lua_State* L) {
  const auto* read = static_cast<const SlotAccess*>(lua_touserdata(L, 1));
  read->table->Push(L);
  PushKey(L, *read);
  lua_gettable(L, -2);
  if (read->type) lua::Read(L, -1, read->value, *read->type, KeyText(*read));
  // The caller's result count decides what survives: ReadSlot asks for 0 because the value was
  // already written through the pointer, ViewOf asks for 1.
  return 1;
}

// Below the access struct: the value to store (moved there before the call).
int StoreSlotProtected(lua_State* L) {
  const auto* store = static_cast<const SlotAccess*>(lua_touserdata(L, 1));
  store->table->Push(L);
  PushKey(L, *store);
  lua_pushvalue(L, 2);
  lua_settable(L, -3);
  return 0;
}

[[noreturn]] void ThrowLookupError(lua_State* L, int top, const SlotAccess& access, const char* doing) {
  // The text is copied before the stack is cut, since popping the error value may let Lua free its
  // string.
  std::string message = lua_isstring(L, -1) ? lua_tostring(L, -1) : "a value that does not convert";
  lua_settop(L, top);
  throw ScriptError(std::string(doing) + " '" + KeyText(access) + "': " + message);
}

}  // namespace

void LuaTable::ReadSlot(const Slot& slot, void* value, const ValueType& type) const {
  lua_State* L = Live();
  const int top = lua_gettop(L);
  SlotAccess read{this, slot.name, slot.index, value, &type};
  lua_pushcfunction(L, &ReadSlotProtected);
  lua_pushlightuserdata(L, &read);
  if (lua_pcall(L, 1, 0, 0) != LUA_OK) ThrowLookupError(L, top, read, "reading");
}

Ref<Object> LuaTable::ViewOf(const Slot& slot, const std::type_info& type) const {
  lua_State* L = Live();
  const int top = lua_gettop(L);
  SlotAccess read{this, slot.name, slot.index, nullptr, nullptr};
  lua_pushcfunction(L, &ReadSlotProtected);
  lua_pushlightuserdata(L, &read);
  if (lua_pcall(L, 1, 1, 0) != LUA_OK) ThrowLookupError(L, top, read, "reading");
  const ViewConversion* conversion = State()->FindView(type);
  Ref<Object> view;
  if (conversion && conversion->check(L, -1)) view = Ref<Object>(conversion->convert(L, -1));
  // The value stays on the stack until the conversion is done; this then drops it along with
  // anything left above it.
  lua_settop(L, top);
  return view;
}

Ref<Object> LuaTable::GetView(std::string_view key, const std::type_info& type) const {
  return ViewOf(Slot{key, 0}, type);
}

Ref<Object> LuaTable::GetViewAt(std::int64_t index, const std::type_info& type) const {
  return ViewOf(Slot{{}, index}, type);
}

void LuaTable::PopIntoSlot(const Slot& slot) {
  lua_State* L = Live();
  const int top = lua_gettop(L) - 1;  // the value goes with the store
  SlotAccess store{this, slot.name, slot.index, nullptr, nullptr};
  lua_pushcfunction(L, &StoreSlotProtected);
  // The two inserts turn [value] into [function, access, value], so the store function finds the
  // access at index 1 and the value at index 2.
  lua_insert(L, -2);
  lua_pushlightuserdata(L, &store);
  lua_insert(L, -2);
  if (lua_pcall(L, 2, 0, 0) != LUA_OK) ThrowLookupError(L, top, store, "writing");
}

lua_State* LuaTable::PushField(std::string_view key) const {
  lua_State* L = Live();
  Push(L);
  lua_pushlstring(L, key.data(), key.size());
  lua_gettable(L, -2);
  // Removes the table from under the result, leaving callers one value to pop.
  lua_remove(L, -2);
  return L;
}

void LuaTable::Remove(std::string_view key) {
  lua_pushnil(Live());
  PopIntoField(key);
}

bool LuaTable::SetFromField(std::string_view key, const FieldInfo& field, const void* object) {
  lua_State* L = Live();
  field.get(L, object);
  if (lua_isnil(L, -1)) {
    lua_pop(L, 1);
    return false;
  }
  PopIntoField(key);
  return true;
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
  // The raw length ignores a __len metamethod.
  const auto n = static_cast<int>(lua_rawlen(L, -1));
  lua_pop(L, 1);
  return n;
}

bool LuaTable::PushCallee(std::string_view name, bool self) const {
  // Checked first because PushField would throw on a closed interpreter; here the call is merely
  // reported as not made.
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
  // With base 3 and two results the top is 5, so the count is 2 and the first result is at index
  // 4.
  resultCount = lua_gettop(L) - base;
  Ref<LuaTable> table;
  if (resultCount > 0 && lua_istable(L, base + 1))
    table = MakeRef<LuaTable>(lua::NewReference(L, base + 1), State());
  lua_settop(L, base);
  return table;
}

}  // namespace engine

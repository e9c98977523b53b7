// References from C++ to Lua tables and functions. Each holds one registry
// reference and a weak link to its interpreter; it empties itself when the
// interpreter closes and releases the reference when it goes. Lua-backed records
// derive from `LuaTable` and read its keys through `Get` and `Set`.
#pragma once

#include <cstdint>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "engine/core/object.h"
#include "engine/core/script_marks.h"
#include "engine/script/lua_bridge.h"
#include "engine/script/lua_state.h"

namespace engine {

class LuaRef : public Object {
 public:
  /// Takes over `reference` (already in the registry of `state`).
  ZIN_HIDDEN LuaRef(int reference, Ref<LuaState> state);
  ~LuaRef() override;

  /// Pushes the referenced value (nil when the interpreter is gone).
  ZIN_HIDDEN void Push(lua_State* L) const;
  bool IsValid() const noexcept { return _ref > 0 && _state && _state->IsOpen(); }
  int Reference() const noexcept { return _ref; }
  Ref<LuaState> State() const { return _state.Lock(); }
  /// The interpreter, or `ScriptStateClosedError`.
  ZIN_HIDDEN lua_State* Live() const;

  /// Two views are equal when they refer to the same Lua value.
  bool SameAs(const LuaRef& other) const;
  /// Equal views: of the same class, and referring to the same value of one interpreter.
  bool Equals(const LuaRef& other) const { return typeid(*this) == typeid(other) && SameAs(other); }

 private:
  int _ref = 0;
  Weak<LuaState> _state;
};

class LuaFunction;

class LuaTable : public LuaRef {
 public:
  using LuaRef::LuaRef;

  /// table[key] converted to T; an absent key converts like nil (an error for numbers).
  /// A value that does not convert throws `ScriptError` naming the key.
  template <class T>
  T Get(std::string_view key) const {
    T value{};
    ReadField(key, &value, ValueTypeOf<T>());
    return value;
  }
  template <class T>
  void Set(std::string_view key, const T& value) {
    lua_State* L = Live();
    lua::Push(L, &value, ValueTypeOf<T>());
    PopIntoField(key);
  }
  /// table[index] for an integer key (as `t[i]` in a script), converted like `Get`.
  template <class T>
  T GetAt(std::int64_t index) const {
    T value{};
    ReadSlot(Slot{{}, index}, &value, ValueTypeOf<T>());
    return value;
  }
  template <class T>
  void SetAt(std::int64_t index, const T& value) {
    lua::Push(Live(), &value, ValueTypeOf<T>());
    PopIntoSlot(Slot{{}, index});
  }
  /// table[key] turned into a view of `type` by this interpreter's registered
  /// conversion; null when the value does not convert or no conversion is registered.
  ZIN_HIDDEN Ref<Object> GetView(std::string_view key, const std::type_info& type) const;
  ZIN_HIDDEN Ref<Object> GetViewAt(std::int64_t index, const std::type_info& type) const;
  /// table[key] = nil.
  void Remove(std::string_view key);
  /// table[key] = the value of `field` in `object` (as its accessors take it), unless
  /// that value is nil; true when written.
  ZIN_HIDDEN bool SetFromField(std::string_view key, const FieldInfo& field, const void* object);
  /// Whether table[key] is a function.
  bool HasFunction(std::string_view key) const;
  /// Length of the array part (`#t`).
  int Length() const;
  /// table[key] when it is a table or a function; null otherwise.
  Ref<LuaTable> GetTable(std::string_view key) const;
  Ref<LuaFunction> GetFunction(std::string_view key) const;
  /// table[index] for an integer key (through the table's metamethods, as `t[i]` in a
  /// script) when it is a table; null otherwise.
  Ref<LuaTable> GetTableAt(std::int64_t index) const;

  /// Calls table[name](table, args...) (`self` first); a missing function does nothing.
  template <class... A>
  bool CallMethod(std::string_view name, const A&... args) {
    return CallNamed(name, true, 0, args...);
  }
  /// Calls table[name](args...) without self.
  template <class... A>
  bool CallStatic(std::string_view name, const A&... args) {
    return CallNamed(name, false, 0, args...);
  }
  /// Calls table[name](table, args...) and converts the first result; R{} when missing.
  template <class R, class... A>
  R CallMethodFor(std::string_view name, const A&... args) {
    R result{};
    if (CallNamed(name, true, 1, args...)) lua::ReadAndPop(Live(), result, name);
    return result;
  }
  template <class R, class... A>
  R CallStaticFor(std::string_view name, const A&... args) {
    R result{};
    if (CallNamed(name, false, 1, args...)) lua::ReadAndPop(Live(), result, name);
    return result;
  }

 private:
  /// A key by name, or by integer index when the name is empty.
  struct Slot {
    std::string_view name;
    std::int64_t index = 0;
  };
  /// Reads table[key] into `value` inside a protected call, so a conversion error
  /// (or a raising metamethod) becomes a C++ exception rather than an error with no handler.
  void ReadField(std::string_view key, void* value, const ValueType& type) const {
    ReadSlot(Slot{key, 0}, value, type);
  }
  void ReadSlot(const Slot& slot, void* value, const ValueType& type) const;
  Ref<Object> ViewOf(const Slot& slot, const std::type_info& type) const;
  lua_State* PushField(std::string_view key) const;
  /// Stores the value on top of the stack under the key, in protected mode.
  void PopIntoField(std::string_view key) { PopIntoSlot(Slot{key, 0}); }
  void PopIntoSlot(const Slot& slot);
  /// Pushes table[name] and, with `self`, the table; false (nothing pushed) when not a function.
  bool PushCallee(std::string_view name, bool self) const;
  template <class... A>
  bool CallNamed(std::string_view name, bool self, int results, const A&... args) {
    if (!PushCallee(name, self)) return false;
    lua_State* L = Live();
    (lua::Push(L, &args, ValueTypeOf<A>()), ...);
    State()->Call(static_cast<int>(sizeof...(A)) + (self ? 1 : 0), results);
    return true;
  }
};

class LuaFunction : public LuaRef {
 public:
  using LuaRef::LuaRef;

  template <class... A>
  void Call(const A&... args) const {
    lua_State* L = Live();
    Push(L);
    (lua::Push(L, &args, ValueTypeOf<A>()), ...);
    State()->Call(static_cast<int>(sizeof...(A)), 0);
  }
  template <class R, class... A>
  R CallFor(const A&... args) const {
    lua_State* L = Live();
    Push(L);
    (lua::Push(L, &args, ValueTypeOf<A>()), ...);
    State()->Call(static_cast<int>(sizeof...(A)), 1);
    R result{};
    lua::ReadAndPop(L, result, "result");
    return result;
  }
  /// Calls the function and takes its first result as a table: null when that is not
  /// a table; `resultCount` tells how many values it returned.
  template <class... A>
  Ref<LuaTable> CallForTable(int& resultCount, const A&... args) const {
    lua_State* L = Live();
    const int base = lua::GetTop(L);
    Push(L);
    (lua::Push(L, &args, ValueTypeOf<A>()), ...);
    State()->Call(static_cast<int>(sizeof...(A)), -1);
    return TakeFirstTable(L, base, resultCount);
  }

 private:
  Ref<LuaTable> TakeFirstTable(lua_State* L, int base, int& resultCount) const;
};

}  // namespace engine

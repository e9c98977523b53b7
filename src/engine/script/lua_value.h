// The binding's conversions between Lua values and C++ values, without templates:
// every value goes through its `ValueType` description. Generated thunks, patch
// slots and the table and function references all call these. Errors are Lua
// errors that name the argument, the member and the types involved.
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "engine/core/type_info.h"
#include "engine/core/value_type.h"

struct lua_State;

namespace engine {
class LuaRef;
class LuaState;
}  // namespace engine

namespace engine::lua {

int GetTop(lua_State* L);
void SetTop(lua_State* L, int top);
void PushNil(lua_State* L);
bool IsNoneOrNil(lua_State* L, int index);
bool IsInteger(lua_State* L, int index);
bool IsNumber(lua_State* L, int index);
bool IsString(lua_State* L, int index);
bool IsBoolean(lua_State* L, int index);

/// Pushes the value at `value`, of the described type.
void Push(lua_State* L, const void* value, const ValueType& type);
/// Converts the Lua value at `index` into `value`; a Lua error names `what` when it does not fit.
void Read(lua_State* L, int index, void* value, const ValueType& type, std::string_view what);
/// Whether the Lua value at `index` converts to the type (chooses among overloads).
/// `exact` refuses a float where an integer is asked and an unsigned for a signed miss.
bool Fits(lua_State* L, int index, const ValueType& type);
/// How well the value fits, higher is better, 0 not at all: a signed integer
/// parameter beats an unsigned one and both beat a float for an integer value.
int FitScore(lua_State* L, int index, const ValueType& type);

void PushBool(lua_State* L, bool value);
void PushInteger(lua_State* L, std::int64_t value);
void PushNumber(lua_State* L, double value);
void PushString(lua_State* L, std::string_view value);
bool CheckBool(lua_State* L, int index);
std::int64_t CheckInteger(lua_State* L, int index, std::int64_t min, std::int64_t max);
double CheckNumber(lua_State* L, int index);
std::string_view CheckString(lua_State* L, int index);
inline std::int32_t CheckInt32(lua_State* L, int index) {
  return static_cast<std::int32_t>(CheckInteger(L, index, INT32_MIN, INT32_MAX));
}

/// Pushes an object as its userdata (the same one while it lives), or nil for null.
void PushObject(lua_State* L, Object* object, const TypeInfo* staticType);
/// Pushes a copy of a described value type.
void PushValueCopy(lua_State* L, const void* value, const TypeInfo& type);
/// The object at `index` when it is a `type` (nil gives null when `allowNil`).
Object* CheckObject(lua_State* L, int index, const TypeInfo& type, bool allowNil, std::string_view what);
/// `self` of a method call: argument 1, alive, of `type`; the error names `method`.
Object* CheckSelf(lua_State* L, const TypeInfo& type, const char* method);
/// `self` of a method of a value type: the address of the boxed value.
void* CheckValueSelf(lua_State* L, const TypeInfo& type, const char* method);
/// The boxed value at `index` (a described value type), for parameters taken by reference.
void* CheckValueAt(lua_State* L, int index, const ValueType& type, std::string_view what);
/// For plain-field reads: `self` may be destroyed.
Object* CheckSelfAnyState(lua_State* L, const TypeInfo& type, const char* member);

/// Raises a Lua error with `message` and the script position; never returns.
[[noreturn]] void RaiseError(lua_State* L, std::string_view message);
/// Raises the C++ exception that a bound call threw as a Lua error naming `member`.
[[noreturn]] void RaiseException(lua_State* L, const char* member, const std::exception& error);
/// No overload of `member` takes the arguments on the stack.
[[noreturn]] void RaiseNoOverload(lua_State* L, const char* member, int firstArg);

/// The owner of a raw state (every state that the binding serves is a `LuaState`).
LuaState& StateOf(lua_State* L);
/// A registry reference to the value at `index` (for table and function views).
int NewReference(lua_State* L, int index);
bool IsTable(lua_State* L, int index);
/// The table or function reference that a userdata at `index` wraps, or null.
LuaRef* WrappedRef(lua_State* L, int index);
/// Whether the value may stand for a table view: nil, a table, or a wrapped reference of any class.
bool MayStandForTable(lua_State* L, int index);
/// A new registry reference to the table at `index`, or to the table a wrapped
/// reference holds; 0 for anything else. The stack is left as it was.
int TableReference(lua_State* L, int index);

}  // namespace engine::lua

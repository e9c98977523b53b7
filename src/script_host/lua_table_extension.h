// Calls by function name on a script table: method style passes the table first
// (the script's self), static style passes only the values. The function is read
// from the table at every call, so a script may replace it at any time; a missing
// function does nothing and the result forms give the default of their type.
// The array forms take values whose kinds are known only at run time.
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/script_marks.h"
#include "engine/script/lua_ref.h"
#include "engine/script/script_value.h"
#include "script_host/lua_param.h"

namespace OrlamEngine::Lua {

class LuaTableExtension {
 public:
  LuaTableExtension() = delete;

  template <class... A>
  ZIN_HIDDEN static void CallAction(const engine::Ref<engine::LuaTable>& table, const std::string& funcName,
                                    const A&... values) {
    table->CallMethod(funcName, values...);
  }
  template <class... A>
  ZIN_HIDDEN static void CallStaticAction(const engine::Ref<engine::LuaTable>& table,
                                          const std::string& funcName, const A&... values) {
    table->CallStatic(funcName, values...);
  }
  template <class R, class... A>
  ZIN_HIDDEN static R CallFunc(const engine::Ref<engine::LuaTable>& table, const std::string& funcName,
                               const A&... values) {
    return table->CallMethodFor<R>(funcName, values...);
  }
  template <class R, class... A>
  ZIN_HIDDEN static R CallStaticFunc(const engine::Ref<engine::LuaTable>& table, const std::string& funcName,
                                     const A&... values) {
    return table->CallStaticFor<R>(funcName, values...);
  }

  static void CallActionWithObjects(const engine::Ref<engine::LuaTable>& table, const std::string& funcName,
                                    const std::vector<engine::ScriptValue>& values);
  static void CallActionWithParams(const engine::Ref<engine::LuaTable>& table, const std::string& funcName,
                                   const std::vector<LuaParam>& values);
  static void CallStaticActionWithObjects(const engine::Ref<engine::LuaTable>& table,
                                          const std::string& funcName,
                                          const std::vector<engine::ScriptValue>& values);
  static void CallStaticActionWithParams(const engine::Ref<engine::LuaTable>& table,
                                         const std::string& funcName, const std::vector<LuaParam>& values);

  template <class R>
  ZIN_HIDDEN static R CallFuncWithObjects(const engine::Ref<engine::LuaTable>& table,
                                          const std::string& funcName,
                                          const std::vector<engine::ScriptValue>& values) {
    return CallFor<R>(table, funcName, values, true);
  }
  template <class R>
  ZIN_HIDDEN static R CallFuncWithParams(const engine::Ref<engine::LuaTable>& table,
                                         const std::string& funcName, const std::vector<LuaParam>& values) {
    return CallFor<R>(table, funcName, ValuesOf(values), true);
  }
  template <class R>
  ZIN_HIDDEN static R CallStaticFuncWithObjects(const engine::Ref<engine::LuaTable>& table,
                                                const std::string& funcName,
                                                const std::vector<engine::ScriptValue>& values) {
    return CallFor<R>(table, funcName, values, false);
  }
  template <class R>
  ZIN_HIDDEN static R CallStaticFuncWithParams(const engine::Ref<engine::LuaTable>& table,
                                               const std::string& funcName,
                                               const std::vector<LuaParam>& values) {
    return CallFor<R>(table, funcName, ValuesOf(values), false);
  }

  /// Each parameter's `GetValue()`, in order.
  static std::vector<engine::ScriptValue> ValuesOf(const std::vector<LuaParam>& params);

 private:
  /// Calls table[funcName] with (table when `self`, values...), leaving `results` values
  /// on the stack; false (nothing called, nothing left) when there is no such function.
  /// An error raised by the script propagates.
  static bool CallWithValues(const engine::Ref<engine::LuaTable>& table, const std::string& funcName,
                             const std::vector<engine::ScriptValue>& values, bool self, int results);
  template <class R>
  static R CallFor(const engine::Ref<engine::LuaTable>& table, const std::string& funcName,
                   const std::vector<engine::ScriptValue>& values, bool self) {
    R result{};
    if (CallWithValues(table, funcName, values, self, 1))
      engine::lua::ReadAndPop(table->Live(), result, funcName);
    return result;
  }
};

}  // namespace OrlamEngine::Lua

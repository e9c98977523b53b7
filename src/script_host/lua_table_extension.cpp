/*
 * Brings the array-style calls down to one stack sequence: the four action forms end in
 * CallWithValues, which pushes the function, the optional self and the values, then runs the call.
 * The LuaParam forms go through ValuesOf first, so both kinds of array arrive there as plain
 * script values. The action forms ask for 0 results; CallFor asks for 1 and pops it only when
 * CallWithValues returns true.
 */
#include "script_host/lua_table_extension.h"

#include "engine/script/lua_value.h"
#include "engine/script/patch.h"

namespace OrlamEngine::Lua {

void LuaTableExtension::CallActionWithObjects(const engine::Ref<engine::LuaTable>& table,
                                              const std::string& funcName,
                                              const std::vector<engine::ScriptValue>& values) {
  PATCHABLE_STATIC(LuaTableExtension, CallActionWithObjects, table, funcName, values);
  CallWithValues(table, funcName, values, true, 0);
}

void LuaTableExtension::CallActionWithParams(const engine::Ref<engine::LuaTable>& table,
                                             const std::string& funcName,
                                             const std::vector<LuaParam>& values) {
  PATCHABLE_STATIC(LuaTableExtension, CallActionWithParams, table, funcName, values);
  CallWithValues(table, funcName, ValuesOf(values), true, 0);
}

void LuaTableExtension::CallStaticActionWithObjects(const engine::Ref<engine::LuaTable>& table,
                                                    const std::string& funcName,
                                                    const std::vector<engine::ScriptValue>& values) {
  PATCHABLE_STATIC(LuaTableExtension, CallStaticActionWithObjects, table, funcName, values);
  CallWithValues(table, funcName, values, false, 0);
}

void LuaTableExtension::CallStaticActionWithParams(const engine::Ref<engine::LuaTable>& table,
                                                   const std::string& funcName,
                                                   const std::vector<LuaParam>& values) {
  PATCHABLE_STATIC(LuaTableExtension, CallStaticActionWithParams, table, funcName, values);
  CallWithValues(table, funcName, ValuesOf(values), false, 0);
}

// The order of the parameters is kept, as it becomes the order of the script function's arguments.
std::vector<engine::ScriptValue> LuaTableExtension::ValuesOf(const std::vector<LuaParam>& params) {
  std::vector<engine::ScriptValue> values;
  values.reserve(params.size());
  for (const auto& p : params) values.push_back(p.GetValue());
  return values;
}

// A null table and one that is no longer valid end like a missing function: all three tests come
// before the first push, so an early return leaves the Lua stack untouched.
bool LuaTableExtension::CallWithValues(const engine::Ref<engine::LuaTable>& table,
                                       const std::string& funcName,
                                       const std::vector<engine::ScriptValue>& values, bool self,
                                       int results) {
  if (!table || !table->IsValid()) return false;
  auto fn = table->GetFunction(funcName);
  if (!fn) return false;
  lua_State* L = table->Live();
  fn->Push(L);
  // Lua wants the function below its arguments, first argument lowest, so self goes on before the
  // values.
  if (self) table->Push(L);
  for (const auto& v : values) engine::lua::Push(L, &v, engine::ValueTypeOf<engine::ScriptValue>());
  // Must match what was pushed: two values make 3 arguments with self and 2 without.
  const int argCount = static_cast<int>(values.size()) + (self ? 1 : 0);
  table->State()->Call(argCount, results);
  return true;  // the function reference goes with `fn`
}

}  // namespace OrlamEngine::Lua

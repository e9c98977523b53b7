// Binds one component to one Lua instance table: makes the table (from a module's
// "new", or through a script-side manager), writes the component into it, calls the
// instance's functions with the table first, and releases it. Functions called
// through `CallAction` are looked up once per name; a name found missing stays
// missing for the helper's life.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/script/lua_ref.h"
#include "engine/script/script_value.h"
#include "script_host/lua_param.h"

namespace OrlamEngine::Lua {

class LuaEnvManager;

class LuaScriptInstanceHelper : public engine::Object {
 public:
  /// The environment manager while its environment is valid.
  static engine::Ref<LuaEnvManager> LuaMgr();
  const engine::Ref<engine::LuaTable>& Table() const noexcept { return _table; }

  /// Binds once: true when an instance table is bound. A failed binding is final.
  /// The table gets the component, its object and transform, each parameter by name,
  /// the configuration's id and path, and (when asked) the component's editor-set fields.
  /// A direct or managed instance with nothing more written into it.
  ZIN_HIDDEN bool Init(engine::Component* behaviour, const std::string& luaScriptPath,
                       const std::string& luaManagerName) {
    return Init(behaviour, luaScriptPath, {}, luaManagerName, std::nullopt, false, {});
  }
  bool Init(engine::Component* behaviour, const std::string& luaScriptPath,
            const std::vector<LuaParam>& luaParamValues, const std::string& luaManagerName,
            const std::optional<LuaConfigParam>& luaConfigParam, bool serializeFieldsToLua,
            const std::vector<std::string>& excludedSerializedFields);
  void Uninit();
  bool IsValid() const;
  /// Every table access passes here: a point a patch can fill (all callers are on the main thread).
  void CheckMainThread() const;

  engine::Ref<engine::LuaFunction> FindLuaFunc(const std::string& funcName, bool cached);
  /// Writes the editor-set fields of `obj` that are not in `excludedParams` and not nil,
  /// from its own class up to (not including) the engine's component base.
  void CopySerializeFieldsToLua(const engine::Ref<engine::Component>& obj,
                                const std::vector<std::string>& excludedParams);

  /// Calls the instance function with (table, values...); false when there is none.
  template <class... A>
  ZIN_HIDDEN bool CallAction(const std::string& funcName, const A&... values) {
    auto fn = FindLuaFunc(funcName, true);
    if (!fn) return false;
    CheckMainThread();
    fn->Call(_table, values...);
    return true;
  }
  /// The same with values whose kinds are known only at run time.
  bool CallAction(const std::string& funcName, const std::vector<engine::ScriptValue>& values);
  /// Calls the instance function (looked up afresh) and converts its first result; R{} without one.
  template <class R, class... A>
  ZIN_HIDDEN R CallFunc(const std::string& funcName, const A&... values) {
    if (!IsValid()) return R{};
    CheckMainThread();
    // Held for the call: a function that ends its own view (a back key that closes the
    // popup) drops `_table` before its result is read.
    const auto table = _table;
    return table->CallMethodFor<R>(funcName, values...);
  }
  template <class T>
  ZIN_HIDDEN T GetValue(const std::string& name, const T& defaultValue) const {
    if (!IsValid()) return defaultValue;
    CheckMainThread();
    return _table->Get<T>(name);
  }
  template <class T>
  ZIN_HIDDEN void SetValue(const std::string& key, const T& value) {
    if (!IsValid()) return;
    CheckMainThread();
    _table->Set(key, value);
  }

 private:
  std::string _luaManagerName;
  engine::Ref<engine::LuaTable> _table;
  bool _isInited = false;
  std::map<std::string, engine::Ref<engine::LuaFunction>, std::less<>> _luaFuncs;

  void WriteConfig(const LuaConfigParam& config);
};

}  // namespace OrlamEngine::Lua

// Binds one component to one Lua instance table: makes the table (from a module's
// "new", or through a script-side manager), writes the component into it, calls the
// instance's functions with the table first, and releases it. Functions called
// through `CallAction` are looked up once per name; a name found missing stays
// missing for the helper's life.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/script/lua_ref.h"

namespace OrlamEngine::Lua {

class LuaEnvManager;

class LuaScriptInstanceHelper : public engine::Object {
 public:
  /// The environment manager while its environment is valid.
  static engine::Ref<LuaEnvManager> LuaMgr();
  const engine::Ref<engine::LuaTable>& Table() const noexcept { return _table; }

  /// Binds once: true when an instance table is bound. A failed binding is final.
  ZIN_HIDDEN bool Init(engine::Component* behaviour, const std::string& luaScriptPath,
                       const std::string& luaManagerName);
  void Uninit();
  bool IsValid() const;
  /// Every table access passes here: a point a patch can fill (all callers are on the main thread).
  void CheckMainThread() const;

  engine::Ref<engine::LuaFunction> FindLuaFunc(const std::string& funcName, bool cached);

  /// Calls the instance function with (table, values...); false when there is none.
  template <class... A>
  ZIN_HIDDEN bool CallAction(const std::string& funcName, const A&... values) {
    auto fn = FindLuaFunc(funcName, true);
    if (!fn) return false;
    CheckMainThread();
    fn->Call(_table, values...);
    return true;
  }
  /// Calls the instance function (looked up afresh) and converts its first result; R{} without one.
  template <class R, class... A>
  ZIN_HIDDEN R CallFunc(const std::string& funcName, const A&... values) {
    if (!IsValid()) return R{};
    CheckMainThread();
    return _table->CallMethodFor<R>(funcName, values...);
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
};

}  // namespace OrlamEngine::Lua

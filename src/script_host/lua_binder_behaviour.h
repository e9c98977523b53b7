// The binding component of a scripted screen: it binds itself, lazily and at most
// once, to a new instance of its binder's script, forwards the moments of its life
// to the instance ("DoAwake", "DoStart", "DoEnable", "DoDisable", "DoDestroy") and
// offers calls by function name. No call binds first: a caller that may come before
// the creation hook (an inactive view) calls `InitBinder`. `LuaObjectBehaviour` is the
// binder every scripted view carries; after binding it writes its registered values
// into the table, turning other views' binders into their tables.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/script/script_value.h"
#include "script_host/lua_binder.h"
#include "script_host/lua_param.h"
#include "script_host/lua_script_instance_helper.h"

namespace OrlamEngine::Lua {

class LuaEnvManager;

class LuaBinderBehaviour : public engine::Component {
 public:
  ZIN_SERIALIZED engine::Ref<LuaBinder> m_Binder = engine::MakeRef<LuaBinder>();
  /// The binder's script path, so a layout can name the script directly.
  std::string GetLuaScriptPath() const { return m_Binder ? m_Binder->scriptPath : std::string(); }
  void SetLuaScriptPath(std::string path);

  /// The environment while a valid one exists.
  engine::Ref<engine::LuaState> GetEnv() const;
  const engine::Ref<engine::LuaTable>& GetTable() const noexcept { return _helper->Table(); }
  bool IsValid() const { return _helper->IsValid(); }
  /// Binds when not yet bound, then `OnInitFinished` (bound or not); true when bound.
  bool InitBinder();
  virtual void OnInitFinished();

  bool CallAction(const std::string& funcName);
  template <class... A>
  ZIN_HIDDEN void CallAction(const std::string& funcName, const A&... values) {
    if constexpr (sizeof...(A) <= 5) {
      _helper->CallAction(funcName, values...);
    } else {
      _helper->CallAction(funcName, std::vector<engine::ScriptValue>{engine::ScriptValue(values)...});
    }
  }
  /// The whole array as one argument after the table.
  void CallActionWith(const std::string& funcName, const std::vector<LuaParam>& values);
  /// Each value as its own argument after the table.
  void CallActionWith(const std::string& funcName, const std::vector<engine::ScriptValue>& values);
  /// Typed values, each its own argument (compiled callers).
  template <class... A>
  ZIN_HIDDEN void CallActionWith(const std::string& funcName, const A&... values) {
    CallAction(funcName, values...);
  }
  bool CallFunc_Bool(const std::string& funcName);
  template <class R, class... A>
  ZIN_HIDDEN R CallFunc(const std::string& funcName, const A&... values) {
    return _helper->CallFunc<R>(funcName, values...);
  }
  void SetValue(const std::string& name, const engine::ScriptValue& value);

  const engine::Ref<LuaScriptInstanceHelper>& Helper() const noexcept { return _helper; }

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // Hidden, so not copied with the component: a copy binds a script instance of its own.
  ZIN_HIDDEN engine::Ref<LuaScriptInstanceHelper> _helper = engine::MakeRef<LuaScriptInstanceHelper>();
};

class LuaObjectBehaviour : public LuaBinderBehaviour {
 public:
  /// Written by name into the table once bound.
  ZIN_SERIALIZED std::vector<LuaParam> registParams;
  /// Each written as an array table under its name.
  ZIN_SERIALIZED std::vector<LuaParamGroup> registParamGroups;

  void OnInitFinished() override;
  /// The parameter's value; a reference to another view's script binder is bound and
  /// given as that view's table.
  static engine::ScriptValue GetValueFromParam(const LuaParam& param);

 private:
  void WriteGroup(const LuaParamGroup& group);
};

}  // namespace OrlamEngine::Lua

// A component whose behaviour a script supplies: it binds itself to an instance of
// the module at `LuaScriptPath` when created (through the manager `LuaManager` when
// one is named) and forwards each moment of its life to the instance's optional
// "DoAwake", "DoStart", "DoEnable", "DoDisable" and "DoDestroy".
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "script_host/lua_param.h"
#include "script_host/lua_script_instance_helper.h"

namespace OrlamEngine::Lua {

class LuaScriptInstanceBehaviour : public engine::Component {
 public:
  ZIN_SERIALIZED std::string LuaManager;
  ZIN_SERIALIZED std::string LuaScriptPath;
  /// Written by name into the instance table.
  ZIN_SERIALIZED std::vector<LuaParam> LuaParamValues;
  ZIN_SERIALIZED LuaConfigParam LuaConfig;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  template <class... A>
  ZIN_HIDDEN bool CallAction(const std::string& funcName, const A&... values) {
    return _helper->CallAction(funcName, values...);
  }
  template <class R, class... A>
  ZIN_HIDDEN R CallFunc(const std::string& funcName, const A&... values) {
    return _helper->CallFunc<R>(funcName, values...);
  }
  const engine::Ref<LuaScriptInstanceHelper>& Helper() const noexcept { return _helper; }

 protected:
  bool IsLuaValid() const { return _helper->IsValid(); }
  template <class T>
  T GetLuaValue(const std::string& name, const T& defaultValue) const {
    return _helper->GetValue(name, defaultValue);
  }
  template <class T>
  void SetLuaValue(const std::string& key, const T& value) {
    _helper->SetValue(key, value);
  }

 private:
  engine::Ref<LuaScriptInstanceHelper> _helper = engine::MakeRef<LuaScriptInstanceHelper>();
  /// The binding's own settings; "LuaConfig" is copied like any other editor-set field.
  static inline const std::vector<std::string> _excludedSerializedFields{"LuaManager", "LuaScriptPath",
                                                                         "LuaParamValues"};
};

}  // namespace OrlamEngine::Lua

#include "script_host/lua_script_instance_behaviour.h"

namespace OrlamEngine::Lua {

void LuaScriptInstanceBehaviour::Awake() {
  _helper->Init(this, LuaScriptPath, LuaParamValues, LuaManager, LuaConfig, true, _excludedSerializedFields);
  CallAction("DoAwake");
}

void LuaScriptInstanceBehaviour::Start() { CallAction("DoStart"); }
void LuaScriptInstanceBehaviour::OnEnable() { CallAction("DoEnable"); }
void LuaScriptInstanceBehaviour::OnDisable() { CallAction("DoDisable"); }

void LuaScriptInstanceBehaviour::OnDestroy() {
  CallAction("DoDestroy");
  _helper->Uninit();
}

}  // namespace OrlamEngine::Lua

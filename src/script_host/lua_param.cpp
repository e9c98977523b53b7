#include "script_host/lua_param.h"

#include "engine/script/patch.h"

namespace OrlamEngine::Lua {

engine::ScriptValue LuaParam::GetValue() const {
  PATCHABLE(GetValue);
  switch (paramType) {
    case LuaParamType::Integer: return intValue;
    case LuaParamType::Float: return floatValue;
    case LuaParamType::String: return strValue;
    case LuaParamType::Boolean: return boolValue;
    case LuaParamType::UObject:
    case LuaParamType::UAsset: return uObject;
  }
  return {};
}

std::string LuaParam::GetName() const {
  PATCHABLE(GetName);
  return name;
}

}  // namespace OrlamEngine::Lua

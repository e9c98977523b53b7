// The named values that scene components hand to their scripts: a number, text,
// flag or reference to a scene object or asset, set in a layout. Binding writes
// each under its name into the component's instance table; the table calls pass
// them by their value.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/object.h"
#include "engine/script/script_value.h"

namespace OrlamEngine::Lua {

enum class LuaParamType : std::int32_t {
  Integer = 0,
  Float = 1,
  String = 2,
  UObject = 3,
  UAsset = 4,
  Boolean = 5
};

struct LuaParam {
  std::string name;
  LuaParamType paramType = LuaParamType::Integer;
  std::int32_t intValue = 0;
  float floatValue = 0;
  std::string strValue;
  bool boolValue = false;
  /// `UObject` (a scene object or component) and `UAsset` (an asset).
  engine::Ref<engine::Object> uObject;

  /// The field its type names; nothing for an unset or destroyed object or an unknown type.
  engine::ScriptValue GetValue() const;
  std::string GetName() const;
};

/// A configuration row: the table's path and the row id (its `name` the id's key name).
struct LuaConfigParam {
  std::string Path;
  LuaParam IDInfo;
};

}  // namespace OrlamEngine::Lua

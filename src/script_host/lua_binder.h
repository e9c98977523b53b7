// The script binding of a compiled object: it names a script module and its
// parameters, and makes that module's instance tables. Scene views carry it in their
// binder component; a battle state task keeps one and makes its instance from it, with
// the parameters as the arguments of the module's `new`.
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/script/lua_ref.h"
#include "script_host/lua_param.h"

namespace OrlamEngine::Lua {

class LuaBinder : public engine::Object {
 public:
  LuaBinder() = default;
  explicit LuaBinder(std::string path) : scriptPath(std::move(path)) {}

  /// The module path, as the pack addresses scripts ("Game/Battle/FSMStates/InitState").
  std::string scriptPath;
  std::vector<LuaParam> paramValues;

  /// A new instance of the script, bound to no component: the module's `new` with the
  /// parameters' values in order. Nothing without an environment manager or a path.
  engine::Ref<engine::LuaTable> GetInstance();
};

/// A named array of parameters: the binder writes it as an array table under `name`.
struct LuaParamGroup {
  std::string name;
  std::vector<LuaParam> paramList;
};

}  // namespace OrlamEngine::Lua

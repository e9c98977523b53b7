// The script binding of a compiled object that is not a scene component (a battle
// state task, say): it names a script module and makes that module's instance tables.
// The graph description fills it; a new binder names nothing.
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/script/lua_ref.h"

namespace OrlamEngine::Lua {

class LuaBinder : public engine::Object {
 public:
  /// The module path, as the pack addresses scripts ("Game/Battle/FSMStates/InitState").
  std::string scriptPath;
  /// Passed to the module's `new`, at most three.
  std::vector<std::string> paramValues;

  /// Requires the module and returns a new instance from its `new`; nothing without a
  /// valid environment or a script path.
  engine::Ref<engine::LuaTable> GetInstance();
};

}  // namespace OrlamEngine::Lua

// Calls into the script that a search view carries (its script component), binding
// it first when the view has not woken yet: the screens are built inactive.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "script_host/lua_script_instance_behaviour.h"

namespace Pelorin::Match3::Views {

/// The view's bound script component, or null when it carries none.
inline engine::Ref<OrlamEngine::Lua::LuaScriptInstanceBehaviour> ViewScript(const engine::Component& view) {
  auto script = view.Owner().GetComponent<OrlamEngine::Lua::LuaScriptInstanceBehaviour>();
  if (!script) return nullptr;
  if (!script->Helper()->IsValid())
    script->Helper()->Init(script.Get(), script->LuaScriptPath, script->LuaManager);
  return script->Helper()->IsValid() ? script : nullptr;
}

}  // namespace Pelorin::Match3::Views

// Filling an object's fields from a Lua table, as layouts do: every key must name a
// field or a property of the object's class (matched exactly, then without case),
// else the fill fails and names the key.
#pragma once

#include "engine/core/object.h"
#include "engine/core/type_info.h"

struct lua_State;

namespace engine {

class LuaTable;

/// Sets the fields of `object` from `fields`; throws `ScriptError` naming an unknown
/// field or a value of the wrong type (fields set before it keep their new values).
void FillFields(Object& object, const LuaTable& fields);

namespace lua {
/// The same on the Lua stack: `object` as the binding hands it to field setters.
void FillFields(lua_State* L, void* object, const TypeInfo& type, int tableIndex);
}  // namespace lua

}  // namespace engine

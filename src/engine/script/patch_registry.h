// The binding's side of patch slots: installing and removing script functions.
// Private to the binding; methods declare their slots with patch.h.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/type_info.h"
#include "engine/script/patch.h"

struct lua_State;

namespace engine::patch {

/// Installs the function at `index` (nil removes) for `selector` ("Name" or "Name(int, float)")
/// on every slot of `type` with that name; false with `error` when it has no such slot.
bool Install(lua_State* L, const TypeInfo& type, std::string_view selector, int index, std::string& error);
/// Removes every patch installed from this interpreter (it is closing).
void RemoveAll(lua_State* L);

}  // namespace engine::patch

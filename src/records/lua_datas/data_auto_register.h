// Teaches a Lua environment to turn script values into the Lua-backed records and
// their list views. Each registered type gets a check (may this value stand for
// it: nil, a table, or a wrapped table view of any class) and a conversion (a new
// view of exactly that type over the table, or null for anything that holds no
// table). The environment's own object translator keeps the entries, so every
// environment registers again and each gets its own.
#pragma once

#include "engine/core/object.h"
#include "engine/script/lua_state.h"

namespace Pelorin::Match3::LuaDatas {

class DataAutoRegister : public engine::Object {
 public:
  DataAutoRegister();

  /// Registers every record and list type with `env`; running it again replaces the
  /// same entries. Must run before any script runs in `env`.
  static void Init(const engine::Ref<engine::LuaState>& env);
  /// How many types `Init` registers.
  static int RegisteredTypeCount();
};

}  // namespace Pelorin::Match3::LuaDatas

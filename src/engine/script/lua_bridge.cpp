/*
 * Keeps Lua functions callable from C++ through registry references, and wraps C++ callables as
 * Lua closures. A handle checks that its interpreter still exists and is open before it touches
 * the registry, so a callback may outlive the state. In the other direction the closure carries
 * the callable in a userdata, and a C++ exception that leaves the call is turned into a script
 * error.
 */
#include "engine/script/lua_bridge.h"

#include <lua.hpp>

#include "engine/script/lua_state.h"

namespace engine::lua {

FunctionHandle::FunctionHandle(lua_State* L, int index)
    : _state(&LuaState::Of(L)), _identity(lua_topointer(L, index)) {
  lua_pushvalue(L, index);
  _ref = luaL_ref(L, LUA_REGISTRYINDEX);
}

FunctionHandle::~FunctionHandle() {
  auto* state = static_cast<LuaState*>(_state.Raw());
  if (state && state->IsOpen()) luaL_unref(state->Raw(), LUA_REGISTRYINDEX, _ref);
}

bool FunctionHandle::Push(lua_State*& L) const {
  auto* state = static_cast<LuaState*>(_state.Raw());
  if (!state || !state->IsOpen()) return false;
  L = state->Raw();
  lua_rawgeti(L, LUA_REGISTRYINDEX, _ref);
  return true;
}

const void* FunctionIdentity(lua_State* L, int index) {
  if (!lua_isfunction(L, index))
    RaiseError(L, fmt::format("a function expected, got {}", luaL_typename(L, index)));
  return lua_topointer(L, index);
}

namespace {
struct Callable {
  std::shared_ptr<void> target;
  int (*call)(lua_State*, void*);
};

int CallCallable(lua_State* L) {
  auto* c = static_cast<Callable*>(lua_touserdata(L, lua_upvalueindex(1)));
  try {
    return c->call(L, c->target.get());
  } catch (const std::exception& e) {
    RaiseException(L, "function", e);
  }
}
}  // namespace

void PushCallable(lua_State* L, std::shared_ptr<void> callable, int (*call)(lua_State* L, void* callable)) {
  void* memory = lua_newuserdatauv(L, sizeof(Callable), 0);
  new (memory) Callable{std::move(callable), call};
  // Lua frees the block without running destructors, so __gc must do it or the shared_ptr would
  // never let go of its target.
  lua_createtable(L, 0, 1);
  lua_pushcfunction(L, [](lua_State* L) -> int {
    static_cast<Callable*>(lua_touserdata(L, 1))->~Callable();
    return 0;
  });
  lua_setfield(L, -2, "__gc");
  lua_setmetatable(L, -2);
  lua_pushcclosure(L, &CallCallable, 1);
}

}  // namespace engine::lua

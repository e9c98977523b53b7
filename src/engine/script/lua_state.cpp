#include "engine/script/lua_state.h"

#include <lua.hpp>

#include <cstring>

#include "engine/core/log.h"
#include "engine/script/lua_box.h"
#include "engine/script/lua_ref.h"
#include "engine/script/patch_registry.h"
#include "engine/script/script_modules.h"

namespace engine {

namespace {

/// Adds the traceback to an error raised in a protected call.
int Traceback(lua_State* L) {
  const char* message = lua_tostring(L, 1);
  if (!message) message = luaL_tolstring(L, 1, nullptr);
  luaL_traceback(L, L, message, 1);
  return 1;
}

int Panic(lua_State* L) {
  const char* message = lua_tostring(L, -1);
  LogFormat(LogLevel::Error, "unprotected error in call to Lua API ({0})", message ? message : "?");
  return 0;
}

/// `load` and `loadstring` of the base library, limited to text chunks.
int LoadText(lua_State* L) {
  lua_settop(L, 4);
  lua_pushliteral(L, "t");
  lua_replace(L, 3);
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_insert(L, 1);
  lua_call(L, 4, LUA_MULTRET);
  return lua_gettop(L);
}

void RestrictToText(lua_State* L) {
  lua_getglobal(L, "load");
  lua_pushcclosure(L, &LoadText, 1);
  lua_setglobal(L, "load");
  // Both read binary chunks by default; scripts never need them.
  lua_pushnil(L);
  lua_setglobal(L, "loadfile");
  lua_pushnil(L);
  lua_setglobal(L, "dofile");
  lua_getglobal(L, "string");
  lua_pushnil(L);
  lua_setfield(L, -2, "dump");
  lua_pop(L, 1);
}

}  // namespace

LuaState::LuaState() {
  _L = luaL_newstate();
  if (!_L) throw ScriptError("out of memory for the Lua interpreter");
  *static_cast<LuaState**>(lua_getextraspace(_L)) = this;
  lua_atpanic(_L, &Panic);
  // The game steps the collector every few frames: small steps (2^10 bytes of allocation
  // each instead of Lua's 2^13) spread a cycle over many frames rather than weighing on a
  // few, for the same work. The pause and the speed stay Lua's own (0 keeps them).
  lua_gc(_L, LUA_GCINC, 0, 0, 10);
  luaL_openlibs(_L);
  RestrictToText(_L);
  lua::OpenBinding(_L);
  lua::OpenScriptModules(_L);
  // Our searcher goes first so that `require` asks the game's loaders before any file.
  lua_getglobal(_L, "package");
  lua_getfield(_L, -1, "searchers");
  const auto n = static_cast<lua_Integer>(lua_rawlen(_L, -1));
  for (lua_Integer i = n; i >= 2; --i) {
    lua_rawgeti(_L, -1, i);
    lua_rawseti(_L, -2, i + 1);
  }
  lua_pushcfunction(_L, &LuaState::SearchLoaders);
  lua_rawseti(_L, -2, 2);
  lua_pop(_L, 2);
}

LuaState::~LuaState() { Close(); }

void LuaState::Close() {
  if (!_L) return;
  lua_State* L = std::exchange(_L, nullptr);
  patch::RemoveAll(L);
  lua::CloseBinding(L);
  lua_close(L);
}

void LuaState::RegisterView(const std::type_info& type, ViewConversion conversion) {
  _views[std::type_index(type)] = conversion;
}

const ViewConversion* LuaState::FindView(const std::type_info& type) const {
  const auto it = _views.find(std::type_index(type));
  return it == _views.end() ? nullptr : &it->second;
}

LuaState& LuaState::Of(lua_State* L) { return **static_cast<LuaState**>(lua_getextraspace(L)); }

void LuaState::Load(std::string_view code, std::string_view chunkName) {
  if (!_L) throw ScriptStateClosedError("the Lua interpreter is closed");
  const std::string name = chunkName.empty() || chunkName[0] == '=' || chunkName[0] == '@'
                               ? std::string(chunkName)
                               : "@" + std::string(chunkName);
  if (luaL_loadbufferx(_L, code.data(), code.size(), name.c_str(), "t") != LUA_OK) {
    std::string message = lua_tostring(_L, -1);
    lua_pop(_L, 1);
    throw ScriptError(message);
  }
}

void LuaState::Call(int argCount, int resultCount) {
  if (!_L) throw ScriptStateClosedError("the Lua interpreter is closed");
  lua::ProtectedCall(_L, argCount, resultCount);
}

std::string LuaState::Traceback() const {
  if (!_L) return {};
  luaL_traceback(_L, _L, nullptr, 0);
  std::string text = lua_tostring(_L, -1);
  lua_pop(_L, 1);
  return text;
}

void LuaState::Run(std::string_view code, std::string_view chunkName) {
  Load(code, chunkName);
  Call(0, 0);
}

Ref<LuaTable> LuaState::RunForTable(std::string_view code, std::string_view chunkName) {
  Load(code, chunkName);
  Call(0, 1);
  Ref<LuaTable> table;
  if (lua_istable(_L, -1)) table = MakeRef<LuaTable>(lua::NewReference(_L, -1), Ref<LuaState>(this));
  lua_pop(_L, 1);
  return table;
}

Ref<LuaTable> LuaState::Globals() {
  if (!_L) return nullptr;
  lua_pushglobaltable(_L);
  auto table = MakeRef<LuaTable>(lua::NewReference(_L, -1), Ref<LuaState>(this));
  lua_pop(_L, 1);
  return table;
}

Ref<LuaTable> LuaState::NewTable() {
  if (!_L) return nullptr;
  lua_newtable(_L);
  auto table = MakeRef<LuaTable>(lua::NewReference(_L, -1), Ref<LuaState>(this));
  lua_pop(_L, 1);
  return table;
}

void LuaState::SetGlobalFunction(std::string_view name, int (*function)(lua_State*)) {
  if (!_L) throw ScriptStateClosedError("the Lua interpreter is closed");
  lua_pushglobaltable(_L);
  lua_pushlstring(_L, name.data(), name.size());
  lua_pushcfunction(_L, function);
  lua_rawset(_L, -3);
  lua_pop(_L, 1);
}

void LuaState::AddLoader(Loader loader) { _loaders.push_back(std::move(loader)); }

void LuaState::FullGc() {
  if (_L) lua_gc(_L, LUA_GCCOLLECT);
}

void LuaState::StepGc() {
  // Counts as one more kilobyte allocated: the collector steps when its debt falls due,
  // as it would on allocation, so an idle game still collects. A "basic step" (0) would
  // cancel the pause after each cycle and keep it marking the whole heap for ever.
  if (_L) lua_gc(_L, LUA_GCSTEP, 1);
}

int LuaState::SearchLoaders(lua_State* L) {
  const std::string_view module = luaL_checkstring(L, 1);
  LuaState& self = Of(L);
  for (const auto& loader : self._loaders) {
    std::string chunkName(module);
    std::optional<std::string> text;
    try {
      text = loader(module, chunkName);
    } catch (const std::exception& e) {
      lua::RaiseException(L, "require", e);
    }
    if (!text) continue;
    const std::string name = "@" + chunkName;
    if (luaL_loadbufferx(L, text->data(), text->size(), name.c_str(), "t") != LUA_OK) lua_error(L);
    lua_pushlstring(L, chunkName.data(), chunkName.size());
    return 2;
  }
  lua_pushfstring(L, "\n\tno script asset '%s'", module.data());
  return 1;
}

namespace lua {

void ProtectedCall(lua_State* L, int argCount, int resultCount) {
  const int base = lua_gettop(L) - argCount;
  lua_pushcfunction(L, &Traceback);
  lua_insert(L, base);
  const int status = lua_pcall(L, argCount, resultCount, base);
  lua_remove(L, base);
  if (status != LUA_OK) {
    std::string message = lua_tostring(L, -1) ? lua_tostring(L, -1) : "error object is not a string";
    lua_pop(L, 1);
    throw ScriptError(message);
  }
}

}  // namespace lua

}  // namespace engine

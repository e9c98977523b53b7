/*
 * Reads typed fields from Lua tables by stack index. A getter pushes the field, checks its Lua
 * type and returns the value, or the caller's fallback when the field is nil; a wrong type ends in
 * Fail, which throws LayoutError with the path held in _path. Stack guards restore the Lua stack
 * on return and on throw alike, so a caller's indices stay valid. Section and ForEach hand their
 * callbacks absolute indices, which still point at the same value while nested reads push more.
 */
#include "engine/ui/layout_file/layout_reader.h"

#include <lua.hpp>

#include "engine/render/sprite.h"

namespace engine::detail {

LuaStackGuard::LuaStackGuard(lua_State* L) : _L(L), _top(lua_gettop(L)) {}

LuaStackGuard::~LuaStackGuard() { lua_settop(_L, _top); }

void LayoutReader::Fail(const std::string& what) const {
  std::string path;
  for (const auto& p : _path) path += (path.empty() ? "" : "/") + p;
  throw LayoutError("layout node " + (path.empty() ? std::string("(root)") : path) + ": " + what);
}

bool LayoutReader::Has(int index, const char* key) {
  LuaStackGuard guard{L};
  return lua_getfield(L, index, key) != LUA_TNIL;
}

double LayoutReader::Number(int index, const char* key, double fallback) {
  LuaStackGuard guard{L};
  int type = lua_getfield(L, index, key);
  if (type == LUA_TNIL) return fallback;
  if (type != LUA_TNUMBER) Fail(std::string(key) + " must be a number");
  return lua_tonumber(L, -1);
}

bool LayoutReader::Bool(int index, const char* key, bool fallback) {
  LuaStackGuard guard{L};
  int type = lua_getfield(L, index, key);
  if (type == LUA_TNIL) return fallback;
  if (type != LUA_TBOOLEAN) Fail(std::string(key) + " must be true or false");
  return lua_toboolean(L, -1) != 0;
}

std::string LayoutReader::String(int index, const char* key, std::string fallback) {
  LuaStackGuard guard{L};
  int type = lua_getfield(L, index, key);
  if (type == LUA_TNIL) return fallback;
  // The exact Lua type is compared, so the number 12 is refused rather than turned into "12".
  if (type != LUA_TSTRING) Fail(std::string(key) + " must be a string");
  // The text is copied into the result before the guard pops the value, since Lua may free the
  // characters afterwards.
  return lua_tostring(L, -1);
}

void LayoutReader::ReadNumbers(int index, const char* key, int count, float* out) {
  LuaStackGuard guard{L};
  // A missing key leaves out untouched, which is how the fallback in Vector survives.
  if (lua_getfield(L, index, key) == LUA_TNIL) return;
  if (!lua_istable(L, -1)) Fail(std::string(key) + " must be a list of numbers");
  // Entries past count are ignored; a shorter list meets nil and fails.
  for (int i = 0; i < count; ++i) {
    if (lua_geti(L, -1, i + 1) != LUA_TNUMBER)
      Fail(std::string(key) + " needs " + std::to_string(count) + " numbers");
    out[i] = static_cast<float>(lua_tonumber(L, -1));
    lua_pop(L, 1);
  }
}

void LayoutReader::ReadNumbersAt(int at, const char* what, int count, float* out) {
  if (!lua_istable(L, at))
    Fail(std::string(what) + " must be a list of " + std::to_string(count) + " numbers");
  for (int i = 0; i < count; ++i) {
    LuaStackGuard guard{L};
    if (lua_geti(L, at, i + 1) != LUA_TNUMBER)
      Fail(std::string(what) + " needs " + std::to_string(count) + " numbers");
    out[i] = static_cast<float>(lua_tonumber(L, -1));
  }
}

glm::vec4 LayoutReader::Color(int index, const char* key, glm::vec4 fallback) {
  if (!Has(index, key)) return fallback;
  try {
    // ParseColor gets the bare text, so its error is caught and thrown again through Fail to gain
    // the key and the node path.
    return LayoutLoader::ParseColor(String(index, key, ""));
  } catch (const LayoutError& e) {
    Fail(std::string(key) + ": " + e.what());
  }
}

void LayoutReader::Section(int index, const char* key, const std::function<void(int)>& fill) {
  LuaStackGuard guard{L};
  int type = lua_getfield(L, index, key);
  if (type == LUA_TNIL) return;
  if (type != LUA_TTABLE) Fail(std::string(key) + " must be a table");
  fill(lua_gettop(L));
}

void LayoutReader::ForEach(int list, const std::function<void(int)>& each) {
  auto count = static_cast<lua_Integer>(luaL_len(L, list));
  for (lua_Integer i = 1; i <= count; ++i) {
    LuaStackGuard guard{L};
    lua_geti(L, list, i);
    each(lua_gettop(L));
  }
}

Ref<Sprite> LayoutReader::SpriteAt(int t) {
  SpriteRequest request;
  request.address = String(t, "address", "");
  if (request.address.empty()) Fail("a sprite needs an address");
  // The cast drops fractions, so 64.9 becomes 64; a missing size stays 0 by 0.
  request.size = glm::ivec2(Vector<2>(t, "size", {0, 0}));
  request.border = Vector<4>(t, "border", glm::vec4(0.0f));
  request.sheet = String(t, "sheet", "");
  return _options.sprites ? _options.sprites(request) : nullptr;
}

}  // namespace engine::detail

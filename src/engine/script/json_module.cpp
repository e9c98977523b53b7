// The script module "rapidjson": `decode(text)` gives Lua tables (objects remember
// their key order, so `encode` writes them back in it), `encode(value [, pretty])`
// gives text. Integers stay 64-bit; JSON null is `rapidjson.null` inside arrays and
// an absent key inside objects; an empty table encodes as {} unless it came from [].
#include <boost/json.hpp>
#include <lua.hpp>

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "engine/script/script_modules.h"

namespace engine::lua {

namespace {

// Only the addresses of these two constants matter: each is a unique table key that no script
// string or number can equal.
const char kOrderMeta = 0;  // metatable key of decoded objects: their key order
const char kArrayMeta = 0;  // metatable of decoded arrays (keeps [] from becoming {})
// The outermost value has depth 0, so a value at depth 200 still passes and one at 201 raises an
// error.
constexpr int kMaxDepth = 200;

// A null light userdata is a real Lua value, unlike nil, so it can fill an array slot without
// leaving a hole.
void PushNull(lua_State* L) { lua_pushlightuserdata(L, nullptr); }

void PushJson(lua_State* L, const boost::json::value& v, int depth);

void PushObject(lua_State* L, const boost::json::object& o, int depth) {
  lua_createtable(L, 0, static_cast<int>(o.size()));
  lua_createtable(L, static_cast<int>(o.size()), 0);  // the key order
  int n = 0;
  for (const auto& [key, value] : o) {
    lua_pushlstring(L, key.data(), key.size());
    lua_rawseti(L, -2, ++n);
    // The name is already in the order list, so if a script assigns this key later, encoding puts
    // it back in its original place.
    if (value.is_null()) continue;
    lua_pushlstring(L, key.data(), key.size());
    PushJson(L, value, depth + 1);
    // The stack holds the object, the order list, the key and the value, which puts the object at
    // -4.
    lua_rawset(L, -4);
  }
  // Each decoded object gets a metatable of its own, since the order list inside it belongs to
  // that object alone.
  lua_createtable(L, 0, 1);
  lua_insert(L, -2);
  lua_rawsetp(L, -2, &kOrderMeta);
  lua_setmetatable(L, -2);
}

void PushJson(lua_State* L, const boost::json::value& v, int depth) {
  if (depth > kMaxDepth) luaL_error(L, "rapidjson.decode: nested too deeply");
  // Every nested level leaves its unfinished tables on the stack, and Lua guarantees a C function
  // only a small number of slots.
  luaL_checkstack(L, 6, "rapidjson.decode");
  switch (v.kind()) {
    case boost::json::kind::null: PushNull(L); return;
    case boost::json::kind::bool_: lua_pushboolean(L, v.get_bool()); return;
    case boost::json::kind::int64: lua_pushinteger(L, v.get_int64()); return;
    case boost::json::kind::uint64: {
      const auto u = v.get_uint64();
      // Lua integers are signed, so larger values become floats and can lose their low digits:
      // 18446744073709551615 turns into about 1.8446744073709552e19.
      if (u <= static_cast<std::uint64_t>(LUA_MAXINTEGER))
        lua_pushinteger(L, static_cast<lua_Integer>(u));
      else
        lua_pushnumber(L, static_cast<lua_Number>(u));
      return;
    }
    case boost::json::kind::double_: lua_pushnumber(L, v.get_double()); return;
    case boost::json::kind::string: {
      const auto& s = v.get_string();
      lua_pushlstring(L, s.data(), s.size());
      return;
    }
    case boost::json::kind::array: {
      const auto& a = v.get_array();
      lua_createtable(L, static_cast<int>(a.size()), 0);
      lua_Integer i = 0;
      for (const auto& e : a) {
        PushJson(L, e, depth + 1);
        lua_rawseti(L, -2, ++i);
      }
      // All decoded arrays share the one metatable that OpenJsonModule stored in the registry;
      // IsArray recognises them by it.
      lua_rawgetp(L, LUA_REGISTRYINDEX, &kArrayMeta);
      lua_setmetatable(L, -2);
      return;
    }
    case boost::json::kind::object: PushObject(L, v.get_object(), depth); return;
  }
}

boost::json::value ToJson(lua_State* L, int index, int depth);

/// A table is an array when its keys are exactly 1..n (n > 0), or it was decoded from one.
bool IsArray(lua_State* L, int index, lua_Integer& length) {
  length = static_cast<lua_Integer>(lua_rawlen(L, index));
  if (lua_getmetatable(L, index)) {
    lua_rawgetp(L, LUA_REGISTRYINDEX, &kArrayMeta);
    const bool decodedArray = lua_rawequal(L, -1, -2);
    lua_pop(L, 2);
    // The length is taken as it stands, so a decoded array that a script has emptied still encodes
    // as [].
    if (decodedArray) return true;
  }
  if (length == 0) return false;
  lua_Integer keys = 0;
  lua_pushnil(L);
  while (lua_next(L, index)) {
    lua_pop(L, 1);
    if (!lua_isinteger(L, -1)) {
      // Leaving the traversal early means the current key is still on the stack and has to be
      // removed here.
      lua_pop(L, 1);
      return false;
    }
    ++keys;
  }
  // Keys 1, 2 and 5 count as 3 while the length is 2 or 5, so such a table is written as an
  // object.
  return keys == length;
}

// The type is tested before lua_tostring is called, because that call would convert a number key
// in place and upset the lua_next loop in TableToJson.
std::string KeyText(lua_State* L, int index) {
  if (lua_type(L, index) == LUA_TSTRING) return lua_tostring(L, index);
  if (lua_isinteger(L, index)) return std::to_string(lua_tointeger(L, index));
  if (lua_type(L, index) == LUA_TNUMBER)
    return boost::json::serialize(boost::json::value(lua_tonumber(L, index)));
  luaL_error(L, "rapidjson.encode: a key must be a string or a number, got %s", luaL_typename(L, index));
  return {};
}

boost::json::value TableToJson(lua_State* L, int index, int depth) {
  lua_Integer length = 0;
  if (IsArray(L, index, length)) {
    boost::json::array a;
    a.reserve(static_cast<std::size_t>(length));
    for (lua_Integer i = 1; i <= length; ++i) {
      // An element set to nil within the length is read as nil and written as null, so later
      // elements keep their positions.
      lua_rawgeti(L, index, i);
      a.push_back(ToJson(L, -1, depth + 1));
      lua_pop(L, 1);
    }
    return a;
  }
  boost::json::object o;
  // Keys in their decoded order first, then the rest sorted, so the text never depends on hashing.
  std::vector<std::string> order;
  if (lua_getmetatable(L, index)) {
    if (lua_rawgetp(L, -1, &kOrderMeta) == LUA_TTABLE) {
      const auto n = static_cast<lua_Integer>(lua_rawlen(L, -1));
      for (lua_Integer i = 1; i <= n; ++i) {
        lua_rawgeti(L, -1, i);
        order.emplace_back(lua_tostring(L, -1));
        lua_pop(L, 1);
      }
    }
    // Removes the metatable and whatever the lookup pushed, be it the order list or nil.
    lua_pop(L, 2);
  }
  std::vector<std::string> rest;
  lua_pushnil(L);
  while (lua_next(L, index)) {
    lua_pop(L, 1);
    std::string key = KeyText(L, -1);
    if (std::find(order.begin(), order.end(), key) == order.end()) rest.push_back(std::move(key));
  }
  std::sort(rest.begin(), rest.end());
  order.insert(order.end(), rest.begin(), rest.end());
  for (const auto& key : order) {
    lua_pushlstring(L, key.data(), key.size());
    // The string key is tried first, so when a table has both "1" and 1, the value under "1" is
    // the one written.
    if (lua_rawget(L, index) == LUA_TNIL) {  // a number key written as text, or a key removed since decoding
      lua_pop(L, 1);
      lua_Integer k = 0;
      // The whole text must be consumed, so "12a" is not mistaken for key 12.
      if (auto [p, ec] = std::from_chars(key.data(), key.data() + key.size(), k);
          ec == std::errc() && p == key.data() + key.size()) {
        lua_rawgeti(L, index, k);
      } else {
        lua_pushnil(L);
      }
      if (lua_isnil(L, -1)) {
        lua_pop(L, 1);
        continue;
      }
    }
    // A Boost.JSON object keeps insertion order, so the order of this loop becomes the order of
    // the text.
    o[key] = ToJson(L, -1, depth + 1);
    lua_pop(L, 1);
  }
  return o;
}

boost::json::value ToJson(lua_State* L, int index, int depth) {
  // A table that contains itself would recurse without end; the depth limit turns that into a Lua
  // error.
  if (depth > kMaxDepth) luaL_error(L, "rapidjson.encode: nested too deeply (a cycle?)");
  // The code below pushes onto the stack, which would make a relative index such as -1 point at
  // something else.
  index = lua_absindex(L, index);
  luaL_checkstack(L, 6, "rapidjson.encode");
  switch (lua_type(L, index)) {
    case LUA_TNIL: return nullptr;
    // The comparison yields a bool; the plain int from lua_toboolean would be stored as a JSON
    // number.
    case LUA_TBOOLEAN: return lua_toboolean(L, index) != 0;
    case LUA_TNUMBER:
      if (lua_isinteger(L, index)) return static_cast<std::int64_t>(lua_tointeger(L, index));
      return lua_tonumber(L, index);
    case LUA_TSTRING: {
      std::size_t n = 0;
      // Taking the length along preserves zero bytes inside the string.
      const char* s = lua_tolstring(L, index, &n);
      return boost::json::string(s, n);
    }
    case LUA_TTABLE: return TableToJson(L, index, depth);
    case LUA_TLIGHTUSERDATA:
      // The null pointer is the module's null value; a light userdata with another address falls
      // through to the error.
      if (!lua_touserdata(L, index)) return nullptr;
      [[fallthrough]];
    default: luaL_error(L, "rapidjson.encode: cannot encode a %s", luaL_typename(L, index));
  }
  return nullptr;
}

void Indent(std::string& out, int level) { out.append(static_cast<std::size_t>(level) * 2, ' '); }

// Puts each member on its own line, two spaces deeper per level. Scalars and empty containers take
// the compact form, so {} and [] stay on one line.
void Pretty(std::string& out, const boost::json::value& v, int level) {
  if (v.is_object() && !v.get_object().empty()) {
    out += "{\n";
    bool first = true;
    for (const auto& [k, e] : v.get_object()) {
      if (!first) out += ",\n";
      first = false;
      Indent(out, level + 1);
      // Serializing the key as a JSON string adds the quotes and escapes whatever needs it.
      out += boost::json::serialize(boost::json::string(k));
      out += ": ";
      Pretty(out, e, level + 1);
    }
    out += "\n";
    Indent(out, level);
    out += "}";
  } else if (v.is_array() && !v.get_array().empty()) {
    out += "[\n";
    bool first = true;
    for (const auto& e : v.get_array()) {
      if (!first) out += ",\n";
      first = false;
      Indent(out, level + 1);
      Pretty(out, e, level + 1);
    }
    out += "\n";
    Indent(out, level);
    out += "]";
  } else {
    out += boost::json::serialize(v);
  }
}

// Malformed text is an ordinary result, nil and a message, while an argument that is neither a
// string nor a number raises an error.
int Decode(lua_State* L) {
  std::size_t n = 0;
  const char* text = luaL_checklstring(L, 1, &n);
  boost::system::error_code ec;
  boost::json::value v = boost::json::parse(boost::json::string_view(text, n), ec);
  if (ec) {
    lua_pushnil(L);
    lua_pushfstring(L, "invalid JSON: %s", ec.message().c_str());
    return 2;
  }
  PushJson(L, v, 0);
  return 1;
}

// Without a second argument the text is compact. A nil first argument encodes as null, but a call
// with no arguments raises an error.
int Encode(lua_State* L) {
  const bool pretty = lua_toboolean(L, 2) != 0;
  const boost::json::value v = ToJson(L, 1, 0);
  std::string text;
  if (pretty)
    Pretty(text, v, 0);
  else
    text = boost::json::serialize(v);
  lua_pushlstring(L, text.data(), text.size());
  return 1;
}

}  // namespace

int OpenJsonModule(lua_State* L) {
  lua_newtable(L);
  // The field is only a label: IsArray compares the identity of the metatable and does not read
  // it.
  lua_pushboolean(L, 1);
  lua_setfield(L, -2, "__jsonarray");
  lua_rawsetp(L, LUA_REGISTRYINDEX, &kArrayMeta);
  const luaL_Reg functions[] = {{"decode", &Decode}, {"encode", &Encode}, {nullptr, nullptr}};
  luaL_newlib(L, functions);
  PushNull(L);
  // Light userdata compare by address, so scripts can test a decoded element with == against this
  // field.
  lua_setfield(L, -2, "null");
  return 1;
}

}  // namespace engine::lua

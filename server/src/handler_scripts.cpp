/*
 * Runs the game's handlers, written in Lua, on JSON documents. The constructor builds one
 * interpreter, gives it a small set of functions, loads the data tables and then the service
 * scripts, whose handler tables stay in the Lua registry. Run turns the request and the account
 * into Lua tables, calls the handler and turns its results back into JSON, all inside one
 * protected call, so a script error becomes a 500 answer. The interpreter lives on between calls
 * and keeps what scripts store in globals or modules. Its stack is shared too, so calls must come
 * one at a time.
 */
#include "handler_scripts.h"

#include <lua.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <random>
#include <sstream>
#include <vector>

#include <fmt/format.h>
#include <boost/json.hpp>

namespace zintaro::server {

namespace json = boost::json;

namespace {

// These four names are keys in the Lua registry, which scripts cannot index directly. The
// metatable name lives there as well, so all four must differ.
constexpr const char* kArrayMeta = "zintaro.json.array";
constexpr const char* kNullKey = "zintaro.json.null";
constexpr const char* kServicesKey = "zintaro.services";
constexpr const char* kRandomKey = "zintaro.random";
constexpr int kMaxDepth = 64;  // deeper documents are refused rather than overflow the stack

// Reads bytes unchanged and throws when the file cannot be opened. LuaRequire has to catch that
// exception; the loaders let it end the construction.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ScriptLoadError(fmt::format("cannot read {}", path.string()));
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// ---- JSON to Lua and back --------------------------------------------------

void PushNull(lua_State* L) { lua_getfield(L, LUA_REGISTRYINDEX, kNullKey); }

void PushJson(lua_State* L, const json::value& value, int depth);

// Null elements are kept as the sentinel, because nil would leave a hole: [1,null,3] still has
// length 3. Lua lists start at 1, hence the starting index.
void PushArray(lua_State* L, const json::array& array, int depth) {
  lua_createtable(L, static_cast<int>(array.size()), 0);
  lua_Integer index = 1;
  for (const auto& element : array) {
    PushJson(L, element, depth + 1);
    lua_rawseti(L, -2, index++);
  }
  luaL_setmetatable(L, kArrayMeta);  // keeps an empty list a list on the way back
}

void PushObject(lua_State* L, const json::object& object, int depth) {
  lua_createtable(L, 0, static_cast<int>(object.size()));
  for (const auto& [key, element] : object) {
    // A null member is dropped here and does not return when the table is written out:
    // {"a":null,"b":1} comes back as {"b":1}.
    if (element.is_null()) continue;  // handlers test for nil
    lua_pushlstring(L, key.data(), key.size());
    PushJson(L, element, depth + 1);
    lua_rawset(L, -3);
  }
}

// Leaves exactly one value on the stack. The outermost value has depth 0, so depth 64 still passes
// and 65 raises an error. The stack check reserves room at every level, since each nested value
// keeps its parents on the stack.
void PushJson(lua_State* L, const json::value& value, int depth) {
  if (depth > kMaxDepth) luaL_error(L, "JSON nested too deeply");
  luaL_checkstack(L, 4, "JSON");
  switch (value.kind()) {
    case json::kind::null: PushNull(L); break;
    case json::kind::bool_: lua_pushboolean(L, value.get_bool()); break;
    case json::kind::int64: lua_pushinteger(L, value.get_int64()); break;
    // The parser uses this kind for numbers above the signed 64-bit range. Lua integers are
    // signed, so 9223372036854775808 becomes a float and large values may lose their last digits.
    case json::kind::uint64: lua_pushnumber(L, static_cast<lua_Number>(value.get_uint64())); break;
    case json::kind::double_: lua_pushnumber(L, value.get_double()); break;
    case json::kind::string: lua_pushlstring(L, value.get_string().data(), value.get_string().size()); break;
    case json::kind::array: PushArray(L, value.get_array(), depth); break;
    case json::kind::object: PushObject(L, value.get_object(), depth); break;
  }
}

json::value ToJson(lua_State* L, int index, int depth);

// Compares identity, so another empty table is not null. The index must be absolute: pushing the
// sentinel would shift one counted from the top.
bool IsNull(lua_State* L, int index) {
  PushNull(L);
  const bool same = lua_rawequal(L, index, -1);
  lua_pop(L, 1);
  return same;
}

bool HasArrayMark(lua_State* L, int index) {
  // Nothing is pushed when the table has no metatable, so this path has nothing to pop.
  if (!lua_getmetatable(L, index)) return false;
  luaL_getmetatable(L, kArrayMeta);
  const bool marked = lua_rawequal(L, -1, -2);
  lua_pop(L, 2);
  return marked;
}

/// A table is a list when it is marked as one, or when its keys are exactly 1..n.
bool IsList(lua_State* L, int index) {
  if (HasArrayMark(L, index)) return true;
  const lua_Unsigned length = lua_rawlen(L, index);
  // An empty table without the mark becomes {}. A handler that wants [] has to use json.array.
  if (length == 0) return false;
  lua_Unsigned count = 0;
  lua_pushnil(L);
  // lua_next replaces the key on top with the next pair. Popping only the value leaves the key for
  // the following step. For {1, 2, x=3} the length is 2 but the count is 3, so it is written as an
  // object.
  while (lua_next(L, index)) {
    lua_pop(L, 1);
    ++count;
  }
  return count == length;
}

json::value TableToJson(lua_State* L, int index, int depth) {
  if (IsList(L, index)) {
    json::array array;
    // Only positions 1 to length are written, so named fields on a table marked as a list are left
    // out.
    const lua_Unsigned length = lua_rawlen(L, index);
    for (lua_Unsigned i = 1; i <= length; ++i) {
      lua_rawgeti(L, index, static_cast<lua_Integer>(i));
      array.push_back(ToJson(L, lua_gettop(L), depth + 1));
      lua_pop(L, 1);
    }
    return array;
  }
  // Keys in sorted order: the same document always gives the same text.
  std::vector<std::pair<std::string, json::value>> members;
  lua_pushnil(L);
  while (lua_next(L, index)) {
    std::string key;
    // The type is tested before lua_tostring because that call turns a number key into a string in
    // place, which would confuse lua_next. Integer keys are formatted separately for this reason.
    if (lua_type(L, -2) == LUA_TSTRING)
      key = lua_tostring(L, -2);
    else if (lua_isinteger(L, -2))
      key = std::to_string(lua_tointeger(L, -2));
    else
      luaL_error(L, "a JSON object key must be a string or an integer");
    members.emplace_back(std::move(key), ToJson(L, lua_gettop(L), depth + 1));
    lua_pop(L, 1);
  }
  // The order is that of text, not of numbers: the keys 2 and 10 come out as "10", "2".
  std::sort(members.begin(), members.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  json::object object;
  // An integer key 1 and a string key "1" both become "1" and end up as one member.
  for (auto& [key, element] : members) object[key] = std::move(element);
  return object;
}

// A float with no fraction, such as 3.0, is written as 3, while 2.5 stays as it is. The limit of
// 9.0e15 lies just below 2^53, up to which a double holds every whole number exactly; larger
// floats stay doubles.
json::value NumberToJson(lua_State* L, int index) {
  if (lua_isinteger(L, index)) return static_cast<std::int64_t>(lua_tointeger(L, index));
  const double number = lua_tonumber(L, index);
  if (!std::isfinite(number)) luaL_error(L, "JSON has no infinite or NaN numbers");
  // Whole numbers go out as integers: the client reads most of them as such.
  if (number == std::floor(number) && std::fabs(number) < 9.0e15) return static_cast<std::int64_t>(number);
  return number;
}

json::value ToJson(lua_State* L, int index, int depth) {
  // A table that contains itself would recurse without end. The depth limit stops it with an
  // error.
  if (depth > kMaxDepth) luaL_error(L, "JSON nested too deeply (or a table holds itself)");
  luaL_checkstack(L, 4, "JSON");
  switch (lua_type(L, index)) {
    case LUA_TNIL: return nullptr;
    case LUA_TBOOLEAN: return static_cast<bool>(lua_toboolean(L, index));
    case LUA_TNUMBER: return NumberToJson(L, index);
    case LUA_TSTRING: {
      std::size_t size = 0;
      const char* text = lua_tolstring(L, index, &size);
      return json::string(text, size);
    }
    // The sentinel is itself an empty table, so it must be recognised before TableToJson, which
    // would write it as {}.
    case LUA_TTABLE: return IsNull(L, index) ? json::value(nullptr) : TableToJson(L, index, depth);
    default: luaL_error(L, "a %s cannot go into JSON", luaL_typename(L, index));
  }
  return nullptr;
}

// An empty result means the text did not parse. The text "null" parses and gives a JSON null, so
// the two cases stay apart.
std::optional<json::value> ParseJson(std::string_view text) {
  boost::system::error_code error;
  json::value value = json::parse(text, error);
  if (error) return std::nullopt;
  return value;
}

// ---- The functions the scripts see ------------------------------------------

int LuaJsonEncode(lua_State* L) {
  // json.encode() with no argument raises an error, while json.encode(nil) gives "null".
  luaL_checkany(L, 1);
  const std::string text = json::serialize(ToJson(L, 1, 0));
  lua_pushlstring(L, text.data(), text.size());
  return 1;
}

// A top-level null arrives as json.null and not as nil, so a script has to compare the result with
// json.null.
int LuaJsonDecode(lua_State* L) {
  auto value = ParseJson(luaL_checkstring(L, 1));
  if (!value) return luaL_error(L, "not JSON text");
  PushJson(L, *value, 0);
  return 1;
}

int LuaJsonArray(lua_State* L) {
  if (lua_isnoneornil(L, 1)) lua_newtable(L);
  luaL_checktype(L, 1, LUA_TTABLE);
  lua_settop(L, 1);
  // Marks the very table that was passed in and returns it, replacing any metatable it had.
  // Without an argument, a new marked list is returned.
  luaL_setmetatable(L, kArrayMeta);
  return 1;
}

// The registry holds a plain pointer to the engine in HandlerScripts::Lua, so every draw continues
// one sequence, and Seed restarts that same sequence.
std::mt19937_64& RandomOf(lua_State* L) {
  lua_getfield(L, LUA_REGISTRYINDEX, kRandomKey);
  auto* engine = static_cast<std::mt19937_64*>(lua_touserdata(L, -1));
  lua_pop(L, 1);
  return *engine;
}

/// random(lo, hi): a whole number from lo to hi, both included.
int LuaRandom(lua_State* L) {
  const lua_Integer lo = luaL_checkinteger(L, 1), hi = luaL_checkinteger(L, 2);
  // random(5, 5) always gives 5; random(6, 1) is reported as an error in the second argument.
  luaL_argcheck(L, lo <= hi, 2, "empty range");
  std::uniform_int_distribution<lua_Integer> draw(lo, hi);
  lua_pushinteger(L, draw(RandomOf(L)));
  return 1;
}

// Runs as the message handler, before the stack is unwound, so the failing calls can still be
// listed.
int Traceback(lua_State* L) {
  luaL_traceback(L, L, lua_tostring(L, 1), 1);
  return 1;
}

/// Calls the function below `args` arguments; a Lua error becomes a C++ exception.
void ProtectedCall(lua_State* L, int args, int results) {
  // The position of the function itself. With the function at 3 and two arguments above it, the
  // top is 5 and base is 3. Inserting the handler there lifts the function to 4, and removing it
  // afterwards puts the results where the function was.
  const int base = lua_gettop(L) - args;
  lua_pushcfunction(L, Traceback);
  lua_insert(L, base);
  const int rc = lua_pcall(L, args, results, base);
  lua_remove(L, base);
  if (rc != LUA_OK) {
    // The text is copied before the pop, since Lua may free the string once it leaves the stack.
    std::string message = lua_tostring(L, -1) ? lua_tostring(L, -1) : "unknown error";
    lua_pop(L, 1);
    throw std::runtime_error(message);
  }
}

void OpenLibraries(lua_State* L) {
  // No io, os or package: a handler reaches only its request, its tables and its account.
  static const luaL_Reg kLibraries[] = {{LUA_GNAME, luaopen_base},
                                        {LUA_TABLIBNAME, luaopen_table},
                                        {LUA_STRLIBNAME, luaopen_string},
                                        {LUA_MATHLIBNAME, luaopen_math},
                                        {LUA_UTF8LIBNAME, luaopen_utf8}};
  for (const auto& library : kLibraries) {
    // This also enters each library in the table of loaded modules, so require("string") finds it
    // there without looking for a file.
    luaL_requiref(L, library.name, library.func, 1);
    lua_pop(L, 1);
  }
  // The base library opened above defines these, so they can only be cleared after it. The first
  // three would let a script run files or text of its own choosing.
  for (const char* name : {"dofile", "loadfile", "load", "collectgarbage"}) {
    lua_pushnil(L);
    lua_setglobal(L, name);
  }
}

void OpenJson(lua_State* L) {
  luaL_newmetatable(L, kArrayMeta);
  lua_pop(L, 1);
  // One table is stored both in the registry and as json.null. IsNull depends on the two being the
  // same object.
  lua_newtable(L);  // the null sentinel
  lua_pushvalue(L, -1);
  lua_setfield(L, LUA_REGISTRYINDEX, kNullKey);
  static const luaL_Reg kJson[] = {
      {"encode", LuaJsonEncode}, {"decode", LuaJsonDecode}, {"array", LuaJsonArray}, {nullptr, nullptr}};
  luaL_newlib(L, kJson);
  // Moves the library table below the sentinel, so that the next call can take the sentinel off
  // the top as its "null" field.
  lua_insert(L, -2);
  lua_setfield(L, -2, "null");
  lua_setglobal(L, "json");
}

}  // namespace

// The interpreter keeps raw pointers to random and players, so this object must stay at one
// address while the interpreter lives. The destructor body closes the interpreter before those
// members are destroyed.
struct HandlerScripts::Lua {
  lua_State* L = luaL_newstate();
  std::mt19937_64 random{std::random_device{}()};
  PlayerSource players;
  std::filesystem::path libDir;
  ~Lua() { lua_close(L); }
};

namespace {

/// players(): every account as { uid = ..., account = document }, oldest first;
/// an empty list when the server gave no source.
int LuaPlayers(lua_State* L) {
  // The closure points to the stored source and does not copy it, so a source set after
  // construction is used from the next call on.
  const auto& source = *static_cast<HandlerScripts::PlayerSource*>(lua_touserdata(L, lua_upvalueindex(1)));
  const auto accounts = source ? source() : std::vector<std::pair<std::string, std::string>>{};
  lua_createtable(L, static_cast<int>(accounts.size()), 0);
  lua_Integer n = 0;
  for (const auto& [uid, doc] : accounts) {
    auto parsed = ParseJson(doc);
    if (!parsed || !parsed->is_object()) continue;  // a half-made account has no document yet
    lua_createtable(L, 0, 2);
    lua_pushlstring(L, uid.data(), uid.size());
    lua_setfield(L, -2, "uid");
    PushJson(L, *parsed, 0);
    lua_setfield(L, -2, "account");
    // The counter rises only for accounts that are kept, so skipped ones leave no gaps in the
    // list.
    lua_seti(L, -2, ++n);
  }
  return 1;
}

/// require(name): loads lib/<name>.lua of the handlers folder once, like the standard one.
int LuaRequire(lua_State* L) {
  const std::string name = luaL_checkstring(L, 1);
  // Dots and slashes are refused, so a name cannot lead out of the lib folder.
  const bool plain = !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '_';
  });
  if (!plain) return luaL_error(L, "require: '%s' is not a module name", name.c_str());
  lua_getfield(L, LUA_REGISTRYINDEX, LUA_LOADED_TABLE);
  if (lua_getfield(L, -1, name.c_str()) != LUA_TNIL) return 1;
  lua_pop(L, 1);
  const char* dir = lua_tostring(L, lua_upvalueindex(1));
  std::string source;
  const auto path = std::filesystem::path(dir) / (name + ".lua");
  // A C++ exception must not travel through Lua's own frames, so a file that cannot be read is
  // reported as a Lua error.
  try {
    source = ReadFile(path);
  } catch (const std::exception& error) {
    return luaL_error(L, "require: %s", error.what());
  }
  // Mode "t" accepts source text only and refuses precompiled chunks. The leading "@" tells Lua
  // that the chunk name is a file name, which then appears in error messages.
  if (luaL_loadbufferx(L, source.data(), source.size(), ("@" + path.string()).c_str(), "t") != LUA_OK)
    return lua_error(L);
  lua_call(L, 0, 1);
  // A module that returns nothing is recorded as true. With nil, the lookup above would miss it
  // and run the file again on the next require.
  if (lua_isnil(L, -1)) {
    lua_pop(L, 1);
    lua_pushboolean(L, 1);
  }
  lua_pushvalue(L, -1);
  lua_setfield(L, -3, name.c_str());
  return 1;
}

void LoadTables(lua_State* L, const std::filesystem::path& dir) {
  lua_newtable(L);
  std::error_code error;
  // A missing folder is no error; scripts then see an empty "tables".
  if (std::filesystem::is_directory(dir, error)) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir, error))
      if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
      auto value = ParseJson(ReadFile(file));
      if (!value) throw ScriptLoadError(fmt::format("the table {} is not JSON", file.string()));
      // The name is the path below the folder, with forward slashes and no extension:
      // shop/items.json becomes tables["shop/items"].
      const std::string name = std::filesystem::relative(file, dir).replace_extension().generic_string();
      PushJson(L, *value, 0);
      lua_setfield(L, -2, name.c_str());
    }
  }
  lua_setglobal(L, "tables");
}

// Each script runs once here and must return its table of handlers, stored under the file's name
// without ".lua". Subfolders are not searched, so the modules in lib are not taken for services.
void LoadServices(lua_State* L, const std::filesystem::path& dir) {
  lua_newtable(L);
  std::vector<std::filesystem::path> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(dir, error))
    if (entry.is_regular_file() && entry.path().extension() == ".lua") files.push_back(entry.path());
  // Unlike the tables, the scripts' folder must exist and be readable.
  if (error) throw ScriptLoadError(fmt::format("cannot list the handlers in {}", dir.string()));
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    const std::string source = ReadFile(file);
    if (luaL_loadbufferx(L, source.data(), source.size(), ("@" + file.string()).c_str(), "t") != LUA_OK) {
      std::string message = lua_tostring(L, -1);
      throw ScriptLoadError(message);
    }
    try {
      ProtectedCall(L, 0, 1);
    } catch (const std::exception& failure) {
      throw ScriptLoadError(failure.what());
    }
    if (!lua_istable(L, -1))
      throw ScriptLoadError(fmt::format("{} must return a table of handlers", file.string()));
    lua_setfield(L, -2, file.stem().c_str());
  }
  lua_setfield(L, LUA_REGISTRYINDEX, kServicesKey);
}

/// Pushes the handlers' library module `module`, as their `require` loads it, and its field
/// `field` above it, or empties the stack and returns false when the module does not load
/// or the field is not of `type`.
bool PushLibraryField(lua_State* L, const char* module, const char* field, int type) {
  // Clears the entire stack on failure, so it must not be called while a handler is running. On
  // success from an empty stack, the module is at 1 and the field at 2.
  lua_getglobal(L, "require");
  lua_pushstring(L, module);
  if (lua_pcall(L, 1, 1, 0) != LUA_OK || !lua_istable(L, -1) || lua_getfield(L, -1, field) != type) {
    lua_settop(L, 0);
    return false;
  }
  return true;
}

/// Pushes the handler function, or returns false with the stack as it was.
bool PushHandler(lua_State* L, std::string_view service, std::string_view method) {
  lua_getfield(L, LUA_REGISTRYINDEX, kServicesKey);
  lua_pushlstring(L, service.data(), service.size());
  // An unknown service gives nil here and not an error, because nil is just another type that is
  // not a table. Both the services table and that value are popped.
  if (lua_rawget(L, -2) != LUA_TTABLE) {
    lua_pop(L, 2);
    return false;
  }
  lua_pushlstring(L, method.data(), method.size());
  const bool found = lua_rawget(L, -2) == LUA_TFUNCTION;
  // The stack holds the services, the service and the value. The two removals take out the lower
  // two and leave only the value.
  lua_remove(L, -2);
  lua_remove(L, -2);
  if (!found) lua_pop(L, 1);
  return found;
}

// Leaves one new table on the stack. The account in it is fresh for this call, so a handler can
// edit it freely without touching the caller's document.
void PushRequest(lua_State* L, const HandlerCall& call, const json::value& body, const json::value& account) {
  lua_newtable(L);
  PushJson(L, body, 0);
  lua_setfield(L, -2, "body");
  PushJson(L, account, 0);
  lua_setfield(L, -2, "account");
  lua_pushlstring(L, call.uid.data(), call.uid.size());
  lua_setfield(L, -2, "uid");
  lua_pushboolean(L, call.isNewAccount);
  lua_setfield(L, -2, "isNew");
  lua_pushinteger(L, call.nowMs);
  lua_setfield(L, -2, "now");
}

// Carries data through lua_pcall, which can hand over only Lua values, so a pointer to this is
// passed. The references point to locals of Run, which live until the call ends.
struct RunContext {
  const HandlerCall& call;
  const json::value& body;
  const json::value& account;
  HandlerAnswer answer;
  std::string accountOut;
};

/// The whole of one handler call, conversions included, inside one protected call:
/// a Lua error anywhere in it becomes the call's failure.
int RunProtected(lua_State* L) {
  auto& context = *static_cast<RunContext*>(lua_touserdata(L, 1));
  // Empties this function's stack so that the fixed positions used below hold.
  lua_settop(L, 0);
  PushRequest(L, context.call, context.body, context.account);  // 1: kept to read the account after
  // The result is not checked because Run has already refused unknown handlers.
  PushHandler(L, context.call.service, context.call.method);
  lua_pushvalue(L, 1);
  lua_call(L, 1, 3);  // 2, 3, 4: data, or nil, code, message
  // A refusal is nil followed by a code: return nil, 403, "not enough coins" gives code 403 and
  // that text as the data. A lone nil is no refusal and is sent as null data.
  if (lua_isnil(L, 2) && !lua_isnil(L, 3)) {
    context.answer.code = static_cast<int>(luaL_checkinteger(L, 3));
    context.answer.message = luaL_optstring(L, 4, "");
    context.answer.dataJson = json::serialize(json::value(json::string(context.answer.message)));
    return 0;
  }
  context.answer.dataJson = json::serialize(ToJson(L, 2, 0));
  // Read from the request after the handler has finished, so both edits to the account and a whole
  // new table assigned to it are picked up. If it is no longer a table, the call fails.
  lua_getfield(L, 1, "account");
  luaL_checktype(L, -1, LUA_TTABLE);
  context.accountOut = json::serialize(ToJson(L, lua_gettop(L), 0));
  return 0;
}

}  // namespace

HandlerScripts::HandlerScripts(const std::filesystem::path& scriptsDir,
                               const std::filesystem::path& tablesDir)
    : _lua(std::make_unique<Lua>()) {
  lua_State* L = _lua->L;
  if (!L) throw ScriptLoadError("no memory for the handlers' interpreter");
  OpenLibraries(L);
  OpenJson(L);
  // Everything a script may use is registered before the services load, because loading runs each
  // file and its top level may already call require or read tables.
  lua_pushlightuserdata(L, &_lua->random);
  lua_setfield(L, LUA_REGISTRYINDEX, kRandomKey);
  lua_register(L, "random", LuaRandom);
  lua_pushlightuserdata(L, &_lua->players);
  lua_pushcclosure(L, LuaPlayers, 1);
  lua_setglobal(L, "players");
  const std::string libDir = (scriptsDir / "lib").string();
  lua_pushlstring(L, libDir.data(), libDir.size());
  lua_pushcclosure(L, LuaRequire, 1);
  lua_setglobal(L, "require");
  LoadTables(L, tablesDir);
  LoadServices(L, scriptsDir);
}

// Defined here because destroying the interpreter needs the full definition of Lua.
HandlerScripts::~HandlerScripts() = default;

void HandlerScripts::SetPlayerSource(PlayerSource source) { _lua->players = std::move(source); }

void HandlerScripts::Seed(std::uint64_t seed) { _lua->random.seed(seed); }

void HandlerScripts::HoldCups() {
  lua_State* L = _lua->L;
  // Loads the module if no handler has yet and otherwise gets the shared copy. The zeros are thus
  // seen by any handler that reads these fields later, for as long as this object lives.
  if (!PushLibraryField(L, "rules", "settle", LUA_TTABLE))
    throw ScriptLoadError("the rules have no settlement to hold the cups of");
  for (const char* field : {"winCups", "loseCups"}) {
    lua_pushinteger(L, 0);
    lua_setfield(L, -2, field);
  }
  lua_settop(L, 0);
}

void HandlerScripts::LeaveRewards(std::string_view entriesJson) {
  boost::system::error_code error;
  const json::value entries = json::parse(entriesJson, error);
  if (error) throw ScriptLoadError("the rewards are not JSON: " + error.message());
  if (!entries.is_array()) throw ScriptLoadError("the rewards must be a list");
  lua_State* L = _lua->L;
  if (!PushLibraryField(L, "leftrewards", "set", LUA_TFUNCTION))
    throw ScriptLoadError("the handlers have no rewards to leave");
  // The conversion can raise a Lua error, so it runs as a small function under its own protected
  // call. It leaves the converted list above "set", ready as its argument.
  lua_pushcfunction(L, [](lua_State* L) {
    PushJson(L, *static_cast<const json::value*>(lua_touserdata(L, 1)), 0);
    return 1;
  });
  lua_pushlightuserdata(L, const_cast<json::value*>(&entries));
  if (lua_pcall(L, 1, 1, 0) != LUA_OK) {
    const std::string why = lua_tostring(L, -1) ? lua_tostring(L, -1) : "the rewards do not load";
    lua_settop(L, 0);
    throw ScriptLoadError(why);
  }
  // "set" accepts the list by returning nil or nothing. Any other result counts as a refusal, and
  // its text becomes the error message.
  if (lua_pcall(L, 1, 1, 0) != LUA_OK || !lua_isnil(L, -1)) {
    const std::string why = lua_tostring(L, -1) ? lua_tostring(L, -1) : "the rewards are refused";
    lua_settop(L, 0);
    throw ScriptLoadError(why);
  }
  lua_settop(L, 0);
}

// Takes the handler off the stack again, so asking leaves the interpreter as it was.
bool HandlerScripts::Has(std::string_view service, std::string_view method) const {
  if (!PushHandler(_lua->L, service, method)) return false;
  lua_pop(_lua->L, 1);
  return true;
}

HandlerAnswer HandlerScripts::Run(const HandlerCall& call, std::string& accountDoc) {
  lua_State* L = _lua->L;
  auto body = ParseJson(call.bodyJson);
  auto account = ParseJson(accountDoc);
  // An account document that is not a JSON object ends in the same 400 as a bad body, before Lua
  // is entered.
  if (!body || !body->is_object() || !account || !account->is_object())
    return {.code = 400, .dataJson = "null", .message = "the request body must be a JSON object"};
  if (!Has(call.service, call.method)) return {.code = 404, .dataJson = "null", .message = "no such request"};
  RunContext context{.call = call, .body = *body, .account = *account, .answer = {}, .accountOut = {}};
  const int top = lua_gettop(L);
  lua_pushcfunction(L, Traceback);
  lua_pushcfunction(L, RunProtected);
  lua_pushlightuserdata(L, &context);
  // The traceback function sits at top + 1, just below the function being called. Counting from
  // top keeps this right even when the stack is not empty.
  const int rc = lua_pcall(L, 1, 0, top + 1);
  if (rc != LUA_OK) {
    std::string message = lua_tostring(L, -1) ? lua_tostring(L, -1) : "unknown error";
    lua_settop(L, top);
    return {.code = 500, .dataJson = "null", .message = message};
  }
  lua_settop(L, top);
  // The caller's document is replaced only on success. After a refusal or an error it keeps its
  // old text, whatever the handler changed in its table.
  if (context.answer.code == 200) accountDoc = std::move(context.accountOut);
  return context.answer;
}

}  // namespace zintaro::server

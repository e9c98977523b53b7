// One Lua interpreter with the binding around it: the standard libraries, the
// `Native` table of every described class, the modules "rapidjson" and "pb", the
// searchers that `require` consults, and protected calls whose errors come back as
// `ScriptError` with the script's traceback. Only text chunks are ever loaded.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/script_marks.h"

struct lua_State;

namespace engine {

class LuaTable;

/// A Lua error seen from C++: the message and the script traceback.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A table key that holds no value of the kind asked for (an absent number, an
/// enumeration value that is neither a number nor a member's name).
class InvalidCastError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Raised by calls that need a live interpreter when it has been closed.
class ScriptStateClosedError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

/// How this interpreter turns a script value into a view class (a `LuaTable` kind):
/// `check` tells whether the value may stand for it, `convert` makes a new view or
/// gives null. Registered per interpreter, so each start-up phase gets its own.
struct ZIN_HIDDEN ViewConversion {
  bool (*check)(lua_State* L, int index) = nullptr;
  Object* (*convert)(lua_State* L, int index) = nullptr;
};

class LuaState : public Object {
 public:
  /// Finds a module's text by name; `chunkName` may be replaced by the full path
  /// the chunk should be named after. Nothing means "not mine": `require` goes on.
  using Loader = std::function<std::optional<std::string>(std::string_view module, std::string& chunkName)>;

  LuaState();
  ~LuaState() override;

  /// The raw interpreter; null once closed.
  ZIN_HIDDEN lua_State* Raw() const noexcept { return _L; }
  bool IsOpen() const noexcept { return _L != nullptr; }
  /// Closes the interpreter: every table and function reference becomes empty.
  void Close();

  /// Runs a text chunk and leaves nothing on the stack. Throws `ScriptError`.
  void Run(std::string_view code, std::string_view chunkName = "chunk");
  /// Runs a text chunk and returns its first result as a table (null when it is not one).
  Ref<LuaTable> RunForTable(std::string_view code, std::string_view chunkName = "chunk");
  /// Loads a text chunk and pushes it as a function; binary chunks are refused.
  ZIN_HIDDEN void Load(std::string_view code, std::string_view chunkName);
  /// Calls the function below `argCount` arguments on the stack in protected mode with
  /// a traceback; leaves `resultCount` results (LUA_MULTRET: -1). Throws `ScriptError`.
  ZIN_HIDDEN void Call(int argCount, int resultCount);

  /// The stack traceback of the running script code ("stack traceback:" and one
  /// line a level); empty once closed.
  std::string Traceback() const;

  /// The global table.
  Ref<LuaTable> Globals();
  /// A new empty table.
  Ref<LuaTable> NewTable();
  /// Adds a searcher that `require` consults before the standard ones.
  ZIN_HIDDEN void AddLoader(Loader loader);
  /// A full garbage collection.
  void FullGc();
  /// Moves the collector on by a frame's share: frees views the scripts let go of.
  void StepGc();

  /// Registers how values become a view of `type`; registering it again replaces the entry.
  ZIN_HIDDEN void RegisterView(const std::type_info& type, ViewConversion conversion);
  /// The registered conversion to `type`, or null.
  ZIN_HIDDEN const ViewConversion* FindView(const std::type_info& type) const;
  int ViewCount() const noexcept { return static_cast<int>(_views.size()); }

  /// The engine state that owns a raw one.
  ZIN_HIDDEN static LuaState& Of(lua_State* L);

  /// Stores a native function in the global table with a raw set (no metamethods).
  ZIN_HIDDEN void SetGlobalFunction(std::string_view name, int (*function)(lua_State*));
  /// The scripts' list conversions. `ListToTable(list)` gives a new array table of a
  /// shared list's elements (element i at index i + 1) and the list's type;
  /// `TableToList(table, type)` gives a new shared list of that type with the table's
  /// elements 1 to its length. A type is a token that only `ListToTable` hands out, so
  /// no other value can pass for one; any other arguments give no results.
  ZIN_HIDDEN static int ListToTable(lua_State* L);
  ZIN_HIDDEN static int TableToList(lua_State* L);

 private:
  static int SearchLoaders(lua_State* L);
  lua_State* _L = nullptr;
  std::vector<Loader> _loaders;
  std::map<std::type_index, ViewConversion> _views;
};

}  // namespace engine

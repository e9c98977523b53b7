/*
 * Lets Lua functions stand in for C++ method bodies. Slots link themselves into one process-wide
 * list as they are constructed, and Install hangs entries on those whose class and method name
 * fit. A patched call picks an entry with Match, then pushes the function with Begin, self and the
 * arguments, and calls it through Finish, in that order. Routines go to StartRoutine instead,
 * which runs the function as a coroutine and returns a test to poll. Entries refer to an
 * interpreter that the slots can outlive, so RemoveAll has to run when it closes.
 */
#include "engine/script/patch.h"

#include <lua.hpp>

#include <memory>

#include "engine/core/time.h"
#include "engine/routine/routine.h"
#include "engine/script/lua_box.h"
#include "engine/script/lua_bridge.h"
#include "engine/script/lua_state.h"
#include "engine/script/patch_registry.h"

namespace engine::patch {

struct Entry {
  std::string signature;  // parameter types without spaces; empty: every overload
  // The state obtained from StateOf, which need not be the one that called Install. RemoveAll
  // finds entries by this pointer, and null tells Release to leave the registry alone.
  lua_State* L = nullptr;
  int ref = LUA_NOREF;
  Entry* next = nullptr;
};

namespace {

// Slots in different translation units are constructed in no fixed order; a static inside a
// function gives the first of them a valid list head.
Slot*& Slots() {
  static Slot* first = nullptr;
  return first;
}

std::string WithoutSpaces(std::string_view text) {
  std::string out;
  for (char c : text)
    if (c != ' ') out += c;
  return out;
}

/// "int engine::A::Range(int, int) const" -> "(int,int)".
std::string Parameters(std::string_view pretty, std::string_view method) {
  // Searching for `::Range(` skips the return type and longer names such as `InRange`. The 3 added
  // below covers the two colons and the parenthesis.
  std::size_t at = pretty.find(std::string("::") + std::string(method) + "(");
  if (at == std::string_view::npos) return {};
  at += method.size() + 3;
  // Counting depth keeps the parentheses of a function pointer parameter from ending the list
  // early. For `A::Range(int, int)`, `at` is 9 and `end` stops at 18, one past the closing
  // parenthesis, so 8 characters are taken: `int, int`.
  int depth = 1;
  std::size_t end = at;
  for (; end < pretty.size() && depth > 0; ++end) {
    if (pretty[end] == '(') ++depth;
    if (pretty[end] == ')') --depth;
  }
  return "(" + WithoutSpaces(pretty.substr(at, end - at - 1)) + ")";
}

void Release(Entry* e) {
  if (e->L) luaL_unref(e->L, LUA_REGISTRYINDEX, e->ref);
  delete e;
}

void Remove(Slot& slot, const std::string& signature, bool all) {
  // `p` points at the link that leads to the current entry, so the head and later entries are
  // unlinked alike. After a removal that link already holds the next entry and `p` must stay put.
  for (Entry** p = &slot.head; *p;) {
    if (all || (*p)->signature == signature) {
      Entry* gone = *p;
      *p = gone->next;
      Release(gone);
    } else {
      p = &(*p)->next;
    }
  }
}

/// A patched routine: the script function as a Lua coroutine, resumed once its wait is over.
class ScriptRoutine {
 public:
  // Expects the function and its arguments on top of `L` and moves them into the new thread. The
  // registry reference keeps that thread from being collected between polls.
  ScriptRoutine(lua_State* L, int argCount) : _main(L) {
    _thread = lua_newthread(L);
    _threadRef = luaL_ref(L, LUA_REGISTRYINDEX);
    lua_xmove(L, _thread, argCount + 1);
    _pendingArgs = argCount;
    _state = &LuaState::Of(L);
  }
  ~ScriptRoutine() {
    if (_state && static_cast<LuaState*>(_state.Raw())->IsOpen())
      luaL_unref(_main, LUA_REGISTRYINDEX, _threadRef);
  }
  /// True once the coroutine has returned.
  bool Poll() {
    if (_done) return true;
    // A closed interpreter counts as finished, so a C++ routine waiting on this one ends instead
    // of waiting forever.
    if (!_state || !static_cast<LuaState*>(_state.Raw())->IsOpen()) return _done = true;
    if (!WaitOver()) return false;
    Resume();
    return _done;
  }

 private:
  // Resume clears the old wait before it sets a new one, so at most one kind is active. None is
  // set before the first poll, which therefore runs the coroutine at once.
  bool WaitOver() {
    if (_routine) return _routine->HasEnded();
    if (_untilFrame >= 0) return Time::FrameCount() >= _untilFrame;
    if (_condition) {
      lua_State* L = _main;
      lua_rawgeti(L, LUA_REGISTRYINDEX, _condition);
      lua::ProtectedCall(L, 0, 1);
      const bool over = lua_toboolean(L, -1);
      lua_pop(L, 1);
      return over;
    }
    return true;
  }
  void ClearWait() {
    _routine.Reset();
    _untilFrame = -1;
    if (_condition) luaL_unref(_main, LUA_REGISTRYINDEX, _condition);
    _condition = 0;
  }
  void Resume() {
    ClearWait();
    int results = 0;
    // The arguments are passed on the first resume only; later resumes pass none, so a yield in
    // the script returns no values.
    const int status = lua_resume(_thread, _main, _pendingArgs, &results);
    _pendingArgs = 0;
    if (status == LUA_OK) {
      _done = true;
      lua_pop(_thread, results);
      return;
    }
    if (status != LUA_YIELD) {
      std::string message =
          lua_tostring(_thread, -1) ? lua_tostring(_thread, -1) : "error in a patched routine";
      // The failed coroutine's stack is not unwound, so the traceback can still be taken from it.
      // `_done` is set before the throw so that a later Poll does not resume a dead coroutine.
      luaL_traceback(_main, _thread, message.c_str(), 0);
      message = lua_tostring(_main, -1);
      lua_pop(_main, 1);
      _done = true;
      throw ScriptError(message);
    }
    // What the routine yielded says how long it waits: nothing, a step; a number, seconds;
    // a function, until it returns true; a routine's handle, until that routine ends.
    lua::Box* box = results > 0 ? lua::ToBox(_thread, -results) : nullptr;
    auto* routine =
        box && box->isObject ? dynamic_cast<RoutineState*>(static_cast<Object*>(box->self)) : nullptr;
    if (routine) {
      _routine = Ref<RoutineState>(routine);
    } else if (results > 0 && lua_type(_thread, -results) == LUA_TNUMBER) {
      _untilFrame = Time::FrameCount() + Time::StepsFor(lua_tonumber(_thread, -results));
    } else if (results > 0 && lua_isfunction(_thread, -results)) {
      lua_pushvalue(_thread, -results);
      lua_xmove(_thread, _main, 1);
      _condition = luaL_ref(_main, LUA_REGISTRYINDEX);
    } else {
      _untilFrame = Time::FrameCount() + 1;
    }
    lua_pop(_thread, results);
  }

  lua_State* _main;
  lua_State* _thread = nullptr;
  int _threadRef = LUA_NOREF;
  int _pendingArgs = 0;
  Weak<Object> _state;
  std::int64_t _untilFrame = -1;
  int _condition = 0;
  Ref<RoutineState> _routine;
  bool _done = false;
};

}  // namespace

Slot::Slot(const std::type_info& cls, const char* name) noexcept : owner(&cls), method(name) {
  next = Slots();
  Slots() = this;
}

Slot* FirstSlot() { return Slots(); }

Entry* Match(const Slot& slot, const char* prettyFunction) {
  Entry* general = nullptr;
  std::string params;
  bool haveParams = false;
  // An exact signature beats a general entry wherever it stands in the list, so the search goes on
  // after a general one is found. The parameter text is parsed at most once, and only if some
  // entry has a signature.
  for (Entry* e = slot.head; e; e = e->next) {
    if (e->signature.empty()) {
      if (!general) general = e;
      continue;
    }
    if (!haveParams) {
      params = Parameters(prettyFunction, slot.method);
      haveParams = true;
    }
    if (e->signature == params) return e;
  }
  return general;
}

lua_State* Begin(Entry& entry) {
  lua_State* L = entry.L;
  // A patched method may be called from C++ at any stack depth, so room for self and the arguments
  // is reserved explicitly.
  luaL_checkstack(L, 24, "patched call");
  lua_rawgeti(L, LUA_REGISTRYINDEX, entry.ref);
  return L;
}

void PushSelf(lua_State* L, const void* self, const std::type_info& type, bool isObject) {
  const TypeInfo* info = TypeInfo::Of(type);
  if (isObject)
    lua::PushObject(L, static_cast<Object*>(const_cast<void*>(self)), info);
  else if (info)
    lua::PushValueCopy(L, self, *info);
  else
    lua_pushnil(L);
}

void Finish(lua_State* L, int argCount, int results) { lua::ProtectedCall(L, argCount, results); }
void Drop(lua_State* L, int count) { lua_pop(L, count); }

std::function<bool()> StartRoutine(lua_State* L, int argCount) {
  auto routine = std::make_shared<ScriptRoutine>(L, argCount);
  // The first step runs inside the call that starts the routine.
  if (routine->Poll()) return [] { return true; };
  // The returned test shares ownership of the routine, which lives as long as some copy of the
  // test does.
  return [routine] { return routine->Poll(); };
}

bool Install(lua_State* L, const TypeInfo& type, std::string_view selector, int index, std::string& error) {
  const std::size_t paren = selector.find('(');
  const std::string name = WithoutSpaces(selector.substr(0, paren));
  std::string signature;
  if (paren != std::string_view::npos) {
    signature = WithoutSpaces(selector.substr(paren));  // "(int,int)"; "()" picks the one without parameters
  }
  bool found = false;
  for (Slot* s = Slots(); s; s = s->next) {
    if (!type.cppType || *s->owner != *type.cppType || name != s->method) continue;
    found = true;
    const bool removing = lua_isnil(L, index);
    // Nil with `Range` removes every entry of the slot, signed ones too; nil with `Range(int)`
    // removes just that one. Installing a function replaces only the entry with the same
    // signature, so a new general patch leaves signed ones in force.
    Remove(*s, signature, removing && paren == std::string_view::npos);
    if (removing) continue;
    auto* e = new Entry{signature, lua::StateOf(L).Raw(), 0, nullptr};
    // luaL_ref pops what it stores, so a copy is pushed; the original must stay at `index` for any
    // further matching slot.
    lua_pushvalue(L, index);
    e->ref = luaL_ref(L, LUA_REGISTRYINDEX);
    e->next = s->head;
    s->head = e;
  }
  if (!found) error = fmt::format("{}.{} has no patch slot", type.name, name);
  return found;
}

void RemoveAll(lua_State* L) {
  for (Slot* s = Slots(); s; s = s->next)
    for (Entry** p = &s->head; *p;) {
      if ((*p)->L == L) {
        Entry* gone = *p;
        *p = gone->next;
        gone->L = nullptr;  // the interpreter is closing: nothing to unreference
        Release(gone);
      } else {
        p = &(*p)->next;
      }
    }
}

}  // namespace engine::patch

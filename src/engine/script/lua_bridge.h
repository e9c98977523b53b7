// Script functions as C++ callables and C++ events seen from scripts: the bodies
// behind the `Function` and `Event` value descriptions. A wrapped Lua function holds
// a registry reference that goes with the last copy of the callable; an event
// handler added from a script is found again for removal by the function's identity.
#pragma once

#include <memory>
#include <string_view>
#include <tuple>
#include <utility>

#include "engine/core/event.h"
#include "engine/core/value_type.h"
#include "engine/script/lua_value.h"

namespace engine::lua {

/// A registry reference shared by the copies of one wrapped function.
class FunctionHandle {
 public:
  FunctionHandle(lua_State* L, int index);
  ~FunctionHandle();
  FunctionHandle(const FunctionHandle&) = delete;
  FunctionHandle& operator=(const FunctionHandle&) = delete;
  /// Pushes the function; false (nothing pushed) when its interpreter has closed.
  bool Push(lua_State*& L) const;
  const void* Identity() const noexcept { return _identity; }

 private:
  Weak<Object> _state;
  int _ref = 0;
  const void* _identity = nullptr;
};

/// Calls the function pushed below `argCount` arguments with a traceback; throws `ScriptError`.
void ProtectedCall(lua_State* L, int argCount, int resultCount);
/// The identity that finds a script handler again (the function's address in Lua).
const void* FunctionIdentity(lua_State* L, int index);
/// Pushes a C++ callable as a Lua function; `call` receives the callable and the state.
void PushCallable(lua_State* L, std::shared_ptr<void> callable, int (*call)(lua_State* L, void* callable));

template <class T>
void ReadAndPop(lua_State* L, T& value, std::string_view what) {
  Read(L, -1, &value, ValueTypeOf<T>(), what);
  SetTop(L, GetTop(L) - 1);
}

template <class R, class... A>
R CallHandle(const std::shared_ptr<FunctionHandle>& handle, A... args) {
  lua_State* L = nullptr;
  if (!handle->Push(L)) return R();
  (Push(L, &args, ValueTypeOf<A>()), ...);
  if constexpr (std::is_void_v<R>) {
    ProtectedCall(L, static_cast<int>(sizeof...(A)), 0);
  } else {
    ProtectedCall(L, static_cast<int>(sizeof...(A)), 1);
    R result{};
    ReadAndPop(L, result, "function result");
    return result;
  }
}

template <class R, class... A>
struct FunctionBridge {
  using F = std::function<R(A...)>;
  static void FromLua(lua_State* L, int index, void* v) {
    auto& f = *static_cast<F*>(v);
    if (IsNoneOrNil(L, index)) {
      f = nullptr;
      return;
    }
    auto handle = std::make_shared<FunctionHandle>(L, index);
    f = [handle](A... args) -> R { return CallHandle<R, A...>(handle, std::move(args)...); };
  }
  static void Push(lua_State* L, const void* v) {
    const auto& f = *static_cast<const F*>(v);
    if (!f) {
      PushNil(L);
      return;
    }
    PushCallable(L, std::make_shared<F>(f), &Call);
  }
  static int Call(lua_State* L, void* callable) {
    auto& f = *static_cast<F*>(callable);
    std::tuple<std::decay_t<A>...> args;
    ReadArgs(L, args, std::index_sequence_for<A...>{}, 1);
    if constexpr (std::is_void_v<R>) {
      std::apply(f, std::move(args));
      return 0;
    } else {
      R result = std::apply(f, std::move(args));
      lua::Push(L, &result, ValueTypeOf<R>());
      return 1;
    }
  }
  template <class Tuple, std::size_t... I>
  static void ReadArgs(lua_State* L, Tuple& args, std::index_sequence<I...>, int first) {
    (Read(L, static_cast<int>(I) + first, &std::get<I>(args), ValueTypeOf<std::decay_t<A>>(), "argument"),
     ...);
  }
};

template <class R, class... A>
struct EventBridge {
  using E = Event<R(A...)>;
  /// op 0 assigns (nil empties), 1 adds, 2 removes the last handler of that function.
  static void Change(lua_State* L, void* v, int index, int op) {
    auto& e = *static_cast<E*>(v);
    if (op == 0 && IsNoneOrNil(L, index)) {
      e = nullptr;
      return;
    }
    const HandlerKey key = HandlerKey::Of(FunctionIdentity(L, index), 0x5c);
    if (op == 2) {
      e.Remove(key);
      return;
    }
    auto handle = std::make_shared<FunctionHandle>(L, index);
    auto fn = [handle](A... args) -> R { return CallHandle<R, A...>(handle, std::move(args)...); };
    if (op == 0)
      e.Assign(key, std::move(fn));
    else
      e.Add(key, std::move(fn));
  }
  static void Raise(lua_State* L, const void* v, int firstArg) {
    std::tuple<std::decay_t<A>...> args;
    FunctionBridge<R, A...>::ReadArgs(L, args, std::index_sequence_for<A...>{}, firstArg);
    std::apply([&](auto&... a) { static_cast<const E*>(v)->Invoke(a...); }, args);
  }
};

}  // namespace engine::lua

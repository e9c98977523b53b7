// Patch slots: one line at the top of a method lets a script replace its body,
// for calls from scripts and from C++ alike. While no patch is installed the line
// costs one load and one branch; the rest is out of line.
//
//   int RandomTool::GetSeed() { PATCHABLE(GetSeed); ... }
//   int RandomTool::Range(int a, int b) { PATCHABLE_STATIC(RandomTool, Range, a, b); ... }  // static
//   Routine Hero::IEAttack(int n) { PATCHABLE_ROUTINE(IEAttack, n); ... }    // a routine
//   Hero::Hero(int level) { PATCHABLE_CONSTRUCTOR(level); ... }              // a constructor body
//
// Scripts install one with `Native.patch(Class, "Method", fn)` (nil takes it off);
// a name covers every overload unless it carries a signature: "Range(int, int)".
// The script function receives `self` first (not for static methods), then the
// arguments; its first result becomes the method's result.
#pragma once

#include <cstddef>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include <functional>
#include <optional>

#include "engine/core/value_type.h"
#include "engine/script/lua_bridge.h"
#include "engine/script/lua_value.h"

struct lua_State;

namespace engine {

namespace patch {

/// A class-and-method name as a template argument.
template <std::size_t N>
struct SlotName {
  char text[N];
  constexpr SlotName(const char (&s)[N]) {
    for (std::size_t i = 0; i < N; ++i) text[i] = s[i];
  }
};

/// One installed script function (managed by the binding).
struct Entry;

/// The patches of one method name of one class; empty while `head` is null.
struct Slot {
  Entry* head = nullptr;
  const std::type_info* owner = nullptr;
  const char* method = nullptr;
  Slot* next = nullptr;

  Slot(const std::type_info& cls, const char* name) noexcept;
};

template <class C, SlotName Name>
inline Slot slot{typeid(C), Name.text};

/// The entry that applies to the function named by `prettyFunction`, or null.
Entry* Match(const Slot& slot, const char* prettyFunction);

/// Every slot of a class (for `Native.patch`), first to last registered.
Slot* FirstSlot();

/// The out-of-line half of a patched call: pushes the function, `self` and the
/// arguments, calls it, and leaves `results` values on the stack.
lua_State* Begin(Entry& entry);
void PushSelf(lua_State* L, const void* self, const std::type_info& type, bool isObject);
void Finish(lua_State* L, int argCount, int results);
void Drop(lua_State* L, int count);

template <class R, class C, class... A>
R Run(Entry& entry, const C* self, const A&... args) {
  lua_State* L = Begin(entry);
  int argCount = static_cast<int>(sizeof...(A));
  if constexpr (!std::is_void_v<C>) {
    PushSelf(L, self, typeid(C), std::is_base_of_v<Object, C>);
    ++argCount;
  }
  (lua::Push(L, &args, ValueTypeOf<std::decay_t<A>>()), ...);
  if constexpr (std::is_void_v<R>) {
    Finish(L, argCount, 0);
  } else {
    Finish(L, argCount, 1);
    std::remove_cvref_t<R> result{};
    lua::Read(L, -1, &result, ValueTypeOf<std::remove_cvref_t<R>>(), "patch result");
    Drop(L, 1);
    return result;
  }
}

/// What the out-of-line half did: nothing (no patch for this overload), or ran the patch.
template <class R>
struct Outcome {
  bool ran = false;
  std::optional<std::remove_cvref_t<R>> value;
  std::remove_cvref_t<R> Take() { return std::move(*value); }
};
template <>
struct Outcome<void> {
  bool ran = false;
  void Take() {}
};

/// The call site's half kept out of line: the arguments arrive by value, so a method
/// whose slot is empty never spills them to memory.
template <class R, class C, class... A>
[[gnu::noinline, gnu::cold]] Outcome<R> RunCold(const Slot& slot, const char* prettyFunction, const C* self,
                                                A... args) {
  Outcome<R> outcome;
  Entry* entry = Match(slot, prettyFunction);
  if (!entry) return outcome;
  outcome.ran = true;
  if constexpr (std::is_void_v<R>)
    Run<R, C>(*entry, self, args...);
  else
    outcome.value.emplace(Run<R, C>(*entry, self, args...));
  return outcome;
}

/// A patched routine: starts the script function as a Lua coroutine and returns
/// the test that tells the C++ routine when it has finished.
std::function<bool()> StartRoutine(lua_State* L, int argCount);
template <class C, class... A>
std::function<bool()> RunRoutine(Entry& entry, const C* self, const A&... args) {
  lua_State* L = Begin(entry);
  int argCount = static_cast<int>(sizeof...(A));
  if constexpr (!std::is_void_v<C>) {
    PushSelf(L, self, typeid(C), std::is_base_of_v<Object, C>);
    ++argCount;
  }
  (lua::Push(L, &args, ValueTypeOf<std::decay_t<A>>()), ...);
  return StartRoutine(L, argCount);
}

}  // namespace patch

}  // namespace engine

#define ZIN_PATCH_SELF_ std::remove_cvref_t<decltype(*this)>

/// First line of a member function.
#define PATCHABLE(Name, ...)                                                                      \
  if (auto& zinSlot_ = ::engine::patch::slot<ZIN_PATCH_SELF_, #Name>; zinSlot_.head) [[unlikely]] \
    if (auto zinOutcome_ = ::engine::patch::RunCold<decltype(this->Name(__VA_ARGS__))>(           \
            zinSlot_, __PRETTY_FUNCTION__, this __VA_OPT__(, ) __VA_ARGS__);                      \
        zinOutcome_.ran)                                                                          \
  return zinOutcome_.Take()

/// First line of a static member function (or any function kept under a class's name).
#define PATCHABLE_STATIC(Class, Name, ...)                                                     \
  if (auto& zinSlot_ = ::engine::patch::slot<Class, #Name>; zinSlot_.head) [[unlikely]]        \
    if (auto zinOutcome_ = ::engine::patch::RunCold<decltype(Class::Name(__VA_ARGS__)), void>( \
            zinSlot_, __PRETTY_FUNCTION__, nullptr __VA_OPT__(, ) __VA_ARGS__);                \
        zinOutcome_.ran)                                                                       \
  return zinOutcome_.Take()

/// First line of a constructor body; the script runs in place of the rest of the body.
#define PATCHABLE_CONSTRUCTOR(...)                                                                 \
  if (auto& zinSlot_ = ::engine::patch::slot<ZIN_PATCH_SELF_, "ctor">; zinSlot_.head) [[unlikely]] \
    if (auto* zinEntry_ = ::engine::patch::Match(zinSlot_, __PRETTY_FUNCTION__)) {                 \
      ::engine::patch::Run<void>(*zinEntry_, this __VA_OPT__(, ) __VA_ARGS__);                     \
      return;                                                                                      \
    }

/// First line of a member routine: a patch runs as a Lua coroutine that the routine waits for.
#define PATCHABLE_ROUTINE(Name, ...)                                                              \
  if (auto& zinSlot_ = ::engine::patch::slot<ZIN_PATCH_SELF_, #Name>; zinSlot_.head) [[unlikely]] \
    if (auto* zinEntry_ = ::engine::patch::Match(zinSlot_, __PRETTY_FUNCTION__)) {                \
      co_await ::engine::WaitUntil(                                                               \
          ::engine::patch::RunRoutine(*zinEntry_, this __VA_OPT__(, ) __VA_ARGS__));              \
      co_return;                                                                                  \
    }

/// First line of a static routine.
#define PATCHABLE_STATIC_ROUTINE(Class, Name, ...)                                            \
  if (auto& zinSlot_ = ::engine::patch::slot<Class, #Name>; zinSlot_.head) [[unlikely]]       \
    if (auto* zinEntry_ = ::engine::patch::Match(zinSlot_, __PRETTY_FUNCTION__)) {            \
      co_await ::engine::WaitUntil(                                                           \
          ::engine::patch::RunRoutine<void>(*zinEntry_, nullptr __VA_OPT__(, ) __VA_ARGS__)); \
      co_return;                                                                              \
    }

// A list view over a script's array table: compiled code reads and changes the
// script's list in place, without a copy. Element i is the table's element i + 1.
// The shared table functions come from the scripts' table utility module and are
// fetched once, at the first list made after a fetch that succeeded.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>

#include "engine/core/errors.h"
#include "engine/core/object.h"
#include "engine/core/script_marks.h"
#include "engine/script/lua_list.h"
#include "engine/script/lua_ref.h"
#include "engine/script/lua_state.h"

namespace OrlamEngine::Lua {

class LuaTableUtility {
 public:
  LuaTableUtility() = delete;

  static inline bool m_IsInit = false;
  static inline engine::Ref<engine::LuaFunction> ClearAction;
  static inline engine::Ref<engine::LuaFunction> ContainsValueFunc;
  static inline engine::Ref<engine::LuaFunction> IndexOfFunc;
  static inline engine::Ref<engine::LuaFunction> RemoveValueFunc;
  static inline engine::Ref<engine::LuaFunction> InsertAction;
  static inline engine::Ref<engine::LuaFunction> RemoveAtAction;

  /// Fetches the functions; throws when there is no environment or the module lacks
  /// one of them. Only a complete fetch counts: the next list tries again.
  static void Init();
  /// Fetched, from an environment that is still open.
  static bool IsReady() { return m_IsInit && ClearAction && ClearAction->IsValid(); }
  /// A new registry reference to the same table, for a view over it; fetches the
  /// table functions first when they are not ready (and throws when they cannot be).
  static int ReferenceTo(const engine::Ref<engine::LuaTable>& table);
};

/// The engine's typed list view with the rest of a list's operations, which the
/// scripts' table functions do.
template <class T>
class ZIN_HIDDEN LuaList : public engine::LuaList<T> {
 public:
  using Element = typename engine::LuaList<T>::Element;

  /// A second reference to `table`'s own table; fetches the table functions first.
  LuaList(const engine::Ref<engine::LuaTable>& table, const engine::Ref<engine::LuaState>& env)
      : engine::LuaList<T>(LuaTableUtility::ReferenceTo(table), env) {}

  bool IsReadOnly() const noexcept { return false; }
  Element operator[](int i) const { return this->Item(i); }
  void Add(const Element& item) { this->SetItem(this->Count(), item); }
  void Clear() { LuaTableUtility::ClearAction->Call(Self()); }
  bool Contains(const Element& item) const {
    return LuaTableUtility::ContainsValueFunc->CallFor<bool>(Self(), item);
  }
  /// As the script gives it: 0-based, -1 when absent.
  int IndexOf(const Element& item) const { return LuaTableUtility::IndexOfFunc->CallFor<int>(Self(), item); }
  void Insert(int i, const Element& item) { LuaTableUtility::InsertAction->Call(Self(), i + 1, item); }
  bool Remove(const Element& item) { return LuaTableUtility::RemoveValueFunc->CallFor<bool>(Self(), item); }
  void RemoveAt(int i) { LuaTableUtility::RemoveAtAction->Call(Self(), i + 1); }
  /// Copies the elements into `array` from `arrayIndex` on; the span's size is the
  /// room there is, so a short array is refused before anything is written.
  void CopyTo(std::span<Element> array, int arrayIndex) const {
    const int count = this->Count();
    if (arrayIndex < 0 ||
        static_cast<std::size_t>(arrayIndex) + static_cast<std::size_t>(count) > array.size())
      throw std::out_of_range("LuaList.CopyTo: the array has no room for the list at that index");
    for (int i = 0; i < count; ++i) array[static_cast<std::size_t>(arrayIndex + i)] = this->Item(i);
  }

 private:
  engine::Ref<engine::LuaTable> Self() const {
    return engine::Ref<engine::LuaTable>(const_cast<LuaList*>(this));
  }
};

}  // namespace OrlamEngine::Lua

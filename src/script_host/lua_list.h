// A list view over a script's array table: compiled code reads and changes the
// script's list in place, without a copy. Element i is the table's element i + 1.
// The Lua-backed records hand out such views for their list keys; the operations
// past reading and writing an element are the scripts' table utility functions,
// fetched once, at the first need after a fetch that succeeded.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <type_traits>

#include "engine/core/errors.h"
#include "engine/core/object.h"
#include "engine/core/script_marks.h"
#include "engine/script/lua_ref.h"
#include "engine/script/lua_state.h"
#include "engine/script/lua_table_value.h"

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
  /// Fetches the functions when they are not ready (and throws when they cannot be).
  static void EnsureReady() {
    if (!IsReady()) Init();
  }
  /// A new registry reference to the same table, for a view over it; fetches the
  /// table functions first when they are not ready (and throws when they cannot be).
  static int ReferenceTo(const engine::Ref<engine::LuaTable>& table);
};

/// The typed list view. A list of view classes hands out a new view of each
/// element's table.
template <class T>
class ZIN_HIDDEN LuaList : public engine::LuaTable {
 public:
  using Element = std::conditional_t<std::is_base_of_v<engine::LuaRef, T>, engine::Ref<T>, T>;

  /// Takes over a registry reference to the list's table, as the record registry
  /// makes each view; the table functions are fetched when first needed.
  LuaList(int reference, const engine::Ref<engine::LuaState>& env) : engine::LuaTable(reference, env) {}
  /// A second reference to `table`'s own table; fetches the table functions first.
  LuaList(const engine::Ref<engine::LuaTable>& table, const engine::Ref<engine::LuaState>& env)
      : engine::LuaTable(LuaTableUtility::ReferenceTo(table), env) {}

  int Count() const { return Length(); }
  Element Item(int index) const { return engine::ReadTableValue<Element>(*this, std::int64_t{index} + 1); }
  void SetItem(int index, const Element& value) {
    engine::WriteTableValue(*this, std::int64_t{index} + 1, value);
  }
  bool IsReadOnly() const noexcept { return false; }
  Element operator[](int i) const { return Item(i); }
  void Add(const Element& item) { SetItem(Count(), item); }
  void Clear() {
    Ready();
    LuaTableUtility::ClearAction->Call(Self());
  }
  bool Contains(const Element& item) const {
    Ready();
    return LuaTableUtility::ContainsValueFunc->CallFor<bool>(Self(), item);
  }
  /// As the script gives it: 0-based, -1 when absent.
  int IndexOf(const Element& item) const {
    Ready();
    return LuaTableUtility::IndexOfFunc->CallFor<int>(Self(), item);
  }
  void Insert(int i, const Element& item) {
    Ready();
    LuaTableUtility::InsertAction->Call(Self(), i + 1, item);
  }
  bool Remove(const Element& item) {
    Ready();
    return LuaTableUtility::RemoveValueFunc->CallFor<bool>(Self(), item);
  }
  void RemoveAt(int i) {
    Ready();
    LuaTableUtility::RemoveAtAction->Call(Self(), i + 1);
  }
  /// Copies the elements into `array` from `arrayIndex` on; the span's size is the
  /// room there is, so a short array is refused before anything is written.
  void CopyTo(std::span<Element> array, int arrayIndex) const {
    const int count = Count();
    if (arrayIndex < 0 ||
        static_cast<std::size_t>(arrayIndex) + static_cast<std::size_t>(count) > array.size())
      throw std::out_of_range("LuaList.CopyTo: the array has no room for the list at that index");
    for (int i = 0; i < count; ++i) array[static_cast<std::size_t>(arrayIndex + i)] = Item(i);
  }

 private:
  static void Ready() { LuaTableUtility::EnsureReady(); }
  engine::Ref<engine::LuaTable> Self() const {
    return engine::Ref<engine::LuaTable>(const_cast<LuaList*>(this));
  }
};

}  // namespace OrlamEngine::Lua

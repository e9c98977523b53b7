// How a Lua-backed record is declared: a class over one script table whose
// properties read and write the table's keys, one line a key. The table stays the
// scripts'; a record holds nothing but the reference, so what a script writes is
// seen at the next read. These are not the plain records of the same names (those
// hold copied values); the two families are unrelated types.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/script_marks.h"
#include "engine/script/lua_ref.h"
#include "script_host/lua_list.h"

namespace Pelorin::Match3::LuaDatas {

/// A text key: absent reads as nullopt, and writing nullopt removes the key.
using Text = std::optional<std::string>;
/// A list key: a new view over the table under the key, or null when it holds none.
template <class T>
using List = engine::Ref<OrlamEngine::Lua::LuaList<T>>;

}  // namespace Pelorin::Match3::LuaDatas

/// One property over the key spelled exactly as `name` (misspellings included).
/// Scripts see the table itself, never the record, so the accessors are not bound.
#define LUA_DATA_KEY(Type, name)                                                                          \
  ZIN_HIDDEN Type name() const { return ::engine::ReadTableValue<Type>(*this, std::string_view(#name)); } \
  ZIN_HIDDEN void name(const Type& value) {                                                               \
    ::engine::WriteTableValue(*this, std::string_view(#name), value);                                     \
  }

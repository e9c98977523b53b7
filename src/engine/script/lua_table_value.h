// Typed reads and writes of the keys of a script table, as Lua-backed records and
// list views see them: numbers, flags and enumerations must be present (an absent
// one is an `InvalidCastError`, never 0), text may be absent (nullopt), and nested
// views come from the interpreter's registered view conversions, so the class of a
// view is the one asked for.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

#include "engine/core/type_info.h"
#include "engine/script/lua_ref.h"

namespace engine {

namespace table_value {

template <class T>
struct ViewOf {
  using type = void;
};
template <class V>
struct ViewOf<Ref<V>> {
  using type = V;
};
template <class T>
constexpr bool kIsView = std::is_base_of_v<LuaRef, typename ViewOf<T>::type>;

template <class T>
T GetSlot(const LuaTable& table, std::string_view key) {
  return table.Get<T>(key);
}
template <class T>
T GetSlot(const LuaTable& table, std::int64_t index) {
  return table.GetAt<T>(index);
}
template <class T>
void SetSlot(LuaTable& table, std::string_view key, const T& value) {
  table.Set(key, value);
}
template <class T>
void SetSlot(LuaTable& table, std::int64_t index, const T& value) {
  table.SetAt(index, value);
}
inline Ref<Object> ViewSlot(const LuaTable& table, std::string_view key, const std::type_info& type) {
  return table.GetView(key, type);
}
inline Ref<Object> ViewSlot(const LuaTable& table, std::int64_t index, const std::type_info& type) {
  return table.GetViewAt(index, type);
}

/// The property type's name as the records' readers know it.
template <class T>
constexpr std::string_view NumberName() {
  if constexpr (std::is_same_v<T, bool>) return "bool";
  if constexpr (std::is_same_v<T, std::uint8_t>) return "byte";
  if constexpr (std::is_same_v<T, std::int16_t>) return "short";
  if constexpr (std::is_same_v<T, std::int32_t>) return "int";
  if constexpr (std::is_same_v<T, std::int64_t>) return "long";
  if constexpr (std::is_floating_point_v<T>) return "float";
  return "number";
}

template <class T, class K>
T ReadNumber(const LuaTable& table, K key) {
  const std::optional<T> value = GetSlot<std::optional<T>>(table, key);
  if (!value) throw InvalidCastError(fmt::format("'{}' holds no value of type {}", key, NumberName<T>()));
  return *value;
}

/// A number gives the value of that number, also one no member names; a text
/// gives the member of that name.
template <class E, class K>
E ReadEnum(const LuaTable& table, K key) {
  const TypeInfo* type = TypeInfo::Of(typeid(E));
  const std::string_view typeName = type ? type->name : std::string_view("enumeration");
  std::optional<std::int64_t> number;
  try {
    number = GetSlot<std::optional<std::int64_t>>(table, key);
  } catch (const ScriptError&) {
    std::optional<std::string> name;
    try {
      name = GetSlot<std::optional<std::string>>(table, key);
    } catch (const ScriptError&) {
      throw InvalidCastError(fmt::format("'{}' holds an invalid value for {}", key, typeName));
    }
    std::int64_t member = 0;
    if (!type || !type->FindEnumValue(*name, member))
      throw InvalidCastError(fmt::format("'{}': \"{}\" names no member of {}", key, *name, typeName));
    return static_cast<E>(member);
  }
  if (!number) throw InvalidCastError(fmt::format("'{}' holds no value of type {}", key, typeName));
  return static_cast<E>(*number);
}

}  // namespace table_value

/// table[key] read by the kind of T: an arithmetic type, an enumeration,
/// `std::optional<std::string>` or `Ref<V>` of a view class.
template <class T, class K>
T ReadTableValue(const LuaTable& table, K key) {
  using namespace table_value;
  if constexpr (std::is_arithmetic_v<T>) {
    return ReadNumber<T>(table, key);
  } else if constexpr (std::is_enum_v<T>) {
    return ReadEnum<T>(table, key);
  } else if constexpr (kIsView<T>) {
    using V = typename ViewOf<T>::type;
    return Ref<V>(static_cast<V*>(ViewSlot(table, key, typeid(V)).Get()));
  } else {
    static_assert(std::is_same_v<T, std::optional<std::string>>, "a record key holds numbers, text or views");
    return GetSlot<T>(table, key);
  }
}

/// table[key] = value; null text or a null view removes the key, a view stores its
/// very table (the two keys then share one table).
template <class T, class K>
void WriteTableValue(LuaTable& table, K key, const T& value) {
  table_value::SetSlot(table, key, value);
}

}  // namespace engine

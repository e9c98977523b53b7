// JSON records: any described class read from and written to JSON text through its
// tables, with no code of its own. Keys match a field's name exactly, else without
// regard to case; missing keys keep the field's start value; unknown keys are
// ignored; absent values (an empty reference, an absent list, map or optional
// text) are written as null. Integers keep all 64 bits; a number that does not fit
// its field is an error naming the field.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/object.h"
#include "engine/core/type_info.h"

namespace engine {

/// Text that is not JSON, or a value that does not fit its field.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Fills a described record (for an object type `record` is its `Object*`).
void ReadJson(std::string_view text, void* record, const TypeInfo& type);
/// The record as JSON text, in field order, bases first.
std::string WriteJson(const void* record, const TypeInfo& type);

namespace detail {
const TypeInfo& DescribedOrThrow(const std::type_info& type);
template <class T>
void* RecordAddress(T& value) {
  if constexpr (std::is_base_of_v<Object, T>)
    return static_cast<Object*>(&value);
  else
    return &value;
}
}  // namespace detail

/// Fills `value` (an object or a value type) from JSON text.
template <class T>
void FromJson(std::string_view text, T& value) {
  ReadJson(text, detail::RecordAddress(value), detail::DescribedOrThrow(typeid(T)));
}
/// A new object read from JSON text.
template <class T>
Ref<T> FromJson(std::string_view text) {
  auto made = MakeRef<T>();
  FromJson(text, *made);
  return made;
}
template <class T>
std::string ToJson(const T& value) {
  return WriteJson(detail::RecordAddress(const_cast<T&>(value)), detail::DescribedOrThrow(typeid(T)));
}

}  // namespace engine

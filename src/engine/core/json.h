// A small JSON document for the game's own record files: parse, walk, build and
// write compact text. Objects keep their keys in insertion order, so a record
// written field by field reads back in the same order.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/script_marks.h"

namespace engine {

class ZIN_HIDDEN Json {
 public:
  using Array = std::vector<Json>;
  using Members = std::vector<std::pair<std::string, Json>>;

  Json() = default;
  Json(std::nullptr_t) {}
  Json(bool v) : _value(v) {}
  Json(int v) : _value(std::int64_t{v}) {}
  Json(std::int64_t v) : _value(v) {}
  Json(double v) : _value(v) {}
  Json(std::string v) : _value(std::move(v)) {}
  Json(const char* v) : _value(std::string(v)) {}
  Json(Array v) : _value(std::move(v)) {}
  Json(Members v) : _value(std::move(v)) {}

  /// Empty when `text` is not one valid JSON value; `error` then says why.
  static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);
  /// Compact text: no indentation, keys in their order.
  std::string Dump() const;

  bool IsNull() const noexcept { return std::holds_alternative<std::nullptr_t>(_value); }
  const Array* AsArray() const noexcept { return std::get_if<Array>(&_value); }
  const Members* AsObject() const noexcept { return std::get_if<Members>(&_value); }
  const std::string* AsString() const noexcept { return std::get_if<std::string>(&_value); }
  /// An integer, or a number without fraction that fits; empty otherwise.
  std::optional<std::int64_t> AsInt() const noexcept;
  /// Any number, as a double; empty otherwise.
  std::optional<double> AsNumber() const noexcept;

  /// The first member named `key` of an object; null for anything else.
  const Json* Find(std::string_view key) const noexcept;
  /// The integer member `key`, or `fallback` when absent or not an integer.
  std::int64_t IntOr(std::string_view key, std::int64_t fallback) const noexcept;
  std::string StringOr(std::string_view key, std::string_view fallback) const;

 private:
  std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, Array, Members> _value;
};

}  // namespace engine

// One value of any kind a script can hold (nothing, a flag, a number, a text, an
// object, a table or function reference), for calls whose argument kinds are known
// only at run time: a list of mixed values handed to a script function as separate
// arguments, or a value read from a record that says which of its fields is meant.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>

#include "engine/core/object.h"
#include "engine/core/script_marks.h"
#include "engine/core/value_type.h"

namespace engine {

class ScriptValue {
 public:
  ScriptValue() = default;
  /// Only a real bool: a pointer or a number must not turn into a flag.
  template <std::same_as<bool> B>
  ScriptValue(B value) : _value(bool{value}) {}
  ScriptValue(std::int32_t value) : _value(std::int64_t{value}) {}
  ScriptValue(std::int64_t value) : _value(value) {}
  ScriptValue(float value) : _value(double{value}) {}
  ScriptValue(double value) : _value(value) {}
  ScriptValue(std::string value) : _value(std::move(value)) {}
  explicit ScriptValue(const char* value) : _value(std::string(value)) {}
  /// An empty or destroyed object is nothing.
  template <class T>
  ScriptValue(const Ref<T>& object) {
    if (object) _value = Ref<Object>(object);
  }

  bool IsNil() const noexcept { return std::holds_alternative<std::monostate>(_value); }
  bool IsBool() const noexcept { return std::holds_alternative<bool>(_value); }
  bool IsInteger() const noexcept { return std::holds_alternative<std::int64_t>(_value); }
  bool IsNumber() const noexcept { return IsInteger() || std::holds_alternative<double>(_value); }
  bool IsString() const noexcept { return std::holds_alternative<std::string>(_value); }
  bool IsObject() const noexcept { return std::holds_alternative<Ref<Object>>(_value); }

  // Each reads its own kind and gives the default for any other.
  bool AsBool() const noexcept { return IsBool() && std::get<bool>(_value); }
  std::int64_t AsInteger() const noexcept;
  double AsNumber() const noexcept;
  std::string AsString() const;
  Ref<Object> AsObject() const;

  friend bool operator==(const ScriptValue&, const ScriptValue&) = default;

 private:
  std::variant<std::monostate, bool, std::int64_t, double, std::string, Ref<Object>> _value;
};

namespace detail {
void PushScriptValue(lua_State* L, const void* value);
void ReadScriptValue(lua_State* L, int index, void* value);
}  // namespace detail

template <>
struct ValueTypeTraits<ScriptValue> {
  static ValueType Make() {
    ValueType vt;
    vt.kind = ValueKind::Unsupported;  // every Lua value fits: the two hooks below convert
    vt.push = &detail::PushScriptValue;
    vt.read = &detail::ReadScriptValue;
    detail::FillBox<ScriptValue>(vt);
    return vt;
  }
};

}  // namespace engine

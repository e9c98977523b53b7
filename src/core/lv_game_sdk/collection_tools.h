// The utility kit's small collection helpers and its observable value. Each list
// helper returns whether the list changed; a missing list changes nothing.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/event.h"
#include "engine/core/script_marks.h"

namespace LurvikGames::LvGameSDK {

class ZIN_HIDDEN CollectionTools {
 public:
  CollectionTools() = delete;

  template <class T>
  static bool ListAdd(std::vector<T>* list, const T& element, bool checkDuplicates) {
    if (!list) return false;
    if (checkDuplicates && std::find(list->begin(), list->end(), element) != list->end()) return false;
    list->push_back(element);
    return true;
  }
  template <class T>
  static bool ListRemove(std::vector<T>* list, const T& element) {
    if (!list) return false;
    auto it = std::find(list->begin(), list->end(), element);
    if (it == list->end()) return false;
    list->erase(it);
    return true;
  }
  template <class T>
  static bool ListRemoveAt(std::vector<T>* list, int index) {
    if (!list || index < 0 || index >= static_cast<int>(list->size())) return false;
    list->erase(list->begin() + index);
    return true;
  }
};

/// A value that announces each change with the old and the new value.
template <class T>
class ZIN_HIDDEN BindableProperty {
 public:
  using ValueChangedHandler = void(const T& oldValue, const T& newValue);

  BindableProperty() = default;
  explicit BindableProperty(T value) : _value(std::move(value)) {}

  const T& Value() const { return _value; }
  /// Writing the current value raises nothing.
  void Value(T value) {
    if (value == _value) return;
    T old = std::exchange(_value, std::move(value));
    OnValueChanged(old, _value);
  }
  std::string ToString() const {
    if constexpr (requires { _value.has_value(); }) {
      return _value ? fmt::format("{}", *_value) : "null";
    } else {
      return fmt::format("{}", _value);
    }
  }

  engine::Event<ValueChangedHandler> OnValueChanged;

 private:
  T _value{};
};

}  // namespace LurvikGames::LvGameSDK

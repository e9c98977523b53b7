// The JSON texts of the update's save points.
#pragma once

#include <string>
#include <vector>

#include "config/content/update_state.h"
#include "engine/core/json.h"

namespace Pelorin::Match3::Services::save_points {

/// {"<key>":"<value>"}
inline std::string Member(const std::string& key, const std::string& value) {
  return engine::Json(engine::Json::Members{{key, engine::Json(value)}}).Dump();
}
/// ["a","b",...]
inline std::string Texts(const std::vector<std::string>& texts) {
  // Keeps the order of `texts`; an empty list gives an array without elements.
  engine::Json::Array array;
  for (const auto& text : texts) array.emplace_back(text);
  return engine::Json(std::move(array)).Dump();
}
// Callers may pass an empty action: the point is then dropped, where calling an empty
// `std::function` would throw `std::bad_function_call`.
inline void Save(const SavePointAction& action, const std::string& point, const std::string& json) {
  if (action) action(point, json);
}

}  // namespace Pelorin::Match3::Services::save_points

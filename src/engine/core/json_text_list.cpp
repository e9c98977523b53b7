/*
 * Converts between a list of strings and JSON array text by way of a temporary Boost.JSON value.
 */
#include "engine/core/json_text_list.h"

#include <boost/json.hpp>

namespace engine {

std::optional<std::vector<std::string>> ParseJsonTextList(std::string_view json) {
  boost::system::error_code error;
  const boost::json::value value = boost::json::parse(json, error);
  if (error || !value.is_array()) return std::nullopt;
  std::vector<std::string> texts;
  for (const auto& item : value.get_array()) {
    // One item of another kind rejects the whole list: ["a",1] gives none, not ["a"]. An empty
    // array is valid and gives an empty list.
    if (!item.is_string()) return std::nullopt;
    texts.emplace_back(item.get_string());
  }
  return texts;
}

std::string WriteJsonTextList(const std::vector<std::string>& texts) {
  boost::json::array array;
  for (const auto& text : texts) array.emplace_back(text);
  return boost::json::serialize(array);
}

}  // namespace engine

/*
 * Parses the whole text into a temporary Boost.JSON document to fetch one string member, or
 * serializes a temporary object that holds just one.
 */
#include "engine/core/json_text.h"

#include <boost/json.hpp>

namespace engine {

std::optional<std::string> JsonStringMember(std::string_view text, std::string_view key) {
  boost::system::error_code error;
  const boost::json::value doc = boost::json::parse(text, error);
  if (error || !doc.is_object()) return std::nullopt;
  const auto* member = doc.as_object().if_contains(key);
  if (!member || !member->is_string()) return std::nullopt;
  // Copied out because `doc`, which owns the characters, is destroyed on return.
  return std::string(member->as_string());
}

std::string JsonObjectOfString(std::string_view key, std::string_view value) {
  boost::json::object o;
  o[key] = value;
  return boost::json::serialize(o);
}

}  // namespace engine

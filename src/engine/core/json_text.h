// Reading one member out of a small JSON text, for the short control messages and
// version files that need no document: a text that is not a JSON object, or whose
// member is missing or of another kind, gives nothing rather than an error.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The string member `key` of the JSON object in `text`.
std::optional<std::string> JsonStringMember(std::string_view text, std::string_view key);

/// A JSON object text of one string member, properly escaped.
std::string JsonObjectOfString(std::string_view key, std::string_view value);

}  // namespace engine

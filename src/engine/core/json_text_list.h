// A JSON array of texts, the stored form of small name registries: ["a","b"].
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The texts of a JSON array; none when the text is not an array of texts.
std::optional<std::vector<std::string>> ParseJsonTextList(std::string_view json);
/// The texts as compact JSON, escaped as JSON requires.
std::string WriteJsonTextList(const std::vector<std::string>& texts);

}  // namespace engine

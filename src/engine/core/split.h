// Splits text at a separator into views of the original text; empty parts are kept,
// so "a,,b" gives three parts and "" gives one empty part.
#pragma once

#include <string_view>
#include <vector>

namespace engine {

inline std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const auto at = text.find(separator, start);
    parts.push_back(text.substr(start, at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

}  // namespace engine

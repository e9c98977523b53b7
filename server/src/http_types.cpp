/*
 * Finds a request header by scanning the list from the front, so the earliest match wins.
 */
#include "http_types.h"

#include <algorithm>
#include <cctype>

namespace zintaro::server {

std::string HttpRequestIn::Header(std::string_view name) const {
  auto same = [name](const auto& header) {
    return std::ranges::equal(header.first, name, [](char a, char b) {
      // `tolower` is undefined for negative values, hence the casts.
      return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
  };
  auto found = std::ranges::find_if(headers, same);
  return found == headers.end() ? std::string() : found->second;
}

}  // namespace zintaro::server

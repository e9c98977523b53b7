// The gift rules' texts are pieces joined by one character ("1:1500|4:3",
// "start,end;start,end"); this cuts them apart, empty pieces included.
#pragma once

#include <string_view>
#include <vector>

namespace Pelorin::Match3::Managers::TextPieces {

inline std::vector<std::string_view> Split(std::string_view text, char at) {
  std::vector<std::string_view> pieces;
  for (std::size_t from = 0;;) {
    const auto to = text.find(at, from);
    pieces.push_back(text.substr(from, to == std::string_view::npos ? to : to - from));
    if (to == std::string_view::npos) return pieces;
    from = to + 1;
  }
}

}  // namespace Pelorin::Match3::Managers::TextPieces

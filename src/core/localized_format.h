// Texts of the string tables with numbers in them (countdowns, spans, round numbers), in
// the player's language.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Pelorin::Tools {

/// The selected language's text of the string table entry `key` with `values` for {0},
/// {1}... in order, or `builtIn` with them when the game ships no such text or its text
/// does not take the numbers (logged), so that a bad translation cannot stop a countdown.
std::string LocalizedFormat(std::string_view key, std::string_view builtIn,
                            std::initializer_list<std::int64_t> values);

}  // namespace Pelorin::Tools

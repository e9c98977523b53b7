/*
 * Splits the text at ';' and then ',', checks both halves with MathTools and converts what passes.
 */
#include "core/lv_game_sdk/parse_tools.h"
#include "engine/core/split.h"

#include <charconv>
#include <string>
#include <vector>

#include "core/lv_game_sdk/math_tools.h"

namespace LurvikGames::LvGameSDK {

namespace {
using engine::Split;

// Call it after IsIntNumberic has accepted the text, since it reports no error itself; " +7 "
// gives 7.
std::int32_t ToInt(std::string_view text) {
  const auto first = text.find_first_not_of(" \t+");
  std::int32_t value = 0;
  std::from_chars(text.data() + first, text.data() + text.size(), value);
  return value;
}
}  // namespace

std::map<std::int32_t, std::int32_t> ParseTools::ArrayToDict(std::string_view str) {
  std::map<std::int32_t, std::int32_t> dict;
  for (std::string_view item : Split(str, ';')) {
    const auto parts = Split(item, ',');
    // Parts after the second are ignored: "1,2,9;3,x;1,5" ends as the single pair 1 to 5.
    if (parts.size() < 2 || !MathTools::IsIntNumberic(parts[0]) || !MathTools::IsIntNumberic(parts[1]))
      continue;
    dict[ToInt(parts[0])] = ToInt(parts[1]);
  }
  return dict;
}

}  // namespace LurvikGames::LvGameSDK

// The utility kit's parser of "key,value;key,value" integer pairs.
#pragma once

#include <cstdint>
#include <map>
#include <string_view>

#include "engine/core/script_marks.h"

namespace LurvikGames::LvGameSDK {

class ZIN_HIDDEN ParseTools {
 public:
  ParseTools() = delete;
  /// Items that do not hold two integers are skipped; a later key replaces an earlier one.
  static std::map<std::int32_t, std::int32_t> ArrayToDict(std::string_view str);
};

}  // namespace LurvikGames::LvGameSDK

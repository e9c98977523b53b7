// The shop's texts: localised keys, and localised formats with numbered places
// ("{0}", "{1}") filled in. A format the table spells wrongly is logged and shown
// as its key, so a bad translation never takes a screen down.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "engine/core/script_marks.h"

namespace Pelorin::Match3::Views {

class ShopText {
 public:
  ShopText() = delete;
  static std::string Localised(const std::string& key);
  ZIN_HIDDEN static std::string Format(const std::string& key, std::initializer_list<std::int64_t> values);
};

}  // namespace Pelorin::Match3::Views

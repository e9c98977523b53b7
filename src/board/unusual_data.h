// The special-element setting of a battle, read from the battle info. `ratio` is a
// chance per 10,000; `max` caps how many of the element stand on the board at once
// and `min` is the least number placed when the board is first filled.
#pragma once

#include <cstdint>
#include <string_view>

#include "board/board_types.h"

namespace Pelorin::Match3::Datas {

class UnusualData {
 public:
  std::int32_t id = 0;
  std::int32_t ratio = 0;
  std::int32_t max = 0;
  std::int32_t min = 0;
  Types::UnusualType UnusualType = Types::UnusualType::None;

  /// Reads the element description ("id", "ratio", "max", "min") and sets `UnusualType`
  /// to `id`. Empty or unreadable text gives a record with `UnusualType` `None`.
  static UnusualData Parse(std::string_view json);
};

}  // namespace Pelorin::Match3::Datas

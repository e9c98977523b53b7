// Small records of board positions and colour counts.
#pragma once

#include <cstdint>

namespace Pelorin::Match3::Datas {

/// An integer board position: X the column, Y the row.
struct IntV2 {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  IntV2() = default;
  IntV2(std::int32_t x, std::int32_t y) : X(x), Y(y) {}
  bool operator==(const IntV2&) const = default;
};

/// How many items of one colour (a `ColorType` value) a pick has to place.
struct ColorCount {
  std::int32_t Color = 0;
  std::int32_t Count = 0;
};

/// A colour at a board position; a deal keeps such cells where they are.
struct PosedColor {
  std::int32_t Color = 0;
  std::int32_t X = 0;
  std::int32_t Y = 0;
};

}  // namespace Pelorin::Match3::Datas

// What a ladder task's `param` narrows its count to: which special items, which
// colour, or which card level of a hero. Only the special-move, colour-cleaner,
// skill and triumph tasks read it.
#pragma once

#include <cstdint>

namespace Pelorin::Match3::Datas {

/// The special items a special-move task counts.
enum class TasksSpecialType : std::int32_t {
  None = 0,
  AnywayCleaner = 1,     // horizontal and vertical rockets
  BombCleaner = 2,       // bombs
  LightningCleaner = 3,  // lightnings
};

/// The colour a colour-cleaner task counts; the order is not the board colours' order.
enum class TasksColorCleanerType : std::int32_t {
  None = 0,
  blue = 1,    // Color1
  purple = 2,  // Color5
  yellow = 3,  // Color4
  green = 4,   // Color3
  orange = 5,  // Color6
};

/// The card level of the hero a skill or triumph task counts, by card quality.
enum class TasksCardLevelType : std::int32_t {
  None = 0,
  CopperSilver = 1,  // quality 1 or 2
  Gold = 2,          // quality 3 or 4
  Diamond1 = 3,      // quality 5
  Diamond2 = 4,      // quality 6
  Diamond3 = 5,      // quality 7
  AllDiamond = 6,    // quality 5, 6 or 7
  Legend = 7,        // quality 8 or more
};

}  // namespace Pelorin::Match3::Datas

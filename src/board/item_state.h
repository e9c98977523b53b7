// The life of an item on the board, from resting through falling to exploding.
#pragma once

#include <cstdint>

namespace Pelorin::Match3::States {

enum class ItemState : std::int32_t { None = 0, Normal = 1, Drop = 2, PreExplode = 3, Explode = 4 };

}  // namespace Pelorin::Match3::States

#include "core/random_tool.h"

#include <fmt/format.h>

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Tools {

namespace {
constexpr std::uint64_t kMultiplier = 1103515245;
constexpr std::uint64_t kIncrement = 12345;
}  // namespace

void RandomTool::SetSeed(std::uint32_t seed) {
  PATCHABLE_STATIC(RandomTool, SetSeed, seed);
  engine::Log(engine::LogLevel::Info, fmt::format("设置战斗随机种子:{}", seed));
  _seed = seed;
  draws = 0;
}

std::uint32_t RandomTool::GetSeed() {
  PATCHABLE_STATIC(RandomTool, GetSeed);
  return static_cast<std::uint32_t>(_seed);
}

std::uint32_t RandomTool::Next() {
  PATCHABLE_STATIC(RandomTool, Next);
  _seed = _seed * kMultiplier + kIncrement;  // wraps modulo 2^64
  ++draws;
  return static_cast<std::uint32_t>(_seed >> 16);
}

std::uint32_t RandomTool::Next(std::uint32_t max) {
  PATCHABLE_STATIC(RandomTool, Next, max);
  const std::uint32_t draw = Next();
  return max == 0 ? draw : draw % max;
}

int RandomTool::Next(int max) {
  PATCHABLE_STATIC(RandomTool, Next, max);
  // The draw is taken as a non-negative 64-bit number before the remainder, so a
  // draw of 2^31 or more does not turn negative.
  const auto draw = static_cast<std::int64_t>(Next());
  if (max == 0) return static_cast<int>(static_cast<std::uint32_t>(draw));
  return static_cast<int>(draw % max);
}

std::uint32_t RandomTool::Range(std::uint32_t min, std::uint32_t max) {
  PATCHABLE_STATIC(RandomTool, Range, min, max);
  if (max < min)
    throw engine::ArgumentOutOfRangeError("minValue",
                                          fmt::format("'{0}' cannot be greater than {1}.", min, max));
  if (max == min) return min;
  return min + Next(max - min);
}

int RandomTool::Range(int min, int max) {
  PATCHABLE_STATIC(RandomTool, Range, min, max);
  ++count;
  if (max < min) return Range(max, min);  // counts again, and draws as the ordered call would
  if (min == max) return min;             // (0, 0) included: no draw
  const auto span = static_cast<int>(static_cast<std::uint32_t>(max) - static_cast<std::uint32_t>(min));
  return static_cast<int>(static_cast<std::uint32_t>(min) + static_cast<std::uint32_t>(Next(span)));
}

int RandomTool::RangeInclusive(int min, int max) {
  PATCHABLE_STATIC(RandomTool, RangeInclusive, min, max);
  return Range(min, max + 1);
}

}  // namespace Pelorin::Match3::Tools

// The general random source for everything that need not match the other client:
// picture choices, idle variations, jitter. The battle has a seeded source of its
// own; drawing here never disturbs it. Main thread only.
#pragma once

#include <cstdint>

namespace engine {

/// A small, fast generator with its own state (xoshiro256**), for a separate stream.
class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed);
  std::uint64_t NextU64();
  /// An integer in [min, maxExclusive); min when the range is empty.
  std::int32_t Range(std::int32_t min, std::int32_t maxExclusive);
  /// A float in [min, maxInclusive].
  float Range(float min, float maxInclusive);
  /// A float in [0, 1].
  float Value();

 private:
  std::uint64_t _s[4];
};

/// The shared general source, seeded from the secure source at start.
class Random {
 public:
  static std::int32_t Range(std::int32_t min, std::int32_t maxExclusive);
  static float Range(float min, float maxInclusive);
  static float Value();
  /// Restarts the shared stream from `seed` (tests and tools that want repeatable runs).
  static void InitState(std::uint64_t seed);
};

}  // namespace engine

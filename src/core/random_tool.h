// The battle random generator: the one random source whose values may change the
// board. Both clients seed it with the battle's value and make the same calls in
// the same order, so their boards stay equal while only the players' operations
// travel. Cosmetic randomness uses the engine's own random source instead.
#pragma once

#include <cstdint>

namespace Pelorin::Match3::Tools {

class RandomTool {
 public:
  RandomTool() = delete;

  /// Logs the seed and sets the state to it (zero-extended).
  static void SetSeed(std::uint32_t seed);
  /// The low 32 bits of the state.
  static std::uint32_t GetSeed();

  /// One draw: bits 16 to 47 of the advanced state.
  static std::uint32_t Next();
  /// A draw modulo `max`; 0 gives the raw draw.
  static std::uint32_t Next(std::uint32_t max);
  /// A draw modulo `max`, in [0, |max|); 0 gives the raw draw as a signed value.
  static int Next(int max);
  /// A value in [min, max); throws when max < min; equal bounds return min without drawing.
  static std::uint32_t Range(std::uint32_t min, std::uint32_t max);
  /// A value in [min, max); reversed bounds are swapped; equal bounds draw nothing.
  static int Range(int min, int max);
  /// A value in [min, max].
  static int RangeInclusive(int min, int max);

  /// Signed range calls since the last reset: a diagnostic both clients keep equal.
  static inline int count = 0;
  /// Draws (advances of the state) since the last `SetSeed`: unlike `count` it sees
  /// every draw, so two clients that drew differently show different numbers.
  static inline std::int64_t draws = 0;

 private:
  static inline std::uint64_t _seed = 1;
};

}  // namespace Pelorin::Match3::Tools

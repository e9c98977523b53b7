// Rounding with halves to even (banker's rounding): 0.5 -> 0, 1.5 -> 2, 2.5 -> 2,
// -2.5 -> -2. Durations and figures shown to players round this way, as the server
// does, so both sides print the same digits.
#pragma once

#include <cstdint>

namespace engine {

/// The nearest whole number, halves to the even neighbour.
double RoundHalfToEven(double value);
/// Rounded to `digits` decimals (0..15), halves to even, as scaled by a power of ten.
double RoundHalfToEven(double value, int digits);
/// The nearest integer, halves to even; saturates at the int64 range.
std::int64_t RoundToInt64(double value);

}  // namespace engine

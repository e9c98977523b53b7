/*
 * Rounds doubles with exact halves going to the even neighbour; the decimal and int64 forms both
 * pass through the whole-number form.
 */
#include "engine/platform/rounding.h"

#include <cmath>
#include <limits>

namespace engine {

double RoundHalfToEven(double value) {
  if (!std::isfinite(value)) return value;
  const double lower = std::floor(value);
  const double fraction = value - lower;
  if (fraction < 0.5) return lower;
  if (fraction > 0.5) return lower + 1.0;
  // floor goes down for negatives too, so -2.5 gives lower -3 and fraction 0.5; -3 is odd, so the
  // result is -2.
  return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

double RoundHalfToEven(double value, int digits) {
  static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  if (digits <= 0) return RoundHalfToEven(value);
  if (digits > 15) digits = 15;
  // Past 2^52 every double is already whole at this scale; scaling would only lose digits.
  if (std::fabs(value) >= 1e16) return value;
  const double scale = kPowers[digits];
  return RoundHalfToEven(value * scale) / scale;
}

std::int64_t RoundToInt64(double value) {
  if (std::isnan(value)) return 0;
  const double r = RoundHalfToEven(value);
  // The literal is 2^63, one past the int64 maximum, so testing with >= keeps the cast below in
  // range; infinities saturate here too.
  if (r >= 9.2233720368547758e18) return std::numeric_limits<std::int64_t>::max();
  if (r <= -9.2233720368547758e18) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(r);
}

}  // namespace engine

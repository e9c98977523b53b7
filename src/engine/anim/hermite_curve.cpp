/*
 * Finds the two keys around a time and blends their values and slopes with the cubic Hermite
 * weights.
 */
#include "engine/anim/hermite_curve.h"

#include <algorithm>

namespace engine {

float HermiteCurve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // The returns above leave a time strictly between the end keys, so there is a key on both sides.
  auto next = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const HermiteKey& k) { return t < k.time; });
  const HermiteKey& a = *(next - 1);
  const HermiteKey& b = *next;
  const float span = b.time - a.time;
  if (span <= 0) return b.value;
  const float s = (time - a.time) / span;
  const float s2 = s * s, s3 = s2 * s;
  // Slopes are per unit of time but s runs from 0 to 1, hence the factor span.
  return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.outTangent +
         (-2 * s3 + 3 * s2) * b.value + (s3 - s2) * span * b.inTangent;
}

}  // namespace engine

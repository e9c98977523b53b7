// A smooth curve through keys of time and value, each with its in and out slopes
// (cubic Hermite segments); outside its keys it holds the end values. Layouts use
// it where a shape is drawn by hand: the bend of a line of text, an easing profile.
#pragma once

#include <vector>

namespace engine {

struct HermiteKey {
  float time = 0;
  float value = 0;
  /// Slopes (value per unit of time) arriving at and leaving the key.
  float inTangent = 0;
  float outTangent = 0;
};

struct HermiteCurve {
  std::vector<HermiteKey> keys;  // by time

  /// The value at `time`; 0 without keys.
  float Evaluate(float time) const;
};

}  // namespace engine

/*
 * Computes easing values from a set of in-curves, deriving most out and in-out forms by mirroring,
 * and finds curves by name. One table pairs names with functions. Its positions must match the
 * enum's values, because evaluation indexes it by enum and name parsing turns a found index back
 * into one. Evaluation settles both ends itself, so a curve need not hit 0 and 1 exactly.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;

// Four parabola pieces joined end to end; the last three shift t to measure from their own lowest
// point. At t = 0.5 the second applies: 0.5 - 1.5 / 2.75 is about -0.045, which gives about 0.766.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) return t -= 1.5f / d, n * t * t + 0.75f;
  if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
  return t -= 2.625f / d, n * t * t + 0.984375f;
}

// Out and in-out forms mirror the in-curve.
template <float (*In)(float)>
float Out(float t) {
  return 1 - In(1 - t);
}
template <float (*In)(float)>
float InOut(float t) {
  // The first half is the in-curve at double speed and half height, the second its mirror: InQuad
  // at 0.75 gives 1 - 0.25 / 2 = 0.875.
  return t < 0.5f ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}

float Linear(float t) { return t; }
float InSine(float t) { return 1 - std::cos(t * kPi / 2); }
float InQuad(float t) { return t * t; }
float InCubic(float t) { return t * t * t; }
float InQuart(float t) { return t * t * t * t; }
float InQuint(float t) { return t * t * t * t * t; }
// At t = 0 this is 2^-10, about 0.001 and not 0; Evaluate returns the end values before it gets
// here.
float InExpo(float t) { return std::pow(2.0f, 10 * t - 10); }
float InCirc(float t) { return 1 - std::sqrt(std::max(0.0f, 1 - t * t)); }
float InBack(float t) { return (kBack + 1) * t * t * t - kBack * t * t; }
float InElastic(float t) {
  return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * kPi / 3));
}
float InBounce(float t) { return 1 - OutBounce(1 - t); }

struct Entry {
  const char* name;
  float (*fn)(float);
};

// In the order of `Ease`.
constexpr std::array<Entry, 31> kCurves{{
    {"Linear", Linear},
    {"InSine", InSine},
    {"OutSine", Out<InSine>},
    {"InOutSine", InOut<InSine>},
    {"InQuad", InQuad},
    {"OutQuad", Out<InQuad>},
    {"InOutQuad", InOut<InQuad>},
    {"InCubic", InCubic},
    {"OutCubic", Out<InCubic>},
    {"InOutCubic", InOut<InCubic>},
    {"InQuart", InQuart},
    {"OutQuart", Out<InQuart>},
    {"InOutQuart", InOut<InQuart>},
    {"InQuint", InQuint},
    {"OutQuint", Out<InQuint>},
    {"InOutQuint", InOut<InQuint>},
    {"InExpo", InExpo},
    {"OutExpo", Out<InExpo>},
    {"InOutExpo", InOut<InExpo>},
    {"InCirc", InCirc},
    {"OutCirc", Out<InCirc>},
    {"InOutCirc", InOut<InCirc>},
    {"InBack", InBack},
    {"OutBack", Out<InBack>},
    {"InOutBack", InOut<InBack>},
    {"InElastic", InElastic},
    {"OutElastic", Out<InElastic>},
    {"InOutElastic", InOut<InElastic>},
    {"InBounce", InBounce},
    {"OutBounce", OutBounce},
    {"InOutBounce", InOut<InBounce>},
}};

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // tolower is undefined for most negative values, which a plain char may hold, hence the
           // casts.
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}
}  // namespace

float Evaluate(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const auto index = static_cast<std::size_t>(ease);
  // A value outside the table falls back to linear; a negative one turns into a huge index and
  // does so too.
  return index < kCurves.size() ? kCurves[index].fn(t) : t;
}

// `out` keeps its old value when no name matches.
bool ParseEase(std::string_view name, Ease& out) {
  for (std::size_t i = 0; i < kCurves.size(); ++i) {
    if (SameName(name, kCurves[i].name)) {
      out = static_cast<Ease>(i);
      return true;
    }
  }
  return false;
}

}  // namespace engine

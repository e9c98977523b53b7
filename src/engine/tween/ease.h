// Easing curves: map a tween's progress 0..1 to the share of the change applied.
// Every curve gives exactly 0 at 0 and 1 at 1; the back and elastic ones overshoot
// in between.
#pragma once

#include <functional>
#include <string_view>

namespace engine {

// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// The ease a tween has unless it sets one.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// A curve of the caller's over 0..1 (a tween takes it in place of an `Ease`).
using EaseCurve = std::function<float(float)>;

/// The eased value of `t` in 0..1 (values outside are clamped).
float Evaluate(Ease ease, float t);

/// By name as content writes it ("OutQuad", "linear": case does not matter); false when unknown.
bool ParseEase(std::string_view name, Ease& out);

}  // namespace engine

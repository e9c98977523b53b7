// A colour in linear 0..1 floats with straight (not premultiplied) alpha: tints,
// clear colours, vertex colours. Vertices carry it packed as four bytes.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

#include <glm/gtc/type_precision.hpp>
#include <glm/vec4.hpp>

#include "engine/core/script_marks.h"

namespace engine {

/// Four bytes, straight alpha: vertex colours and pixels (the text module's too).
using Color32 = glm::u8vec4;

struct Color {
  float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color Rgba8(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  /// "#rgb", "#rrggbb" or "#rrggbbaa" (the '#' optional); white when the text is not a colour.
  static Color FromHex(std::string_view hex);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  ZIN_HIDDEN Color32 ToColor32() const {
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return Color32(byte(r), byte(g), byte(b), byte(a));
  }
  static constexpr Color Lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
  }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace engine

/*
 * Checks number texts, does bounded arithmetic and measures vectors, without keeping state. Both
 * text checks share one template that trims and then demands a full parse. The horizontal
 * functions drop y, mostly by projecting to x-z and handing over to the 2D versions.
 */
#include "core/lv_game_sdk/math_tools.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace LurvikGames::LvGameSDK {

namespace {
// Returns a view into the caller's text, empty for blank input. For "  12 " the first kept
// position is 2 and the last 3, so the length is 3 - 2 + 1 = 2.
std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

template <class T>
bool ParsesWhole(std::string_view text) {
  text = Trim(text);
  // from_chars accepts a leading '-' but no '+', so the plus is removed by hand.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Both tests are needed: "12a" parses without error but stops before the end, while a value too
  // large for T sets the error.
  return error == std::errc{} && end == text.data() + text.size();
}

// lowest() is the most negative float; min() would be the smallest positive normal one.
constexpr float kLowest = std::numeric_limits<float>::lowest();
constexpr float kLargest = std::numeric_limits<float>::max();
}  // namespace

bool MathTools::IsIntNumberic(std::string_view text) { return ParsesWhole<std::int32_t>(text); }
bool MathTools::IsFloatNumeric(std::string_view text) { return ParsesWhole<float>(text); }

std::int32_t MathTools::SafeAdd(std::int32_t left, std::int32_t right, std::int32_t max) {
  // With left 2147483647, right 1 and max 100, the 64-bit sum is 2147483648 and the result 100.
  return static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{left} + right, max));
}
float MathTools::SafeAdd(float left, float right, float max) {
  return std::clamp(left + right, kLowest, max);
}
std::int32_t MathTools::SafeReduce(std::int32_t left, std::int32_t right, std::int32_t min) {
  return static_cast<std::int32_t>(std::max<std::int64_t>(std::int64_t{left} - right, min));
}
float MathTools::SafeReduce(float left, float right, float min) {
  return std::clamp(left - right, min, kLargest);
}
float MathTools::SafeMultiply(float left, float right, float min, float max) {
  return std::clamp(left * right, min, max);
}
float MathTools::SafeDivide(float left, float right, float min, float max) {
  return std::clamp(left / right, min, max);
}
float MathTools::SafePercentage(float left, float right, float min, float max) {
  // The zero case returns before the clamp, so min and max do not apply to it. Otherwise 1 of 4
  // gives 25, then clamped.
  return right == 0 ? 0.0f : std::clamp(left / right * 100.0f, min, max);
}

glm::vec2 MathTools::ToVector2_Horizontal(const glm::vec3& position) { return {position.x, position.z}; }
float MathTools::DistanceSquare(const glm::vec2& a, const glm::vec2& b) { return glm::dot(b - a, b - a); }
float MathTools::DistanceSquare(const glm::vec3& a, const glm::vec3& b) { return glm::dot(b - a, b - a); }
float MathTools::DistanceSquare_Horizontal(const glm::vec3& a, const glm::vec3& b) {
  return DistanceSquare(ToVector2_Horizontal(a), ToVector2_Horizontal(b));
}
float MathTools::Distance_Horizontal(const glm::vec3& a, const glm::vec3& b) {
  return std::sqrt(DistanceSquare_Horizontal(a, b));
}
float MathTools::VectorCross(const glm::vec2& a, const glm::vec2& b) { return a.x * a.y - b.x * b.y; }
float MathTools::VectorCross_Horizontal(const glm::vec3& a, const glm::vec3& b) {
  return a.x * a.z - b.x * b.z;
}

// Heights are zeroed first, so they don't affect the angle. From (0, 0, 1) to (1, 0, 0) the cross
// product's y is 1, which gives +90; swapping the arguments gives -90.
float MathTools::Angle_Horizontal(const glm::vec3& from, const glm::vec3& to) {
  const glm::vec3 f{from.x, 0, from.z}, t{to.x, 0, to.z};
  const float lengths = glm::length(f) * glm::length(t);
  // A vector without horizontal extent has no direction, and dividing by its length would give
  // NaN.
  if (lengths == 0) return 0.0f;
  // Rounding can push the cosine just past 1 or -1, where acos returns NaN; hence the clamp.
  const float angle = glm::degrees(std::acos(std::clamp(glm::dot(f, t) / lengths, -1.0f, 1.0f)));
  return glm::cross(f, t).y < 0 ? -angle : angle;
}

float MathTools::GetLinearFunctionValue(float k, float b, float x) { return k * x + b; }

}  // namespace LurvikGames::LvGameSDK

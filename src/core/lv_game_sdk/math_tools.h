// The utility kit's number and vector helpers. The horizontal plane of a 3D
// vector is its x-z plane. The kit is not offered to scripts.
#pragma once

#include <cstdint>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/script_marks.h"

namespace LurvikGames::LvGameSDK {

class ZIN_HIDDEN MathTools {
 public:
  MathTools() = delete;

  /// Not empty and a 32-bit integer (surrounding spaces and a sign allowed).
  static bool IsIntNumberic(std::string_view text);
  static bool IsFloatNumeric(std::string_view text);

  /// The sum capped at max; computed wide, so it never wraps.
  static std::int32_t SafeAdd(std::int32_t left, std::int32_t right, std::int32_t max);
  static float SafeAdd(float left, float right, float max);
  static std::int32_t SafeReduce(std::int32_t left, std::int32_t right, std::int32_t min);
  static float SafeReduce(float left, float right, float min);
  static float SafeMultiply(float left, float right, float min, float max);
  static float SafeDivide(float left, float right, float min, float max);
  /// 0 when right is 0, else left / right x 100, clamped.
  static float SafePercentage(float left, float right, float min, float max);

  static glm::vec2 ToVector2_Horizontal(const glm::vec3& position);
  static float DistanceSquare(const glm::vec2& a, const glm::vec2& b);
  static float DistanceSquare(const glm::vec3& a, const glm::vec3& b);
  static float DistanceSquare_Horizontal(const glm::vec3& a, const glm::vec3& b);
  static float Distance_Horizontal(const glm::vec3& a, const glm::vec3& b);
  /// a.x * a.y - b.x * b.y: the product within each vector, as the kit defines it.
  static float VectorCross(const glm::vec2& a, const glm::vec2& b);
  static float VectorCross_Horizontal(const glm::vec3& a, const glm::vec3& b);
  /// Degrees between the two directions in the horizontal plane, negative when turning clockwise seen from
  /// above.
  static float Angle_Horizontal(const glm::vec3& from, const glm::vec3& to);
  static float GetLinearFunctionValue(float k, float b, float x);
};

}  // namespace LurvikGames::LvGameSDK

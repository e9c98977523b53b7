// The utility kit's weighted and circular random helpers, over the engine's
// general random source (never the battle generator).
#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/script_marks.h"

namespace LurvikGames::LvGameSDK {

class ZIN_HIDDEN RandomTools {
 public:
  RandomTools() = delete;

  static float WeightSum(const std::vector<float>& weightList);
  /// Running sums: element i is weightArray[0] + ... + weightArray[i].
  static std::vector<float> CreateWeightTerraceArray(const std::vector<float>& weightArray);
  /// The slot of `value` among running sums: 0 below the first, i + 1 from sum i on, the last index at the
  /// top.
  static int GetIndexByValue(float value, const std::vector<float>& array);
  /// Distinct indexes drawn by weight; a negative weightSum is computed. A drawn index
  /// leaves the draw with its weight, so later draws share the rest.
  static std::vector<int> GetRandomIndexes(const std::vector<float>& weightArray, int quantity,
                                           float weightSum);
  static glm::vec2 GetRandomPointAroundCircle(const glm::vec2& center, float maxRadiu);
  static glm::vec3 GetRandomPointAroundCircle_Horizontal(const glm::vec3& center, float maxRadiu);
  static glm::vec3 GetRandomPointInCircle_Horizontal(const glm::vec3& center, float maxRadiu);
};

}  // namespace LurvikGames::LvGameSDK

/*
 * Draws indexes by weight and picks random points on or in a circle. A weighted draw turns the
 * weights into running sums, scales a random value to their total and looks up the slot it falls
 * in. GetRandomIndexes repeats this on a shrinking list.
 */
#include "core/lv_game_sdk/random_tools.h"

#include <cmath>
#include <numeric>

#include <glm/trigonometric.hpp>

#include "engine/platform/random.h"

namespace LurvikGames::LvGameSDK {

namespace {
/// A whole number of degrees in [0, 360), as radians.
float RandomWholeDegrees() { return glm::radians(static_cast<float>(engine::Random::Range(0, 360))); }
}  // namespace

float RandomTools::WeightSum(const std::vector<float>& weightList) {
  return std::accumulate(weightList.begin(), weightList.end(), 0.0f);
}

// Weights {1, 3, 2} give {1, 4, 6}, so each slot's width is its weight.
std::vector<float> RandomTools::CreateWeightTerraceArray(const std::vector<float>& weightArray) {
  std::vector<float> sums(weightArray.size());
  std::partial_sum(weightArray.begin(), weightArray.end(), sums.begin());
  return sums;
}

// With sums {1, 4, 6}, 0.5 gives 0, 1 gives 1 and 6 gives 2. An empty array also gives 0, so check
// for that before indexing.
int RandomTools::GetIndexByValue(float value, const std::vector<float>& array) {
  if (array.empty() || value < array.front()) return 0;
  for (std::size_t i = 0; i + 1 < array.size(); ++i)
    if (array[i] <= value && value < array[i + 1]) return static_cast<int>(i + 1);
  return static_cast<int>(array.size() - 1);
}

std::vector<int> RandomTools::GetRandomIndexes(const std::vector<float>& weightArray, int quantity,
                                               float weightSum) {
  std::vector<int> remaining(weightArray.size());
  std::iota(remaining.begin(), remaining.end(), 0);
  std::vector<int> drawn;
  // A given weightSum is used unchecked; it must match the weights, as any excess would fall to
  // the last slot.
  float total = weightSum < 0 ? WeightSum(weightArray) : weightSum;
  // Asking for more than there are weights returns each index once, in the order drawn.
  while (static_cast<int>(drawn.size()) < quantity && !remaining.empty()) {
    std::vector<float> weights;
    for (int index : remaining) weights.push_back(weightArray[static_cast<std::size_t>(index)]);
    const float value = engine::Random::Value() * total;  // [0, total]; the top lands on the last slot
    const int slot = GetIndexByValue(value, CreateWeightTerraceArray(weights));
    // The slot is a position in `remaining`, not an original index; the two differ after the first
    // removal.
    drawn.push_back(remaining[static_cast<std::size_t>(slot)]);
    // Keeps the total in step with the list: drawing weight 3 from {1, 3, 2} leaves a total of 3.
    total -= weights[static_cast<std::size_t>(slot)];
    remaining.erase(remaining.begin() + slot);
  }
  return drawn;
}

// The point lies on the circle itself, at a whole degree; angle 0 points along +y.
glm::vec2 RandomTools::GetRandomPointAroundCircle(const glm::vec2& center, float maxRadiu) {
  const float a = RandomWholeDegrees();
  return {center.x + std::sin(a) * maxRadiu, center.y + std::cos(a) * maxRadiu};
}

glm::vec3 RandomTools::GetRandomPointAroundCircle_Horizontal(const glm::vec3& center, float maxRadiu) {
  const float a = RandomWholeDegrees();
  return {center.x + std::sin(a) * maxRadiu, center.y, center.z + std::cos(a) * maxRadiu};
}

// Draws a distance up to maxRadiu as well as an angle, and keeps the center's height.
glm::vec3 RandomTools::GetRandomPointInCircle_Horizontal(const glm::vec3& center, float maxRadiu) {
  const float d = engine::Random::Range(0.0f, maxRadiu);
  const float a = RandomWholeDegrees();
  return {center.x + d * std::sin(a), center.y, center.z + d * std::cos(a)};
}

}  // namespace LurvikGames::LvGameSDK

// Grants a whole purchase result on a screen that flies its goods itself: each good
// reaches the session's records through the hub's goods slots and flies home with the
// shared flights; a result that holds a box goes to the box opening instead, which
// shows its goods. The caller hears once, when everything has landed.
#pragma once

#include <cstdint>

#include "ui/rewards/animation_manager.h"

namespace Pelorin::Match3::Managers {

class RewardManager {
 public:
  /// Applies and flies `result` from `start` to the world point `end`. `landed` runs
  /// once: after the last landing, at once when nothing flies, and right after handing
  /// a box to the box opening (whose own events report the box's end).
  static void RewardPrize(engine::Ref<AnimationManager::PrizeObjectParam> templates,
                          engine::Ref<engine::Transform> start, glm::vec3 end,
                          engine::Ref<Datas::SPurchaseCommodityResult> result, std::int32_t commodityType,
                          AnimationManager::Landed landed);
};

}  // namespace Pelorin::Match3::Managers

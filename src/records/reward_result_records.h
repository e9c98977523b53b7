// The answers of the reward calls that carry more than the granted goods: the
// copper coins collected, a stage reward with its new cool-down, and the sticker
// book's compensation.
#pragma once

#include <cstdint>
#include <vector>

#include "records/purchase_records.h"
#include "records/s_common_param.h"

namespace Pelorin::Match3::Datas {

/// The coins that collecting a hero card's copper coins gave.
class ResultCopperCoin : public SBaseResult {
 public:
  std::int32_t coin = 0;
};

/// A claimed stage reward: the goods and the cool-down until the next stage.
class ReceviceStateRewardData : public SBaseResult {
 public:
  std::int64_t cdTime = 0;
  engine::Ref<SPurchaseCommodityResult> reward;
};

/// The sticker book's compensation: how far it has come, and what it gave.
class SReceiveCompensateReward : public SBaseResult {
 public:
  std::int32_t compensationCount = 0;
  std::int32_t compensationGoal = 0;
  std::vector<engine::Ref<BaseCommodity>> rewardList;
  engine::Ref<SPurchaseCommodityResult> productReward;
};

}  // namespace Pelorin::Match3::Datas

// The requests of the season activities: one version-2 activity by its kind, the claim
// of a version-2 activity's reward, and the cards a watched advert may grant.
#pragma once

#include <cstdint>

#include "engine/core/list.h"
#include "records/purchase_records.h"
#include "records/s_common_param.h"

namespace Pelorin::Match3::Datas {

/// Asks for one version-2 activity: `aid` its kind, `id` the entry (0 for the running one).
class SOneActivityInfoV2Param : public SCommonParam {
 public:
  std::int32_t aid = 0;
  std::int64_t id = 0;
  bool upgradeFlag = true;
};

/// Claims a version-2 activity's reward: `type` the grant's commodity type, `index` the stage.
class SGetVer2ReceiveRewardInfoParam : public SCommonParam {
 public:
  std::int32_t aid = 0;
  std::int32_t index = 0;
  std::int64_t id = 0;
  std::int32_t type = 0;
};

/// Goods on offer, by id and count (the cards a watched advert may grant).
class GetRewardItemsParam : public SCommonParam {
 public:
  engine::List<engine::Ref<BaseCommodity>> items = engine::List<engine::Ref<BaseCommodity>>::New();
};

}  // namespace Pelorin::Match3::Datas

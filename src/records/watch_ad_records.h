// The request of the claims that the business service answers: rewards for watched
// adverts, and the month card's daily prize, told apart by `type`; the turn of a prize
// wheel. The advert stage ladder's records (read, and claimed one stage at a time)
// are with the other reward requests and results.
#pragma once

#include <cstdint>

#include "records/purchase_records.h"
#include "records/reward_request_records.h"  // the advert stage ladder's requests
#include "records/reward_result_records.h"   // and its claimed stage
#include "records/s_common_param.h"

namespace Pelorin::Match3::Datas {

/// `type`: 1 a spin, 2 a card, 10 the month card's prize; `index` the claimed stage.
class SWatchAdParam : public SCommonParam {
 public:
  std::int32_t type = 0;
  std::int32_t index = 0;
};

/// The prize wheel to turn: 4 the normal wheel, 5 the super wheel.
class SRotSpinParam : public SCommonParam {
 public:
  std::int32_t spinId = 0;
};

}  // namespace Pelorin::Match3::Datas

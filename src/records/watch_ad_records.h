// The request of the claims that the business service answers: rewards for watched
// adverts, and the month card's daily prize, told apart by `type`; the turn of a prize
// wheel; and the advert stage ladder, read and claimed one stage at a time.
#pragma once

#include <cstdint>

#include "records/purchase_records.h"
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

/// Reads the advert stage ladder; `open` is always false as the game sends it.
class SGetRewardParam : public SCommonParam {
 public:
  bool open = false;
};

/// Claims the stage at `index`, counted from 0.
class SCommonIndexParam : public SCommonParam {
 public:
  std::int32_t index = 0;
};

/// A claimed advert stage: the next stage's cool-down end and the goods granted.
class ReceviceStateRewardData : public SBaseResult {
 public:
  std::int64_t cdTime = 0;
  engine::Ref<SPurchaseCommodityResult> reward;
};

}  // namespace Pelorin::Match3::Datas

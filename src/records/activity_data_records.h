// The data records that activity answers nest: a version-2 activity's entry, the
// points and super-sale claims, the lottery ticket's exchanges, the month card's
// terms, a season's unlock step, and the small gift and card forms the scripts fill.
// Plain copies, unlike the script-table records under `LuaDatas`.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/lua_datas/lua_enums.h"
#include "records/purchase_records.h"
#include "records/s_common_param.h"

namespace Pelorin::Match3::Datas {

/// One activity of the second activity service; `data` is its own JSON text, which
/// only its screen reads. Shown from `showTime`; times in ms since 1970 UTC.
class ActivityInfoListV2 : public SBaseResult {
 public:
  std::int64_t startTime = 0;
  std::int64_t endTime = 0;
  std::int64_t showTime = 0;
  LuaDatas::ActivityType aid = LuaDatas::ActivityType::None;
  std::string data;
  std::int64_t id = 0;
};

/// Every activity of the second activity service.
class ActivityInfoV2 : public SBaseResult {
 public:
  std::vector<engine::Ref<ActivityInfoListV2>> items;
};

/// One milestone of a points activity: the points needed, its rewards, whether taken.
class ActivityProgressRewardList : public engine::Object {
 public:
  std::int32_t type = 0;
  std::int32_t value = 0;
  std::vector<engine::Ref<BaseCommodity>> rewards;
  std::int32_t status = 0;
};

class ActivityGrandTotalData : public engine::Object {
 public:
  std::int32_t claim = 0;
  std::vector<engine::Ref<ActivityProgressRewardList>> progressRewards;
  std::int32_t unlockCup = 0;
};

class ActivitySuperSale : public engine::Object {
 public:
  std::int32_t claim = 0;
};

class AvtivetiShowRewardsList : public engine::Object {
 public:
  std::vector<engine::Ref<BaseCommodity>> rewards;
};

/// A lottery prize; `type` is how it is shown.
class LotteryItemData : public BaseCommodity {
 public:
  std::int32_t type = 0;
};

/// The lottery ticket: what the small and the big exchange cost in tickets and give.
class LotteryTicketData : public engine::Object {
 public:
  std::int32_t claim = 0;
  std::int32_t minExchange = 0;
  std::int32_t maxExchange = 0;
  std::vector<engine::Ref<LotteryItemData>> minRewards;
  std::vector<engine::Ref<LotteryItemData>> maxRewards;
  std::vector<engine::Ref<BaseCommodity>> showRewards;
  std::int32_t unlockCup = 0;
};

/// The month card's terms; `rewardStatus` starts at 1.
class MonthlyCardData : public engine::Object {
 public:
  std::int32_t cardType = 0;
  std::int64_t startTime = 0;
  std::int64_t endTime = 0;
  std::vector<std::int32_t> monthReward;
  std::vector<std::int32_t> weekReward;
  std::vector<std::int32_t> privilege;
  std::int32_t rewardStep = 0;
  std::int32_t rewardStatus = 1;
};

/// A season's unlock step at a cup count.
class SeasonUnlock : public engine::Object {
 public:
  std::int32_t id = 0;
  std::int32_t cup = 0;
  std::int32_t state = 0;
};

/// A gift request form with its path segments; no request of the client sends it.
class GiftParam : public engine::Object {
 public:
  std::optional<std::string> Service;
  std::optional<std::string> Method;
  std::optional<std::string> uid;
  std::int16_t gid = 0;
  std::int32_t type = 0;
};

class GiftPartical : public engine::Object {
 public:
  std::int32_t key = 0;
  std::optional<std::string> value;
};

class CardEntity : public engine::Object {
 public:
  std::optional<std::string> id;
};

}  // namespace Pelorin::Match3::Datas

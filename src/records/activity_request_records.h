// The requests of the cup ladder, the seasons, the season pass, the activities and the
// ladder event, with the one answer among them that is a plain record (a like's goods).
#pragma once

#include <cstdint>
#include <string>

#include "records/lua_datas/lua_enums.h"
#include "records/purchase_records.h"
#include "records/s_common_param.h"

namespace Pelorin::Match3::Datas {

/// Claims the cup ladder's prize, or the season's reward, at `cup` cups.
class SGetHighLadderPrizeParam : public SCommonParam {
 public:
  std::int32_t cup = 0;
};

/// Claims a ladder prize by the commodity type of the prize.
class SPurchaseHighLadderPrizeParam : public SCommonParam {
 public:
  LuaDatas::CommodityType type = LuaDatas::CommodityType::None;
};

/// Asks for the league rewards of the player's highest cup count.
class SSeasonPrizeInfoParam : public SCommonParam {
 public:
  std::int32_t maxCup = 0;
};

/// Claims the season pass's prize of `level`, on the premium track when `isVIP`.
class SGetseasonPassPrizesParam : public SCommonParam {
 public:
  bool isVIP = false;
  std::string aid;
  std::int32_t level = 0;
};

/// Asks for one running activity by its kind.
class SOneActivityInfoParam : public SCommonParam {
 public:
  LuaDatas::ActivityType activityId = LuaDatas::ActivityType::None;
};

/// Asks for the version-2 activity list; a new record asks for the upgraded form.
class SActivityInfoList : public SCommonParam {
 public:
  bool upgradeFlag = true;
};

/// A like for another player's row of the advanced ranking.
class SLikeAdvanceRankParam : public SCommonParam {
 public:
  std::string likeUid;
};

/// Claims the lottery ticket's big win `bigWinId` of the activity `aid`/`id`.
class SLotteryTicketParam : public SCommonParam {
 public:
  std::int32_t aid = 0;
  std::int64_t id = 0;
  std::int32_t bigWinId = 0;
};

/// Claims the ladder event's prize of `level`.
class SGetPapaLadderPrizeParam : public SCommonParam {
 public:
  std::int32_t level = 0;
};

/// What a like earned.
class AdvanceRankLikeRewardData : public SBaseResult {
 public:
  engine::Ref<SPurchaseCommodityResult> productModel;
};

}  // namespace Pelorin::Match3::Datas

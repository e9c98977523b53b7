// The season and activity records over script tables: the running activities and
// the state of each (one record serves every kind; each fills the keys it uses),
// the version-2 activity list, the season pass, the daily sign-in and the sticker
// book's compensation. Time stamps are epoch milliseconds (UTC).
#pragma once

#include <cstdint>

#include "records/lua_datas/goods_records.h"
#include "records/lua_datas/ladder_records.h"
#include "records/lua_datas/lua_enums.h"
#include "records/lua_datas/lua_record.h"
#include "records/lua_datas/shop_records.h"

namespace Pelorin::Match3::LuaDatas {

/// The league that follows the current one.
class ActivityNextLeague : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(std::int32_t, leagueNum)
  LUA_DATA_KEY(std::int32_t, joinCrown)
  LUA_DATA_KEY(std::int64_t, beginTime)
  LUA_DATA_KEY(std::int64_t, endTime)
};

/// One row of an activity ranking.
class ActivityRankItem : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(Text, uid)
  LUA_DATA_KEY(Text, nickName)
  LUA_DATA_KEY(Text, icon)
  LUA_DATA_KEY(std::int32_t, value)
  LUA_DATA_KEY(std::int32_t, likeNum)
  LUA_DATA_KEY(std::int32_t, totalValue)
  LUA_DATA_KEY(std::int32_t, rankNum)
  LUA_DATA_KEY(std::int32_t, monthlyCardLevel)
};

/// The state of one activity, whatever its kind.
class ActivityInfo : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(std::int64_t, startTime)
  LUA_DATA_KEY(Text, id)
  LUA_DATA_KEY(std::int64_t, endTime)
  LUA_DATA_KEY(Text, title)
  LUA_DATA_KEY(std::int32_t, leagueNum)
  LUA_DATA_KEY(std::int32_t, seasonConfigVersion)
  LUA_DATA_KEY(engine::Ref<ActivityNextLeague>, nextLeague)
  LUA_DATA_KEY(List<CardSales>, cardSales)
  LUA_DATA_KEY(std::int32_t, joinCrown)
  LUA_DATA_KEY(std::int32_t, recoverCup)
  LUA_DATA_KEY(std::int32_t, maxLevel)
  LUA_DATA_KEY(std::int32_t, exchangeConis)
  LUA_DATA_KEY(std::int32_t, maxCollectCoins)
  LUA_DATA_KEY(std::int32_t, unlockCoins)
  LUA_DATA_KEY(List<RewardListItem>, rewardList)
  LUA_DATA_KEY(List<RewardListItem>, rewardFreeList)
  LUA_DATA_KEY(List<std::int32_t>, modelList)
  LUA_DATA_KEY(Text, rankId)
  LUA_DATA_KEY(List<ActivityRankItem>, rankList)
  LUA_DATA_KEY(List<ActivityRankItem>, entireRankList)
  LUA_DATA_KEY(List<ActivityRankItem>, lastRankList)
  LUA_DATA_KEY(engine::Ref<ActivityRankItem>, selfRank)
  LUA_DATA_KEY(List<OrlamEngine::Lua::LuaList<PrizeItem>>, rewardRankList)  // the prizes of each place
  LUA_DATA_KEY(std::int32_t, rankNum)
  LUA_DATA_KEY(std::int32_t, state)  // 1: the reward can be claimed
  LUA_DATA_KEY(std::int32_t, type)
  LUA_DATA_KEY(std::int32_t, giftId)
  LUA_DATA_KEY(std::int32_t, buyCount)
  LUA_DATA_KEY(std::int32_t, limit)
  LUA_DATA_KEY(std::int32_t, maxCrown)
  LUA_DATA_KEY(std::int32_t, cupId)
  LUA_DATA_KEY(std::int32_t, winCount)
  LUA_DATA_KEY(std::int32_t, failCount)
  LUA_DATA_KEY(std::int32_t, winsType)
  LUA_DATA_KEY(std::int32_t, receiveStatus)
  LUA_DATA_KEY(std::int32_t, winsId)
  LUA_DATA_KEY(List<GiftList>, giftList)
  LUA_DATA_KEY(std::int32_t, stage)
  LUA_DATA_KEY(std::int32_t, userBankCoin)
  LUA_DATA_KEY(std::int32_t, userBankLevel)  // picks the `piggyBankList` row of this level
  LUA_DATA_KEY(List<PiggyBankConfig>, piggyBankList)
  LUA_DATA_KEY(List<PapaReward>, rewards1)
  LUA_DATA_KEY(List<PapaReward>, rewards2)
  LUA_DATA_KEY(List<std::int32_t>, themeIds)  // the ladder's two looks, before and after the last step
  LUA_DATA_KEY(std::int32_t, climbId)
  LUA_DATA_KEY(List<PapaTasks>, tasks)
  LUA_DATA_KEY(List<TournamentPlayModeConfig>, tournamentList)
  LUA_DATA_KEY(std::int64_t, rankExpireTime)
};

/// One running activity; without `activityInfo` it counts as absent.
class RewardActivityResult : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(ActivityType, activityId)
  LUA_DATA_KEY(std::int64_t, beginTime)
  LUA_DATA_KEY(std::int64_t, endTime)
  LUA_DATA_KEY(engine::Ref<ActivityInfo>, activityInfo)
};

class RewardActivitysResult : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(List<RewardActivityResult>, activityList)
};

/// One version-2 activity; shown while `endTime` + `showTime` has not passed.
class ActivityInfoListV2 : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(std::int64_t, startTime)
  LUA_DATA_KEY(std::int64_t, endTime)
  LUA_DATA_KEY(std::int64_t, showTime)
  LUA_DATA_KEY(ActivityType, aid)
  LUA_DATA_KEY(std::int64_t, id)  // 64-bit here, text in `ActivityInfo`
};

class ActivityInfoV2 : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(List<ActivityInfoListV2>, items)
};

/// One season pass.
class SeasonActiveInfo : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(std::int64_t, endTime)
  LUA_DATA_KEY(std::int32_t, exchangeConis)
  LUA_DATA_KEY(Text, id)
  LUA_DATA_KEY(std::int32_t, maxCollectCoins)
  LUA_DATA_KEY(List<RewardListItem>, rewardFreeList)
  LUA_DATA_KEY(List<RewardListItem>, rewardList)
  LUA_DATA_KEY(std::int64_t, startTime)
  LUA_DATA_KEY(Text, title)
  LUA_DATA_KEY(std::int32_t, unlockCoins)
  LUA_DATA_KEY(std::int32_t, unlockMaxLevel)
  LUA_DATA_KEY(std::int32_t, nextUnlockMaxLevel)
  LUA_DATA_KEY(std::int64_t, nextUnlockTime)
  LUA_DATA_KEY(Text, vipRate)
};

/// The player's state in the season pass.
class SeasonPassUserInfo : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(std::int32_t, deblocking)
  LUA_DATA_KEY(bool, isVIP)
  LUA_DATA_KEY(List<std::int32_t>, receiveFreeList)
  LUA_DATA_KEY(List<std::int32_t>, receiveList)
  LUA_DATA_KEY(std::int32_t, totalStar)
  LUA_DATA_KEY(std::int32_t, bankBoxCoins)
  LUA_DATA_KEY(std::int32_t, unlockSeasonPass)
  LUA_DATA_KEY(std::int32_t, seasonPassStar)
};

class SeasonPassResult : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(engine::Ref<SeasonActiveInfo>, activeInfo)
  LUA_DATA_KEY(std::int32_t, coinsPool)
  LUA_DATA_KEY(std::int32_t, currentLevel)
  LUA_DATA_KEY(engine::Ref<SeasonPassUserInfo>, userInfo)
};

/// One sign-in entry.
class SignRewardInfo : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(std::int32_t, day)
  LUA_DATA_KEY(std::int32_t, status)
  LUA_DATA_KEY(List<BaseCommodity>, rewardList)
};

/// The player's daily sign-in.
class SignInfo : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(std::int32_t, currentDay)
  LUA_DATA_KEY(std::int32_t, signCount)
  LUA_DATA_KEY(std::int64_t, signFreshTime)
  LUA_DATA_KEY(List<SignRewardInfo>, daySignList)
  LUA_DATA_KEY(List<SignRewardInfo>, monthSignList)
};

/// The sticker book's compensation progress.
class BookCompensation : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(std::int32_t, compensationCount)
  LUA_DATA_KEY(std::int32_t, compensationGoal)
  LUA_DATA_KEY(List<BaseCommodity>, rewardList)
};

/// The season pass's state as its script offers it to the compiled code; `uid` 0 means
/// no season runs, `unlockSeasonPass` is the cup count from which the pass is offered.
class SeasonPassData : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(std::int64_t, uid)
  LUA_DATA_KEY(std::int32_t, normalId)
  LUA_DATA_KEY(std::int32_t, supremeId)
  LUA_DATA_KEY(bool, unlockSupreme)
  LUA_DATA_KEY(bool, unlockVip)
  LUA_DATA_KEY(std::int32_t, seasonNum)
  LUA_DATA_KEY(std::int32_t, claimLevel)
  LUA_DATA_KEY(std::int32_t, vipClaimLevel)
  LUA_DATA_KEY(std::int32_t, supremeClaimLevel)
  LUA_DATA_KEY(std::int32_t, supremeFreeClaimLevel)
  LUA_DATA_KEY(std::int32_t, seasonPassStar)
  LUA_DATA_KEY(std::int32_t, totalStar)
  LUA_DATA_KEY(std::int32_t, unlockLevel)
  LUA_DATA_KEY(std::int64_t, startTime)
  LUA_DATA_KEY(std::int64_t, endTime)
  LUA_DATA_KEY(std::int64_t, forceTime)
  LUA_DATA_KEY(bool, openSupreme)
  LUA_DATA_KEY(std::int32_t, levelStar)
  LUA_DATA_KEY(bool, forcePass)
  LUA_DATA_KEY(std::int32_t, supremeLevelStar)
  LUA_DATA_KEY(std::int32_t, unlockSeasonPass)
  LUA_DATA_KEY(std::int32_t, bankBoxCoins)
};

}  // namespace Pelorin::Match3::LuaDatas

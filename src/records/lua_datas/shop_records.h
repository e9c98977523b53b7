// The shop and offer records over script tables (offers, cards on sale, gift
// stages, the monthly card, piggy-bank levels) and the results of purchases,
// claims, boxes and wheel turns. Time stamps are epoch milliseconds (UTC).
#pragma once

#include <cstdint>

#include "records/lua_datas/goods_records.h"
#include "records/lua_datas/lua_enums.h"
#include "records/lua_datas/lua_record.h"

namespace Pelorin::Match3::LuaDatas {

/// One offer of the shop; sold out once `buyCount` reaches `limit`.
class ShopCommodity : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(std::int32_t, id)
  LUA_DATA_KEY(std::int32_t, buyCount)
  LUA_DATA_KEY(std::int32_t, limit)
  LUA_DATA_KEY(std::int32_t, money)  // for a coin offer, the coins it costs
  LUA_DATA_KEY(List<Commodity>, productList)
  LUA_DATA_KEY(Text, title)
  LUA_DATA_KEY(ShopCommodityType, type)
  LUA_DATA_KEY(std::int32_t, region)
  LUA_DATA_KEY(CostType, costType)
  LUA_DATA_KEY(std::int64_t, cdTime)
  LUA_DATA_KEY(std::int64_t, lastBuyTime)
  LUA_DATA_KEY(std::int32_t, giftId)
  LUA_DATA_KEY(std::int32_t, unlock)
  LUA_DATA_KEY(std::int32_t, detailId)
};

class SGetCommodityResult : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(Text, updateTime)
  LUA_DATA_KEY(List<ShopCommodity>, shopProduct)
};

/// A hero card on sale during the league: which of its offers is discounted.
class CardSales : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(std::int32_t, cardId)
  LUA_DATA_KEY(CardSaleType, type)
  LUA_DATA_KEY(std::int32_t, goodsId)
  LUA_DATA_KEY(std::int32_t, saleGoodsId)
};

/// One stage of a multi-stage gift offer.
class GiftList : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(std::int32_t, giftId)
  LUA_DATA_KEY(std::int32_t, buyCount)
  LUA_DATA_KEY(std::int32_t, limit)
  LUA_DATA_KEY(List<RewardListItem>, rewardList)
};

/// Active while `expireTime` is set and not yet passed.
class MonthlyCard : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(std::int64_t, expireTime)
  LUA_DATA_KEY(std::int32_t, receiveStatus)
};

/// One level of the piggy bank: full at `maxCoin`, `starCoin` coins for each star.
class PiggyBankConfig : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(std::int32_t, level)
  LUA_DATA_KEY(std::int32_t, maxCoin)
  LUA_DATA_KEY(std::int32_t, starCoin)
  LUA_DATA_KEY(std::int32_t, giftId)
};

/// What a purchase or claim granted, and the player's goods after it.
class SPurchaseCommodityResult : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(bool, hasBox)   // the goods hold a box, which is opened instead of flown
  LUA_DATA_KEY(bool, hasFire)  // `fireTime` holds a new on-fire time
  LUA_DATA_KEY(std::int32_t, index)
  LUA_DATA_KEY(std::int32_t, nextStage)
  LUA_DATA_KEY(CommodityType, unReceiveType)
  LUA_DATA_KEY(std::int64_t, fireTime)
  LUA_DATA_KEY(List<Commodity>, productList)
  LUA_DATA_KEY(engine::Ref<UserCommodity>, userProduct)
  LUA_DATA_KEY(std::int32_t, cdTime)  // 32-bit here, unlike the offers' 64-bit time stamps
  LUA_DATA_KEY(std::int64_t, lastBuyTime)
};

class SOpenBoxResult : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(List<Commodity>, productList)
};

/// The outcome of one turn of a prize wheel.
class SpinResult : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(std::int32_t, indexOne)
  LUA_DATA_KEY(std::int32_t, indexTwo)
  LUA_DATA_KEY(std::int32_t, count)
  LUA_DATA_KEY(std::int32_t, id)
  LUA_DATA_KEY(std::int32_t, spinStar)  // the wheel's stars after the turn
  LUA_DATA_KEY(engine::Ref<SPurchaseCommodityResult>, productModel)
};

/// The staged reward for watching videos: stage n is next when `claimIndex` + 1 is n.
class AdStageRewardData : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(std::int32_t, claimIndex)
  LUA_DATA_KEY(std::int64_t, lockTime)  // when the stage set resets
  LUA_DATA_KEY(std::int64_t, cdTime)    // before this the next stage cannot be claimed
  LUA_DATA_KEY(List<BaseCommodity>, reward)
  LUA_DATA_KEY(std::int32_t, type)
};

/// Rewards waiting to be collected.
class CommonRewardItemData : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(List<BaseCommodity>, rewardList)
  LUA_DATA_KEY(Text, title)
  LUA_DATA_KEY(std::int32_t, claimType)
  LUA_DATA_KEY(std::int32_t, status)
  LUA_DATA_KEY(Text, rid)
};

}  // namespace Pelorin::Match3::LuaDatas

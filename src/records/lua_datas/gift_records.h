// The gift offers the server sends at login and creates on request, over script
// tables: an offer (its type, the moment it is checked at, its end) and its packs.
// The offer popups change a pack's buy count and the offer's end in place.
#pragma once

#include <cstdint>

#include "records/lua_datas/goods_records.h"
#include "records/lua_datas/lua_record.h"

namespace Pelorin::Match3::LuaDatas {

/// One pack of an offer: `bkg` and `title` name its background and title pictures;
/// `productId` "0" or "null" marks a stage that is claimed for free.
class GiftDataItem : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(std::int32_t, id)
  LUA_DATA_KEY(Text, name)
  LUA_DATA_KEY(List<BaseCommodity>, rewardList)
  LUA_DATA_KEY(std::int32_t, limit)
  LUA_DATA_KEY(std::int32_t, stage)
  LUA_DATA_KEY(std::int32_t, buyTimes)
  LUA_DATA_KEY(Text, bkg)
  LUA_DATA_KEY(Text, title)
  LUA_DATA_KEY(Text, productId)
};

/// One offer; `endTime` is milliseconds since 1970 UTC, `multiGift` one pack a stage.
class GiftData : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(bool, multi)
  LUA_DATA_KEY(engine::Ref<GiftDataItem>, gift)
  LUA_DATA_KEY(List<GiftDataItem>, multiGift)
  LUA_DATA_KEY(std::int32_t, triggerType)
  LUA_DATA_KEY(std::int32_t, receiveStage)
  LUA_DATA_KEY(std::int64_t, cdTime)
  LUA_DATA_KEY(std::int64_t, endTime)
  LUA_DATA_KEY(Text, icon)
  LUA_DATA_KEY(std::int32_t, priority)
  LUA_DATA_KEY(std::int32_t, trigger)
  LUA_DATA_KEY(Text, forceTime)
  LUA_DATA_KEY(Text, forceMatch)
};

/// One gift rule as the login gift result carries it (the columns of the gift table).
class GiftConfig : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(std::int32_t, id)
  LUA_DATA_KEY(std::int32_t, type)
  LUA_DATA_KEY(std::int32_t, trigger)
  LUA_DATA_KEY(Text, trigger_content)
  LUA_DATA_KEY(std::int32_t, priority)
  LUA_DATA_KEY(Text, filter_content)
};

/// The login gift result: the player's current offers and the rules that make new ones.
class GetGiftReturn : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(List<GiftData>, list)
  LUA_DATA_KEY(List<GiftConfig>, param)
};

/// The answer of an offer's creation: the offer made.
class GetTriggerGiftReturn : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(engine::Ref<GiftData>, gift)
};

/// One milestone of a points activity: the points it needs, what it gives, and its
/// state (1 claimable, 2 claimed, 0 going).
class ActivityProgressRewardList : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(std::int32_t, type)
  LUA_DATA_KEY(std::int32_t, value)
  LUA_DATA_KEY(List<BaseCommodity>, rewards)
  LUA_DATA_KEY(std::int32_t, status)
};

}  // namespace Pelorin::Match3::LuaDatas

// The goods records over script tables: a kind of goods and its quantity, and the
// records that extend it (shop goods, hero cards, stickers, wheel entries and
// slots), plus the rewards of ranking brackets and tiered tracks. A derived
// record reads `count` and `id` through its base on its own table.
#pragma once

#include <cstdint>

#include "records/lua_datas/lua_record.h"

namespace Pelorin::Match3::LuaDatas {

class BaseCommodity : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(std::int32_t, count)
  LUA_DATA_KEY(std::int32_t, id)
};

class Commodity : public BaseCommodity {
 public:
  using BaseCommodity::BaseCommodity;
  LUA_DATA_KEY(std::int64_t, lockTime)
  LUA_DATA_KEY(List<Commodity>, boxProductList)
};

/// One owned skin of a hero card.
class SkinEntity : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(std::int32_t, skinId)
  LUA_DATA_KEY(std::int32_t, count)
  LUA_DATA_KEY(std::int64_t, expireTIme)
  LUA_DATA_KEY(std::int64_t, remainTimes)
};

/// An owned hero card: `id` is its goods id, `count` the copies held.
class CardCommodity : public BaseCommodity {
 public:
  using BaseCommodity::BaseCommodity;
  LUA_DATA_KEY(std::int64_t, lockTime)
  LUA_DATA_KEY(std::int32_t, skinId)  // 0: the hero's own look
  LUA_DATA_KEY(List<SkinEntity>, skins)
  LUA_DATA_KEY(List<std::int32_t>, param)
};

class StickersCommodity : public BaseCommodity {
 public:
  using BaseCommodity::BaseCommodity;
  LUA_DATA_KEY(std::int32_t, status)  // 0 when newly granted
};

/// The spins held for one wheel: `id` is the wheel kind (4 normal, 5 super).
class SpinModel : public BaseCommodity {
 public:
  using BaseCommodity::BaseCommodity;
  LUA_DATA_KEY(std::int32_t, spinStar)
};

/// One prize slot of a wheel; only the goods id and count of its base.
class SpinCommodity : public BaseCommodity {
 public:
  using BaseCommodity::BaseCommodity;
};

/// The player's goods after a purchase or claim; `coin` -1 reports no balance.
class UserCommodity : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(std::int32_t, coin)
  LUA_DATA_KEY(List<Commodity>, userProductList)
};

/// One prize of a ranking bracket.
class PrizeItem : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(std::int32_t, id)
  LUA_DATA_KEY(std::int32_t, count)
};

class RewardItem : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(std::int32_t, count)
  LUA_DATA_KEY(std::int32_t, id)
};

/// A reward on a tiered track, granted at tier `level`.
class RewardListItem : public RewardItem {
 public:
  using RewardItem::RewardItem;
  LUA_DATA_KEY(std::int32_t, level)
  LUA_DATA_KEY(std::int32_t, rewardBottom)
};

}  // namespace Pelorin::Match3::LuaDatas

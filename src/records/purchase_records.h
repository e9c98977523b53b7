// The purchase call's records as the client reads them: what is asked for (a kind of
// goods and its id) and what the server answers (the player's new coin total and the
// new counts of the goods concerned). Plain copies, unlike the script-table records
// of the same names under `LuaDatas`.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "records/lua_datas/lua_enums.h"
#include "records/s_common_param.h"

namespace Pelorin::Match3::Datas {

/// A kind of goods and how many: the count held, or the count granted.
class BaseCommodity : public engine::Object {
 public:
  std::int32_t count = 0;
  std::int32_t id = 0;

  static engine::Ref<BaseCommodity> Make(std::int32_t id, std::int32_t count) {
    auto record = engine::MakeRef<BaseCommodity>();
    record->id = id;
    record->count = count;
    return record;
  }
};

class Commodity : public BaseCommodity {
 public:
  std::int64_t lockTime = 0;
  /// What a box holds, for a box entry.
  std::vector<engine::Ref<Commodity>> boxProductList;
};

/// A sticker granted; `status` 0 is a sticker not yet placed in the book.
class StickersCommodity : public BaseCommodity {
 public:
  std::int32_t status = 0;
};

/// A wheel's spin record: `id` the wheel (4 normal, 5 super), `count` the spins held;
/// grants pass none and the spin counts alone apply.
class SpinModel : public BaseCommodity {
 public:
  std::int32_t spinStar = 0;  ///< spin stars collected on that wheel
};

/// The player's goods after a purchase: `coin` is the new total, -1 when unchanged.
class UserCommodity : public engine::Object {
 public:
  std::int32_t coin = -1;
  std::vector<engine::Ref<Commodity>> userProductList;
};

/// Buys goods of `type` (12: a pack of perks for coins, 50: the free pack) with id `id`.
class SPurchaseCommodityParam : public SCommonParam {
 public:
  LuaDatas::CommodityType type = LuaDatas::CommodityType::None;
  std::int32_t id = 0;
};

/// `hasBox`: the goods are a box to open first; `hasFire`: `fireTime` is a new on-fire end.
class SPurchaseCommodityResult : public SBaseResult {
 public:
  bool hasBox = false;
  bool hasFire = false;
  /// The slot a prize wheel stops on, counted from 0.
  std::int32_t index = 0;
  std::int32_t nextStage = 0;
  /// The grant's source as the server names it (an activity's claim).
  LuaDatas::CommodityType unReceiveType = LuaDatas::CommodityType::None;
  std::int64_t fireTime = 0;
  std::vector<engine::Ref<Commodity>> productList;
  engine::Ref<UserCommodity> userProduct;
  std::int32_t cdTime = 0;
  std::int64_t lastBuyTime = 0;
  std::string receiveId;  ///< the id a confirmation of this reward names
};

/// Names the gift rule whose offer the server is to create, or the gift whose goods to claim.
class GetStageGiftPrizeParam : public SCommonParam {
 public:
  std::int32_t giftId = 0;
};

}  // namespace Pelorin::Match3::Datas

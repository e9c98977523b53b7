// The records of the hero-card calls: equipping a skin, and the card records the
// server answers with. Field names are the JSON keys, misspellings included.
#pragma once

#include <cstdint>
#include <vector>

#include "records/purchase_records.h"
#include "records/s_common_param.h"

namespace Pelorin::Match3::Datas {

/// Equips a skin: `skinId` is the skin's goods id, 0 for the hero's own look.
class SRequestSkinParam : public SCommonParam {
 public:
  std::int32_t skinId = 0;
  std::int32_t cardId = 0;
};

/// One owned skin of a hero card; `skinId` is its goods id.
class SkinEntity : public engine::Object {
 public:
  std::int32_t skinId = 0;
  std::int32_t count = 0;
  std::int64_t expireTIme = 0;
  std::int64_t remainTimes = 0;
};

/// An owned hero card: `count` copies, `skinId` the equipped skin's goods id (0: none).
class CardCommodity : public engine::Object {
 public:
  std::int32_t id = 0;
  std::int32_t count = 0;
  std::int64_t lockTime = 0;
  std::int32_t skinId = 0;
  std::vector<engine::Ref<SkinEntity>> skins;
};

}  // namespace Pelorin::Match3::Datas

// Match3Util's box kinds: fixed id ranges first, then the id table.
#include <array>
#include <string>

#include "config/config_resource_loader.h"
#include "core/match3_util.h"
#include "core/pl_debug.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Utilities {

namespace {

struct BoxRange {
  std::int32_t first, last;
  Datas::BoxType type;
};

// Both ends of a range count, and the ranges do not overlap, so their order is free. Ids in the
// gaps, such as 20052, match none and go on to the table.
constexpr std::array kBoxRanges{
    BoxRange{20001, 20012, Datas::BoxType::CardsBigBox}, BoxRange{20046, 20051, Datas::BoxType::CardsBigBox},
    BoxRange{20053, 20054, Datas::BoxType::CardsBigBox}, BoxRange{20103, 20104, Datas::BoxType::CardsBigBox},
    BoxRange{20013, 20021, Datas::BoxType::CardBlind},
};

// The id table's type of a sticker box.
constexpr std::int32_t kStickersBoxRowType = 6;
constexpr std::int32_t kPropBoxId = 20032, kBlindCardBoxId = 20042;

}  // namespace

Datas::BoxType Match3Util::GetBoxType(std::int32_t id) {
  PATCHABLE_STATIC(Match3Util, GetBoxType, id);
  for (const BoxRange& range : kBoxRanges)
    if (id >= range.first && id <= range.last) return range.type;
  // The table is asked before the two single ids, so a row of type 6 for 20032 would make it
  // StickersBox. A missing row, or one of another type, falls through to them.
  if (auto row = Services::ConfigResourceLoader::Instance()->GetIdConfig(id);
      row && row->type == kStickersBoxRowType)
    return Datas::BoxType::StickersBox;
  if (id == kPropBoxId) return Datas::BoxType::PropBox;
  if (id == kBlindCardBoxId) return Datas::BoxType::CardBlind;
  // An id that nothing above knows is logged and yields None, which callers have to expect.
  Pelorin::Tools::PLDebug::LogWarning("NO Box Id Defined! -> " + std::to_string(id));
  return Datas::BoxType::None;
}

}  // namespace Pelorin::Match3::Utilities

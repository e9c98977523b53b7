// The statistics of one battle for the result screen's analytics: special items
// made and exploded, extra moves and the like, per side. It lives in memory with
// the battle driver that made it; each count asks whose turn it is when it counts.
#pragma once

#include <cstdint>

#include "board/board_types.h"
#include "engine/core/list.h"
#include "engine/core/object.h"

namespace Pelorin::Match3::Datas {

class BattleStoredData : public engine::Object {
 public:
  using ExplodeDict = engine::Map<Types::ItemType, std::int32_t>;

  /// Made on the first count of its side.
  ExplodeDict UserSpecialExplodeDict;
  ExplodeDict OtherSpecialExplodeDict;
  /// Extra moves each side gained.
  std::int32_t UserExtraMove = 0;
  std::int32_t OpExtraMove = 0;

  /// Counts an exploded special for the side whose turn it is; a combined special
  /// counts both of its parts, other kinds nothing.
  void AddSpecialExplode(Types::ItemType itemType);
};

}  // namespace Pelorin::Match3::Datas

// Small records the battle start and the scripts pass around: a play mode as the
// battle start describes it, and a few records kept for the scripts.
#pragma once

#include <cstdint>

#include "board/board_types.h"
#include "board/match_records.h"
#include "board_view/item_view.h"
#include "engine/core/list.h"
#include "engine/core/object.h"

namespace Pelorin::Match3::Datas {

/// A play mode of the battle start record, read from {"id", "ratio", "max", "min"}.
class ModeData : public engine::Object {
 public:
  std::int32_t id = 0;
  /// Chance per 10,000 that a spawning mode uses for each missing item.
  std::int32_t ratio = 0;
  /// How many of the mode's items or covers it keeps on the board.
  std::int32_t max = 0;
  /// How many items a spawning mode places at least.
  std::int32_t min = 0;
  /// Set from `id` when the battle creates its modes.
  Types::ModeType ModeType = Types::ModeType::None;
};

class IntData : public engine::Object {
 public:
  std::int32_t Val = 0;
};

class MovedItem : public engine::Object {
 public:
  std::int32_t X = 0;
  std::int32_t Y = 0;
  engine::Ref<Views::ItemView> Item;
};

class IntersectedCombos : public engine::Object {
 public:
  engine::List<engine::Ref<MatchCombo>> Matches;
};

class MatchDatas : public engine::Object {};

}  // namespace Pelorin::Match3::Datas

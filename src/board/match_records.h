// The records of the match check: a cell with the colour it counts with, a group or
// run of such cells, and a match that stands on the board.
#pragma once

#include <cstdint>

#include "board/board_types.h"
#include "board_view/cell_view.h"
#include "engine/core/list.h"
#include "engine/core/object.h"

namespace Pelorin::Match3::Datas {

/// Compared by identity: the same entry is the same cell in the same check.
class CellColor : public engine::Object {
 public:
  engine::Ref<Views::CellView> Cell;
  Types::ColorType Color = Types::ColorType::None;
};

/// A group of same-coloured cells, or a straight run inside one. `Group` is the index
/// of the group a run was found in; the rules never read it.
class MatchCellColor : public engine::Object {
 public:
  engine::List<engine::Ref<CellColor>> CellColors = engine::List<engine::Ref<CellColor>>::New();
  std::int32_t Group = 0;
};

/// A match on the board. `TargetCell` is set only on a crossing match that holds a
/// line of five: the first cell of that line.
class MatchCombo : public engine::Object {
 public:
  engine::List<engine::Ref<Views::CellView>> ComboCells = engine::List<engine::Ref<Views::CellView>>::New();
  Types::MatchType MatchType = Types::MatchType::None;
  Types::ColorType ColorType = Types::ColorType::None;
  engine::Ref<Views::CellView> TargetCell;
};

}  // namespace Pelorin::Match3::Datas

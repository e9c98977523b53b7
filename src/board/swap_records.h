// The records of the swap scans: a pair of same-coloured cells, and a swap that
// would make a match. A swap is the same swap whichever of its two cells moves.
#pragma once

#include <cstdint>

#include "board/board_types.h"
#include "board_view/cell_view.h"
#include "engine/core/list.h"
#include "engine/core/object.h"

namespace Pelorin::Match3::Datas {

/// Two cells of one colour; `Cell0` is the upper cell of a column pair, the left of a row pair.
class Match2 : public engine::Object {
 public:
  engine::Ref<Views::CellView> Cell0;
  engine::Ref<Views::CellView> Cell1;
};

/// `MovedCell`'s item moves into `NativeCell`; `ComboCells` are the cells of the match
/// the swap makes. `Score` is left to the robot. A blank record has no cell list: the
/// pattern scan hands it one of its pooled lists, which a reset must not empty.
class Combo : public engine::Object {
 public:
  engine::Ref<Views::CellView> MovedCell;
  engine::Ref<Views::CellView> NativeCell;
  engine::List<engine::Ref<Views::CellView>> ComboCells;
  Types::ComboType ComboType = Types::ComboType::None;
  std::int32_t Score = 0;

  Combo() { ResetObject(); }
  /// Blanks the record for reuse: no cells and no list, type and score 0.
  void ResetObject();
};

}  // namespace Pelorin::Match3::Datas

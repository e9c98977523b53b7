// The orderings of the board's lists. None of them ever answers "equal" and one
// draws from the battle generator, so they go only through the engine's sort: the
// answer on equal keys decides the order, and both clients must sort alike.
#pragma once

#include <cstdint>

#include "board/grid_records.h"
#include "board/swap_records.h"
#include "board_view/cell_view.h"
#include "engine/core/object.h"

namespace Pelorin::Match3::Tools {

using CellRef = engine::Ref<Views::CellView>;
using ComboRef = engine::Ref<Datas::Combo>;

/// X ascending, then Y ascending; 1 on equal keys.
class CellXComparer : public engine::Object {
 public:
  std::int32_t Compare(const CellRef& left, const CellRef& right) const;
};

/// Y ascending, then X ascending; 1 on equal keys.
class CellYComparer : public engine::Object {
 public:
  std::int32_t Compare(const CellRef& left, const CellRef& right) const;
};

/// X ascending, then Y descending (bottom row first); -1 on equal keys.
class CellXYComparer : public engine::Object {
 public:
  std::int32_t Compare(const CellRef& left, const CellRef& right) const;
};

/// X ascending, then Y descending; 1 on equal keys.
class CellRobotDetectComparer : public engine::Object {
 public:
  std::int32_t Compare(const CellRef& left, const CellRef& right) const;
};

/// Y descending; X is not consulted; 1 on equal keys.
class CellYComparerR : public engine::Object {
 public:
  std::int32_t Compare(const CellRef& left, const CellRef& right) const;
};

/// Items by scene position: x ascending, then y descending (the top item of a
/// column first, scene y growing upward); -1 on equal keys.
class ItemXYComparer : public engine::Object {
 public:
  std::int32_t Compare(const engine::Ref<Views::ItemView>& left,
                       const engine::Ref<Views::ItemView>& right) const;
};

/// `Count` descending; -1 on equal counts.
class ColorCountComparer : public engine::Object {
 public:
  std::int32_t Compare(const Datas::ColorCount& left, const Datas::ColorCount& right) const;
};

/// `ComboType` descending; 1 on equal types.
class ComboComparer : public engine::Object {
 public:
  std::int32_t Compare(const ComboRef& left, const ComboRef& right) const;
};

/// `Score` ascending; equal scores draw 0 or 1 from the battle generator (-1 or 1).
class ComboScoreComparer : public engine::Object {
 public:
  std::int32_t Compare(const ComboRef& left, const ComboRef& right) const;
};

}  // namespace Pelorin::Match3::Tools

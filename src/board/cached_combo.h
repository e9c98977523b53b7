// The records of one pattern scan, kept for reuse so that the robot's scans allocate
// nothing once the pool has grown to the board's needs. The list a scan returns is
// `ResCombos`, and its records and cell lists stay the pool's: the next scan that
// takes this pool empties and reuses them.
#pragma once

#include <cstdint>

#include "board/swap_records.h"
#include "board_view/cell_view.h"
#include "engine/core/list.h"
#include "engine/core/object.h"

namespace Pelorin::Match3::Datas {

class CachedCombo : public engine::Object {
 public:
  using Cells = engine::List<engine::Ref<Views::CellView>>;

  CachedCombo(std::int32_t comboCapacity, std::int32_t maxComboCellCount);

  engine::List<engine::Ref<Combo>> ResCombos;
  engine::List<engine::Ref<Combo>> CachedCombos;
  engine::List<Cells> CachedLists;
  std::int32_t COMBO_CAPACITY = 20;       ///< growth step of both pools
  std::int32_t MAX_COMBO_CELL_COUNT = 5;  ///< initial capacity of each pooled cell list
  std::int32_t CachedListIndex = 0;       ///< next cell list to hand out
  std::int32_t CachedComboIndex = 0;      ///< next record to hand out

  /// Hands everything back: the result emptied, every record blank, every cell list empty.
  void Reset();
  /// An empty cell list of the pool; the pool grows by `COMBO_CAPACITY` lists when spent.
  Cells GetCachedCellList();
  /// A blank record of the pool; the pool grows by `COMBO_CAPACITY` records when spent.
  engine::Ref<Combo> GetCachedCombo();

 private:
  void AddRecords(int count);
  void AddCellLists(int count);
};

}  // namespace Pelorin::Match3::Datas

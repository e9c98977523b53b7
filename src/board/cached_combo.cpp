/*
 * Hands out pooled records and cell lists by moving two indexes forward, and takes them all back
 * at once in Reset. Handing out never shrinks a pool; a spent one grows by a fixed step. Callers
 * must drop what they took before the next Reset, since the same objects are blanked and handed
 * out again.
 */
#include "board/cached_combo.h"

#include "engine/script/patch.h"

namespace Pelorin::Match3::Datas {

CachedCombo::CachedCombo(std::int32_t comboCapacity, std::int32_t maxComboCellCount)
    : COMBO_CAPACITY(comboCapacity), MAX_COMBO_CELL_COUNT(maxComboCellCount) {
  PATCHABLE_CONSTRUCTOR(comboCapacity, maxComboCellCount);
  // Builds both pools, so the two sizes must be set before this call.
  Reset();
}

void CachedCombo::AddRecords(int count) {
  for (int i = 0; i < count; ++i) CachedCombos.Add(engine::MakeRef<Combo>());
}

void CachedCombo::AddCellLists(int count) {
  for (int i = 0; i < count; ++i) {
    std::vector<engine::Ref<Views::CellView>> cells;
    cells.reserve(static_cast<std::size_t>(MAX_COMBO_CELL_COUNT));
    CachedLists.Add(Cells(std::move(cells)));
  }
}

void CachedCombo::Reset() {
  PATCHABLE(Reset);
  CachedListIndex = 0;
  CachedComboIndex = 0;
  if (ResCombos)
    ResCombos.Clear();
  else
    ResCombos = engine::List<engine::Ref<Combo>>(std::vector<engine::Ref<Combo>>{});
  if (!CachedCombos) {
    CachedCombos = engine::List<engine::Ref<Combo>>::New();
    AddRecords(COMBO_CAPACITY);
  }
  // Blanks the whole pool, not just the records handed out.
  for (const auto& combo : CachedCombos) combo->ResetObject();
  if (!CachedLists) {
    CachedLists = engine::List<Cells>::New();
    AddCellLists(COMBO_CAPACITY);
  }
  for (auto& cells : CachedLists) cells.Clear();
}

CachedCombo::Cells CachedCombo::GetCachedCellList() {
  PATCHABLE(GetCachedCellList);
  if (CachedListIndex >= CachedLists.Count()) AddCellLists(COMBO_CAPACITY);
  auto cells = CachedLists[CachedListIndex++];
  cells.Clear();
  return cells;
}

engine::Ref<Combo> CachedCombo::GetCachedCombo() {
  PATCHABLE(GetCachedCombo);
  // With 20 records, the 21st call finds the index at 20 and grows the pool to 40 first.
  if (CachedComboIndex >= CachedCombos.Count()) AddRecords(COMBO_CAPACITY);
  auto combo = CachedCombos[CachedComboIndex++];
  combo->ResetObject();
  return combo;
}

}  // namespace Pelorin::Match3::Datas

/*
 * Blanks a swap record, at construction and before reuse, by dropping its references and values.
 */
#include "board/swap_records.h"

#include "engine/script/patch.h"

namespace Pelorin::Match3::Datas {

void Combo::ResetObject() {
  PATCHABLE(ResetObject);
  MovedCell = nullptr;
  NativeCell = nullptr;
  ComboCells = nullptr;
  ComboType = Types::ComboType::None;
  Score = 0;
}

}  // namespace Pelorin::Match3::Datas

// The battle's score rules of the utility lookups: the play modes' multipliers and
// the players' score and energy.
#include "battle/battle_records.h"
#include "board/modes/multiplier_modes.h"
#include "board_view/cell_view.h"
#include "board_view/item_view.h"
#include "core/match3_util.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Utilities {

// A null info makes this a no-op, while the overload without savedInfo dereferences its player at
// once and so needs a real one.
void Match3Util::AddScore(engine::Ref<Datas::PlayerData> info, engine::Ref<Datas::PlayerSavedData> savedInfo,
                          std::int32_t addition) {
  PATCHABLE_STATIC(Match3Util, AddScore, info, savedInfo, addition);
  if (info) info->SetScore(info->GetScore() + addition);
}

using engine::Ref;

// The colour and column play modes scale these; with none of them running both are 1.
std::int32_t Match3Util::GetModeCellMultiple(const engine::Ref<Views::CellView>& cell) {
  PATCHABLE_STATIC(Match3Util, GetModeCellMultiple, cell);
  // A missing cell yields 1, the neutral factor, so a caller can multiply by the result without a
  // check of its own.
  if (!cell) return 1;
  // Both factors are looked up by the cell's column and multiplied together, so 2 from one mode
  // and 3 from the other give 6.
  return Tools::ModeColumnMania::GetColumnMultiple(cell->X) *
         Tools::ModeLadderColumns::GetColumnMultiple(cell->X);
}

std::int32_t Match3Util::GetModeItemMultiple(const Ref<Views::ItemView>& item) {
  PATCHABLE_STATIC(Match3Util, GetModeItemMultiple, item);
  if (!item) return 1;
  // Here the key is the item's colour type, and the two factors compound as they do for cells.
  return Tools::ModeScoreMarket::GetColorTypeItemMultiple(item->ColorType) *
         Tools::ModeBountyHunter::GetColorTypeItemMultiple(item->ColorType);
}

void Match3Util::AddScore(const Ref<Datas::PlayerData>& player, std::int32_t addition) {
  PATCHABLE_STATIC(Match3Util, AddScore, player, addition);
  // The sum is stored with no clamp at this level, so a negative addition lowers the score.
  player->SetScore(player->GetScore() + addition);
}

void Match3Util::AddEnergy(const Ref<Datas::PlayerData>& player, std::int32_t addition) {
  PATCHABLE_STATIC(Match3Util, AddEnergy, player, addition);
  player->SetEnergy(player->GetEnergy() + addition);
}

void Match3Util::SetScore(const Ref<Datas::PlayerData>& player, std::int32_t value) {
  PATCHABLE_STATIC(Match3Util, SetScore, player, value);
  // Replaces the score outright, where AddScore builds on the current value.
  player->SetScore(value);
}

void Match3Util::SetEnergy(const Ref<Datas::PlayerData>& player, std::int32_t value) {
  PATCHABLE_STATIC(Match3Util, SetEnergy, player, value);
  player->SetEnergy(value);
}

}  // namespace Pelorin::Match3::Utilities

/*
 * Keeps the score multipliers of several play modes in static tables, which scoring code can read
 * without holding the mode object. Init fills the mode's hook slot and Release empties it, and the
 * getters take a filled slot as the sign that the mode is running. For the two tables that change,
 * static methods note the columns or colours matched during a move, and a hook call without a
 * combo then applies them in one step. The last mode keeps no table and resets a player's
 * multiplier through turn and round events.
 */
#include "board/modes/multiplier_modes.h"

#include "battle/battle_records.h"
#include "battle/config_state_manager.h"
#include "battle/net_service.h"
#include "core/signal_bus.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Tools {

using engine::Ref;
using Types::ColorType;

namespace {

/// The entry at x of a column table, 1 for a column beyond it.
std::int32_t ColumnEntry(const engine::List<std::int32_t>& table, std::int32_t x) {
  // Only the upper end is tested, so x must not be negative. With seven entries, column 6 reads
  // the last one and column 7 gives 1.
  return x < table.Count() ? table[x] : 1;
}

void AddOnce(engine::List<std::int32_t> set, std::int32_t value) {
  if (!set.Contains(value)) set.Add(value);
}

}  // namespace

// ---- ModeColumnMania

std::int32_t ModeColumnMania::GetColumnMultiple(std::int32_t x) {
  PATCHABLE_STATIC(ModeColumnMania, GetColumnMultiple, x);
  return SignalBus::OnModeColumnMania ? ColumnEntry(ColumnMultiples, x) : 1;
}

// Does not look at the hook, so columns can be noted while the mode is not running; Init throws
// those away.
void ModeColumnMania::AddColumns(const engine::List<Ref<Views::CellView>>& cells) {
  PATCHABLE_STATIC(ModeColumnMania, AddColumns, cells);
  for (const auto& cell : cells)
    if (cell && cell->MatchItem) AddOnce(ColumnSet, cell->X);
}

// A column gains one however many of its cells matched. From all ones, matches in columns 2 and 4
// give 1, 1, 2, 1, 2, 1, 1, and a column at 10 stays there.
void ModeColumnMania::AutoUpdateCellMultiple() {
  PATCHABLE(AutoUpdateCellMultiple);
  if (ColumnSet.IsEmpty()) return;
  // A perk's move does not count: its columns wait for the next update.
  if (Managers::ConfigStateManager::Instance()->IsPerksUsing()) return;
  bool changed = false;
  for (int x = 0; x < ColumnMultiples.Count(); ++x) {
    if (!ColumnSet.Contains(x) || ColumnMultiples[x] >= MaxMultiple) continue;
    ++ColumnMultiples[x];
    changed = true;
  }
  if (changed) SignalBus::OnModeColumnMultipleUpdate(ColumnMultiples);
  // Cleared even when nothing rose, or a column already at the maximum would be carried into the
  // next move.
  ColumnSet.Clear();
}

int ModeColumnMania::OnModeColumnMania(Ref<Datas::Combo> combo) {
  PATCHABLE(OnModeColumnMania, combo);
  if (!combo) AutoUpdateCellMultiple();
  return 0;
}

void ModeColumnMania::Init(const Ref<Datas::ModeData>& modeData) {
  PATCHABLE(Init, modeData);
  BaseModeElement::Init(modeData);
  SignalBus::OnModeColumnMania.Assign(this, &ModeColumnMania::OnModeColumnMania);
  ColumnSet.Clear();
}

void ModeColumnMania::Release() {
  PATCHABLE(Release);
  ColumnSet.Clear();
  SignalBus::OnModeColumnMania.Clear();
  // The table is static and outlives this object, so without the reset the next battle would start
  // with the raised columns.
  for (auto& multiple : ColumnMultiples) multiple = DefaultMultiple;
  BaseModeElement::Release();
}

// ---- ModeLadderColumns

std::int32_t ModeLadderColumns::GetColumnMultiple(std::int32_t x) {
  PATCHABLE_STATIC(ModeLadderColumns, GetColumnMultiple, x);
  return SignalBus::OnModeLadderColumns ? ColumnEntry(ColumnMultiples, x) : 1;
}

// The answer is a constant 0, but the hook must still be assigned: GetColumnMultiple gives 1 for
// each column while the slot is empty.
int ModeLadderColumns::OnModeLadderColumns(Ref<Datas::Combo> combo) {
  PATCHABLE(OnModeLadderColumns, combo);
  return 0;
}

void ModeLadderColumns::Init(const Ref<Datas::ModeData>& modeData) {
  PATCHABLE(Init, modeData);
  BaseModeElement::Init(modeData);
  SignalBus::OnModeLadderColumns.Assign(this, &ModeLadderColumns::OnModeLadderColumns);
}

void ModeLadderColumns::Release() {
  PATCHABLE(Release);
  SignalBus::OnModeLadderColumns.Clear();
  BaseModeElement::Release();
}

// ---- ModeScoreMarket

std::int32_t ModeScoreMarket::GetColorTypeItemMultiple(ColorType colorType) {
  PATCHABLE_STATIC(ModeScoreMarket, GetColorTypeItemMultiple, colorType);
  const auto* score = ItemScoreDict.Find(colorType);
  return SignalBus::OnModeScoreMarket && score ? *score : 1;
}

void ModeScoreMarket::AddColors(const engine::List<Ref<Views::CellView>>& cells) {
  PATCHABLE_STATIC(ModeScoreMarket, AddColors, cells);
  for (const auto& cell : cells)
    if (cell && cell->MatchItem && !ColorSet.Contains(cell->MatchItem->ColorType))
      ColorSet.Add(cell->MatchItem->ColorType);
}

// From 3, 3, 3, 3 for Color3 to Color6, a move that matches Color3 gives 1, 4, 4, 4, and a next
// move that matches Color4 gives 2, 1, 5, 5. A matched colour outside the table has no score to
// drop, yet it still counts as a move, so the others rise.
void ModeScoreMarket::AutoUpdateItemScoreDict() {
  PATCHABLE(AutoUpdateItemScoreDict);
  if (ColorSet.IsEmpty()) return;
  auto changed = engine::List<ColorType>::New();
  for (const auto color : ColorSet) {
    if (!ItemScoreDict.ContainsKey(color)) continue;
    ItemScoreDict.Set(color, MinScore);
    changed.Add(color);
  }
  // The colours to raise are gathered first, so the map is not written while it is being walked.
  std::vector<ColorType> rising;
  for (const auto& [color, score] : ItemScoreDict)
    if (!ColorSet.Contains(color) && score < MaxScore) rising.push_back(color);
  for (const auto color : rising) {
    ++ItemScoreDict.At(color);
    changed.Add(color);
  }
  if (!changed.IsEmpty()) SignalBus::OnModeItemSpecialScoreUpdate(changed);
  ColorSet.Clear();
}

int ModeScoreMarket::OnModeScoreMarket(Ref<Datas::Combo> combo) {
  PATCHABLE(OnModeScoreMarket, combo);
  if (!combo) AutoUpdateItemScoreDict();
  return 0;
}

void ModeScoreMarket::Init(const Ref<Datas::ModeData>& modeData) {
  PATCHABLE(Init, modeData);
  BaseModeElement::Init(modeData);
  ColorSet.Clear();
  SignalBus::OnModeScoreMarket.Assign(this, &ModeScoreMarket::OnModeScoreMarket);
}

void ModeScoreMarket::Release() {
  PATCHABLE(Release);
  std::vector<ColorType> colors;
  for (const auto& [color, score] : ItemScoreDict) colors.push_back(color);
  // As with the column table, the scores are static and must return to the default for the next
  // battle.
  for (const auto color : colors) ItemScoreDict.Set(color, DefaultScore);
  SignalBus::OnModeScoreMarket.Clear();
  ColorSet.Clear();
  BaseModeElement::Release();
}

// ---- ModeBountyHunter

std::int32_t ModeBountyHunter::GetColorTypeItemMultiple(ColorType colorType) {
  PATCHABLE_STATIC(ModeBountyHunter, GetColorTypeItemMultiple, colorType);
  const auto* score = ItemScoreDict.Find(colorType);
  return SignalBus::OnModeBountyHunter && score ? *score : 1;
}

// Rates nothing itself; assigning it fills the slot that switches the bounty table on.
int ModeBountyHunter::OnBountyHunter(Ref<Datas::Combo> combo) {
  PATCHABLE(OnBountyHunter, combo);
  return 0;
}

void ModeBountyHunter::Init(const Ref<Datas::ModeData>& modeData) {
  PATCHABLE(Init, modeData);
  BaseModeElement::Init(modeData);
  SignalBus::OnModeBountyHunter.Assign(this, &ModeBountyHunter::OnBountyHunter);
}

void ModeBountyHunter::Release() {
  PATCHABLE(Release);
  SignalBus::OnModeBountyHunter.Clear();
  BaseModeElement::Release();
}

// ---- ModeMovesMultiplier

void ModeMovesMultiplier::OnTurnChange() {
  // Serves both events, so it may run twice for one change; the second run sets the same value and
  // sends the update again. IsSelfTurn is read when the event arrives, which decides whose
  // multiplier is reset.
  PATCHABLE(OnTurnChange);
  const bool self = Services::NetService::Instance()->IsSelfTurn();
  const auto& player = self ? Datas::BattleInfo::UserInfo : Datas::BattleInfo::OpInfo;
  if (!player) return;  // no battle records yet: nobody to reset
  player->ScoreMultiple = 1;
  SignalBus::OnScoreMultiplierUpdate(false, player->UserId, 1);
}

int ModeMovesMultiplier::OnModeMovesMultiplier(Ref<Datas::Combo> combo) {
  PATCHABLE(OnModeMovesMultiplier, combo);
  return 0;
}

void ModeMovesMultiplier::Init(const Ref<Datas::ModeData>& modeData) {
  PATCHABLE(Init, modeData);
  BaseModeElement::Init(modeData);
  SignalBus::OnTurnChange.Add(this, &ModeMovesMultiplier::OnTurnChange);
  SignalBus::OnRoundChange.Add(this, &ModeMovesMultiplier::OnTurnChange);
  // Joined with Add, unlike the single-slot hooks above, so Release takes out this handler alone
  // and leaves other listeners in place.
  SignalBus::OnModeMovesMultiplier.Add(this, &ModeMovesMultiplier::OnModeMovesMultiplier);
}

void ModeMovesMultiplier::Release() {
  PATCHABLE(Release);
  SignalBus::OnTurnChange.Remove(this, &ModeMovesMultiplier::OnTurnChange);
  SignalBus::OnRoundChange.Remove(this, &ModeMovesMultiplier::OnTurnChange);
  SignalBus::OnModeMovesMultiplier.Remove(this, &ModeMovesMultiplier::OnModeMovesMultiplier);
  BaseModeElement::Release();
}

}  // namespace Pelorin::Match3::Tools

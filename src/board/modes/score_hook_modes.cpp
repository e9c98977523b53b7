/*
 * Ties play modes to the signal hub for as long as they run. Setup fills the slot that the
 * concrete mode names through `HookSlot`, and teardown empties that same slot, so one shared pair
 * of methods serves all the hook modes. The free-move mode uses no slot and raises a flag on the
 * level presenter instead.
 */
#include "board/modes/score_hook_modes.h"

#include "battle/level_presenter.h"
#include "core/signal_bus.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Tools {

void ScoreHookMode::Init(const engine::Ref<Datas::ModeData>& modeData) {
  PATCHABLE(Init, modeData);
  BaseModeElement::Init(modeData);
  HookSlot().Assign(this, &ScoreHookMode::OnScoreHook);
}

void ScoreHookMode::Release() {
  PATCHABLE(Release);
  // Clears the slot whatever it holds, so two modes must not share one: releasing the first would
  // also drop the second's hook.
  HookSlot().Clear();
  BaseModeElement::Release();
}

int ScoreHookMode::OnScoreHook(engine::Ref<Datas::Combo> combo) {
  PATCHABLE(OnScoreHook, combo);
  return 0;
}

// Returned by reference, so that `Init` and `Release` act on the hub's own event and not on a
// copy.
ScoreHookMode::ScoreSlot& ModeColorBoom::HookSlot() const { return SignalBus::OnModeColorBoom; }
ScoreHookMode::ScoreSlot& ModeShareEnergy::HookSlot() const { return SignalBus::OnModeShareEnergy; }
ScoreHookMode::ScoreSlot& ModeLightningRounds::HookSlot() const { return SignalBus::OnModeLightningRounds; }
ScoreHookMode::ScoreSlot& ModeArcadeSlash::HookSlot() const { return SignalBus::OnModeArcadeSlash; }
ScoreHookMode::ScoreSlot& ModeScoreLadder::HookSlot() const { return SignalBus::OnModeScoreLadder; }
ScoreHookMode::ScoreSlot& ModeVerticalMultiple::HookSlot() const { return SignalBus::OnModeVerticalMultiple; }
ScoreHookMode::ScoreSlot& ModeBoosted::HookSlot() const { return SignalBus::OnModeBoosted; }
ScoreHookMode::ScoreSlot& ModeRampUp::HookSlot() const { return SignalBus::OnModeRampUp; }
ScoreHookMode::ScoreSlot& ModeLaserMatches::HookSlot() const { return SignalBus::OnModeLaserMatches; }
ScoreHookMode::ScoreSlot& ModeCrushDown::HookSlot() const { return SignalBus::OnModeCrushDown; }

void ModeFreelyMove::Init(const engine::Ref<Datas::ModeData>& modeData) {
  PATCHABLE(Init, modeData);
  BaseModeElement::Init(modeData);
  if (LevelPresenter) LevelPresenter->IsFreelyMove = true;
}

void ModeFreelyMove::Release() {
  PATCHABLE(Release);
  // Mirrors `Init`: the flag goes down before the base teardown, and is left alone when there is
  // no presenter.
  if (LevelPresenter) LevelPresenter->IsFreelyMove = false;
  BaseModeElement::Release();
}

}  // namespace Pelorin::Match3::Tools

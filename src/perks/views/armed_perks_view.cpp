#include "perks/views/armed_perks_view.h"

#include "battle/level_presenter.h"
#include "core/lurvik_tools.h"
#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/routine/wait.h"
#include "engine/script/patch.h"
#include "ui/battle_hud/ui_battle_presenter.h"

namespace Pelorin::Match3::Views {

using Pelorin::Match3::Tools::SignalBus;

namespace {
/// Seconds between the perk's consumption and its finish.
constexpr float kFinishSeconds = 1.0f;
}  // namespace

void ArmedPerksView::Init(bool isSelf) {
  PATCHABLE(Init, isSelf);
  BasePerksView::Init(isSelf);
  if (IsScripted()) return;
  BindButton();
  HideTip();
}

void ArmedPerksView::OnClickPerks() {
  if (!IsSelf || !IsOwnTurn() || !_uiBattlePresenter || !_uiBattlePresenter->IsUIInputAvailable) return;
  // Arming and disarming raise "Back": pressed while another perk, a hero or a chain
  // holds the board, they would pull this side's flow out of it, and the opponent's
  // side, which takes no perk use while another perk runs, would not arm at all.
  if (!IsAwaitingMove()) return;
  // Consumed, the perk is spent though its slot is marked used only a second later.
  if (_isConsumed) return;
  if (GetClickState() == Types::PerksBtnClickType::Clicked) return CancelByOwnButton();
  if (GetClickState() == Types::PerksBtnClickType::NonClicked) StartUse();
}

bool ArmedPerksView::IsCancelAccepted() { return _isArmed; }

void ArmedPerksView::ExecutePerks() {
  PATCHABLE(ExecutePerks);
  if (IsScripted()) return BasePerksView::ExecutePerks();
  if (const auto line = ExecuteLog(); !line.empty()) Pelorin::Tools::PLDebug::Log(line);
  if (SignalBus::OnPerks) SignalBus::OnPerks();
  Trigger("Prepare");
  if (_levelPresenter) _levelPresenter->FadeShowMask(_startDarkDuration, nullptr);
  if (_iconOrderTweener) _iconOrderTweener->Kill();
  SetIconFront();
  ShowTip();
  _isArmed = true;
  ArmedSlot().Assign(this, &ArmedPerksView::OnFired);
  // The flow leaves the perk state at once: the player goes on playing.
  if (SignalBus::OnBack) SignalBus::OnBack();
}

void ArmedPerksView::Disarm() {
  // Only this perk's own handler leaves the slot: another perk that armed since holds
  // it now, and its move must stay free (or doubled) whoever disarms.
  if (_isArmed) ArmedSlot().Remove(this, &ArmedPerksView::OnFired);
  _isArmed = false;
}

void ArmedPerksView::OnFired() {
  // One move only.
  Disarm();
  _isConsumed = true;
  engine::StartRoutine(*this, IEContinueArmed());
}

engine::Routine ArmedPerksView::IEContinueArmed() {
  ConfirmEffect();
  co_await engine::WaitSeconds(kFinishSeconds);
  HideTip();
  if (_levelPresenter) _levelPresenter->FadeHideMask(_startDarkDuration, nullptr);
  if (_iconOrderTweener) _iconOrderTweener->Kill();
  engine::Weak<ArmedPerksView> weak(this);
  if (_lurvikTools)
    _iconOrderTweener = _lurvikTools->DOLateExec(_startDarkDuration, [weak] {
      if (auto view = weak.Lock()) view->SetIconDefault();
    });
  // The used mark only: the flow never entered a perk state for this perk.
  if (OnFinish) OnFinish(engine::Ref<BasePerksView>(this));
}

void ArmedPerksView::CancelPerks() {
  PATCHABLE(CancelPerks);
  if (IsScripted()) return BasePerksView::CancelPerks();
  // The board's press and relayed-click handlers stay the driver's: the perk never
  // took them.
  Disarm();
  CancelAndNotify();
}

void ArmedPerksView::OnDestroy() {
  Disarm();
  KillTweens();
  BasePerksView::OnDestroy();
}

}  // namespace Pelorin::Match3::Views

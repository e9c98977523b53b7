/*
 * Drives the shuffle perk from the button press to the end of its effect. An accepted press first
 * closes a lesson still due, then starts the use; ExecutePerks begins the perk and leaves the
 * timing to the IEShuffle coroutine. The board changes between the symbol's appearance and its
 * hide. When IsScripted holds, the press, the execution and the finish go to the base class alone.
 */
#include "perks/views/shuffle_view.h"

#include "battle/level_presenter.h"
#include "battle/match3_controller.h"
#include "core/lurvik_tools.h"
#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/routine/wait.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "tutorial/tutorial_manager.h"
#include "ui/battle_hud/ui_battle_presenter.h"

namespace Pelorin::Match3::Views {

void ShuffleView::Init(bool isSelf) {
  PATCHABLE(Init, isSelf);
  BasePerksView::Init(isSelf);
  // A symbol set in the layout wins; the child is searched only when none is set.
  if (!_perksSymbol)
    if (auto symbol = Owner().GetTransform()->Find("Symbol"))
      _perksSymbol = symbol->Owner().GetComponent<engine::ClipPlayer>();
  BindButton();
  HideTip();
  HideSymbol(_perksSymbol, 0.0f);
}

void ShuffleView::OnClickPerks() {
  PATCHABLE(OnClickPerks);
  if (IsScripted()) return BasePerksView::OnClickPerks();
  if (!IsPressAccepted()) return;
  if (!Managers::TutorialManager::Instance()->IsShuffleDone()) EndPendingLesson();
  StartUse();
}

void ShuffleView::EndPendingLesson() {
  Managers::TutorialManager::Instance()->SetShuffleState(1);
  if (Managers::TutorialManager::OnHideTutorial) Managers::TutorialManager::OnHideTutorial();
  auto controller = _match3Controller.Lock();
  if (controller) {
    controller->ContinueFSM();
    controller->StartCheckInput();
  }
  if (Tools::SignalBus::OnContinueTime) Tools::SignalBus::OnContinueTime();
  // Sent last, once the state machine, the input check and the clock are running again.
  if (controller) controller->SendEvent("CheckInput");
}

void ShuffleView::ExecutePerks() {
  PATCHABLE(ExecutePerks);
  if (IsScripted()) return BasePerksView::ExecutePerks();
  BasePerksView::ExecutePerks();
  Pelorin::Tools::PLDebug::Log("ExecuteShuffle");
  BeginPerks("VS_perks_shuffle");
  HideSymbol(_perksSymbol, 0.0f);
  engine::StartRoutine(*this, IEShuffle());
}

// With the default delays the symbol appears at 0.5 s, the items move at 1.0 s, and the hide and
// EndEffect both come at 1.5 s.
engine::Routine ShuffleView::IEShuffle() {
  ConfirmEffect();
  co_await engine::WaitSeconds(_tipShowupDelay);
  ShowSymbol(_perksSymbol, _uiBattlePresenter ? _uiBattlePresenter->GetGrid3dPos() : glm::vec3(0.0f));
  co_await engine::WaitSeconds(_shuffleDelay);
  if (_levelPresenter) _levelPresenter->ShuffleItems(false);
  co_await engine::WaitSeconds(_tipHideDelay);
  HideSymbol(_perksSymbol, 1.0f);
  EndEffect();
}

void ShuffleView::FinishPerks() {
  PATCHABLE(FinishPerks);
  if (IsScripted()) return BasePerksView::FinishPerks();
  FinishAndNotify();
}

void ShuffleView::OnDestroy() {
  KillTweens();
  BasePerksView::OnDestroy();
}

}  // namespace Pelorin::Match3::Views

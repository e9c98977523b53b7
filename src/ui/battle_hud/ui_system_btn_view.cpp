/*
 * Opens and closes the exit confirmation and the settings window over a running battle, and
 * settles what happens to the board input around them. Opening either one stops the board input;
 * `HideExitPnl`, `OnCancelClick` and `SettingCloseHandler` end in `GiveInputBack`, which restarts
 * the input, closes it or leaves it alone by the battle's state, the turn and the round clock.
 * `Init` has to come first, as it hands the view to its script. The controller and net service
 * fields may stay empty: the shared instances are then used.
 */
#include "ui/battle_hud/ui_system_btn_view.h"

#include <cmath>

#include "battle/match3_controller.h"
#include "core/defines.h"
#include "core/input_manager.h"
#include "core/signal_bus.h"
#include "engine/script/patch.h"
#include "ui/battle_hud/ui_battle_presenter.h"

namespace Pelorin::Match3::Views {

using Tools::SignalBus;

namespace {
// The usual names of the view's parts, for a layout that did not link them.
void FindParts(UISystemBtnView& view) {
  const auto& root = *view.Owner().GetTransform();
  auto button = [&](std::string_view path) -> engine::Ref<engine::Button> {
    auto t = root.Find(path);
    return t ? t->Owner().GetComponent<engine::Button>() : nullptr;
  };
  if (!view._exitConfirmPnl)
    if (auto panel = root.Find("ExitConfirm"))
      view._exitConfirmPnl = engine::Ref<engine::SceneObject>(&panel->Owner());
  if (!view._exitBtn) view._exitBtn = button("Exit");
  if (!view._leaveBtn) view._leaveBtn = button("ExitConfirm/Window/Body/Leave");
  if (!view._cancelBtn) view._cancelBtn = button("ExitConfirm/Window/Body/Cancel");
  if (!view._settingBtn) view._settingBtn = button("Settings");
}

void StopBoardInput() {
  if (auto input = InputManager::Instance()) input->StopCheckInput();
}
}  // namespace

namespace {
/// Binds a script component that has not woken yet; true when it is bound.
bool Bind(const engine::Ref<OrlamEngine::Lua::LuaScriptInstanceBehaviour>& script) {
  // A script that is already bound is not initialised again. The state is read once more after
  // `Init`, so the answer tells whether the binding took hold.
  if (!script) return false;
  if (!script->Helper()->IsValid())
    script->Helper()->Init(script.Get(), script->LuaScriptPath, script->LuaManager);
  return script->Helper()->IsValid();
}
}  // namespace

void UISystemBtnView::OnDestroy() {
  // The HUD that the controller holds holds this view: the controller its script gave
  // it would keep the whole battle alive.
  _match3Controller = nullptr;
  _netService = nullptr;
  _settingWin = nullptr;
  MonoBase::OnDestroy();
}

void UISystemBtnView::Init() {
  PATCHABLE(Init);
  // Comes before the script's `Init`, so that the script already finds the parts in place. Links
  // made by the layout are kept.
  FindParts(*this);
  // The script gives the view its parts and binds them: it reaches the view as "view".
  if (auto table = ScriptTable()) table->Set("view", engine::Ref<UISystemBtnView>(this));
  CallLua("Init");
}

// Has three outcomes. Outside `CheckInputState` nothing changes; in that state, but on the other
// side's turn or with the clock run out, the input is closed; otherwise the signal is raised, the
// HUD input opens and the controller checks for input again.
void UISystemBtnView::GiveInputBack() {
  auto controller = _match3Controller ? _match3Controller : Controllers::Match3Controller::Instance();
  if (!controller) return;
  auto hud = controller->UIBattlePresenter;
  // A round time of -1 stands for a clock that has run out, so a missing HUD counts as no time
  // left.
  const float timeLeft = hud ? hud->GetRoundTimeLeft() : -1.0f;
  auto graph = controller->FsmOwner;
  if (!graph || graph->CurrentStateName() != Datas::Defines::FSMState::CheckInputState) return;
  auto net = _netService ? _netService : Services::NetService::Instance();
  const bool selfTurn = net && net->IsSelfTurn();
  // Compares with -1 within a small tolerance, as the time is a float: -1.0 gives 0 and closes the
  // input, 0.5 gives 1.5 and passes. With no net service the turn counts as the other side's.
  if (!selfTurn || std::fabs(timeLeft + 1.0f) < 1e-4f) {
    StopBoardInput();
    if (hud) hud->CloseUIInput();
    return;
  }
  if (SignalBus::OnCheckInput) SignalBus::OnCheckInput();
  if (hud) hud->OpenUIInput();
  controller->StartCheckInput();
}

void UISystemBtnView::ShowExitPnl() {
  PATCHABLE(ShowExitPnl);
  if (_exitConfirmPnl) _exitConfirmPnl->SetActive(true);
  if (_leaveBtn) _leaveBtn->interactable = true;
  StopBoardInput();
  AddPopupOpenedRecord();
}

void UISystemBtnView::HideExitPnl() {
  PATCHABLE(HideExitPnl);
  // `MobileBackDismiss` calls this whether or not the panel is open. Without the test, a back
  // press with nothing to close would still run `GiveInputBack` and could start or close the
  // input.
  if (!_exitConfirmPnl || !_exitConfirmPnl->ActiveSelf()) return;
  _exitConfirmPnl->SetActive(false);
  GiveInputBack();
}

void UISystemBtnView::ShureExit() {
  PATCHABLE(ShureExit);
  if (SignalBus::OnPressSurrender) SignalBus::OnPressSurrender();
  // A second tap must not give up twice.
  if (_leaveBtn) _leaveBtn->onClick.Clear();
  Close();
}

void UISystemBtnView::OnCancelClick() {
  PATCHABLE(OnCancelClick);
  if (_exitConfirmPnl) _exitConfirmPnl->SetActive(false);
  GiveInputBack();
  OnRemovePopupOpenedRecord();
}

void UISystemBtnView::OnSettingClick() {
  PATCHABLE(OnSettingClick);
  if (!_settingWin) {
    // With no template the click ends here, before the board input is stopped.
    if (!_settingWinPre) return;
    auto parent = Owner().GetTransform()->Parent();
    auto window = engine::SceneObject::Instantiate(_settingWinPre, parent);
    _settingWin = window ? window->GetComponent<OrlamEngine::Lua::LuaScriptInstanceBehaviour>() : nullptr;
    if (!_settingWin) return;
    Bind(_settingWin);
    _settingWin->CallAction("Init");
    // The window's script keeps this callback and the view keeps the window, so a strong reference
    // would be a cycle that holds both alive.
    engine::Weak<UISystemBtnView> weak(this);
    if (_settingWin->Helper()->IsValid())
      _settingWin->Helper()->Table()->Set("OnCloseMusicSetting", std::function<void()>([weak] {
                                            if (auto view = weak.Lock()) view->SettingCloseHandler();
                                          }));
  } else {
    // Later openings reuse the window: it is reset instead of initialised, and the close callback
    // set at its creation still serves.
    Bind(_settingWin);
    _settingWin->CallAction("resetView");
  }
  _settingWin->CallAction("Open");
  StopBoardInput();
}

void UISystemBtnView::SettingCloseHandler() {
  PATCHABLE(SettingCloseHandler);
  GiveInputBack();
}

// Unlike `HideExitPnl`, this does not give the input back.
void UISystemBtnView::CloseWindows() {
  PATCHABLE(CloseWindows);
  Close();
  if (_exitConfirmPnl) _exitConfirmPnl->SetActive(false);
}

// Answers true even when no confirmation panel was open.
bool UISystemBtnView::MobileBackDismiss() {
  PATCHABLE(MobileBackDismiss);
  HideExitPnl();
  return true;
}

}  // namespace Pelorin::Match3::Views

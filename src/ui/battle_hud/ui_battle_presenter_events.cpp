// The HUD presenter's hub handlers: steps, scores, energy, hero skills and the
// input layers.
#include "battle/battle_records.h"
#include "battle/level_presenter.h"
#include "battle/match3_controller.h"
#include "battle/net_service.h"
#include "core/defines.h"
#include "core/lurvik_tools.h"
#include "core/signal_bus.h"
#include "engine/render/renderer.h"
#include "engine/script/patch.h"
#include "ui/battle_hud/ui_battle_presenter.h"
#include "ui/battle_hud/ui_player_view.h"

namespace Pelorin::Match3::Presenters {

using Datas::BattleInfo;
using engine::Ref;
using Tools::SignalBus;
using Views::UIPlayerView;

namespace {
constexpr float kSoundGap = 1.0f;         // score and charge sounds play at most once a second
constexpr float kApplyScoreDelay = 0.7f;  // a move's pending score is applied this long after it settles
constexpr const char* kScoreSound = "VS_score";
constexpr const char* kChargeSound = "VS_charge";
constexpr const char* kStepSound = "VS_recover_step_1";

// Hands the clip to the audio slot together with the one-second gap; the gap is passed on, not
// measured here. While no handler is set on the bus the request is dropped without a sound.
void PlayOnce(const char* clip) {
  if (SignalBus::OnPlayAudioOnce) SignalBus::OnPlayAudioOnce(clip, kSoundGap);
}
void Play(const char* clip) {
  if (SignalBus::OnPlayAudio) SignalBus::OnPlayAudio(clip);
}
}  // namespace

// Handlers are bound to this presenter, so each Add here needs a Remove with the same object and
// method in ClearCallbacks. A new event has to go into both lists. Both card-cancel signals lead
// to the same handler, so either one refills the energy.
void UIBattlePresenter::InitCallbacks() {
  PATCHABLE(InitCallbacks);
  if (_callbacksOn) return;  // one subscription per presenter, however often Init runs
  _callbacksOn = true;
  _resultSubscribed = true;
  SignalBus::OnSwipeSuccess.Add(this, &UIBattlePresenter::Match3_OnSwipeSuccess);
  SignalBus::OnUserStepAdded.Add(this, &UIBattlePresenter::Match3_OnUserStepAdded);
  SignalBus::OnOpStepAdded.Add(this, &UIBattlePresenter::Match3_OnOtherStepAdded);
  SignalBus::OnAddScore1.Add(this, &UIBattlePresenter::Match3_OnAddScore1);
  SignalBus::OnAddScore.Add(this, &UIBattlePresenter::Match3_OnAddScore);
  SignalBus::OnEnergyAdded.Add(this, &UIBattlePresenter::Match3_OnEnergyAdded);
  SignalBus::OnCardUsed.Add(this, &UIBattlePresenter::Match3_OnCardUsed);
  SignalBus::OnCardCancel.Add(this, &UIBattlePresenter::Match3_OnCardCancel);
  SignalBus::OnCardWilllingCancel.Add(this, &UIBattlePresenter::Match3_OnCardCancel);
  SignalBus::OnGridPosSetComplete.Add(this, &UIBattlePresenter::Match3_OnGridPosSetComplete);
  SignalBus::OnOtherIcon.Add(this, &UIBattlePresenter::OtherIconFinish);
  SignalBus::OnSelfIcon.Add(this, &UIBattlePresenter::SelfIconFinish);
  SignalBus::OnSkillFinish.Add(this, &UIBattlePresenter::FinishSkill);
  SignalBus::OnOpenResult.Add(this, &UIBattlePresenter::ShowBattleResult);
}

// Returns at once when nothing is subscribed, so a repeated call does no harm. Resetting the flag
// lets a later InitCallbacks subscribe again.
void UIBattlePresenter::ClearCallbacks() {
  PATCHABLE(ClearCallbacks);
  if (!_callbacksOn) return;
  _callbacksOn = false;
  SignalBus::OnSwipeSuccess.Remove(this, &UIBattlePresenter::Match3_OnSwipeSuccess);
  SignalBus::OnUserStepAdded.Remove(this, &UIBattlePresenter::Match3_OnUserStepAdded);
  SignalBus::OnOpStepAdded.Remove(this, &UIBattlePresenter::Match3_OnOtherStepAdded);
  SignalBus::OnAddScore1.Remove(this, &UIBattlePresenter::Match3_OnAddScore1);
  SignalBus::OnAddScore.Remove(this, &UIBattlePresenter::Match3_OnAddScore);
  SignalBus::OnEnergyAdded.Remove(this, &UIBattlePresenter::Match3_OnEnergyAdded);
  SignalBus::OnCardUsed.Remove(this, &UIBattlePresenter::Match3_OnCardUsed);
  SignalBus::OnCardCancel.Remove(this, &UIBattlePresenter::Match3_OnCardCancel);
  SignalBus::OnCardWilllingCancel.Remove(this, &UIBattlePresenter::Match3_OnCardCancel);
  SignalBus::OnGridPosSetComplete.Remove(this, &UIBattlePresenter::Match3_OnGridPosSetComplete);
  SignalBus::OnOtherIcon.Remove(this, &UIBattlePresenter::OtherIconFinish);
  SignalBus::OnSelfIcon.Remove(this, &UIBattlePresenter::SelfIconFinish);
  SignalBus::OnSkillFinish.Remove(this, &UIBattlePresenter::FinishSkill);
  // The result handler has a flag of its own, so it is removed only while that flag still marks it
  // as subscribed.
  if (_resultSubscribed) SignalBus::OnOpenResult.Remove(this, &UIBattlePresenter::ShowBattleResult);
  _resultSubscribed = false;
}

void UIBattlePresenter::OtherIconFinish() {
  PATCHABLE(OtherIconFinish);
  if (_otherView) _otherView->ShowIcon();
}

void UIBattlePresenter::SelfIconFinish() {
  PATCHABLE(SelfIconFinish);
  if (_userView) _userView->ShowIcon();
}

// ---- Steps

void UIBattlePresenter::Match3_OnSwipeSuccess() {
  PATCHABLE(Match3_OnSwipeSuccess);
  // The free-move perk takes the decrease over while it is active.
  if (SignalBus::OnStepDecrease) {
    // With a handler set, the stored step count and the panel are both left alone here, and the
    // step lock is not looked at either.
    SignalBus::OnStepDecrease();
    return;
  }
  if (_netService && _netService->IsStepLocked) return;
  // The move is charged to the side whose turn it is. One flag picks both the record and the
  // panel, so the number shown belongs to the record that changed. Without a record nothing is
  // counted; without a panel the count still drops.
  const bool self = IsSelfTurn();
  auto data = self ? BattleInfo::UserInfo : BattleInfo::OpInfo;
  if (!data) return;
  data->Step -= 1;  // no lower bound: the peer counts the same way
  if (auto panel = PanelOf(self)) panel->UpdateStep(data->Step);
}

// Only shows the stored count and adds nothing itself, so the record must already hold the new
// value when the signal fires. The sound plays even if the panel or the record is missing.
void UIBattlePresenter::Match3_OnUserStepAdded() {
  PATCHABLE(Match3_OnUserStepAdded);
  if (_userView && BattleInfo::UserInfo) _userView->UpdateStep(BattleInfo::UserInfo->Step);
  Play(kStepSound);
}

void UIBattlePresenter::Match3_OnOtherStepAdded() {
  PATCHABLE(Match3_OnOtherStepAdded);
  if (_otherView && BattleInfo::OpInfo) _otherView->UpdateStep(BattleInfo::OpInfo->Step);
  Play(kStepSound);
}

// Redraws both step counts from the records without a sound, for use when no step was gained.
void UIBattlePresenter::UpdateStep() {
  PATCHABLE(UpdateStep);
  if (_userView && BattleInfo::UserInfo) _userView->UpdateStep(BattleInfo::UserInfo->Step);
  if (_otherView && BattleInfo::OpInfo) _otherView->UpdateStep(BattleInfo::OpInfo->Step);
}

// ---- Scores

void UIBattlePresenter::Match3_OnAddScore1(bool isUser) {
  PATCHABLE(Match3_OnAddScore1, isUser);
  if (auto panel = PanelOf(isUser)) panel->AddScore1();
  PlayOnce(kScoreSound);
}

void UIBattlePresenter::Match3_OnAddScore(bool isUser, std::int32_t score) {
  PATCHABLE(Match3_OnAddScore, isUser, score);
  if (auto panel = PanelOf(isUser)) panel->AddScore(score);
  PlayOnce(kScoreSound);
}

// Kills the delay held in the slot before storing the new one, so a replaced request cannot fire
// later. An empty slot is fine.
void UIBattlePresenter::SetTweener(Ref<engine::Tween>& slot, Ref<engine::Tween> tween) {
  if (slot) slot->Kill(false);
  slot = std::move(tween);
}

void UIBattlePresenter::CheckApplyScore() {
  PATCHABLE(CheckApplyScore);
  // The side is fixed now rather than when the delay ends, so a turn change in between does not
  // move the score to the other panel. Each side has its own slot: user requests at 0.0 s and 0.5
  // s lead to one apply at 1.2 s, and an opponent request leaves that one running.
  const bool self = IsSelfTurn();
  // Held weakly so the pending delay does not keep the panel alive; if the panel has gone by then,
  // the callback does nothing.
  engine::Weak<UIPlayerView> panel(PanelOf(self));
  // Only the last request of a side within the delay applies.
  SetTweener(self ? _userScoreTweener : _otherScoreTweener,
             Pelorin::Tools::LurvikTools::Instance()->DOLateExec(kApplyScoreDelay, [panel] {
               if (auto p = panel.Lock()) p->ApplyScore();
             }));
}

// ---- Energy and hero skills

void UIBattlePresenter::PlaySkillLight(const Ref<UIPlayerView>& panel, bool on) {
  if (panel && panel->FX_SkillFull_light) panel->FX_SkillFull_light->SetActive(on);
}

void UIBattlePresenter::PlayRemind(const Ref<UIPlayerView>& panel) {
  if (panel && panel->Role) panel->Role->SetAnimation(0, "Remind", false);
}

void UIBattlePresenter::Match3_OnEnergyAdded() {
  PATCHABLE(Match3_OnEnergyAdded);
  // UpdateEnergy both redraws the bar and reports whether it is full, so this call must stay even
  // where the result is not used. A missing panel or record counts as not full.
  const bool userFull =
      _userView && BattleInfo::UserInfo && _userView->UpdateEnergy(BattleInfo::UserInfo->GetEnergy());
  const bool otherFull =
      _otherView && BattleInfo::OpInfo && _otherView->UpdateEnergy(BattleInfo::OpInfo->GetEnergy());
  PlayOnce(kChargeSound);
  const bool self = IsSelfTurn();
  // Both bars were refreshed above, but only the side on turn gets the reminder and the light. If
  // the waiting side is the full one, nothing is lit here.
  if ((self ? userFull : otherFull)) {
    PlayRemind(PanelOf(self));
    PlaySkillLight(PanelOf(self), true);
  }
  // Adds one per event for the side on turn, whatever the amount of energy gained and whether or
  // not the bar is full.
  if (auto stored = _levelPresenter ? _levelPresenter->BattleStoredData : nullptr)
    (self ? stored->UserEnergyCount : stored->OtherEnergyCount) += 1;
}

void UIBattlePresenter::Match3_OnCardUsed(bool isUser) {
  PATCHABLE(Match3_OnCardUsed, isUser);
  auto data = isUser ? BattleInfo::UserInfo : BattleInfo::OpInfo;
  // The record is emptied before the panel check, so the energy is spent even when there is no
  // panel to show it.
  if (data) data->SetEnergy(0);
  auto panel = PanelOf(isUser);
  if (!panel) return;
  panel->UpdateEnergy(0);
  PlaySkillLight(panel, false);
  panel->EnergySkilling();
}

void UIBattlePresenter::Match3_OnCardCancel(bool isUser) {
  PATCHABLE(Match3_OnCardCancel, isUser);
  auto data = isUser ? BattleInfo::UserInfo : BattleInfo::OpInfo;
  auto panel = PanelOf(isUser);
  if (data) {
    // A cancelled skill gives back a full bar rather than the amount held before: with a maximum
    // of 10, the record goes from 0 to 10.
    data->SetEnergy(data->MaxEnergy);
    if (panel) panel->UpdateEnergy(data->GetEnergy());
  }
  if (!panel) return;
  // The own side waits to fire again; the opponent's light goes off while it stores.
  PlaySkillLight(panel, isUser);
  if (isUser) {
    panel->EnergyFull();
    panel->WaitForActivate();
  } else {
    panel->EnergyStoring();
  }
}

void UIBattlePresenter::FinishSkill() {
  PATCHABLE(FinishSkill);
  const bool self = IsSelfTurn();
  // Storing comes first because ShowUserActivate may then switch the user's panel to full, if the
  // record is already at its maximum again. In the reverse order the panel would end up storing
  // with a full bar.
  if (auto panel = PanelOf(self)) panel->EnergyStoring();
  if (self)
    ShowUserActivate();
  else
    ShowOtherActivate();
  if (auto stored = _levelPresenter ? _levelPresenter->BattleStoredData : nullptr)
    (self ? stored->UserSkillCount : stored->OtherSkillCount) += 1;
}

void UIBattlePresenter::ShowUserActivate() {
  PATCHABLE(ShowUserActivate);
  auto data = BattleInfo::UserInfo;
  // Below the maximum nothing changes, and a light already on is not switched off: with a maximum
  // of 10, energy 9 returns here and 10 goes on.
  if (!data || data->GetEnergy() < data->MaxEnergy) return;
  if (_userView) _userView->EnergyFull();
  PlayRemind(_userView);
  PlaySkillLight(_userView, true);
}

// Unlike the user's version this does not call EnergyFull, so the opponent's panel keeps the
// energy state it had and only the hero and the light react.
void UIBattlePresenter::ShowOtherActivate() {
  PATCHABLE(ShowOtherActivate);
  auto data = BattleInfo::OpInfo;
  if (!data || data->GetEnergy() < data->MaxEnergy) return;
  PlayRemind(_otherView);
  PlaySkillLight(_otherView, true);
}

// Undoes the look set by ShowUserActivate: storing state, hero back to "Idle", light off. The
// energy in the record is not changed, so a later ShowUserActivate can light a full bar again.
void UIBattlePresenter::HideUserActivate() {
  PATCHABLE(HideUserActivate);
  if (!_userView) return;
  _userView->EnergyStoring();
  if (_userView->Role) _userView->Role->SetAnimation(0, "Idle", false);
  PlaySkillLight(_userView, false);
}

void UIBattlePresenter::HideOpActivate() {
  PATCHABLE(HideOpActivate);
  if (!_otherView) return;
  _otherView->EnergyStoring();
  if (_otherView->Role) _otherView->Role->SetAnimation(0, "Idle", false);
  PlaySkillLight(_otherView, false);
}

void UIBattlePresenter::SetUserEnergyInteractable(bool isActive) {
  PATCHABLE(SetUserEnergyInteractable, isActive);
  if (_userView) _userView->SetEnergyInteractable(isActive);
}

void UIBattlePresenter::CoverUserEnergy(Ref<engine::RectTransform> blueEnergyPnl) {
  PATCHABLE(CoverUserEnergy, blueEnergyPnl);
  if (_userView) _userView->CoverEnergyView(blueEnergyPnl);
}

void UIBattlePresenter::CoverOtherEnergy(Ref<engine::RectTransform> redEnergyPnl) {
  PATCHABLE(CoverOtherEnergy, redEnergyPnl);
  if (_otherView) _otherView->CoverEnergyView(redEnergyPnl);
}

void UIBattlePresenter::CoverUserRole(Ref<engine::RectTransform> roleImg) {
  PATCHABLE(CoverUserRole, roleImg);
  if (_userView) _userView->CoverRole(roleImg);
}

// ---- Heroes and panels

void UIBattlePresenter::BrightenRoles() {
  PATCHABLE(BrightenRoles);
  for (const auto& panel : {_userView, _otherView}) {
    if (!panel) continue;
    panel->SetFront();
    panel->SetEnergyBright();
  }
}

// Brings the side on turn forward and dims the other. It reads the turn when called, so it has to
// run after the turn has changed; BrightenRoles lights both sides regardless of turn.
void UIBattlePresenter::BrightenRolesBySide() {
  PATCHABLE(BrightenRolesBySide);
  const bool self = IsSelfTurn();
  if (auto moving = PanelOf(self)) {
    moving->SetFront();
    moving->SetEnergyBright();
  }
  if (auto waiting = PanelOf(!self)) {
    waiting->SetBack();
    waiting->SetEnergyDark();
  }
}

// Gives one order to all renderers found under the hero, so any differences in sorting order
// between its parts are lost, and ResetRoleSorting does not bring them back.
void UIBattlePresenter::SetRoleOrderInLayer(Ref<engine::SkeletalPlayer> role, std::int32_t order) {
  PATCHABLE(SetRoleOrderInLayer, role, order);
  if (!role) return;
  for (const auto& renderer : role->Owner().GetComponentsInChildren<engine::Renderer>(true))
    renderer->SetSortingOrder(order);
}

void UIBattlePresenter::SetRoleSortingFront(Ref<engine::SkeletalPlayer> role) {
  PATCHABLE(SetRoleSortingFront, role);
  SetRoleOrderInLayer(role, Datas::Defines::SortingOrderVal::RoleFront);
}

void UIBattlePresenter::ResetRoleSorting(Ref<engine::SkeletalPlayer> role) {
  PATCHABLE(ResetRoleSorting, role);
  SetRoleOrderInLayer(role, Datas::Defines::SortingOrderVal::RoleDefault);
}

void UIBattlePresenter::ShowRoles() {
  PATCHABLE(ShowRoles);
  // Both heroes are made active before SetFront runs on either panel. SetFront is also called on a
  // panel that has no hero.
  for (const auto& panel : {_userView, _otherView})
    if (panel && panel->Role) panel->Role->Owner().SetActive(true);
  for (const auto& panel : {_userView, _otherView})
    if (panel) panel->SetFront();
}

// ---- Input layers

void UIBattlePresenter::CloseUIInput() {
  PATCHABLE(CloseUIInput);
  // The flag is set even when the layout has no cover, so code that reads it still sees the input
  // as closed. This cover and the board overlay below are switched separately; opening one does
  // not open the other.
  IsUIInputAvailable = false;
  if (_coverTsfm) _coverTsfm->SetActive(true);
}

void UIBattlePresenter::OpenUIInput() {
  PATCHABLE(OpenUIInput);
  IsUIInputAvailable = true;
  if (_coverTsfm) _coverTsfm->SetActive(false);
}

// The names run opposite to the object's state: starting input hides the overlay button, stopping
// it shows the button so that it catches the taps. IsUIInputAvailable is not touched by either.
void UIBattlePresenter::StartUIInput() {
  PATCHABLE(StartUIInput);
  if (_inputOverlayBtn) _inputOverlayBtn->Owner().SetActive(false);
}

void UIBattlePresenter::StopUIInput() {
  PATCHABLE(StopUIInput);
  if (_inputOverlayBtn) _inputOverlayBtn->Owner().SetActive(true);
}

}  // namespace Pelorin::Match3::Presenters

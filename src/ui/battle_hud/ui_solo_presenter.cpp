/*
 * Passes the solo battle screen's operations on to its script and reads layout values back from
 * it. Every method goes through its `PATCHABLE` line and then makes a single `CallLua`, naming the
 * result type where a value is returned. No method here reads or writes a field, so whatever state
 * there is between calls lives on the script's side. Function names are plain strings that the
 * compiler does not check, so a rename has to be made in the script as well.
 */
#include "ui/battle_hud/ui_solo_presenter.h"

#include "engine/script/patch.h"

namespace Pelorin::Match3::Presenters {

// Each operation is one call of the script function named after it; without a bound
// script it does nothing and answers the zero value of its result.

engine::Ref<Views::UIPlayerView> UISoloPresenter::UserView() const {
  // The script's name carries a "Get" that the C++ name lacks. The cast is there because this
  // accessor is const while the script call is made on a non-const presenter. Without a script the
  // reference is empty, so callers need to test it.
  PATCHABLE(UserView);
  return const_cast<UISoloPresenter*>(this)->CallLua<engine::Ref<Views::UIPlayerView>>("GetUserView");
}

engine::Ref<engine::RectTransform> UISoloPresenter::CanvasRectTransform() const {
  PATCHABLE(CanvasRectTransform);
  // Uses the same cast as `UserView`, and the script name again has an added "Get". The result is
  // asked for on each call and not cached.
  return const_cast<UISoloPresenter*>(this)->CallLua<engine::Ref<engine::RectTransform>>(
      "GetCanvasRectTransform");
}

void UISoloPresenter::Init() {
  PATCHABLE(Init);
  CallLua("Init");
}

void UISoloPresenter::SetFrame() {
  PATCHABLE(SetFrame);
  CallLua("SetFrame");
}

// The result is a two-component vector although the name ends in "3d"; the other size and position
// getters here use three components.
glm::vec2 UISoloPresenter::GetFrameBackSize3d() {
  PATCHABLE(GetFrameBackSize3d);
  return CallLua<glm::vec2>("GetFrameBackSize3d");
}

// The callback is handed over and not called or kept here, so the script decides when it runs.
// Without a script it does not run at all, and a flow waiting on it would not go on.
void UISoloPresenter::ShowUserRoundTip(std::int32_t roundIndex, std::int32_t sideIndex,
                                       std::int32_t totalRound, Callback onComplete) {
  PATCHABLE(ShowUserRoundTip, roundIndex, sideIndex, totalRound, onComplete);
  CallLua("ShowUserRoundTip", roundIndex, sideIndex, totalRound, onComplete);
}

// The side is expressed by the choice of function, not by an argument, so this and
// `ShowUserRoundTip` need separate script functions.
void UISoloPresenter::ShowOpRoundTip(std::int32_t roundIndex, std::int32_t sideIndex, std::int32_t totalRound,
                                     Callback onComplete) {
  PATCHABLE(ShowOpRoundTip, roundIndex, sideIndex, totalRound, onComplete);
  CallLua("ShowOpRoundTip", roundIndex, sideIndex, totalRound, onComplete);
}

// No round or side is passed, so the script has to know itself which tip is open.
void UISoloPresenter::EndRoundTip(Callback onComplete) {
  PATCHABLE(EndRoundTip, onComplete);
  CallLua("EndRoundTip", onComplete);
}

void UISoloPresenter::ShowRoundTipWaiting() {
  PATCHABLE(ShowRoundTipWaiting);
  CallLua("ShowRoundTipWaiting");
}

// Carries no step count; the script has to get the current value from elsewhere.
void UISoloPresenter::UpdateStep() {
  PATCHABLE(UpdateStep);
  CallLua("UpdateStep");
}

void UISoloPresenter::CloseUIInput() {
  PATCHABLE(CloseUIInput);
  CallLua("CloseUIInput");
}

void UISoloPresenter::OpenUIInput() {
  PATCHABLE(OpenUIInput);
  CallLua("OpenUIInput");
}

// Takes fractional time, unlike the two timeout countdowns further down, which take whole numbers.
void UISoloPresenter::SetCountdown(float timeLeft) {
  PATCHABLE(SetCountdown, timeLeft);
  CallLua("SetCountdown", timeLeft);
}

void UISoloPresenter::ShowUserCountdown() {
  PATCHABLE(ShowUserCountdown);
  CallLua("ShowUserCountdown");
}

void UISoloPresenter::ShowOtherCountdown() {
  PATCHABLE(ShowOtherCountdown);
  CallLua("ShowOtherCountdown");
}

// The count goes over unchecked, so zero or a negative value reaches the script as it is.
void UISoloPresenter::SetBattleRoundCount(std::int32_t count) {
  PATCHABLE(SetBattleRoundCount, count);
  CallLua("SetBattleRoundCount", count);
}

void UISoloPresenter::ShowBattleRound() {
  PATCHABLE(ShowBattleRound);
  CallLua("ShowBattleRound");
}

void UISoloPresenter::BrightenRoles() {
  PATCHABLE(BrightenRoles);
  CallLua("BrightenRoles");
}

void UISoloPresenter::BrightenRolesBySide() {
  PATCHABLE(BrightenRolesBySide);
  CallLua("BrightenRolesBySide");
}

void UISoloPresenter::ShowBattleResult() {
  PATCHABLE(ShowBattleResult);
  CallLua("ShowBattleResult");
}

void UISoloPresenter::ShowMatchOverAni() {
  PATCHABLE(ShowMatchOverAni);
  CallLua("ShowMatchOverAni");
}

// Without a script the answer is (0,0,0), which cannot be told apart from a real position at the
// origin. The same holds for the other position getters.
glm::vec3 UISoloPresenter::GetUserScoreWorldPos() {
  PATCHABLE(GetUserScoreWorldPos);
  return CallLua<glm::vec3>("GetUserScoreWorldPos");
}

glm::vec3 UISoloPresenter::GetOpScoreWorldPos() {
  PATCHABLE(GetOpScoreWorldPos);
  return CallLua<glm::vec3>("GetOpScoreWorldPos");
}

glm::vec3 UISoloPresenter::GetUserMultipleTextWorldPos() {
  PATCHABLE(GetUserMultipleTextWorldPos);
  return CallLua<glm::vec3>("GetUserMultipleTextWorldPos");
}

glm::vec3 UISoloPresenter::GetOpMultipleTextWorldPos() {
  PATCHABLE(GetOpMultipleTextWorldPos);
  return CallLua<glm::vec3>("GetOpMultipleTextWorldPos");
}

// The index is passed on without a range check or a change of base, so the script's own numbering
// applies.
glm::vec3 UISoloPresenter::GetUserStepWorldPos(std::int32_t stepIndex) {
  PATCHABLE(GetUserStepWorldPos, stepIndex);
  return CallLua<glm::vec3>("GetUserStepWorldPos", stepIndex);
}

glm::vec3 UISoloPresenter::GetUserEnergyWorldPos() {
  PATCHABLE(GetUserEnergyWorldPos);
  return CallLua<glm::vec3>("GetUserEnergyWorldPos");
}

glm::vec3 UISoloPresenter::GetUserSkillBtnWorldPos() {
  PATCHABLE(GetUserSkillBtnWorldPos);
  return CallLua<glm::vec3>("GetUserSkillBtnWorldPos");
}

glm::vec3 UISoloPresenter::GetOpSkillBtnWorldPos() {
  PATCHABLE(GetOpSkillBtnWorldPos);
  return CallLua<glm::vec3>("GetOpSkillBtnWorldPos");
}

glm::vec3 UISoloPresenter::GetOpEnergyWorldPos() {
  PATCHABLE(GetOpEnergyWorldPos);
  return CallLua<glm::vec3>("GetOpEnergyWorldPos");
}

// As with the user's steps, the index is neither checked nor shifted on the way.
glm::vec3 UISoloPresenter::GetOpStepWorldPos(std::int32_t stepIndex) {
  PATCHABLE(GetOpStepWorldPos, stepIndex);
  return CallLua<glm::vec3>("GetOpStepWorldPos", stepIndex);
}

glm::vec3 UISoloPresenter::Get3dImgPos() {
  PATCHABLE(Get3dImgPos);
  return CallLua<glm::vec3>("Get3dImgPos");
}

// The zero answer given without a script is no neutral scale: applied to an object it would
// collapse it, whereas 1 would leave it unchanged.
glm::vec3 UISoloPresenter::Get3dImgScaler() {
  PATCHABLE(Get3dImgScaler);
  return CallLua<glm::vec3>("Get3dImgScaler");
}

glm::vec3 UISoloPresenter::GetGridPanelSize() {
  PATCHABLE(GetGridPanelSize);
  return CallLua<glm::vec3>("GetGridPanelSize");
}

// Here too the answer without a script is a scale of zero, not one.
glm::vec3 UISoloPresenter::Get1080Scale() {
  PATCHABLE(Get1080Scale);
  return CallLua<glm::vec3>("Get1080Scale");
}

glm::vec3 UISoloPresenter::GetUIBackBottomPos() {
  PATCHABLE(GetUIBackBottomPos);
  return CallLua<glm::vec3>("GetUIBackBottomPos");
}

// Can be 0 when no script is bound, so test it before using it as a divisor.
float UISoloPresenter::GetBottomViewportHeight() {
  PATCHABLE(GetBottomViewportHeight);
  return CallLua<float>("GetBottomViewportHeight");
}

glm::vec3 UISoloPresenter::GetGrid3dPos() {
  PATCHABLE(GetGrid3dPos);
  return CallLua<glm::vec3>("GetGrid3dPos");
}

void UISoloPresenter::CreateRoleViews() {
  PATCHABLE(CreateRoleViews);
  CallLua("CreateRoleViews");
}

void UISoloPresenter::ShowRoles() {
  PATCHABLE(ShowRoles);
  CallLua("ShowRoles");
}

void UISoloPresenter::OpenLoading() {
  PATCHABLE(OpenLoading);
  CallLua("OpenLoading");
}

// Closing may take time, so follow-up work belongs in `onComplete`; the return of this call says
// nothing about the loading screen being gone.
void UISoloPresenter::CloseLoading(Callback onComplete) {
  PATCHABLE(CloseLoading, onComplete);
  CallLua("CloseLoading", onComplete);
}

void UISoloPresenter::CheckApplyScore() {
  PATCHABLE(CheckApplyScore);
  CallLua("CheckApplyScore");
}

// `StartUIInput` and `StopUIInput` reach different script functions from `OpenUIInput` and
// `CloseUIInput`, so one pair cannot be assumed to undo the other.
void UISoloPresenter::StartUIInput() {
  PATCHABLE(StartUIInput);
  CallLua("StartUIInput");
}

void UISoloPresenter::StopUIInput() {
  PATCHABLE(StopUIInput);
  CallLua("StopUIInput");
}

void UISoloPresenter::ShowWholeMask() {
  PATCHABLE(ShowWholeMask);
  CallLua("ShowWholeMask");
}

// The duration is forwarded without conversion, and the callback is left to the script to run.
void UISoloPresenter::HideWholeMask(float duration, Callback onComplete) {
  PATCHABLE(HideWholeMask, duration, onComplete);
  CallLua("HideWholeMask", duration, onComplete);
}

// The presenter does not remember which role was passed, which is why `ResetRoleSorting` takes the
// role again.
void UISoloPresenter::SetRoleSortingFront(engine::Ref<engine::SkeletalPlayer> role) {
  PATCHABLE(SetRoleSortingFront, role);
  CallLua("SetRoleSortingFront", role);
}

void UISoloPresenter::ResetRoleSorting(engine::Ref<engine::SkeletalPlayer> role) {
  PATCHABLE(ResetRoleSorting, role);
  CallLua("ResetRoleSorting", role);
}

void UISoloPresenter::ShowUserActivate() {
  PATCHABLE(ShowUserActivate);
  CallLua("ShowUserActivate");
}

void UISoloPresenter::ShowOtherActivate() {
  PATCHABLE(ShowOtherActivate);
  CallLua("ShowOtherActivate");
}

void UISoloPresenter::HideUserActivate() {
  PATCHABLE(HideUserActivate);
  CallLua("HideUserActivate");
}

// The script name says "Op" where the matching show call says "Other". Both strings must stay as
// the script spells them.
void UISoloPresenter::HideOpActivate() {
  PATCHABLE(HideOpActivate);
  CallLua("HideOpActivate");
}

// The panel reference is forwarded without a null test, so the caller decides whether an empty one
// may be sent.
void UISoloPresenter::CoverUserEnergy(engine::Ref<engine::RectTransform> blueEnergyPnl) {
  PATCHABLE(CoverUserEnergy, blueEnergyPnl);
  CallLua("CoverUserEnergy", blueEnergyPnl);
}

void UISoloPresenter::CoverOtherEnergy(engine::Ref<engine::RectTransform> redEnergyPnl) {
  PATCHABLE(CoverOtherEnergy, redEnergyPnl);
  CallLua("CoverOtherEnergy", redEnergyPnl);
}

// Whole numbers are expected; a caller holding fractional time has to choose its own rounding.
void UISoloPresenter::ShowOpTimeoutCountdown(std::int32_t timeLeft) {
  PATCHABLE(ShowOpTimeoutCountdown, timeLeft);
  CallLua("ShowOpTimeoutCountdown", timeLeft);
}

void UISoloPresenter::ShowUserTimeoutCountdown(std::int32_t timeLeft) {
  PATCHABLE(ShowUserTimeoutCountdown, timeLeft);
  CallLua("ShowUserTimeoutCountdown", timeLeft);
}

void UISoloPresenter::StopUserTimeoutCountdown() {
  PATCHABLE(StopUserTimeoutCountdown);
  CallLua("StopUserTimeoutCountdown");
}

void UISoloPresenter::StopOpTimeoutCountdown() {
  PATCHABLE(StopOpTimeoutCountdown);
  CallLua("StopOpTimeoutCountdown");
}

// One function serves both directions: true and false go to the same script function as its
// argument.
void UISoloPresenter::SetUserEnergyInteractable(bool isActive) {
  PATCHABLE(SetUserEnergyInteractable, isActive);
  CallLua("SetUserEnergyInteractable", isActive);
}

// The spelling in the string is part of the lookup, so changing it here alone would break the link
// to the script's function.
glm::vec3 UISoloPresenter::GetUserConffetiPos() {
  PATCHABLE(GetUserConffetiPos);
  return CallLua<glm::vec3>("GetUserConffetiPos");
}

glm::vec3 UISoloPresenter::GetOtherConffetiPos() {
  PATCHABLE(GetOtherConffetiPos);
  return CallLua<glm::vec3>("GetOtherConffetiPos");
}

void UISoloPresenter::CloseSkipTutorial() {
  PATCHABLE(CloseSkipTutorial);
  CallLua("CloseSkipTutorial");
}

// Without a script this gives 0, which looks the same as a round whose time has run out.
float UISoloPresenter::GetRoundTimeLeft() {
  PATCHABLE(GetRoundTimeLeft);
  return CallLua<float>("GetRoundTimeLeft");
}

void UISoloPresenter::OpenSkipTutorial() {
  PATCHABLE(OpenSkipTutorial);
  CallLua("OpenSkipTutorial");
}

void UISoloPresenter::SetExpressionBtnPos() {
  PATCHABLE(SetExpressionBtnPos);
  CallLua("SetExpressionBtnPos");
}

// A missing script yields a factor of 0, which would shrink a role to nothing if multiplied in.
float UISoloPresenter::GetRoleScaleFactor() {
  PATCHABLE(GetRoleScaleFactor);
  return CallLua<float>("GetRoleScaleFactor");
}

// Here the zero answer is harmless as an offset, since adding it moves nothing, unlike the scale
// factor above.
float UISoloPresenter::GetRoleYOffset() {
  PATCHABLE(GetRoleYOffset);
  return CallLua<float>("GetRoleYOffset");
}

}  // namespace Pelorin::Match3::Presenters

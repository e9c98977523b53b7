// The HUD of the solo mode's battle scene. The battle code drives it as the battle
// HUD, but its behaviour is the bound script's: nearly every operation is handed to
// the script function of the same name. A script that wants the battle HUD's own
// behaviour (its set-up, say) calls the base entry of that operation.
#pragma once

#include "ui/battle_hud/ui_battle_presenter.h"

namespace Pelorin::Match3::Presenters {

class UISoloPresenter : public UIBattlePresenter {
 public:
  engine::Ref<Views::UIPlayerView> UserView() const override;
  engine::Ref<engine::RectTransform> CanvasRectTransform() const override;
  /// The script's hero scale and offset (the base fields stay for battle-HUD callers).
  float GetRoleScaleFactor();
  float GetRoleYOffset();

  void Init() override;
  void SetFrame() override;
  glm::vec2 GetFrameBackSize3d() override;
  void ShowUserRoundTip(std::int32_t roundIndex, std::int32_t sideIndex, std::int32_t totalRound,
                        Callback onComplete) override;
  void ShowOpRoundTip(std::int32_t roundIndex, std::int32_t sideIndex, std::int32_t totalRound,
                      Callback onComplete) override;
  void EndRoundTip(Callback onComplete) override;
  void ShowRoundTipWaiting() override;
  void UpdateStep() override;
  void CloseUIInput() override;
  void OpenUIInput() override;
  void SetCountdown(float timeLeft) override;
  void ShowUserCountdown() override;
  void ShowOtherCountdown() override;
  void SetBattleRoundCount(std::int32_t count) override;
  void ShowBattleRound() override;
  void BrightenRoles() override;
  void BrightenRolesBySide() override;
  void ShowBattleResult() override;
  void ShowMatchOverAni() override;
  glm::vec3 GetUserScoreWorldPos() override;
  glm::vec3 GetOpScoreWorldPos() override;
  glm::vec3 GetUserMultipleTextWorldPos() override;
  glm::vec3 GetOpMultipleTextWorldPos() override;
  glm::vec3 GetUserStepWorldPos(std::int32_t stepIndex) override;
  glm::vec3 GetUserEnergyWorldPos() override;
  glm::vec3 GetUserSkillBtnWorldPos() override;
  glm::vec3 GetOpSkillBtnWorldPos() override;
  glm::vec3 GetOpEnergyWorldPos() override;
  glm::vec3 GetOpStepWorldPos(std::int32_t stepIndex) override;
  glm::vec3 Get3dImgPos() override;
  glm::vec3 Get3dImgScaler() override;
  glm::vec3 GetGridPanelSize() override;
  glm::vec3 Get1080Scale() override;
  glm::vec3 GetUIBackBottomPos() override;
  float GetBottomViewportHeight() override;
  glm::vec3 GetGrid3dPos() override;
  void CreateRoleViews() override;
  void ShowRoles() override;
  void OpenLoading() override;
  void CloseLoading(Callback onComplete) override;
  void CheckApplyScore() override;
  void StartUIInput() override;
  void StopUIInput() override;
  void ShowWholeMask() override;
  void HideWholeMask(float duration, Callback onComplete) override;
  void SetRoleSortingFront(engine::Ref<engine::SkeletalPlayer> role) override;
  void ResetRoleSorting(engine::Ref<engine::SkeletalPlayer> role) override;
  void ShowUserActivate() override;
  void ShowOtherActivate() override;
  void HideUserActivate() override;
  void HideOpActivate() override;
  void CoverUserEnergy(engine::Ref<engine::RectTransform> blueEnergyPnl) override;
  void CoverOtherEnergy(engine::Ref<engine::RectTransform> redEnergyPnl) override;
  void ShowOpTimeoutCountdown(std::int32_t timeLeft) override;
  void ShowUserTimeoutCountdown(std::int32_t timeLeft) override;
  void StopUserTimeoutCountdown() override;
  void StopOpTimeoutCountdown() override;
  void SetUserEnergyInteractable(bool isActive) override;
  glm::vec3 GetUserConffetiPos() override;
  glm::vec3 GetOtherConffetiPos() override;
  void CloseSkipTutorial() override;
  float GetRoundTimeLeft() override;
  void OpenSkipTutorial() override;
  void SetExpressionBtnPos() override;
};

}  // namespace Pelorin::Match3::Presenters

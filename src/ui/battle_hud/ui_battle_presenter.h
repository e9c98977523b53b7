// The battle HUD's presenter: the interface around the board. It owns the HUD's
// views (the two player panels, round board, turn clocks, round banner, result
// screen, system buttons, expressions, time-out count and play-mode panel), is the
// one door through which the battle's scripts, driver, effects and tutorial reach
// them, turns the hub's score, step, energy and skill events into panel updates,
// and maps the HUD canvas onto the battle camera: the band the board stands in, the
// board's place and scale, and the world positions that effect flights aim at.
#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/anim/clip_player.h"
#include "engine/anim/skeletal_player.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "script_host/views/mono_base.h"
#include "ui/battle_hud/mode_presenter.h"
#include "ui/battle_hud/ui_countdownboard_view.h"
#include "ui/battle_hud/ui_expression_view.h"
#include "ui/battle_hud/ui_match_over_tip.h"
#include "ui/battle_hud/ui_player_view.h"
#include "ui/battle_hud/ui_result_view.h"
#include "ui/battle_hud/ui_round_tip_view.h"
#include "ui/battle_hud/ui_roundboard_view.h"
#include "ui/battle_hud/ui_system_btn_view.h"
#include "ui/battle_hud/ui_timeout_count_view.h"

namespace Pelorin::Match3::Controllers {
class Match3Controller;
}
namespace Pelorin::Match3::Services {
class NetService;
}

namespace Pelorin::Match3::Presenters {

class LevelPresenter;

class UIBattlePresenter : public Views::MonoBase {
 public:
  using Callback = std::function<void()>;

  // The HUD's views and parts. The layout names them; any left empty are found
  // under the presenter by their usual names when `Init` runs.
  ZIN_SERIALIZED engine::Ref<Views::UIPlayerView> _userView;
  ZIN_SERIALIZED engine::Ref<Views::UIPlayerView> _otherView;
  ZIN_SERIALIZED engine::Ref<Views::UIRoundboardView> _roundboardView;
  ZIN_SERIALIZED engine::Ref<Views::UICountdownboardView> _countdownboardView;
  ZIN_SERIALIZED engine::Ref<Views::UIRoundTipView> _roundTipView;
  ZIN_SERIALIZED engine::Ref<Views::UIResultView> _resultView;
  ZIN_SERIALIZED engine::Ref<Views::UIMatchOverTip> _matchOver;
  ZIN_SERIALIZED engine::Ref<Views::UISystemBtnView> _systemBtnView;
  ZIN_SERIALIZED engine::Ref<Views::UIExpressionView> _uIExpressionView;
  ZIN_SERIALIZED engine::Ref<Views::UITimeoutCountView> _timeoutCountView;
  /// While active, the HUD's controls get no taps.
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _coverTsfm;
  ZIN_SERIALIZED engine::Ref<engine::RectTransform> _bottomImgRtsfm;
  ZIN_SERIALIZED engine::Ref<engine::RectTransform> _canvasRtsfm;
  ZIN_SERIALIZED engine::Ref<engine::RectTransform> _frameRtsfm;
  ZIN_SERIALIZED engine::Ref<engine::Camera> _mainCamera;
  /// A button over the board: while active it catches the player's taps.
  ZIN_SERIALIZED engine::Ref<engine::Button> _inputOverlayBtn;
  ZIN_SERIALIZED engine::Ref<engine::UiImage> _frontBlackMask;
  ZIN_SERIALIZED engine::Ref<ModePresenter> _modePresenter;
  ZIN_SERIALIZED engine::Ref<engine::RectTransform> _bottomRectTransform;
  ZIN_SERIALIZED engine::Ref<engine::CanvasGroup> _loading;
  /// Its world position is the lower edge of the top background.
  ZIN_SERIALIZED engine::Ref<engine::RectTransform> _midBlueBackPoint;
  ZIN_SERIALIZED engine::Ref<engine::Button> _tutorialBtn;
  /// The opponent-turn hint, with the clips "Play" and "Default".
  ZIN_SERIALIZED engine::Ref<engine::ClipPlayer> _otherRoundTip;
  /// The cat that reacts to taps during the opponent's turn.
  ZIN_SERIALIZED engine::Ref<engine::SkeletalPlayer> _cat;
  ZIN_SERIALIZED engine::Ref<engine::RectTransform> _midBackImgRtsfm;
  ZIN_SERIALIZED engine::Ref<engine::RectTransform> _roleLayerRtsfm;
  ZIN_SERIALIZED engine::Ref<engine::RectTransform> _midBackUserImgRtsfm;
  ZIN_SERIALIZED engine::Ref<engine::RectTransform> _midBackOtherImgRtsfm;

  /// True from `OpenLoading` until `CloseLoading` starts.
  bool IsLoadingOpened = false;
  /// World height of the camera view: twice the orthographic size.
  float Total3dHeight = 0.0f;
  glm::vec2 StandardResolution{1080.0f, 1920.0f};
  /// The HUD canvas size in canvas units, taken at `Init`.
  glm::vec2 CanvasSize{1080.0f, 1920.0f};
  /// False while the input cover is up; perk buttons ignore clicks then.
  bool IsUIInputAvailable = false;
  /// Hero scale and vertical offset for this canvas height, read by the scripts.
  float RoleScaleFactor = 1.0f;
  float RoleYOffset = 0.0f;
  /// The battle is over: taps on the overlay no longer show the opponent-turn hint.
  bool isJump = false;

  // Tuning; the layout may store other values.
  ZIN_SERIALIZED float _maxExpandY = 45.0f;
  ZIN_SERIALIZED float _expandYFactor = 0.8f;
  ZIN_SERIALIZED float _maxMidLowerY = 100.0f;
  ZIN_SERIALIZED float _minHeight = 1920.0f;
  ZIN_SERIALIZED float _maxHeight = 2520.0f;
  ZIN_SERIALIZED float _roleMinScaleFactor = 0.8f;
  ZIN_SERIALIZED float _roleMaxScaleFactor = 0.92f;
  ZIN_SERIALIZED float _roleMinYOffset = 80.0f;
  ZIN_SERIALIZED float _roleMaxYOffset = 80.0f;
  ZIN_SERIALIZED float _topBackHeight = 0.0f;
  ZIN_SERIALIZED float _bottomBgHeightOffsetY = -20.0f;

  /// The HUD layout's name among the battle's interface layouts.
  ZIN_HIDDEN static constexpr const char* kHudLayout = "BattleHud";

  UIBattlePresenter();
  ~UIBattlePresenter() override;

  /// Builds the HUD over the battle camera's view; nothing when its layout is missing.
  static engine::Ref<UIBattlePresenter> CreateHud(const engine::Ref<engine::Camera>& camera);

  virtual float MidBackTransformOffsetY() const { return _midBackTransformOffsetY; }
  void SetMidBackTransformOffsetY(float value) { _midBackTransformOffsetY = value; }
  virtual engine::Ref<Views::UIPlayerView> UserView() const { return _userView; }
  virtual engine::Ref<Views::UIPlayerView> OtherView() const { return _otherView; }
  virtual engine::Ref<engine::RectTransform> CanvasRectTransform() const { return _canvasRtsfm; }

  /// Battle set-up: prepares the views and subscribes the hub handlers.
  void Init() override;
  virtual float GetTimeFrameExpendSizeY();
  virtual void Match3_OnSwipeSuccess();
  virtual void SetFrame();
  virtual glm::vec2 GetFrameBackSize3d();
  virtual void Match3_OnUserStepAdded();
  virtual void Match3_OnOtherStepAdded();
  virtual void ShowUserRoundTip(std::int32_t roundIndex, std::int32_t sideIndex, std::int32_t totalRound,
                                Callback onComplete);
  virtual void ShowOpRoundTip(std::int32_t roundIndex, std::int32_t sideIndex, std::int32_t totalRound,
                              Callback onComplete);
  virtual void EndRoundTip(Callback onComplete);
  virtual void ShowRoundTipWaiting();
  virtual void UpdateStep();
  virtual void Match3_OnAddScore1(bool isUser);
  virtual void Match3_OnAddScore(bool isUser, std::int32_t score);
  /// Input cover on: the HUD's controls get no taps.
  virtual void CloseUIInput();
  virtual void OpenUIInput();
  virtual void SetCountdown(float timeLeft);
  virtual void ShowUserCountdown();
  virtual void ShowOtherCountdown();
  virtual void SetBattleRoundCount(std::int32_t count);
  virtual void ShowBattleRound();
  virtual void BrightenRoles();
  virtual void BrightenRolesBySide();
  virtual void ShowBattleResult();
  virtual void ShowMatchOverAni();
  virtual glm::vec3 GetUserScoreWorldPos();
  virtual glm::vec3 GetOpScoreWorldPos();
  virtual glm::vec3 GetUserMultipleTextWorldPos();
  virtual glm::vec3 GetOpMultipleTextWorldPos();
  virtual glm::vec3 GetUserStepWorldPos(std::int32_t stepIndex);
  virtual glm::vec3 GetUserEnergyWorldPos();
  virtual glm::vec3 GetUserSkillBtnWorldPos();
  virtual glm::vec3 GetOpSkillBtnWorldPos();
  virtual glm::vec3 GetOpEnergyWorldPos();
  virtual glm::vec3 GetOpStepWorldPos(std::int32_t stepIndex);
  virtual glm::vec3 Get3dImgPos();
  virtual glm::vec3 Get3dImgScaler();
  virtual glm::vec3 GetGridPanelSize();
  virtual glm::vec2 GetGrid2dPos();
  virtual glm::vec3 Get1080Scale();
  virtual glm::vec3 GetUIBackBottomPos();
  virtual float GetBottomViewportHeight();
  virtual glm::vec3 GetGrid3dPos();
  virtual void CreateRoleViews();
  virtual void ShowRoles();
  virtual void OpenLoading();
  virtual void CloseLoading(Callback onComplete);
  virtual void CheckApplyScore();
  /// Input overlay off: taps reach the board.
  virtual void StartUIInput();
  virtual void StopUIInput();
  virtual void ShowWholeMask();
  virtual void HideWholeMask(float duration, Callback onComplete);
  virtual void SetRoleSortingFront(engine::Ref<engine::SkeletalPlayer> role);
  virtual void ResetRoleSorting(engine::Ref<engine::SkeletalPlayer> role);
  virtual void ShowUserActivate();
  virtual void ShowOtherActivate();
  virtual void HideUserActivate();
  virtual void HideOpActivate();
  virtual void FinishSkill();
  virtual void CoverUserEnergy(engine::Ref<engine::RectTransform> blueEnergyPnl);
  virtual void CoverOtherEnergy(engine::Ref<engine::RectTransform> redEnergyPnl);
  virtual void CoverUserRole(engine::Ref<engine::RectTransform> roleImg);
  virtual void ShowOpTimeoutCountdown(std::int32_t timeLeft);
  virtual void ShowUserTimeoutCountdown(std::int32_t timeLeft);
  virtual void StopUserTimeoutCountdown();
  virtual void StopOpTimeoutCountdown();
  virtual void SetUserEnergyInteractable(bool isActive);
  virtual glm::vec3 GetUserConffetiPos();
  virtual glm::vec3 GetOtherConffetiPos();
  virtual void CloseSkipTutorial();
  /// The turn clock's time left; -1 once it has run out.
  virtual float GetRoundTimeLeft();
  virtual void OpenSkipTutorial();
  virtual void SetExpressionBtnPos();

  void InitMidAdjust();
  void InitRoleScalePosFactor();
  void InitCoverBtn();
  void InitCallbacks();
  void ClearCallbacks();
  void OtherIconFinish();
  void SelfIconFinish();
  void Match3_OnEnergyAdded();
  void Match3_OnCardUsed(bool isUser);
  void Match3_OnCardCancel(bool isUser);
  void Match3_OnGridPosSetComplete(glm::vec3 grid3dPos);
  /// The board band's share of the screen height.
  float GetGridViewportY();
  void SetRoleOrderInLayer(engine::Ref<engine::SkeletalPlayer> role, std::int32_t order);
  /// Sends the time-out analytics record.
  void LogTimeLeft(bool isSelf);
  void ShowOtherRoundSelfClick();

  void OnDestroy() override;

 private:
  struct ZIN_HIDDEN AnchorCache {
    glm::vec3 user{0.0f};
    glm::vec3 other{0.0f};
  };
  using PanelAsk = glm::vec3 (Views::UIPlayerView::*)();
  using StepAsk = glm::vec3 (Views::UIPlayerView::*)(std::int32_t);

  void FindParts();
  void InitViews();
  glm::vec3 CachedAnchor(glm::vec3& cache, const engine::Ref<Views::UIPlayerView>& panel, PanelAsk ask);
  glm::vec3 CachedStep(std::map<std::int32_t, glm::vec3>& cache,
                       const engine::Ref<Views::UIPlayerView>& panel, std::int32_t stepIndex);
  engine::Ref<Views::UIPlayerView> PanelOf(bool isUser) const { return isUser ? _userView : _otherView; }
  bool IsSelfTurn() const;
  void PlaySkillLight(const engine::Ref<Views::UIPlayerView>& panel, bool on);
  void PlayRemind(const engine::Ref<Views::UIPlayerView>& panel);
  float CanvasHeight() const;
  float OrthoSize() const;
  float BottomImageHeight() const;
  void OnOverlayClick();
  void SetTweener(engine::Ref<engine::Tween>& slot, engine::Ref<engine::Tween> tween);

  // Weak: the controller owns the HUD, and a strong reference back kept both alive
  // after their scene had gone.
  engine::Weak<Controllers::Match3Controller> _match3Controller;
  engine::Ref<LevelPresenter> _levelPresenter;
  engine::Ref<Services::NetService> _netService;
  glm::vec3 _userScoreTextPos{0.0f}, _otherScoreTextPos{0.0f};
  glm::vec3 _userEnergyPos{0.0f}, _userSkillBtnPos{0.0f};
  glm::vec3 _otherEnergyPos{0.0f}, _otherSkillBtnPos{0.0f};
  glm::vec3 _userMultipleTextPos{0.0f}, _otherMultipleTextPos{0.0f};
  std::map<std::int32_t, glm::vec3> _userStepPosDict, _otherStepPosDict;
  glm::vec3 _grid2dPos{0.0f};
  float _midBackTransformOffsetY = 0.0f;
  engine::Ref<engine::Tween> _userScoreTweener, _otherScoreTweener;
  engine::Ref<engine::Tween> _loadingTweener, _maskTweener;
  engine::Ref<engine::SceneObject> _loadingCopy;
  bool _callbacksOn = false;
  bool _resultSubscribed = false;
};

}  // namespace Pelorin::Match3::Presenters

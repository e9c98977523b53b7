/*
 * Sets up the battle HUD and answers where things on it lie, in canvas units and in world units.
 * Init finds the parts, measures the camera and canvas, and only then starts the views; the
 * geometry methods work from those measurements. The board's place comes back through
 * Match3_OnGridPosSetComplete, which stores the canvas position that SetFrame applies. Anchors for
 * effects are asked of the two player panels and kept after the first useful answer.
 */
#include "ui/battle_hud/ui_battle_presenter.h"

#include <string_view>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "battle/battle_records.h"
#include "battle/match3_controller.h"
#include "battle/net_service.h"
#include "core/defines.h"
#include "core/lurvik_tools.h"
#include "core/signal_bus.h"
#include "engine/script/patch.h"
#include "engine/ui/canvas_scaler.h"
#include "ui/battle_hud/mode_presenter.h"
#include "ui/battle_hud/ui_back_img_scaler.h"
#include "ui/battle_hud/ui_countdownboard_view.h"
#include "ui/battle_hud/ui_expression_view.h"
#include "ui/battle_hud/ui_match_over_tip.h"
#include "ui/battle_hud/ui_player_view.h"
#include "ui/battle_hud/ui_result_view.h"
#include "ui/battle_hud/ui_round_tip_view.h"
#include "ui/battle_hud/ui_roundboard_view.h"
#include "ui/battle_hud/ui_system_btn_view.h"
#include "ui/battle_hud/ui_timeout_count_view.h"

namespace Pelorin::Match3::Presenters {

using engine::Ref;
using Views::UIPlayerView;

namespace {

// The board is 10.8 world units wide whatever the screen.
constexpr float kBoardWorldWidth = 10.8f;
// The board background's centre sits this many canvas units above the band's centre.
constexpr float kBoardBackRaise = 15.0f;

// The field's type decides what is taken from the found transform: the transform itself cast to
// the wanted kind, its scene object, or a component on that object. A path that leads nowhere
// leaves the field empty, which is why the users of these fields test them first.
template <class T>
void FindIfMissing(Ref<T>& field, const engine::SceneObject& root, std::string_view path) {
  if (field) return;
  auto found = root.GetTransform()->Find(path);
  if (!found) return;
  if constexpr (std::is_base_of_v<engine::Transform, T>)
    field = engine::RefCast<T>(found);
  else if constexpr (std::is_same_v<T, engine::SceneObject>)
    field = Ref<engine::SceneObject>(&found->Owner());
  else
    field = found->Owner().GetComponent<T>();
}

// Stand-in anchors for a HUD without panels (an effects showcase): the own panel
// below the board, the opponent's above it, on the 10.8 x 19.2 battle view.
constexpr glm::vec3 kUserScoreFallback{-3.2f, -7.4f, 0.0f};
constexpr glm::vec3 kOpScoreFallback{3.2f, 7.4f, 0.0f};
constexpr glm::vec3 kUserEnergyFallback{-4.3f, -6.2f, 0.0f};
constexpr glm::vec3 kOpEnergyFallback{4.3f, 6.2f, 0.0f};

}  // namespace

UIBattlePresenter::UIBattlePresenter() = default;
UIBattlePresenter::~UIBattlePresenter() = default;

void UIBattlePresenter::FindParts() {
  // The usual names of the HUD layout's parts, for a layout that did not link them.
  const auto& root = Owner();
  FindIfMissing(_userView, root, "GameCanvas/UserPanel");
  FindIfMissing(_otherView, root, "GameCanvas/OtherPanel");
  FindIfMissing(_roundboardView, root, "GameCanvas/RoundBoard");
  FindIfMissing(_countdownboardView, root, "GameCanvas/Countdown");
  FindIfMissing(_roundTipView, root, "GameCanvas/FrontCanvas/RoundTip");
  FindIfMissing(_resultView, root, "GameCanvas/FrontCanvas/Result");
  FindIfMissing(_matchOver, root, "GameCanvas/FrontCanvas/MatchOver");
  FindIfMissing(_systemBtnView, root, "GameCanvas/SystemButtons");
  FindIfMissing(_uIExpressionView, root, "GameCanvas/Expressions");
  FindIfMissing(_timeoutCountView, root, "GameCanvas/FrontCanvas/TimeoutCount");
  FindIfMissing(_coverTsfm, root, "GameCanvas/InputCover");
  FindIfMissing(_bottomImgRtsfm, root, "GameCanvas/BottomBack");
  FindIfMissing(_canvasRtsfm, root, "GameCanvas");
  FindIfMissing(_frameRtsfm, root, "GameCanvas/BoardFrame");
  FindIfMissing(_inputOverlayBtn, root, "GameCanvas/InputOverlay");
  FindIfMissing(_frontBlackMask, root, "GameCanvas/FrontCanvas/BlackMask");
  FindIfMissing(_modePresenter, root, "GameCanvas/ModePanel");
  // The same object as _bottomImgRtsfm when neither is linked. The two are kept apart because
  // BottomImageHeight adds an offset to one, while the board background uses the plain height of
  // the other.
  FindIfMissing(_bottomRectTransform, root, "GameCanvas/BottomBack");
  FindIfMissing(_loading, root, "GameCanvas/FrontCanvas/Loading");
  FindIfMissing(_midBlueBackPoint, root, "GameCanvas/TopBack/BottomEdge");
  FindIfMissing(_tutorialBtn, root, "GameCanvas/SkipTutorial");
  FindIfMissing(_otherRoundTip, root, "GameCanvas/OtherRoundTip");
  FindIfMissing(_cat, root, "GameCanvas/Cat");
  FindIfMissing(_midBackImgRtsfm, root, "GameCanvas/MidBack");
  FindIfMissing(_roleLayerRtsfm, root, "GameCanvas/RoleLayer");
  FindIfMissing(_midBackUserImgRtsfm, root, "GameCanvas/MidBack/User");
  FindIfMissing(_midBackOtherImgRtsfm, root, "GameCanvas/MidBack/Other");
  if (!_mainCamera) _mainCamera = engine::SceneObject::FindObjectOfType<engine::Camera>();
}

// The order matters. FindParts fills the fields the rest reads, InitMidAdjust sets CanvasSize,
// which InitRoleScalePosFactor needs, and the views start once both are done. The callbacks are
// connected after the views have been initialised.
void UIBattlePresenter::Init() {
  PATCHABLE(Init);
  auto controller = Controllers::Match3Controller::Instance();
  _match3Controller = controller;
  _levelPresenter = controller ? controller->LevelPresenter : nullptr;
  _netService = Services::NetService::Instance();
  FindParts();
  InitMidAdjust();
  InitRoleScalePosFactor();
  InitViews();
  InitCoverBtn();
  isJump = false;
  // Scaled to nothing rather than switched off, so the tip is invisible until something scales it
  // up again.
  if (_otherRoundTip) _otherRoundTip->Owner().GetTransform()->SetLocalScale(glm::vec3(0.0f));
  InitCallbacks();
  if (_modePresenter) _modePresenter->Init();
}

void UIBattlePresenter::InitViews() {
  // Both panels get the overlay button's parent for their energy cancel button, or null when the
  // HUD has no overlay.
  auto overlayParent = _inputOverlayBtn ? _inputOverlayBtn->Owner().GetTransform()->Parent() : nullptr;
  if (_userView) {
    _userView->Init(Datas::BattleInfo::UserInfo);
    _userView->InitEnergyCancelBtn(overlayParent);
  }
  if (_otherView) {
    _otherView->Init(Datas::BattleInfo::OpInfo);
    _otherView->InitEnergyCancelBtn(overlayParent);
  }
  if (_roundTipView) _roundTipView->Init();
  if (_roundboardView) _roundboardView->Init();
  if (_resultView) _resultView->Init();
  if (_systemBtnView) _systemBtnView->Init();
  if (_uIExpressionView) _uIExpressionView->Init();
  if (_countdownboardView) _countdownboardView->Init();
  if (_timeoutCountView) _timeoutCountView->Init();
}

// Half the visible height in world units. With no camera it falls back on Total3dHeight, so
// InitMidAdjust then leaves that value as it was.
float UIBattlePresenter::OrthoSize() const {
  return _mainCamera ? _mainCamera->OrthographicSize() : Total3dHeight * 0.5f;
}

// Never zero or negative, because the methods below divide by it.
float UIBattlePresenter::CanvasHeight() const { return CanvasSize.y > 0.0f ? CanvasSize.y : 1.0f; }

float UIBattlePresenter::BottomImageHeight() const {
  return (_bottomImgRtsfm ? _bottomImgRtsfm->Size().y : 0.0f) + _bottomBgHeightOffsetY;
}

// Measures the view and canvas, lowers the middle band on tall screens and finds the height of the
// top background. It must run before anything that reads Total3dHeight, CanvasSize or
// _topBackHeight.
void UIBattlePresenter::InitMidAdjust() {
  PATCHABLE(InitMidAdjust);
  Total3dHeight = 2.0f * OrthoSize();
  if (_canvasRtsfm) {
    if (auto scaler = _canvasRtsfm->Owner().GetComponent<engine::CanvasScaler>())
      StandardResolution = scaler->referenceResolution;
    CanvasSize = _canvasRtsfm->Size();
  }
  auto tools = Pelorin::Tools::LurvikTools::Instance();
  const float midHalf = _midBackImgRtsfm ? 0.5f * _midBackImgRtsfm->Size().y : 0.0f;
  // The height left over once the reference layout, the top and bottom offsets and half the middle
  // band are taken off. With limits of 100 for _maxExpandY and 50 for _maxMidLowerY, a spare
  // height of 160 lowers the band by 50, while 140 leaves it in place.
  const float extra = CanvasSize.y - tools->Get2_3TopOffsetY() - tools->GetHalfBottomOffsetY() -
                      StandardResolution.y - midHalf;
  // The band moves by exactly `_maxMidLowerY` once the spare height passes both limits.
  if (extra > 0.0f && extra > _maxExpandY && extra - _maxExpandY > _maxMidLowerY) {
    // The four parts are moved by the same amount so that they keep their places relative to each
    // other.
    for (const auto& rect : {_midBackImgRtsfm, _roleLayerRtsfm, _midBackUserImgRtsfm, _midBackOtherImgRtsfm})
      if (rect) rect->SetAnchoredPosition(rect->AnchoredPosition() - glm::vec2(0.0f, _maxMidLowerY));
    _midBackTransformOffsetY = std::abs(_maxMidLowerY);
  }
  // Turns the marker's world height into canvas units down from the top edge, for a camera centred
  // on y 0. With a half height of 9.6, a canvas of 1920 and the marker at y 6, this gives 1920 *
  // 3.6 / 19.2 = 360.
  if (_midBlueBackPoint && Total3dHeight > 0.0f)
    _topBackHeight = CanvasSize.y * (OrthoSize() - _midBlueBackPoint->Position().y) / Total3dHeight;
  // Comes last because each scaler reads Total3dHeight and CanvasSize from this presenter, and
  // gives up while the former is zero.
  for (const auto& scaler : Owner().GetComponentsInChildren<Views::UIBackImgScaler>(true)) scaler->Init();
}

void UIBattlePresenter::InitRoleScalePosFactor() {
  PATCHABLE(InitRoleScalePosFactor);
  // Not clamped: taller and shorter canvases extrapolate.
  const float t = (CanvasSize.y - _minHeight) / (_maxHeight - _minHeight);
  RoleScaleFactor = _roleMinScaleFactor + t * (_roleMaxScaleFactor - _roleMinScaleFactor);
  RoleYOffset = _roleMinYOffset + t * (_roleMaxYOffset - _roleMinYOffset);
}

void UIBattlePresenter::InitCoverBtn() {
  PATCHABLE(InitCoverBtn);
  if (!_inputOverlayBtn) return;
  // A weak handle, so the button's listener does not keep the presenter alive and does nothing
  // once it is gone.
  engine::Weak<UIBattlePresenter> weak(this);
  _inputOverlayBtn->onClick.Add([weak] {
    if (auto self = weak.Lock()) self->OnOverlayClick();
  });
}

// False as well when there is no session, so OnOverlayClick then treats the turn as the
// opponent's.
bool UIBattlePresenter::IsSelfTurn() const { return _netService && _netService->IsSelfTurn(); }

// Answers a tap made while the opponent plays. The turn text is signalled on each such tap, but
// the tip waits until the round banner has finished and is left out while isJump is set.
void UIBattlePresenter::OnOverlayClick() {
  if (!Datas::BattleInfo::GenInfo || IsSelfTurn()) return;
  if (Tools::SignalBus::OnScaleOpponentTurnText) Tools::SignalBus::OnScaleOpponentTurnText();
  const bool bannerPlaying = _roundTipView && _roundTipView->isPlayingAni;
  if (!bannerPlaying && !isJump) ShowOtherRoundSelfClick();
}

void UIBattlePresenter::ShowOtherRoundSelfClick() {
  PATCHABLE(ShowOtherRoundSelfClick);
  if (_otherRoundTip) {
    // Read before Stop, which would otherwise hide whether the tip was still running. A tap during
    // the tip starts "Play", a tap on a resting tip starts "Default".
    const bool wasPlaying = _otherRoundTip->IsPlaying();
    _otherRoundTip->Stop();
    _otherRoundTip->Play(wasPlaying ? "Play" : "Default");
  }
  if (_cat) _cat->SetAnimation(0, "animation2", true);
}

float UIBattlePresenter::GetTimeFrameExpendSizeY() {
  PATCHABLE(GetTimeFrameExpendSizeY);
  return _maxExpandY * _expandYFactor;
}

// ---- Board geometry

void UIBattlePresenter::SetFrame() {
  // Uses the position stored by Match3_OnGridPosSetComplete, so it has to follow that call to
  // place the frame over the board.
  PATCHABLE(SetFrame);
  if (_frameRtsfm) _frameRtsfm->SetAnchoredPosition(GetGrid2dPos());
}

glm::vec2 UIBattlePresenter::GetFrameBackSize3d() {
  PATCHABLE(GetFrameBackSize3d);
  if (!_frameRtsfm || Total3dHeight <= 0.0f) return glm::vec2(0.0f);
  // Divides by canvas units per world unit: a canvas of 1920 over 19.2 world units gives 100, so a
  // frame 600 high is 6 units high.
  return _frameRtsfm->Size() / (CanvasHeight() / Total3dHeight);
}

glm::vec3 UIBattlePresenter::Get3dImgScaler() {
  PATCHABLE(Get3dImgScaler);
  const float k = 2.0f * OrthoSize() / CanvasHeight();
  const float h = _bottomRectTransform ? _bottomRectTransform->Size().y : 0.0f;
  const float band = CanvasSize.y - _topBackHeight - h;
  return {kBoardWorldWidth, band * k, 1.0f};
}

glm::vec3 UIBattlePresenter::GetGridPanelSize() {
  PATCHABLE(GetGridPanelSize);
  return Get3dImgScaler();
}

// Measures the band's centre from the middle of the screen, then raises it. In the same example
// 540 + 480 - 960 + 15 = 75 canvas units, so y is 0.75.
glm::vec3 UIBattlePresenter::Get3dImgPos() {
  PATCHABLE(Get3dImgPos);
  const float k = 2.0f * OrthoSize() / CanvasHeight();
  const float h = _bottomRectTransform ? _bottomRectTransform->Size().y : 0.0f;
  const float band = CanvasSize.y - _topBackHeight - h;
  const float screen = _canvasRtsfm ? _canvasRtsfm->Size().y : CanvasSize.y;
  return {0.0f, k * (band / 2.0f + h - screen / 2.0f + kBoardBackRaise), 0.0f};
}

// Covers the whole view: the fixed board width by the full visible height, 19.2 for a half height
// of 9.6.
glm::vec3 UIBattlePresenter::Get1080Scale() {
  PATCHABLE(Get1080Scale);
  return {kBoardWorldWidth, 2.0f * OrthoSize(), 1.0f};
}

glm::vec3 UIBattlePresenter::GetUIBackBottomPos() {
  PATCHABLE(GetUIBackBottomPos);
  return _midBlueBackPoint ? _midBlueBackPoint->Position() : glm::vec3(0.0f);
}

float UIBattlePresenter::GetBottomViewportHeight() {
  PATCHABLE(GetBottomViewportHeight);
  return BottomImageHeight() / CanvasHeight();
}

// The share of the canvas between the top background and the bottom image, offset included: 1080
// of 1920 is 0.5625.
float UIBattlePresenter::GetGridViewportY() {
  PATCHABLE(GetGridViewportY);
  return (CanvasSize.y - _topBackHeight - BottomImageHeight()) / CanvasHeight();
}

// Half the board's share plus the bottom's share, in world units up from the lower edge. With
// shares of 0.5625 and 0.25 and a half height of 9.6, y is 5.4 + 4.8 - 9.6 = 0.6.
glm::vec3 UIBattlePresenter::GetGrid3dPos() {
  PATCHABLE(GetGrid3dPos);
  const float o = OrthoSize();
  return {0.0f, GetGridViewportY() * 2.0f * o * 0.5f + 2.0f * o * GetBottomViewportHeight() - o, 0.0f};
}

glm::vec2 UIBattlePresenter::GetGrid2dPos() {
  PATCHABLE(GetGrid2dPos);
  return {_grid2dPos.x, _grid2dPos.y};
}

// Projects the board's world position to a height on the canvas, measured from its centre. For y
// 0.6 under a centred camera of half height 9.6 the viewport height is 0.53125, which on a canvas
// of 1920 gives 60. Without a camera the result is the centre, 0.
void UIBattlePresenter::Match3_OnGridPosSetComplete(glm::vec3 grid3dPos) {
  PATCHABLE(Match3_OnGridPosSetComplete, grid3dPos);
  float viewportY = 0.5f;
  if (_mainCamera) {
    const glm::vec4 clip = _mainCamera->ViewProjection() * glm::vec4(grid3dPos, 1.0f);
    viewportY = (clip.y / (clip.w != 0.0f ? clip.w : 1.0f) + 1.0f) * 0.5f;
  }
  _grid2dPos = {0.0f, viewportY * CanvasSize.y - CanvasSize.y * 0.5f, 0.0f};
}

// ---- Anchors for effect flights: asked once, kept for the battle

glm::vec3 UIBattlePresenter::CachedAnchor(glm::vec3& cache, const Ref<UIPlayerView>& panel, PanelAsk ask) {
  // Zero marks an empty entry, so an answer of exactly zero is asked for again.
  if (cache != glm::vec3(0.0f)) return cache;
  // Nothing is stored without a panel, so one that appears later is still asked.
  if (!panel) return cache;
  cache = ((*panel).*ask)();
  return cache;
}

// Unlike CachedAnchor, presence in the map marks a known step, so an answer of zero is kept too. A
// missing panel adds no entry.
glm::vec3 UIBattlePresenter::CachedStep(std::map<std::int32_t, glm::vec3>& cache,
                                        const Ref<UIPlayerView>& panel, std::int32_t stepIndex) {
  if (auto it = cache.find(stepIndex); it != cache.end()) return it->second;
  if (!panel) return glm::vec3(0.0f);
  return cache[stepIndex] = panel->GetStepPos(stepIndex);
}

glm::vec3 UIBattlePresenter::GetUserScoreWorldPos() {
  PATCHABLE(GetUserScoreWorldPos);
  if (!_userView) return kUserScoreFallback;
  return CachedAnchor(_userScoreTextPos, _userView, &UIPlayerView::GetPreScoreViewPos);
}

glm::vec3 UIBattlePresenter::GetOpScoreWorldPos() {
  PATCHABLE(GetOpScoreWorldPos);
  if (!_otherView) return kOpScoreFallback;
  return CachedAnchor(_otherScoreTextPos, _otherView, &UIPlayerView::GetPreScoreViewPos);
}

glm::vec3 UIBattlePresenter::GetUserMultipleTextWorldPos() {
  PATCHABLE(GetUserMultipleTextWorldPos);
  return CachedAnchor(_userMultipleTextPos, _userView, &UIPlayerView::GetMultiplePos);
}

glm::vec3 UIBattlePresenter::GetOpMultipleTextWorldPos() {
  PATCHABLE(GetOpMultipleTextWorldPos);
  return CachedAnchor(_otherMultipleTextPos, _otherView, &UIPlayerView::GetMultiplePos);
}

glm::vec3 UIBattlePresenter::GetUserEnergyWorldPos() {
  PATCHABLE(GetUserEnergyWorldPos);
  if (!_userView) return kUserEnergyFallback;
  return CachedAnchor(_userEnergyPos, _userView, &UIPlayerView::GetEnergyPos);
}

glm::vec3 UIBattlePresenter::GetOpEnergyWorldPos() {
  PATCHABLE(GetOpEnergyWorldPos);
  if (!_otherView) return kOpEnergyFallback;
  return CachedAnchor(_otherEnergyPos, _otherView, &UIPlayerView::GetEnergyPos);
}

glm::vec3 UIBattlePresenter::GetUserSkillBtnWorldPos() {
  PATCHABLE(GetUserSkillBtnWorldPos);
  return CachedAnchor(_userSkillBtnPos, _userView, &UIPlayerView::GetSkillBtnPos);
}

glm::vec3 UIBattlePresenter::GetOpSkillBtnWorldPos() {
  PATCHABLE(GetOpSkillBtnWorldPos);
  return CachedAnchor(_otherSkillBtnPos, _otherView, &UIPlayerView::GetSkillBtnPos);
}

glm::vec3 UIBattlePresenter::GetUserStepWorldPos(std::int32_t stepIndex) {
  PATCHABLE(GetUserStepWorldPos, stepIndex);
  return CachedStep(_userStepPosDict, _userView, stepIndex);
}

glm::vec3 UIBattlePresenter::GetOpStepWorldPos(std::int32_t stepIndex) {
  PATCHABLE(GetOpStepWorldPos, stepIndex);
  return CachedStep(_otherStepPosDict, _otherView, stepIndex);
}

// One world unit above the hero's icon, asked afresh on each call rather than cached.
glm::vec3 UIBattlePresenter::GetUserConffetiPos() {
  PATCHABLE(GetUserConffetiPos);
  return _userView ? _userView->GetIconPos() + glm::vec3(0, 1, 0) : glm::vec3(0, 1, 0);
}

glm::vec3 UIBattlePresenter::GetOtherConffetiPos() {
  PATCHABLE(GetOtherConffetiPos);
  return _otherView ? _otherView->GetIconPos() + glm::vec3(0, 1, 0) : glm::vec3(0, 1, 0);
}

// Callbacks are cleared first, so that none arrives while the tweens and references are being let
// go; the base class finishes last.
void UIBattlePresenter::OnDestroy() {
  ClearCallbacks();
  for (auto* tween : {&_userScoreTweener, &_otherScoreTweener, &_loadingTweener, &_maskTweener})
    if (*tween) (*tween)->Kill(false);
  // The session outlives the battle scene: nothing of the scene may stay reachable from it.
  _match3Controller.Reset();
  _levelPresenter.Reset();
  _netService.Reset();
  MonoBase::OnDestroy();
}

}  // namespace Pelorin::Match3::Presenters

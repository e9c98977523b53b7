// The HUD presenter's battle flow: banners, clocks, the round board, heroes, the
// loading overlay and dark mask, disconnect counts, the battle's end and result.
#include <fmt/format.h>

#include "battle/battle_records.h"
#include "battle/match3_controller.h"
#include "battle/net_service.h"
#include "config/battle_resource_loader.h"
#include "core/input_manager.h"
#include "core/lurvik_tools.h"
#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/script/patch.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "heroes/card_presenter.h"
#include "net/http_service.h"
#include "platform/persistent_service.h"
#include "tutorial/tutorial_settle.h"
#include "ui/battle_hud/ui_battle_presenter.h"
#include "ui/battle_hud/ui_countdownboard_view.h"
#include "ui/battle_hud/ui_expression_view.h"
#include "ui/battle_hud/ui_player_view.h"
#include "ui/battle_hud/ui_result_view.h"
#include "ui/battle_hud/ui_round_tip_view.h"
#include "ui/battle_hud/ui_roundboard_view.h"
#include "ui/battle_hud/ui_timeout_count_view.h"
#include "ui/rewards/user_gift_local_manager.h"

namespace Pelorin::Match3::Presenters {

namespace {
// Battle kinds of a battle-over result.
constexpr std::int16_t kNormalBattle = 0;
constexpr std::int16_t kSpecialBattle = 1;
// A kind without a name here, such as 2, still gets the win or lose screen in ShowBattleResult but
// is not counted for the gift offers.
constexpr std::int16_t kFriendBattle = 3;
}  // namespace

using Datas::BattleInfo;
using engine::Ref;
using Pelorin::Tools::PLDebug;
using Tools::SignalBus;

namespace {
// Covers the fade-out in CloseLoading; OpenLoading shows the overlay at full alpha at once.
constexpr float kLoadingFadeSeconds = 0.2f;
constexpr float kMaskAlpha = 0.8f;
}  // namespace

// ---- Banners, clocks and the round board

void UIBattlePresenter::ShowUserRoundTip(std::int32_t roundIndex, std::int32_t sideIndex,
                                         std::int32_t totalRound, Callback onComplete) {
  PATCHABLE(ShowUserRoundTip, roundIndex, sideIndex, totalRound, onComplete);
  // The other tip is hidden by zero scale, so its object stays active; whoever shows it again must
  // restore the scale.
  if (_otherRoundTip) _otherRoundTip->Owner().GetTransform()->SetLocalScale(glm::vec3(0.0f));
  if (SignalBus::OnShowRoundTip) SignalBus::OnShowRoundTip();
  // onComplete is handed on to the view, so without a view nothing runs it here.
  if (_roundTipView) _roundTipView->ShowTip(true, roundIndex, sideIndex, totalRound, std::move(onComplete));
}

// Shares the banner view with ShowUserRoundTip; the `false` flag selects the opponent's side. It
// leaves the scale of _otherRoundTip alone.
void UIBattlePresenter::ShowOpRoundTip(std::int32_t roundIndex, std::int32_t sideIndex,
                                       std::int32_t totalRound, Callback onComplete) {
  PATCHABLE(ShowOpRoundTip, roundIndex, sideIndex, totalRound, onComplete);
  if (SignalBus::OnShowRoundTip) SignalBus::OnShowRoundTip();
  if (_roundTipView) _roundTipView->ShowTip(false, roundIndex, sideIndex, totalRound, std::move(onComplete));
}

void UIBattlePresenter::EndRoundTip(Callback onComplete) {
  PATCHABLE(EndRoundTip, onComplete);
  if (_roundTipView) _roundTipView->HideTip(std::move(onComplete));
}

void UIBattlePresenter::ShowRoundTipWaiting() {
  PATCHABLE(ShowRoundTipWaiting);
  if (_roundTipView) _roundTipView->ShowWaiting();
}

// The bar is chosen by whose turn it is at the moment of the call, so the turn must be switched
// before the new time is set. The board restarts its clock from `timeLeft`; a negative value ends
// a clock that still has time left.
void UIBattlePresenter::SetCountdown(float timeLeft) {
  PATCHABLE(SetCountdown, timeLeft);
  if (!_countdownboardView) return;
  if (IsSelfTurn())
    _countdownboardView->SetUserCountdown(timeLeft);
  else
    _countdownboardView->SetOtherCountdown(timeLeft);
}

void UIBattlePresenter::ShowUserCountdown() {
  PATCHABLE(ShowUserCountdown);
  if (_countdownboardView) _countdownboardView->ShowUserCountdown();
}

void UIBattlePresenter::ShowOtherCountdown() {
  PATCHABLE(ShowOtherCountdown);
  if (_countdownboardView) _countdownboardView->ShowOtherCountdown();
}

// -1 has two sources: there is no board, or the board's clock has run out and set TimeLeft to -1
// itself. A caller cannot tell the two apart.
float UIBattlePresenter::GetRoundTimeLeft() {
  PATCHABLE(GetRoundTimeLeft);
  return _countdownboardView ? _countdownboardView->TimeLeft : -1.0f;
}

void UIBattlePresenter::SetBattleRoundCount(std::int32_t count) {
  PATCHABLE(SetBattleRoundCount, count);
  if (_roundboardView) _roundboardView->SetRoundCount(count);
}

// Reads the round from GenInfo at the time of the call, so GenInfo must hold the new round first.
// Without it the board keeps what it shows.
void UIBattlePresenter::ShowBattleRound() {
  PATCHABLE(ShowBattleRound);
  if (_roundboardView && BattleInfo::GenInfo) _roundboardView->SetRound(BattleInfo::GenInfo->Round);
}

// ---- Heroes

void UIBattlePresenter::CreateRoleViews() {
  PATCHABLE(CreateRoleViews);
  // Each panel shows its side's hero figure, the one its skill view plays.
  auto controller = Controllers::Match3Controller::Instance();
  // Either step may be null; both panels are then still set up, with no hero figure.
  auto cards = controller ? controller->CardPresenter : nullptr;
  auto make = [&](const Ref<Views::UIPlayerView>& panel, const Ref<Views::BaseSkillView>& hero) {
    if (!panel) return;
    auto figure = hero ? hero->GetRole() : nullptr;
    // The figure is moved under the panel and centred before it is activated, so it does not
    // appear at its old place first.
    if (figure && panel->RoleParent()) {
      hero->SetParent(panel->RoleParent());
      figure->Owner().GetTransform()->SetLocalPosition(glm::vec3(0.0f));
      figure->Owner().SetActive(true);
    }
    // Runs with or without a figure, passing null in the second case. ResetRoleSorting must
    // follow, because it works on the Role the panel holds after this call.
    panel->CreateRole(figure ? figure->Skeleton() : nullptr);
    ResetRoleSorting(panel->Role);
  };
  make(_userView, cards ? cards->UserRole : nullptr);
  make(_otherView, cards ? cards->OpRole : nullptr);
}

// Places the button from the own panel's role anchor. It hands over a position and not the
// transform, so call it again if the panel moves.
void UIBattlePresenter::SetExpressionBtnPos() {
  PATCHABLE(SetExpressionBtnPos);
  if (!_uIExpressionView || !_userView || !_userView->RoleParent()) return;
  _uIExpressionView->SetExpressionBtnRtsfm(_userView->RoleParent()->Position());
}

// ---- Loading overlay and dark mask

void UIBattlePresenter::OpenLoading() {
  PATCHABLE(OpenLoading);
  // Set ahead of the null check, as in CloseLoading, so the flag follows the open and close calls
  // even when the layout has no overlay.
  IsLoadingOpened = true;
  if (!_loading) return;
  auto loader = Services::BattleResourceLoader::Instance();
  if (loader->LoadingPrefab)
    _loadingCopy = loader->LoadingPrefab->Instantiate(_loading->Owner().GetTransform());
  // A fade left over from CloseLoading would keep lowering the alpha and then deactivate the
  // overlay just opened, so it is cancelled before the alpha is reset.
  if (_loadingTweener) _loadingTweener->Kill(false);
  _loading->Owner().SetActive(true);
  _loading->alpha = 1.0f;
}

void UIBattlePresenter::CloseLoading(Callback onComplete) {
  PATCHABLE(CloseLoading, onComplete);
  IsLoadingOpened = false;
  // With nothing to fade, the callback runs at once, so a caller waiting for it still goes on.
  if (!_loading) {
    if (onComplete) onComplete();
    return;
  }
  // The tween may outlive the overlay. The callbacks hold it weakly: once it is gone the getter
  // yields 0 and the setter does nothing.
  engine::Weak<engine::CanvasGroup> group(_loading);
  if (_loadingTweener) _loadingTweener->Kill(false);
  _loadingTweener = engine::tweens::To([group] { return group ? group.Lock()->alpha : 0.0f; },
                                       [group](float a) {
                                         if (auto g = group.Lock()) g->alpha = a;
                                       },
                                       0.0f, kLoadingFadeSeconds);
  _loadingTweener->SetEase(engine::Ease::Linear);
  // The caller's callback does not depend on the overlay still existing. It does depend on the
  // fade reaching its end: if OpenLoading cancels the fade within the 0.2 seconds, this handler
  // does not run.
  _loadingTweener->OnComplete([group, onComplete = std::move(onComplete)] {
    if (auto g = group.Lock()) g->Owner().SetActive(false);
    if (onComplete) onComplete();
  });
}

void UIBattlePresenter::ShowWholeMask() {
  PATCHABLE(ShowWholeMask);
  if (!_frontBlackMask) return;
  // Cancel a running HideWholeMask first; its end would switch off the mask that is being shown
  // here.
  if (_maskTweener) _maskTweener->Kill(false);
  _frontBlackMask->color = glm::vec4(0.0f, 0.0f, 0.0f, kMaskAlpha);
  // As a raycast target the mask takes the touches meant for what lies beneath it, until
  // HideWholeMask clears the flag.
  _frontBlackMask->raycastTarget = true;
  _frontBlackMask->Owner().SetActive(true);
}

// Fades from the alpha the mask has now, 0.8 after ShowWholeMask, down to 0 over `duration`. Both
// the faded and the maskless route end in the same `finish` step.
void UIBattlePresenter::HideWholeMask(float duration, Callback onComplete) {
  PATCHABLE(HideWholeMask, duration, onComplete);
  engine::Weak<UIBattlePresenter> weak(this);
  auto finish = [weak, onComplete = std::move(onComplete)] {
    if (auto self = weak.Lock()) {
      self->StopUIInput();
      if (self->_frontBlackMask) {
        self->_frontBlackMask->raycastTarget = false;
        self->_frontBlackMask->Owner().SetActive(false);
      }
    }
    // Outside the check on the presenter, so the caller is told even if the HUD was destroyed
    // during the fade.
    if (onComplete) onComplete();
  };
  // Without a mask `duration` is ignored and the end step runs before this method returns.
  if (!_frontBlackMask) {
    finish();
    return;
  }
  // The fade changes just the alpha of the image and holds it weakly, so a destroyed mask ends up
  // ignored instead of accessed.
  engine::Weak<engine::UiImage> mask(_frontBlackMask);
  if (_maskTweener) _maskTweener->Kill(false);
  _maskTweener = engine::tweens::To([mask] { return mask ? mask.Lock()->color.a : 0.0f; },
                                    [mask](float a) {
                                      if (auto m = mask.Lock()) m->color.a = a;
                                    },
                                    0.0f, duration);
  _maskTweener->OnComplete(std::move(finish));
}

// ---- Disconnect counts

void UIBattlePresenter::LogTimeLeft(bool isSelf) {
  // Despite its name this logs no time: it reports a page_show event that says which side
  // disconnected and in which room.
  PATCHABLE(LogTimeLeft, isSelf);
  auto fields = engine::Map<std::string, std::string>::New();
  fields.Set("page_show_name", isSelf ? "player_disconnect" : "oppo_disconnect");
  const auto& info = BattleInfo::InitInfo;
  // A missing InitInfo and an empty room number are both logged as "no_roomNo", so the field is
  // present in either case.
  fields.Set("page_show_source", info && !info->roomNo.empty() ? info->roomNo : std::string("no_roomNo"));
  if (SignalBus::OnLogEvents) SignalBus::OnLogEvents("page_show", fields);
}

void UIBattlePresenter::ShowOpTimeoutCountdown(std::int32_t timeLeft) {
  PATCHABLE(ShowOpTimeoutCountdown, timeLeft);
  // Logged before the view is checked, so the event goes out even without a view. A call per
  // second would therefore log one event per second.
  LogTimeLeft(false);
  if (_timeoutCountView) _timeoutCountView->ShowOtherTimeoutCount(timeLeft);
}

void UIBattlePresenter::ShowUserTimeoutCountdown(std::int32_t timeLeft) {
  PATCHABLE(ShowUserTimeoutCountdown, timeLeft);
  LogTimeLeft(true);
  if (_timeoutCountView) _timeoutCountView->ShowUserTimeoutCount(timeLeft);
}

void UIBattlePresenter::StopUserTimeoutCountdown() {
  PATCHABLE(StopUserTimeoutCountdown);
  if (_timeoutCountView) _timeoutCountView->HideUserTimeoutCount();
}

void UIBattlePresenter::StopOpTimeoutCountdown() {
  PATCHABLE(StopOpTimeoutCountdown);
  if (_timeoutCountView) _timeoutCountView->HideOtherTimeoutCount();
}

// ---- The battle's end

void UIBattlePresenter::ShowMatchOverAni() {
  PATCHABLE(ShowMatchOverAni);
  isJump = true;
  // Both sides' activation displays are taken down before the wait, so they do not stay up while
  // the match-over animation plays.
  HideUserActivate();
  HideOpActivate();
  const auto controller = _match3Controller.Lock();
  // Without a controller or its config the delay is 0 and the result is not held back for the
  // animation.
  const float delay = controller && controller->BattleConfig ? controller->BattleConfig->OverAni : 0.0f;
  // The callback captures nothing from the presenter; it raises the signal, and ShowBattleResult
  // runs if it is still subscribed.
  Pelorin::Tools::LurvikTools::Instance()->DOLateExec(delay, GetSceneObject(), [] {
    if (SignalBus::OnOpenResult) SignalBus::OnOpenResult();
  });
}

void UIBattlePresenter::ShowBattleResult() {
  PATCHABLE(ShowBattleResult);
  // The result opens at most once: the match-over banner and the delay both raise it.
  SignalBus::OnOpenResult.Remove(this, &UIBattlePresenter::ShowBattleResult);
  _resultSubscribed = false;
  PLDebug::Log("ShowBattleResult");
  // UserInfo decides between win and lose. Without it the method stops here, and the network end,
  // the gift count and the result screens are all skipped.
  if (!BattleInfo::UserInfo) {
    PLDebug::LogWarning("Skip Settle Animation....");
    return;
  }
  // Listeners hear of the network end before the battle socket is stopped.
  if (SignalBus::OnBattleNetEnd) SignalBus::OnBattleNetEnd();
  if (_netService) _netService->StopBattleWS(false);
  if (const auto& end = BattleInfo::EndInfo) {
    // A friend battle has a result screen of its own (3 is the friend battle kind).
    if (end->modelType == kFriendBattle) {
      // This branch returns early, so it must switch the UI input back on itself; it passes by
      // both the gift count and the win or lose screen.
      if (_resultView) _resultView->ShowFriendResult();
      StartUIInput();
      return;
    }
    // Normal and special battles count for the gift offers; without a result none counts.
    if (end->modelType == kNormalBattle || end->modelType == kSpecialBattle)
      Managers::UserGiftLocalManager::Instance()->SetUserGamePlayed();
  }
  // For example, modelType 1 with IsWin false counts the game for the gifts, shows the lose screen
  // and restores the input. With no EndInfo the screen is still chosen from IsWin.
  if (_resultView) {
    if (BattleInfo::UserInfo->IsWin)
      _resultView->ShowWin();
    else
      _resultView->ShowLose();
  }
  StartUIInput();
}

// ---- Tutorial skip

void UIBattlePresenter::CloseSkipTutorial() {
  PATCHABLE(CloseSkipTutorial);
  if (_tutorialBtn) _tutorialBtn->Owner().SetActive(false);
}

}  // namespace Pelorin::Match3::Presenters

namespace Pelorin::Match3::Presenters {

void UIBattlePresenter::OpenSkipTutorial() {
  PATCHABLE(OpenSkipTutorial);
  // A player whose saved level has reached kDoneLevel gets no skip; the button is hidden in case
  // the layout or an earlier call left it visible.
  if (Services::PersistentService::Instance()->LoadTutorialLevel() >= Utilities::TutorialSettle::kDoneLevel) {
    CloseSkipTutorial();
    return;
  }
  if (!_tutorialBtn) return;
  _tutorialBtn->Owner().SetActive(true);
  _tutorialBtn->interactable = true;
  // The record is taken when the skip is offered, not when it is pressed.
  auto record = Utilities::TutorialSettle::CreateParam(true);
  engine::Weak<UIBattlePresenter> weak(this);
  // Cleared before adding, since this method may run again on the same button; stacked handlers
  // would send one request per earlier opening.
  _tutorialBtn->onClick.Clear();
  _tutorialBtn->onClick.Add([weak, record] {
    auto self = weak.Lock();
    if (!self || !self->_tutorialBtn) return;
    // Disabled before the request goes out, so a second tap cannot send another while the answer
    // is pending. A failure enables it again; a success leaves it disabled.
    self->_tutorialBtn->interactable = false;
    if (SignalBus::OnLogTutorial) SignalBus::OnLogTutorial("2998");
    Services::HttpService::Instance()->RequestTutorialResult(
        record,
        [weak](engine::Ref<Datas::SFinishTutorialResult> result) {
          // Input is stopped before the result is applied and announced, so the player cannot act
          // on the board in between. Apply and OnResult run even if the HUD is gone by then.
          if (auto hud = weak.Lock()) hud->StopUIInput();
          if (auto input = InputManager::Instance()) input->StopCheckInput();
          Utilities::TutorialSettle::Apply(result);
          if (SignalBus::OnResult) SignalBus::OnResult();
        },
        [weak](std::int32_t, const std::string&) {
          // Nothing was settled, so the player may try the skip again.
          auto hud = weak.Lock();
          if (hud && hud->_tutorialBtn) hud->_tutorialBtn->interactable = true;
        });
  });
}

// Builds a canvas root, loads the HUD layout under it and returns the layout's presenter, or null
// if that fails. The caller must check for null.
engine::Ref<UIBattlePresenter> UIBattlePresenter::CreateHud(const engine::Ref<engine::Camera>& camera) {
  PATCHABLE_STATIC(UIBattlePresenter, CreateHud, camera);
  auto root = engine::SceneObject::CreateWith<engine::RectTransform>("BattleHudCanvas");
  auto canvas = root->AddComponent<engine::Canvas>();
  if (camera) {
    const glm::vec3 at = camera->Owner().GetTransform()->Position();
    // Centres the canvas on the camera and matches its orthographic size. Without a camera the
    // canvas keeps its own defaults.
    canvas->SetCameraView(glm::vec2(at.x, at.y), camera->OrthographicSize());
  }
  root->AddComponent<engine::CanvasScaler>();
  auto hud = Services::BattleResourceLoader::Instance()->CreateUI(kHudLayout, root->GetTransform());
  auto presenter = hud ? hud->GetComponent<UIBattlePresenter>() : nullptr;
  // Catches both a layout that could not be created and one that lacks the presenter component.
  if (!presenter) {
    PLDebug::LogError(fmt::format("The battle HUD layout {} is missing or has no presenter", kHudLayout));
    // The root already exists at this point, so it is removed to leave no empty canvas in the
    // scene.
    root->DestroyLater();
    return nullptr;
  }
  presenter->_mainCamera = camera;
  return presenter;
}

}  // namespace Pelorin::Match3::Presenters

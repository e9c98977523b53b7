/*
 * Shows the turn banner and plays its exit, with sounds and callbacks timed from the battle
 * config. `ShowTip` chooses one of three clips and keeps its name in `_curAnim`; `IEHideTip` reads
 * that name to pick the matching exit, so without an earlier `ShowTip` no exit clip plays. Early
 * tutorial levels replace the normal exit with the token flight in `IETutorialHide`. The waiting
 * count is a separate routine that the signal bus can stop. `Init` comes first, since it finds the
 * parts, fetches the turn sprites and binds that signal.
 */
#include "ui/battle_hud/ui_round_tip_view.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "battle/battle_records.h"
#include "battle/level_presenter.h"
#include "battle/match3_controller.h"
#include "board_view/effects/fx_presenter.h"
#include "core/defines.h"
#include "core/localized_format.h"
#include "core/lurvik_tools.h"
#include "core/signal_bus.h"
#include "engine/core/time.h"
#include "engine/routine/wait.h"
#include "engine/script/patch.h"
#include "engine/tween/transform_tweens.h"
#include "platform/persistent_service.h"
#include "ui/battle_hud/ui_battle_presenter.h"

namespace Pelorin::Match3::Views {

using Tools::SignalBus;
using Audio = Datas::Defines::Audio;

namespace {
constexpr std::int32_t kTutorialDoneLevel = 3;  // below this the tutorial battles run
constexpr std::int32_t kStepTokenOrder = 301;
constexpr const char* kDefaultClip = "Default";
constexpr const char* kRoundTurnClip = "RoundTurn";
constexpr const char* kTurnClip = "Turn";

engine::Ref<Controllers::Match3Controller> Controller() { return Controllers::Match3Controller::Instance(); }

// Without a controller or a config this returns a new default object, so callers read its fields
// without a null test.
engine::Ref<Datas::BattleDatas> Config() {
  auto controller = Controller();
  return controller && controller->BattleConfig ? controller->BattleConfig
                                                : engine::MakeRef<Datas::BattleDatas>();
}

std::int32_t TutorialLevel() { return Services::PersistentService::Instance()->LoadTutorialLevel(); }

const std::string& RoundCue(std::int32_t roundIndex, bool isFinal) {
  static const std::array<const std::string*, 4> rounds{&Audio::VS_Round1, &Audio::VS_Round2,
                                                        &Audio::VS_Round3, &Audio::VS_Round4};
  // Rounds 1 to 4 use elements 0 to 3, so round 3 reads element 2. A final round, or an index
  // outside that range, gets the `VS_fr` cue instead of reading past the array.
  if (isFinal || roundIndex < 1 || roundIndex > 4) return Audio::VS_fr;
  return *rounds[static_cast<std::size_t>(roundIndex - 1)];
}

void PlayClip(const engine::Ref<engine::SceneObject>& object, const char* clip) {
  if (!object) return;
  if (auto player = object->GetComponent<engine::ClipPlayer>()) player->Play(clip);
}
}  // namespace

// Parts that are already assigned are kept, and the rest are looked up by path. A path that is not
// found leaves its reference empty, which the methods using the parts test for.
void UIRoundTipView::FindParts() {
  auto& root = Owner();
  auto find = [&](std::string_view path) -> engine::Ref<engine::UiImage> {
    auto t = root.GetTransform()->Find(path);
    return t ? t->Owner().GetComponent<engine::UiImage>() : nullptr;
  };
  if (!_roundNumImg) _roundNumImg = find("Banner/RoundNum");
  if (!_roundImg) _roundImg = find("Banner/Round");
  if (!_finalRoundImg) _finalRoundImg = find("Banner/FinalRound");
  if (!_turnImg) _turnImg = find("Banner/Turn");
  auto findText = [&](std::string_view path) -> engine::Ref<engine::UiText> {
    auto t = root.GetTransform()->Find(path);
    return t ? t->Owner().GetComponent<engine::UiText>() : nullptr;
  };
  if (!_waiting) _waiting = findText("Waiting");
  if (!_roundText) _roundText = findText("Banner/RoundText");
  if (!_turnText) _turnText = findText("Banner/TurnText");
  // The step tokens start where the banner rests: the tip's own centre, which stays put
  // while the banner slides out of the window.
  if (!_containerTsfm) _containerTsfm = root.GetTransform();
}

void UIRoundTipView::Init() {
  PATCHABLE(Init);
  _anim = Owner().GetComponent<engine::ClipPlayer>();
  FindParts();
  auto tools = Pelorin::Tools::LurvikTools::Instance();
  _userTurnSprite = tools->GetLocalizedSprite(Datas::Defines::LocalLizedKey::SpriteYourTurn);
  _otherTurnSprite = tools->GetLocalizedSprite(Datas::Defines::LocalLizedKey::SpriteOpponentsTurn);
  // `OnDestroy` removes this binding with the same object and method, so the two lines have to
  // change together.
  SignalBus::OnStopRoundSwitchWaiting.Assign(this, &UIRoundTipView::StopWaitingCount);
}

void UIRoundTipView::ShowRoundNumber(std::int32_t roundIndex, std::int32_t finalRound) {
  // The comparison also treats rounds beyond the last as final. When `ShowTip` has no start record
  // it passes 0 as `finalRound`, so round 1 already shows the final banner.
  const bool final = roundIndex >= finalRound;
  if (_roundImg) _roundImg->Owner().SetActive(!final);
  if (_roundNumImg) _roundNumImg->Owner().SetActive(!final);
  if (_finalRoundImg) _finalRoundImg->Owner().SetActive(final);
  if (_roundText)
    _roundText->SetText(
        final ? ::Pelorin::Tools::LocalizedFormat("battle.round.final", "FINAL ROUND", {})
              : ::Pelorin::Tools::LocalizedFormat("battle.round.number", "ROUND {0}", {roundIndex}));
  // The final round hides the number image, so it needs no sprite. The count test also protects
  // the clamp below, whose upper bound must not be smaller than its lower bound of 1.
  if (final || !_roundNumImg || _numSprites.Count() == 0) return;
  // Rounds past the last number sprite show the last one.
  const std::int32_t index = std::clamp(roundIndex, 1, _numSprites.Count()) - 1;
  // With five sprites, round 2 uses index 1, while round 7 is clamped to 5 and uses index 4.
  _roundNumImg->sprite = _numSprites[index];
}

void UIRoundTipView::Later(float seconds, Callback action) {
  // Bound to the banner: a banner hidden before the call drops it.
  Pelorin::Tools::LurvikTools::Instance()->DOLateExec(seconds, GetSceneObject(), std::move(action));
}

void UIRoundTipView::Cue(float seconds, const std::string& clip) {
  // Empty cue names are raised as well; the sound player plays nothing for them.
  Later(seconds, [clip] {
    if (SignalBus::OnPlayAudio) SignalBus::OnPlayAudio(clip);
  });
}

void UIRoundTipView::ShowTip(bool isUser, std::int32_t roundIndex, std::int32_t sideIndex,
                             std::int32_t totalRound, Callback onComplete) {
  PATCHABLE(ShowTip, isUser, roundIndex, sideIndex, totalRound, onComplete);
  isPlayingAni = true;
  if (_turnImg) {
    _turnImg->sprite = isUser ? _userTurnSprite : _otherTurnSprite;
    if (_turnImg->sprite) _turnImg->SetNativeSize();
  }
  // The lettered label stands in only while the language has no turn picture.
  const bool hasPicture = _turnImg && _turnImg->sprite;
  if (_turnImg) _turnImg->Owner().SetActive(hasPicture);
  if (_turnText) _turnText->Owner().SetActive(!hasPicture);
  if (_turnText && !hasPicture)
    _turnText->SetText(Pelorin::Tools::LurvikTools::Instance()->GetLocalizedString(
        isUser ? "battle.tip.yourturn" : "battle.tip.opponentsturn"));
  // The banner is activated before anything is scheduled, since the delayed calls below are bound
  // to it and are dropped while it is hidden.
  Owner().SetActive(true);
  if (_anim) _anim->Stop();
  // The final round is the start record's, whatever the caller passed.
  const std::int32_t finalRound = Datas::BattleInfo::InitInfo ? Datas::BattleInfo::InitInfo->rounds : 0;
  const bool isFinal = roundIndex >= finalRound;
  ShowRoundNumber(roundIndex, finalRound);
  const std::int32_t level = TutorialLevel();
  // This hides the notice but leaves the count running; `StopWaitingCount` is what ends the count.
  if (_waiting) _waiting->Owner().SetActive(false);
  const std::string& turnCue = isUser ? Audio::VS_yt : Audio::VS_ot;
  auto config = Config();
  float duration = 0.0f;
  // Side 1 opens a round. It gets the clip with both the round and the turn cue in the first
  // round, the final round and the early tutorial levels, and the shorter combination otherwise.
  // With four rounds at level 5, round 1 side 1 plays `Default`, round 2 side 1 plays `RoundTurn`,
  // round 2 side 2 plays `Turn`, and round 4 side 1 plays `Default` again.
  if (sideIndex == 1 && (roundIndex == 1 || roundIndex == finalRound || level < kTutorialDoneLevel)) {
    _curAnim = kDefaultClip;
    duration = config->Round_TurnDuration;
    Cue(config->Round_Turn_RoundAudioDelay, RoundCue(roundIndex, isFinal));
    Cue(config->Round_Turn_TurnAudioDelay, turnCue);
  } else if (sideIndex == 1) {
    _curAnim = kRoundTurnClip;
    duration = config->RoundTurnDuration;
    Cue(config->RoundTurnAudioDelay, turnCue);
  } else {
    _curAnim = kTurnClip;
    duration = config->TurnDuration;
    Cue(config->TurnAudioDelay, turnCue);
  }
  if (_anim) _anim->Play(_curAnim);
  // Completion follows the configured duration, not the end of the clip, so a clip whose length
  // changes needs its config value changed too.
  Later(duration, [onComplete = std::move(onComplete)] {
    if (onComplete) onComplete();
  });
  // Level 1, round 2, side 1 is logged as "L1_R2_S1".
  if (level < kTutorialDoneLevel && SignalBus::OnLogTutorial)
    SignalBus::OnLogTutorial(fmt::format("L{0}_R{1}_S{2}", level, roundIndex, sideIndex));
}

// `isPlayingAni` drops to false at once, while the exit is still to come; code that must wait for
// the exit should rely on `onComplete`.
void UIRoundTipView::HideTip(Callback onComplete) {
  PATCHABLE(HideTip, onComplete);
  isPlayingAni = false;
  engine::RoutineScheduler::Main().Start(IEHideTip(std::move(onComplete)), engine::ObjectLink::To(Owner()));
}

// The callback is taken by value because the routine outlives the call that started it, and a
// reference could dangle after the first suspension.
engine::Routine UIRoundTipView::IEHideTip(Callback onComplete) {
  const float recall = Config()->TipHideRecallDelay;
  const std::int64_t started = engine::Time::FrameCount();
  const bool opening = _curAnim == kDefaultClip || _curAnim == kRoundTurnClip;
  if (opening && TutorialLevel() < kTutorialDoneLevel) {
    auto tutorial = engine::RoutineScheduler::Main().Start(IETutorialHide(), engine::ObjectLink::To(Owner()));
    // The exit stays suspended until the whole token flight has ended, so `onComplete` cannot run
    // while tokens are still being sent.
    co_await engine::Wait::Until([tutorial] { return tutorial->HasEnded(); });
  } else if (opening) {
    if (_anim) _anim->Play("EndRound");
  } else if (_curAnim == kTurnClip) {
    if (_anim) _anim->Play("EndTurn");
  }
  // The recall delay counts from the exit; a longer tutorial routine has used it up.
  const double waited = static_cast<double>(engine::Time::FrameCount() - started) * engine::Time::kStep;
  // Frames are turned into seconds by the fixed step. In the branches without the tutorial nothing
  // has suspended yet, so `waited` is 0 and the full recall delay applies. After a tutorial flight
  // of 3 seconds, a recall of 1 second adds no further wait.
  if (waited < recall) co_await engine::Wait::Seconds(recall - waited);
  if (onComplete) onComplete();
}

glm::vec3 UIRoundTipView::GetStepBackPos(glm::vec3 targetPos, glm::vec3 originalPos, float disFactor) {
  PATCHABLE(GetStepBackPos, targetPos, originalPos, disFactor);
  // The direction runs from the target to the token and is scaled to length `disFactor`. For a
  // target at (0,0,0), a token at (3,4,0) and a factor of 10, the length is 5 and the result is
  // (9,12,0).
  const glm::vec3 away = originalPos - targetPos;
  const float length = glm::length(away);
  // A token already on its target has no direction, so it stays where it is and the division by
  // zero is avoided.
  return length > 0.0f ? originalPos + away / length * disFactor : originalPos;
}

// Two tween chains start together: one moves the token back and then forward to `endPos`, the
// other enlarges it and then shrinks it. Their durations are configured separately, so they need
// not end at the same time.
void UIRoundTipView::MoveStep(engine::Ref<engine::SceneObject> stepGo, glm::vec3 backPos, glm::vec3 endPos) {
  PATCHABLE(MoveStep, stepGo, backPos, endPos);
  if (!stepGo || !stepGo->GetTransform()) return;
  auto config = Config();
  auto t = stepGo->GetTransform();
  // The callbacks hold the transform weakly: a token destroyed during its first leg is neither
  // kept alive nor given a second one.
  engine::Weak<engine::Transform> weak(t);
  auto windUp = engine::tweens::Move(t, backPos, config->StepMoveBackDuration);
  windUp->SetEase(config->StepMoveBackEase).SetLink(Owner());
  windUp->OnComplete([weak, endPos, config] {
    if (auto token = weak.Lock())
      engine::tweens::Move(token, endPos, config->StepMoveForwardDuration)
          ->SetEase(config->StepMoveForwardEase);
  });
  const float magnify = config->StepMagnifyFactor;
  auto grow = engine::tweens::Scale(t, glm::vec3(magnify, magnify, 1.0f), config->StepMagnifyDuration);
  grow->SetEase(config->StepMagnifyEase).SetLink(Owner());
  // The shrink ends at scale 1 on all axes, whatever scale the token started with.
  grow->OnComplete([weak, config] {
    if (auto token = weak.Lock())
      engine::tweens::Scale(token, glm::vec3(1.0f), config->StepShrinkDuration)
          ->SetEase(config->StepShrinkEase);
  });
}

// Works in two delays: the first plays the "Hide" clip, the second destroys the token after
// `StepDestroyDelay`. Both go through `Later`, so they depend on the banner staying shown.
void UIRoundTipView::ScheduleHide(const engine::Ref<engine::SceneObject>& token, float afterSeconds) {
  if (!token) return;
  // Weak references keep the pending delay from extending the life of the token or the view; if
  // either is gone when it fires, nothing happens.
  engine::Weak<engine::SceneObject> weak(token);
  engine::Weak<UIRoundTipView> self(this);
  Later(afterSeconds, [weak, self] {
    auto object = weak.Lock();
    auto view = self.Lock();
    if (!object || !view) return;
    PlayClip(object, "Hide");
    view->Later(Config()->StepDestroyDelay, [weak] {
      if (auto o = weak.Lock()) o->DestroyLater();
    });
  });
}

// Runs in a fixed order: banner exit, token creation, a short idle, staggered flights, and at last
// the refresh of the step display. `IEHideTip` waits for all of it.
engine::Routine UIRoundTipView::IETutorialHide() {
  auto config = Config();
  auto controller = Controller();
  auto fx = controller && controller->LevelPresenter ? controller->LevelPresenter->FXPresenter : nullptr;
  auto hud = controller ? controller->UIBattlePresenter : nullptr;
  if (_anim) _anim->Play("EndRoundForStep");
  co_await engine::Wait::Seconds(config->EndRoundForStepDelay);
  const glm::vec3 origin = _containerTsfm ? _containerTsfm->Position() : Owner().GetTransform()->Position();
  const float d = config->StepDistance;
  std::array<engine::Ref<engine::SceneObject>, 4> tokens;
  // Without an effects presenter the tokens stay empty. The helpers below skip empty tokens, so
  // the routine still passes through its waits and reaches its end.
  if (fx) {
    // The four tokens stand in a row centred on `origin`, one `StepDistance` apart: with a
    // distance of 2 their x offsets are -3, -1, 1 and 3, blue on the left and red on the right.
    tokens[0] = fx->CreateBlueStep(origin + glm::vec3(-1.5f * d, 0, 0), kStepTokenOrder);
    tokens[1] = fx->CreateBlueStep(origin + glm::vec3(-0.5f * d, 0, 0), kStepTokenOrder);
    tokens[2] = fx->CreateRedStep(origin + glm::vec3(0.5f * d, 0, 0), kStepTokenOrder);
    tokens[3] = fx->CreateRedStep(origin + glm::vec3(1.5f * d, 0, 0), kStepTokenOrder);
  }
  for (const auto& token : tokens) PlayClip(token, "Showup");
  co_await engine::Wait::Seconds(config->StepMoveDelay);
  for (const auto& token : tokens) PlayClip(token, "MoveIdle");
  // Entries match the tokens from left to right, so the opponent's slots are listed in reverse:
  // the outermost red token flies to slot 1. Without a HUD the target is the world origin.
  const std::array<glm::vec3, 4> targets{hud ? hud->GetUserStepWorldPos(1) : glm::vec3(0.0f),
                                         hud ? hud->GetUserStepWorldPos(2) : glm::vec3(0.0f),
                                         hud ? hud->GetOpStepWorldPos(2) : glm::vec3(0.0f),
                                         hud ? hud->GetOpStepWorldPos(1) : glm::vec3(0.0f)};
  std::array<glm::vec3, 4> backs{};
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    // The wind-up is measured from where the token really is, and from `origin` if it was not
    // created.
    const glm::vec3 from = tokens[i] ? tokens[i]->GetTransform()->Position() : origin;
    backs[i] = GetStepBackPos(targets[i], from, config->StepMoveBackDistance);
  }
  const float flight = config->StepMoveBackDuration + config->StepMoveForwardDuration;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    MoveStep(tokens[i], backs[i], targets[i]);
    // The hide clip waits for both legs of the flight plus a delay: legs of 0.2 and 0.5 seconds
    // with a hide delay of 0.1 give 0.8 seconds.
    ScheduleHide(tokens[i], flight + config->StepHideDelay);
    const bool last = i + 1 == tokens.size();
    // Earlier tokens are separated by the short interval, so their flights may overlap. The last
    // one waits out its whole flight and half a second more, which puts `UpdateStep` after its
    // landing.
    co_await engine::Wait::Seconds(last ? flight + 0.5f : config->StepMoveInterval);
  }
  if (hud) hud->UpdateStep();
  if (_anim) _anim->Play("EndStep");
}

void UIRoundTipView::ShowWaiting() {
  PATCHABLE(ShowWaiting);
  if (_waiting) _waiting->Owner().SetActive(true);
  // Any earlier count is stopped first, so a repeated call restarts the time instead of running
  // two counts side by side.
  engine::StopRoutine(_waitingHandle);
  _waitingHandle = engine::StartRoutine(*this, IEWaiting());
}

engine::Routine UIRoundTipView::IEWaiting() {
  _isWaitingAvailable = true;
  _preWaitingTime = engine::Time::NowMs();
  while (_isWaitingAvailable) {
    co_await engine::Wait::Seconds(1.0);
    // The time is checked about once a second, so the timeout can come up to roughly a second
    // after the limit. The default of 50 becomes 50000 ms, and the cast before multiplying keeps
    // large limits from overflowing 32 bits.
    if (engine::Time::NowMs() - _preWaitingTime >= static_cast<std::int64_t>(_maxWaitingTime) * 1000) {
      if (SignalBus::OnTimeoutCountComplete) SignalBus::OnTimeoutCountComplete(false);
      _preWaitingTime = engine::Time::NowMs();
      // Leaving the loop here means one timeout signal per `ShowWaiting` call.
      break;
    }
  }
}

// Ends the count without raising the timeout signal. The notice itself stays visible until
// `ShowTip` hides it.
void UIRoundTipView::StopWaitingCount() {
  PATCHABLE(StopWaitingCount);
  _isWaitingAvailable = false;
  engine::StopRoutine(_waitingHandle);
}

void UIRoundTipView::OnDestroy() {
  StopWaitingCount();
  SignalBus::OnStopRoundSwitchWaiting.Remove(this, &UIRoundTipView::StopWaitingCount);
}

}  // namespace Pelorin::Match3::Views

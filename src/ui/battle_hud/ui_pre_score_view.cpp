/*
 * Gathers points in a bubble, then counts the sum down while the bubble shrinks away. CollectScore
 * pops the bubble on the first points and adds to the sum while the state is None; ApplyScore
 * waits briefly, starts CountDown and moves the state to IsApplying; OnShrunk resets sum and state
 * for the next round. ShowAndHold is a separate show with its own states and sequence. Delayed
 * callbacks hold weak references, so they do not keep the view alive.
 */
#include "ui/battle_hud/ui_pre_score_view.h"

#include <string>

#include "core/lurvik_tools.h"
#include "core/signal_bus.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/routine/wait.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"

namespace Pelorin::Match3::Views {

using Tools::SignalBus;
using Types::ScoreState;

namespace {
constexpr float kApplyDelay = 0.3f;     // points of the last 0.3 s still join the sum
constexpr float kShrinkDelay = 0.1f;    // after the count-down starts
constexpr float kReshrinkDelay = 0.1f;  // a bubble popped again meanwhile shrinks once more

engine::Ref<engine::Tween> ScaleTo(const engine::Ref<engine::Transform>& t, glm::vec3 scale, float seconds) {
  auto tween = engine::tweens::Scale(t, scale, seconds);
  tween->SetEase(engine::Ease::Linear);
  return tween;
}

// Null is allowed, since the tween fields may still be empty when a first show begins.
void Kill(const engine::Ref<engine::Tween>& tween) {
  if (tween) tween->Kill(false);
}

void Kill(const engine::Ref<engine::Sequence>& sequence) {
  if (sequence) sequence->Kill(false);
}
}  // namespace

void UIPreScoreView::Init() {
  PATCHABLE(Init);
  if (!_preText)
    if (auto text = Owner().GetTransform()->Find("Text"))
      _preText = text->Owner().GetComponent<engine::UiText>();
  _isStart = false;
  _preScore = 0;
}

void UIPreScoreView::SetScore(std::int32_t score) {
  PATCHABLE(SetScore, score);
  // Only stores the number; the text follows at the next ShowPreScore.
  _preScore = score;
}

void UIPreScoreView::ShowPreScore() {
  if (_preText) _preText->SetText(std::to_string(_preScore));
}

engine::Ref<engine::Sequence> UIPreScoreView::Pop() {
  auto t = Owner().GetTransform();
  // Set to zero before activation, so the bubble does not appear for a moment at its old size.
  t->SetLocalScale(glm::vec3(0.0f));
  Owner().SetActive(true);
  auto sequence = engine::tweens::MakeSequence();
  sequence->Append(ScaleTo(t, _largeScale, _animLongDuration));
  sequence->Append(ScaleTo(t, glm::vec3(1.0f), _animShortDuration));
  return sequence;
}

// Starts from the current scale: up to `_largeScale`, then down to 0. The object stays active at
// zero scale; hiding it is up to the caller.
engine::Ref<engine::Sequence> UIPreScoreView::Shrink() {
  auto t = Owner().GetTransform();
  auto sequence = engine::tweens::MakeSequence();
  sequence->Append(ScaleTo(t, _largeScale, _animShortDuration));
  sequence->Append(ScaleTo(t, glm::vec3(0.0f), _animLongDuration));
  return sequence;
}

namespace {
engine::Routine IERaiseWhenApplied(engine::Weak<UIPreScoreView> weak) {
  while (true) {
    co_await engine::NextFrame();
    // The strong reference lasts for one turn of the loop, so none is held while waiting. A
    // destroyed view ends the routine without the signal.
    auto view = weak.Lock();
    if (!view) co_return;
    if (view->ScoreState != ScoreState::IsApplying) break;
  }
  if (SignalBus::OnUnExpectedScoreAdded) SignalBus::OnUnExpectedScoreAdded();
}
}  // namespace

void UIPreScoreView::CollectScore(std::int32_t score) {
  PATCHABLE(CollectScore, score);
  if (!_isStart) {
    _isStart = true;
    Pop();
    _preScore = 0;
  }
  switch (ScoreState) {
    case ScoreState::None:
      _preScore += score;
      ShowPreScore();
      break;
    // Each call starts its own routine, so three during one count-down raise the signal three
    // times.
    case ScoreState::IsApplying:
      // Points that come while the sum is counted down are the scripts' to place.
      engine::StartRoutine(*this, IERaiseWhenApplied(engine::Weak<UIPreScoreView>(this)));
      break;
    case ScoreState::Applyed:
      if (SignalBus::OnUnExpectedScoreAdded) SignalBus::OnUnExpectedScoreAdded();
      break;
    // The states of ShowAndHold end up here, so points that come during them are not added.
    default: break;
  }
}

void UIPreScoreView::KillTweens() {
  Kill(_applyScoreTweener);
  Kill(_execApplyScoreTweener);
  Kill(_backSeq);
}

void UIPreScoreView::ApplyScore() {
  PATCHABLE(ApplyScore);
  KillTweens();
  engine::Weak<UIPreScoreView> weak(this);
  // Until this fires the state stays None, so 4 points arriving 0.2 s into the wait turn a sum of
  // 8 into 12, and the count-down starts at 12. Another ApplyScore meanwhile starts the wait anew.
  _applyScoreTweener = Pelorin::Tools::LurvikTools::Instance()->DOLateExec(kApplyDelay, [weak] {
    auto view = weak.Lock();
    if (!view) return;
    view->CountDown();
    view->ScoreState = ScoreState::IsApplying;
  });
}

void UIPreScoreView::CountDown() {
  const std::int32_t start = _preScore;
  Kill(_execApplyScoreTweener);
  engine::Weak<UIPreScoreView> weak(this);
  _execApplyScoreTweener =
      engine::tweens::Value<std::int32_t>(start, 0, GetDuration(), [weak](std::int32_t v) {
        if (auto view = weak.Lock()) {
          view->_preScore = v;
          view->ShowPreScore();
        }
      });
  _execApplyScoreTweener->SetEase(engine::Ease::Linear);
  Kill(_backSeq);
  _backSeq = engine::tweens::MakeSequence();
  _backSeq->AppendInterval(kShrinkDelay);
  _backSeq->Append(Shrink());
  _backSeq->OnComplete([weak] {
    if (auto view = weak.Lock()) view->OnShrunk();
  });
}

void UIPreScoreView::OnShrunk() {
  // The count-down has reached 0 by now; its last value is what the bubble shows.
  Kill(_execApplyScoreTweener);
  ShowPreScore();
  // Lets the next CollectScore pop the bubble again.
  _isStart = false;
  _preScore = 0;
  ScoreState = ScoreState::None;
  engine::Weak<UIPreScoreView> weak(this);
  Pelorin::Tools::LurvikTools::Instance()->DOLateExec(kReshrinkDelay, [weak] {
    auto view = weak.Lock();
    // At zero scale there is nothing left to shrink. The extra shrink has no completion callback,
    // so it does not reset sum and state a second time.
    if (!view || view->Owner().GetTransform()->LocalScale().x <= 0.0f) return;
    Kill(view->_backSeq);
    view->_backSeq = view->Shrink();
  });
}

void UIPreScoreView::ShowAndHold() {
  PATCHABLE(ShowAndHold);
  // An earlier hold must stop first, or its callbacks would change the state in the middle of the
  // new one.
  Kill(_holdSeq);
  ScoreState = ScoreState::OpenCircle;
  engine::Weak<UIPreScoreView> weak(this);
  _holdSeq = engine::tweens::MakeSequence();
  _holdSeq->Append(Pop());
  _holdSeq->AppendCallback([weak] {
    if (auto view = weak.Lock()) view->ScoreState = ScoreState::Waiting;
  });
  _holdSeq->AppendInterval(_closeInterval);
  _holdSeq->AppendCallback([weak] {
    auto view = weak.Lock();
    if (!view) return;
    view->ScoreState = ScoreState::CloseCircle;
    // Back to full size, so the shrink starts from 1 whatever scaled the bubble during the hold.
    view->Owner().GetTransform()->SetLocalScale(glm::vec3(1.0f));
    view->Owner().SetActive(true);
    auto shrink = view->Shrink();
    shrink->OnComplete([weak] {
      if (auto v = weak.Lock()) v->Owner().SetActive(false);
    });
  });
}

void UIPreScoreView::OnDestroy() {
  // KillTweens leaves `_holdSeq` alone, so ApplyScore does not stop a hold; here it has to be
  // ended separately.
  KillTweens();
  Kill(_holdSeq);
}

}  // namespace Pelorin::Match3::Views

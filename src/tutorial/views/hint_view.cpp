/*
 * Drives the hand either as a looping routine that presses, slides and lifts, or as one clip at a
 * fixed point. Starting a slide first stops the loop before it, and a tap stops both the loop and
 * the move under way, so two gestures do not pull at the hand together. The public fields keep the
 * gesture last asked for; stopping clears the sliding flag but leaves the positions.
 */
#include "tutorial/views/hint_view.h"

#include "engine/routine/wait.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"

namespace Pelorin::Match3::Views {

namespace {
constexpr float kFirstDelaySeconds = 1.0f;
constexpr double kPressSeconds = 0.25;
constexpr double kLeaveSeconds = 0.25;
constexpr double kPauseSeconds = 2.0;
}  // namespace

void HintView::Awake() { FindClipPlayer(); }

void HintView::FindClipPlayer() {
  // The layout may add the clip player after this view has woken.
  if (!_anim) _anim = Owner().GetComponent<engine::ClipPlayer>();
}

void HintView::OnDisable() { engine::RoutineScheduler::Main().StopOwnedBy(Owner()); }

void HintView::OnDestroy() {
  if (_anim) engine::RoutineScheduler::Main().StopOwnedBy(Owner());
  if (_moveTween) _moveTween->Kill();
  MonoBase::OnDestroy();
}

void HintView::Init() {
  PATCHABLE(Init);
  FindClipPlayer();
  Owner().SetActive(false);
}

void HintView::Play(const std::string& clip) {
  if (_anim) _anim->Play(clip);
}

void HintView::StopSlide() {
  if (_ctShowSlide) engine::StopRoutine(_ctShowSlide);
  _ctShowSlide = {};
}

void HintView::ShowSlide(glm::vec3 from, glm::vec3 to) {
  PATCHABLE(ShowSlide, from, to);
  ShowSlide(from, to, kFirstDelaySeconds);
}

void HintView::ShowSlide(glm::vec3 from, glm::vec3 to, float duration) {
  PATCHABLE(ShowSlide, from, to, duration);
  StopSlide();
  IsSliding = true;
  SlideFrom = from;
  SlideTo = to;
  // Tied to the hand's life, not to its being shown: the hand is still hidden while
  // the loop waits out its first pause.
  _ctShowSlide = engine::RoutineScheduler::Main().Start(IEShowSlide(from, to, duration),
                                                        engine::ObjectLink::ToObject(Owner()));
}

// One lap lasts 3.3 s: 0.25 press, 0.8 slide, 0.25 lift and 2.0 pause. With a delay of 1 s the
// first press comes at 1.0, its move at 1.25 and the second press at 4.3.
engine::Routine HintView::IEShowSlide(glm::vec3 from, glm::vec3 to, float delay) {
  engine::Ref<HintView> self(this);
  auto transform = self->Owner().GetTransform();
  co_await engine::WaitSeconds(delay);
  self->Owner().SetActive(true);
  while (self->_anim) {
    transform->SetPosition(from);
    self->Play(self->_animPress);
    co_await engine::WaitSeconds(kPressSeconds);
    // The loop waits by time and not on the tween, so the previous move is killed here rather than
    // left to compete with the new one for the position.
    if (self->_moveTween) self->_moveTween->Kill();
    self->_moveTween = engine::tweens::Move(transform, to, kSlideSeconds);
    self->_moveTween->SetEase(engine::Ease::InOutQuad);
    co_await engine::WaitSeconds(kSlideSeconds);
    self->Play(self->_animLeave);
    co_await engine::WaitSeconds(kLeaveSeconds);
    co_await engine::WaitSeconds(kPauseSeconds);
  }
}

void HintView::ShowClick(glm::vec3 pos) {
  PATCHABLE(ShowClick, pos);
  Owner().SetActive(true);
  StopSlide();
  IsSliding = false;
  ClickPos = pos;
  // A slide's move still under way would drag the hand off the tap point.
  if (_moveTween) _moveTween->Kill();
  _moveTween = nullptr;
  Owner().GetTransform()->SetPosition(pos);
  Play(_animClick);
}

void HintView::StopHint() {
  PATCHABLE(StopHint);
  if (!_anim) return;
  Owner().SetActive(false);
  StopSlide();
  IsSliding = false;
}

}  // namespace Pelorin::Match3::Views

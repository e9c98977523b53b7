/*
 * Drives track 0 of one skeletal player. The idle loop starts at once, while played and queued
 * animations run through routines that wait a frame first. Queued ones belong to this component
 * and a clear cancels them; played ones run on the main scheduler and outlive it.
 */
#include "core/ui_expression_spine.h"

#include "engine/routine/routine_scheduler.h"
#include "engine/routine/wait.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"

namespace Pelorin::Tools {

namespace {
constexpr const char* kIdle = "animation1";
}

engine::Ref<engine::SkeletalPlayer> UIExpressionSpine::Spine() {
  if (!_skeletonGraphic) _skeletonGraphic = Owner().GetComponent<engine::SkeletalPlayer>();
  return _skeletonGraphic;
}

void UIExpressionSpine::Start() {
  PATCHABLE(Start);
  if (auto spine = Spine()) {
    spine->ClearTrack(0);
    spine->SetAnimation(0, kIdle, true);
  }
}

void UIExpressionSpine::PlayAnim(const std::string& anim, bool isLoop) {
  PATCHABLE(PlayAnim, anim, isLoop);
  // Not owned by this object: a clear does not cancel it.
  engine::RoutineScheduler::Main().Start(IEPlayAnim(anim, isLoop));
}

void UIExpressionSpine::AddAnim(const std::string& anim, bool isLoop, float delay) {
  PATCHABLE(AddAnim, anim, isLoop, delay);
  engine::StartRoutine(*this, IEAddAnim(anim, isLoop, delay));
}

void UIExpressionSpine::ClearAnim() {
  PATCHABLE(ClearAnim);
  engine::StopAllRoutines(*this);
  if (auto spine = Spine()) spine->ClearTrack(0);
}

// The name is taken by value, because the routine reads it a frame later, when the caller's string
// may be gone.
engine::Routine UIExpressionSpine::IEPlayAnim(std::string anim, bool isLoop) {
  co_await engine::NextFrame();
  // The scheduler does not tie this routine to the component, which may have been destroyed during
  // the wait.
  if (!IsAlive()) co_return;
  if (auto spine = Spine()) spine->SetAnimation(0, anim, isLoop);
}

engine::Routine UIExpressionSpine::IEAddAnim(std::string anim, bool isLoop, float delay) {
  co_await engine::NextFrame();
  if (auto spine = Spine()) spine->AddAnimation(0, anim, isLoop, delay);
}

}  // namespace Pelorin::Tools

/*
 * Moves transforms vertically under constant acceleration and raises timed events on animation
 * clips. PLTween keeps its moves in one table, which Init must create first; StartAMoving looks a
 * transform up there and either retargets its move or adds one, and a routine then advances it
 * frame by frame until the distance is covered. AnimationEventBuilder works apart from that: Start
 * adds events to clips that lack them and subscribes to the animator, whose events come back by
 * name and end in OnEnd.
 */
#include "core/motion_helpers.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/core/time.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/scene/scene_object.h"
#include "engine/script/lua_bridge.h"
#include "engine/script/patch.h"

namespace Pelorin::Tools {

namespace {
/// Clips that already got their events in this run; only grows.
std::vector<engine::Weak<engine::AnimationClip>>& existedClips() {
  static std::vector<engine::Weak<engine::AnimationClip>> clips;
  return clips;
}
}  // namespace

void PLTween::Init() {
  PATCHABLE_STATIC(PLTween, Init);
  // Also discards a table that was already there, so a second call forgets the moves listed until
  // then.
  _aMovingDict.emplace();
}

engine::Ref<PLAccTweener> PLTween::Find(const engine::Ref<engine::Transform>& tsfm) {
  PATCHABLE_STATIC(PLTween, Find, tsfm);
  if (!_aMovingDict) return nullptr;
  for (const auto& t : *_aMovingDict)
    if (t->Tsfm == tsfm) return t;
  return nullptr;
}

void PLTween::Remove(const PLAccTweener& tweener) {
  if (!_aMovingDict) return;
  // Matches the tweener itself, not its transform, so a newer move of the same transform would
  // stay listed.
  std::erase_if(*_aMovingDict, [&](const engine::Ref<PLAccTweener>& t) { return t.Get() == &tweener; });
}

void PLTween::StartAMoving(const engine::Ref<engine::Transform>& tsfm, const glm::vec3& destPos, float acc,
                           std::function<void()> onUpdate, std::function<void()> onComplete) {
  PATCHABLE_STATIC(PLTween, StartAMoving, tsfm, destPos, acc, onUpdate, onComplete);
  if (!_aMovingDict) throw std::logic_error("PLTween.StartAMoving before PLTween.Init");
  if (auto moving = Find(tsfm)) {
    // The old routine has to stop first, or two routines would set the position of one transform.
    if (moving->CHandle) moving->CHandle->Stop();
    if (!moving->IsComplete) {
      moving->Acc = acc;
      moving->DestPos = destPos;
      moving->OnUpdate = std::move(onUpdate);
      moving->OnComplete = std::move(onComplete);
      // The same tweener goes on with its CurSpeed, while the new routine measures time and
      // distance afresh from the present position.
      moving->CHandle = engine::RoutineScheduler::Main().Start(IEStartAMoving(moving));
      return;
    }
    Remove(*moving);
  }
  auto tweener = engine::MakeRef<PLAccTweener>();
  tweener->Tsfm = tsfm;
  tweener->Acc = acc;
  tweener->DestPos = destPos;
  tweener->OnUpdate = std::move(onUpdate);
  tweener->OnComplete = std::move(onComplete);
  StartNewAMoving(tweener);
}

void PLTween::StartNewAMoving(const engine::Ref<PLAccTweener>& tweener) {
  _aMovingDict->push_back(tweener);
  tweener->CHandle = engine::RoutineScheduler::Main().Start(IEStartAMoving(tweener));
}

// The reference is taken by value, so the routine itself keeps the tweener alive after it leaves
// the table.
engine::Routine PLTween::IEStartAMoving(engine::Ref<PLAccTweener> tweener) {
  if (!tweener || !tweener->Tsfm) co_return;
  const glm::vec3 start = tweener->Tsfm->Position();
  const float distance = std::abs(tweener->DestPos.y - start.y);
  const float u = tweener->CurSpeed, a = tweener->Acc;
  float t = 0;
  co_await engine::NextFrame();
  for (;;) {
    if (!tweener->Tsfm) co_return;  // the moved object went
    t += engine::Time::DeltaTime();
    // Displacement since the start, not since the last frame: with u 0 and a -20, half a second
    // gives -2.5.
    const float dy = t * u + t * (t * a) * 0.5f;
    tweener->Tsfm->SetPosition({start.x, start.y + dy, start.z});
    // The sign is ignored so that one test serves rising and falling moves. It is strict: with a
    // distance of 10, a dy of -10 still runs on and the next larger one ends the move.
    if (std::abs(dy) > distance) {
      tweener->CurSpeed = 0;
      // Set before the callback, so that a StartAMoving made inside it for this transform sees a
      // finished move and does not retarget it.
      tweener->IsComplete = true;
      if (tweener->OnComplete) tweener->OnComplete();
      Remove(*tweener);
      co_return;
    }
    // Saved every frame because a retarget may come at any time and takes this as its initial
    // speed.
    tweener->CurSpeed = u + t * a;
    if (tweener->OnUpdate) tweener->OnUpdate();
    co_await engine::NextFrame();
  }
}

void TweenUtil::AddOnComplete(const engine::Ref<engine::Tween>& tween, std::function<void()> tweenCallback) {
  PATCHABLE(AddOnComplete, tween, tweenCallback);
  if (tween.IsEmpty()) return;
  tween->OnComplete(std::move(tweenCallback));
}

// Defaulted here rather than in the header, which only forward-declares the animator and clip
// types that the members refer to.
AnimationEventBuilder::AnimationEventBuilder() = default;
AnimationEventBuilder::~AnimationEventBuilder() = default;

bool AnimationEventBuilder::HasEvents(const engine::AnimationClip& clip) {
  return std::any_of(existedClips().begin(), existedClips().end(),
                     [&](const engine::Weak<engine::AnimationClip>& c) { return c.Raw() == &clip; });
}

void AnimationEventBuilder::Start() {
  animator = Owner().GetComponent<engine::Animator>();
  if (!animator) return;
  clips = animator->Clips();
  // Dead entries go first because HasEvents compares addresses, and a new clip may get the address
  // of one that is gone.
  std::erase_if(existedClips(), [](const engine::Weak<engine::AnimationClip>& c) { return !c; });
  for (const auto& clip : clips) {
    if (!clip || HasEvents(*clip)) continue;
    existedClips().emplace_back(clip);
    const float length = clip->Length();
    // A clip of 2 seconds gets its events at 0, 1 and 2. Each carries the clip's name, which is
    // what OnEnd finally receives.
    for (const auto& [name, time] :
         {std::pair{"StartEvent", 0.f}, {"HalfEvent", length / 2}, {"EndEvent", length}}) {
      clip->AddEvent({time, name, clip->Name()});
      animator->Rebind();
    }
  }
  animator->EventRaised.Add(this, &AnimationEventBuilder::OnAnimationEvent);
}

void AnimationEventBuilder::OnDestroy() {
  // The clips keep their events: they are shared with every later builder of this
  // run, which adds none of its own and still needs its end events.
  if (animator) animator->EventRaised.Remove(this, &AnimationEventBuilder::OnAnimationEvent);
}

void AnimationEventBuilder::OnAnimationEvent(const engine::AnimationEvent& event) {
  // Events with other names are ignored, so clips may carry events of their own.
  if (event.function == "StartEvent")
    StartEvent(event.parameter);
  else if (event.function == "HalfEvent")
    HalfEvent(event.parameter);
  else if (event.function == "EndEvent")
    EndEvent(event.parameter);
}

void AnimationEventBuilder::StartEvent(const std::string& clipName) { PATCHABLE(StartEvent, clipName); }

void AnimationEventBuilder::HalfEvent(const std::string& clipName) { PATCHABLE(HalfEvent, clipName); }

void AnimationEventBuilder::EndEvent(const std::string& clipName) {
  PATCHABLE(EndEvent, clipName);
  if (OnEnd) OnEnd(clipName);
}

}  // namespace Pelorin::Tools

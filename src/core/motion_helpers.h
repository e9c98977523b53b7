// Movement and animation helpers: a vertical move under constant acceleration that
// can be retargeted in flight, setting a tween's completion from scripts, and timed
// start, half and end events on every clip of an animator.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "core/singleton.h"
#include "engine/core/object.h"
#include "engine/core/script_marks.h"
#include "engine/routine/routine.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"

namespace engine {
// Declared only: the animation and picture headers may not meet in one unit.
class AnimationClip;
class Animator;
struct AnimationEvent;
}  // namespace engine

namespace Pelorin::Tools {

/// One vertical move of a transform.
class PLAccTweener : public engine::Object {
 public:
  engine::Ref<engine::Transform> Tsfm;
  engine::RoutineHandle CHandle;
  float Acc = 0;         // units a second squared; its sign is the direction
  float CurSpeed = 0;    // kept across a retarget
  glm::vec3 DestPos{0};  // only y counts, as a distance
  bool IsComplete = false;
  std::function<void()> OnUpdate;
  std::function<void()> OnComplete;
};

class PLTween {
 public:
  PLTween() = delete;

  /// Makes the table of moves; needed before any move.
  static void Init();
  /// Starts the move of `tsfm`, or retargets the one in flight keeping its speed. Throws before `Init`.
  static void StartAMoving(const engine::Ref<engine::Transform>& tsfm, const glm::vec3& destPos, float acc,
                           std::function<void()> onUpdate = nullptr,
                           std::function<void()> onComplete = nullptr);
  /// The move in the table for that transform, or none.
  static engine::Ref<PLAccTweener> Find(const engine::Ref<engine::Transform>& tsfm);

 private:
  static void StartNewAMoving(const engine::Ref<PLAccTweener>& tweener);
  static engine::Routine IEStartAMoving(engine::Ref<PLAccTweener> tweener);
  static void Remove(const PLAccTweener& tweener);

  // A list searched by transform: the moves are few, and the order never depends on addresses.
  static inline std::optional<std::vector<engine::Ref<PLAccTweener>>> _aMovingDict;
};

class TweenUtil : public Singleton<TweenUtil> {
 public:
  /// The tween's completion becomes `tweenCallback`, replacing the one it had; nothing for no tween.
  void AddOnComplete(const engine::Ref<engine::Tween>& tween, std::function<void()> tweenCallback);
};

/// Beside an animator: gives each of its clips "StartEvent", "HalfEvent" and "EndEvent"
/// once per run and reports the end of a clip by name through `OnEnd`.
class AnimationEventBuilder : public engine::Component {
 public:
  std::function<void(const std::string&)> OnEnd;

  void StartEvent(const std::string& clipName);
  void HalfEvent(const std::string& clipName);
  void EndEvent(const std::string& clipName);

  AnimationEventBuilder();
  ~AnimationEventBuilder() override;
  void Start() override;
  void OnDestroy() override;

  /// Whether a clip has already been given its events in this run.
  ZIN_HIDDEN static bool HasEvents(const engine::AnimationClip& clip);

 private:
  void OnAnimationEvent(const engine::AnimationEvent& event);

  ZIN_HIDDEN engine::Ref<engine::Animator> animator;
  ZIN_HIDDEN std::vector<engine::Ref<engine::AnimationClip>> clips;
  // existedClips, shared by every builder of the run, lives in the source file.
};

}  // namespace Pelorin::Tools

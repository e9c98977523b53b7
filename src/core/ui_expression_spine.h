// An expression (emote) or mascot animation on an interface object: it idles on
// "animation1" from its start, and its owners play or queue other animations, which
// take effect one frame later so that a freshly made figure has drawn its first pose.
#pragma once

#include <string>

#include "engine/anim/skeletal_player.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"

namespace Pelorin::Tools {

class UIExpressionSpine : public engine::Component {
 public:
  /// The figure's player; the one on this object when the layout left it empty.
  ZIN_SERIALIZED engine::Ref<engine::SkeletalPlayer> _skeletonGraphic;

  engine::Ref<engine::SkeletalPlayer> Spine();
  engine::Ref<engine::SkeletalPlayer> Skeleton() { return Spine(); }

  void Start() override;
  /// One frame later `anim` replaces what plays; `ClearAnim` does not stop it.
  void PlayAnim(const std::string& anim, bool isLoop);
  /// One frame later `anim` is queued behind the current one, `delay` seconds on.
  void AddAnim(const std::string& anim, bool isLoop, float delay);
  /// Drops the pending `AddAnim` calls and clears the track.
  void ClearAnim();

 private:
  ZIN_HIDDEN engine::Routine IEPlayAnim(std::string anim, bool isLoop);
  ZIN_HIDDEN engine::Routine IEAddAnim(std::string anim, bool isLoop, float delay);
};

}  // namespace Pelorin::Tools

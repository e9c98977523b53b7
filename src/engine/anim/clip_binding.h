// A clip bound to a node tree: each curve resolved once to the node and property it
// moves, so that showing a pose is a walk over setters. Curves whose node or property
// is missing are left out (content may animate parts that a variant does not have).
#pragma once

#include <functional>
#include <vector>

#include "engine/anim/animation_clip.h"

namespace engine {

class SceneObject;

class ClipBinding {
 public:
  ClipBinding() = default;
  ClipBinding(const Ref<AnimationClip>& clip, const SceneObject& root);

  /// Sets every bound property to its value at `time` seconds into the clip.
  void Show(float time) const;
  bool Binds(const AnimationClip& clip) const noexcept { return _clip.Raw() == &clip; }
  /// Curves that found their node and property.
  std::size_t BoundCount() const noexcept { return _channels.size(); }

 private:
  struct Channel {
    std::size_t curve;
    std::function<void(float)> set;
  };
  Weak<AnimationClip> _clip;
  std::vector<Channel> _channels;
};

}  // namespace engine

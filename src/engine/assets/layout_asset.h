// A layout asset: a template of scene objects that can be instantiated. The layout
// module registers the loader that makes these from layout files; pools spawn them.
#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/scene_object.h"

namespace engine {

class LayoutAsset : public Asset {
 public:
  /// A new, active instance under `parent` (a root of the active scene when empty).
  virtual Ref<SceneObject> Instantiate(const Ref<Transform>& parent) = 0;
};

}  // namespace engine

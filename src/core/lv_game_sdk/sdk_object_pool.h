// The utility kit's keyed pool of scene objects: a template loaded once per key
// from the packed layouts, and the parked (inactive) copies handed out again
// before new ones are made.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/layout_asset.h"
#include "engine/core/object.h"
#include "engine/core/script_marks.h"
#include "engine/scene/scene_object.h"

namespace LurvikGames::LvGameSDK {

class ZIN_HIDDEN ObjectPool : public engine::Object {
 public:
  /// Loads the template at `path` for `key` unless the key has one.
  void PreLoadToMemory(const std::string& key, const std::string& path);
  /// A parked object of `key`, activated, or a new copy of its template; none when
  /// the template cannot be loaded.
  engine::Ref<engine::SceneObject> Get(const std::string& key, const std::string& path);
  /// Parks `go` inactive under `key`, once; a missing or destroyed object is ignored.
  void Return(const std::string& key, const engine::Ref<engine::SceneObject>& go);

  std::map<std::string, engine::Ref<engine::LayoutAsset>> m_GoMemoryDict;
  std::map<std::string, std::vector<engine::Ref<engine::SceneObject>>> m_ObjectPoolDict;
};

}  // namespace LurvikGames::LvGameSDK

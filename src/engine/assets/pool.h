// Named pools of spawned layouts. A pool reuses despawned instances of the same
// layout instead of building new ones; the views reset themselves when reused.
// Despawned instances wait, inactive, under the pool's own object.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/assets/layout_asset.h"
#include "engine/core/object.h"

namespace engine {

class Pool : public Object {
 public:
  explicit Pool(std::string name) : _name(std::move(name)) {}
  const std::string& Name() const noexcept { return _name; }

  /// An instance of `layout` at world position `position` and rotation `rotation`
  /// under `parent`, reused when one was despawned (the earliest first), else new.
  /// Empty when `layout` is empty or the pool has been destroyed.
  Ref<Transform> Spawn(const Ref<LayoutAsset>& layout, glm::vec3 position, glm::quat rotation,
                       const Ref<Transform>& parent);
  /// Takes a spawned instance back; false (and nothing changes) when this pool did not spawn it.
  bool Despawn(const Ref<Transform>& instance);
  /// True while `instance` is out of this pool (spawned and not despawned).
  bool IsSpawned(const Ref<Transform>& instance) const;

  int SpawnedCount() const noexcept { return static_cast<int>(_spawned.size()); }
  int DespawnedCount() const noexcept { return static_cast<int>(_idle.size()); }

 protected:
  /// Destroys the idle instances and the pool's object; spawned ones stay with their parents.
  void OnDestroy() override;

 private:
  struct Instance {
    Ref<Transform> transform;
    Weak<LayoutAsset> layout;
  };
  Ref<Transform> Holder();
  std::string _name;
  Ref<SceneObject> _holder;
  std::vector<Instance> _spawned;
  std::vector<Instance> _idle;
};

/// The registry of pools by name.
class Pools {
 public:
  /// A new pool; an existing pool of that name is destroyed first.
  static Ref<Pool> Create(std::string name);
  static Ref<Pool> Find(std::string_view name);
  static bool Exists(std::string_view name);
  /// Destroys every pool.
  static void DestroyAll();
  static int Count() noexcept;
};

}  // namespace engine

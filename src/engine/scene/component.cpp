#include "engine/scene/component.h"

#include <unordered_map>

#include "engine/scene/scene_core.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine {

namespace detail {
namespace {
struct CastKey {
  const std::type_info* from;
  const std::type_info* to;
  bool operator==(const CastKey&) const = default;
};
struct CastKeyHash {
  std::size_t operator()(const CastKey& k) const noexcept {
    return std::hash<const void*>()(k.from) * 31 + std::hash<const void*>()(k.to);
  }
};
std::unordered_map<CastKey, std::ptrdiff_t, CastKeyHash>& Casts() {
  static std::unordered_map<CastKey, std::ptrdiff_t, CastKeyHash> casts;
  return casts;
}
}  // namespace

const std::ptrdiff_t* KnownCast(const std::type_info& from, const std::type_info& to) {
  auto& casts = Casts();
  auto it = casts.find({&from, &to});
  return it == casts.end() ? nullptr : &it->second;
}

void KeepCast(const std::type_info& from, const std::type_info& to, std::ptrdiff_t offset) {
  Casts().emplace(CastKey{&from, &to}, offset);
}
}  // namespace detail

Component::Component() = default;
Component::~Component() = default;

Ref<SceneObject> Component::GetSceneObject() const { return _owner; }

Ref<Transform> Component::GetTransform() const { return _owner ? _owner->GetTransform() : nullptr; }

SceneObject& Component::Owner() const {
  if (_owner.IsEmpty()) ThrowNullReference("the scene object of a detached component");
  return *_owner;
}

void Component::SetEnabled(bool enabled) {
  ThrowIfDestroyed("Component::SetEnabled");
  if (dynamic_cast<Transform*>(this) || _enabled == enabled) return;
  _enabled = enabled;
  if (!_owner.IsEmpty()) detail::SceneCore::SyncComponent(*_owner, *this);
}

bool Component::IsActiveAndEnabled() const noexcept {
  return _enabled && IsAlive() && !_owner.IsEmpty() && _owner->IsAlive() && _owner->ActiveInHierarchy();
}

void Component::DestroyLater() { detail::SceneCore::DestroyLater(*this); }

void Component::DestroyNow() { detail::SceneCore::DestroyComponent(*this); }

}  // namespace engine

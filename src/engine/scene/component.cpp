#include "engine/scene/component.h"

#include "engine/scene/scene_core.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine {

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

// A component: the behaviour and data attached to one scene object. The scene calls
// its hooks; only the most derived override of each runs, and an override need not
// call its base. Hooks and their order:
//   Awake      once, at once when added to an active object, else at first activation
//   OnEnable   each time the component becomes enabled and its object active
//   Start      once, before the first Update of an active, enabled component
//   FixedUpdate, Update, LateUpdate   every step while active and enabled
//   OnDisable  when it is disabled, or its object or a parent goes inactive
//   OnDestroy  once, when it or its object is destroyed (after OnDisable); a
//              component whose object never became active gets none, as it had no Awake
//   OnTransformParentChanged  after its object, or a parent, is re-parented
#pragma once

#include <string>

#include "engine/core/object.h"

namespace engine {

namespace detail {
struct SceneCore;
}

class SceneObject;
class Transform;

class Component : public Object {
 public:
  Component();
  ~Component() override;

  /// The object this is attached to; empty once detached by destruction.
  Ref<SceneObject> GetSceneObject() const;
  Ref<Transform> GetTransform() const;
  SceneObject& Owner() const;  // throws when detached

  /// Enabled flag of the component itself (a Transform is always enabled).
  bool IsEnabled() const noexcept { return _enabled; }
  void SetEnabled(bool enabled);
  /// Enabled and its object active in the hierarchy.
  bool IsActiveAndEnabled() const noexcept;

  /// Destroys the component at the end of the step (immediately when `now`).
  void DestroyLater();
  void DestroyNow();

  // Hooks: the scene calls these; override what you need.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  void OnDestroy() override {}
  virtual void OnTransformParentChanged() {}

  /// Scene bookkeeping (read by the scene; not for game code).
  struct SceneState {
    bool awoken = false;
    bool started = false;
    bool enabledCalled = false;  // OnEnable has run since the last OnDisable
  };
  SceneState& State() noexcept { return _state; }

 protected:
  /// Set by the scene when the component is attached, cleared when it is destroyed.
  /// Strong: a scene object and its components keep each other until destruction,
  /// which breaks the cycle. Scene objects end only through destruction.
  friend class SceneObject;
  friend struct detail::SceneCore;
  Ref<SceneObject> _owner;

 private:
  bool _enabled = true;
  SceneState _state;
};

}  // namespace engine

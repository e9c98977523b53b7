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
// The per-step hooks that a class leaves as they are here note so on their first call,
// and the scene calls them no more: an override must not call these bodies.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>

#include "engine/core/object.h"
#include "engine/core/script_marks.h"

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
  virtual void Start() { _state.emptyHooks |= SceneState::kStart; }
  virtual void FixedUpdate() { _state.emptyHooks |= SceneState::kFixedUpdate; }
  virtual void Update() { _state.emptyHooks |= SceneState::kUpdate; }
  virtual void LateUpdate() { _state.emptyHooks |= SceneState::kLateUpdate; }
  virtual void OnDisable() {}
  void OnDestroy() override {}
  virtual void OnTransformParentChanged() {}

  /// Scene bookkeeping (read by the scene; not for game code).
  struct SceneState {
    enum Hook : std::uint8_t { kStart = 1, kFixedUpdate = 2, kUpdate = 4, kLateUpdate = 8 };
    bool awoken = false;
    bool started = false;
    bool enabledCalled = false;   // OnEnable has run since the last OnDisable
    std::uint8_t emptyHooks = 0;  // the per-step hooks found to be the ones above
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

namespace detail {
inline constexpr std::ptrdiff_t kNoCast = PTRDIFF_MIN;
/// The offset from a component of class `from` to its `to` part as once found, `kNoCast`
/// when it has none; null when not asked yet.
ZIN_HIDDEN const std::ptrdiff_t* KnownCast(const std::type_info& from, const std::type_info& to);
ZIN_HIDDEN void KeepCast(const std::type_info& from, const std::type_info& to, std::ptrdiff_t offset);

/// `dynamic_cast<T*>` for components. The runtime's cast compares class names as text
/// when they differ, and finding components by type asks it of every component walked
/// (each picture walks them all), so the answer is kept for each pair of classes.
template <class T>
T* ComponentCast(Component* c) {
  if (!c) return nullptr;
  const std::type_info& from = typeid(*c);
  char* at = reinterpret_cast<char*>(c);
  if (const std::ptrdiff_t* offset = KnownCast(from, typeid(T)))
    return *offset == kNoCast ? nullptr : reinterpret_cast<T*>(at + *offset);
  T* cast = dynamic_cast<T*>(c);
  KeepCast(from, typeid(T), cast ? reinterpret_cast<char*>(cast) - at : kNoCast);
  return cast;
}
}  // namespace detail

}  // namespace engine

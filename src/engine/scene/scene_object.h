// A node of the scene tree: a name, an active flag, a tag and a render layer, one
// Transform and any number of components. Scene objects end only through
// destruction (at the end of the step, or at once); a destroyed one tests false
// through every old reference and engine calls on it throw.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/list.h"
#include "engine/core/object.h"
#include "engine/core/script_marks.h"
#include "engine/core/type_info.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace engine {

namespace detail {
struct SceneCore;
}

class Scene;

class SceneObject final : public Object {
 public:
  /// A new active object in the active scene, under `parent` when given.
  static Ref<SceneObject> Create(std::string name, const Ref<Transform>& parent = nullptr);
  /// A new object whose transform is a `T` (a RectTransform for UI objects).
  template <class T>
  static Ref<SceneObject> CreateWith(std::string name, const Ref<Transform>& parent = nullptr);
  ~SceneObject() override;

  const std::string& Name() const noexcept { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  const std::string& Tag() const noexcept { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return _tag == tag; }
  /// Render layer 0..31; cameras cull by a mask of these.
  int Layer() const noexcept { return _layer; }
  void SetLayer(int layer);

  const Ref<Transform>& GetTransform() const noexcept { return _transform; }
  ZIN_HIDDEN Scene* GetScene() const noexcept { return _scene; }

  bool ActiveSelf() const noexcept { return _activeSelf; }
  /// Active and every parent active.
  bool ActiveInHierarchy() const noexcept;
  /// Runs OnEnable/Awake/OnDisable on this subtree's components as its activity changes.
  void SetActive(bool active);

  // Components.
  template <class T, class... A>
  Ref<T> AddComponent(A&&... args) {
    Ref<T> c = MakeRef<T>(std::forward<A>(args)...);
    Attach(c);
    return c;
  }
  /// By type description, for layouts and scripts; empty when the type cannot be created.
  ZIN_HIDDEN Ref<Component> AddComponent(const TypeInfo& type);
  template <class T>
  Ref<T> GetComponent() const {
    for (const auto& c : _components)
      if (auto* p = detail::ComponentCast<T>(c.Get()); p && c->IsAlive()) return Ref<T>(p);
    return nullptr;
  }
  template <class T>
  std::vector<Ref<T>> GetComponents() const {
    std::vector<Ref<T>> out;
    for (const auto& c : _components)
      if (auto* p = detail::ComponentCast<T>(c.Get()); p && c->IsAlive()) out.emplace_back(p);
    return out;
  }
  /// Depth first, this object included; inactive objects only when asked.
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
  /// This object and then its parents.
  template <class T>
  Ref<T> GetComponentInParent(bool includeInactive = false) const;
  ZIN_HIDDEN Ref<Component> GetComponent(const TypeInfo& type) const;
  // The same by class name (short where unique, else dotted), for scripts: empty when the
  // name is unknown or no such component is there.
  Ref<Component> AddComponentOfType(std::string_view typeName);
  Ref<Component> GetComponentOfType(std::string_view typeName) const;
  /// Depth first, this object included; inactive objects only when asked.
  Ref<Component> GetComponentInChildrenOfType(std::string_view typeName, bool includeInactive) const;
  Ref<Component> GetComponentInChildrenOfType(std::string_view typeName) const {
    return GetComponentInChildrenOfType(typeName, false);
  }
  const std::vector<Ref<Component>>& Components() const noexcept { return _components; }

  /// Destroys the object and its subtree at the end of the step, or at once.
  void DestroyLater();
  void DestroyNow();

  /// Keeps the object (a root) when the scene it is in is replaced.
  void DontDestroyOnLoad();

  // Finding, across every loaded scene and the kept objects.
  /// By path from a root ("Canvas/Panel/Button"), active objects only, as a finger would see them.
  static Ref<SceneObject> Find(std::string_view path);
  static Ref<SceneObject> FindWithTag(std::string_view tag);
  static std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag);
  template <class T>
  static Ref<T> FindObjectOfType(bool includeInactive = false);
  template <class T>
  static std::vector<Ref<T>> FindObjectsOfType(bool includeInactive = false);
  /// Every root of every loaded scene, the kept objects' first, in sibling order.
  static std::vector<Ref<SceneObject>> AllRoots();

  /// Called for each object of a subtree that the scene finds inactive (or destroyed) as it
  /// updates activity: the routine scheduler and the tween engine end what is tied to it.
  ZIN_HIDDEN static inline void (*deactivatedHook)(SceneObject&) = nullptr;

  /// A deep copy of `original` (its subtree and components), references inside the
  /// template pointing to their copies; parented under `parent` when given.
  static Ref<SceneObject> Instantiate(const Ref<SceneObject>& original,
                                      const Ref<Transform>& parent = nullptr,
                                      bool worldPositionStays = false);

  // Scene bookkeeping.
  void Attach(const Ref<Component>& component);

 protected:
  void OnDestroy() override;

 private:
  friend class Scene;
  friend class Transform;
  friend class SceneManager;
  friend struct detail::SceneCore;
  SceneObject(std::string name, Ref<Transform> transform);
  template <class T, class F>
  static void Walk(const SceneObject& root, bool includeInactive, F&& visit);

  std::string _name;
  std::string _tag = "Untagged";
  int _layer = 0;
  bool _activeSelf = true;
  bool _destroying = false;      // its hooks are running on the way out
  bool _destroyPending = false;  // DestroyLater was asked this step

  ZIN_HIDDEN mutable bool _activeInHierarchy = false;  // as of `_activeVersion`
  ZIN_HIDDEN mutable std::uint64_t _activeVersion = 0;
  Scene* _scene = nullptr;
  Ref<Transform> _transform;
  std::vector<Ref<Component>> _components;
};

template <class T>
Ref<SceneObject> SceneObject::CreateWith(std::string name, const Ref<Transform>& parent) {
  Ref<SceneObject> o(new SceneObject(std::move(name), MakeRef<T>()));
  if (parent) o->GetTransform()->SetParent(parent, false);
  return o;
}

template <class T, class F>
void SceneObject::Walk(const SceneObject& root, bool includeInactive, F&& visit) {
  if (!includeInactive && !root.ActiveInHierarchy()) return;
  if (!visit(root)) return;
  for (const auto& child : root.GetTransform()->Children())
    if (auto owner = child->GetSceneObject()) Walk<T>(*owner, includeInactive, visit);
}

template <class T>
Ref<T> SceneObject::GetComponentInChildren(bool includeInactive) const {
  Ref<T> found;
  Walk<T>(*this, includeInactive, [&](const SceneObject& o) {
    if (!found) found = o.GetComponent<T>();
    return !found;
  });
  return found;
}

template <class T>
std::vector<Ref<T>> SceneObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<Ref<T>> out;
  Walk<T>(*this, includeInactive, [&](const SceneObject& o) {
    for (auto& c : o.GetComponents<T>()) out.push_back(c);
    return true;
  });
  return out;
}

template <class T>
Ref<T> SceneObject::GetComponentInParent(bool includeInactive) const {
  for (Ref<Transform> t = _transform; t; t = t->Parent()) {
    auto owner = t->GetSceneObject();
    if (!owner || (!includeInactive && !owner->ActiveInHierarchy())) continue;
    if (auto c = owner->GetComponent<T>()) return c;
  }
  return nullptr;
}

template <class T>
Ref<T> SceneObject::FindObjectOfType(bool includeInactive) {
  for (const auto& root : AllRoots())
    if (auto found = root->GetComponentInChildren<T>(includeInactive)) return found;
  return nullptr;
}

template <class T>
std::vector<Ref<T>> SceneObject::FindObjectsOfType(bool includeInactive) {
  std::vector<Ref<T>> out;
  for (const auto& root : AllRoots())
    for (auto& c : root->GetComponentsInChildren<T>(includeInactive)) out.push_back(std::move(c));
  return out;
}

}  // namespace engine

/*
 * Creates scene objects, attaches and looks up their components, searches the loaded scenes and
 * copies templates. A new object starts as a root of the active scene and is parented afterwards.
 * Changes to activity or components first bump the versions in `SceneCore` and then sync hooks,
 * because the sync reads answers cached on those versions. `Instantiate` builds the whole copy
 * inactive, then copies fields, places the root and only then activates it, so no hook sees a
 * half-built copy.
 */
#include "engine/scene/scene_object.h"

#include <map>

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_core.h"

namespace engine {

using detail::SceneCore;

SceneObject::SceneObject(std::string name, Ref<Transform> transform)
    : _name(std::move(name)), _transform(std::move(transform)) {
  // The object hands out references to itself while still being constructed; the one stored in the
  // scene's root list keeps it alive even if the caller drops its own.
  _transform->_owner = Ref<SceneObject>(this);
  // The Transform is the first component, so lookups and hooks reach it before the others.
  _components.push_back(_transform);
  _scene = &SceneManager::ActiveScene();
  SceneCore::AddRoot(*_scene, Ref<SceneObject>(this));
}

SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::Create(std::string name, const Ref<Transform>& parent) {
  Ref<SceneObject> o(new SceneObject(std::move(name), MakeRef<Transform>()));
  if (parent) o->GetTransform()->SetParent(parent, false);
  return o;
}

void SceneObject::SetLayer(int layer) {
  // Both ends are allowed: 0 and 31 pass, while -1 and 32 throw and leave the old layer in place.
  if (layer < 0 || layer > 31) throw ArgumentError(fmt::format("layer {} is outside 0..31", layer));
  _layer = layer;
}

// Asked for by every phase of every step for each component, so it is kept until an
// activity change anywhere (rare beside the asking) and then worked out again from the
// parent's, which is kept the same way.
bool SceneObject::ActiveInHierarchy() const noexcept {
  // Versions start at 1 and an object's cached one at 0, so the first call works the answer out.
  // With an inactive root, asking a grandchild recurses up to the root and stores false at each
  // level; its siblings then stop at the parent's stored answer.
  if (_activeVersion == SceneCore::activityVersion) return _activeInHierarchy;
  bool active = _activeSelf && _transform->_owner.Get();  // a destroyed object has let go of its transform
  if (active)
    if (const Transform* parent = _transform->_parent.Raw()) {
      const SceneObject* owner = parent->_owner.Get();
      active = owner && owner->ActiveInHierarchy();
    }
  _activeInHierarchy = active;
  _activeVersion = SceneCore::activityVersion;
  return active;
}

void SceneObject::SetActive(bool active) {
  ThrowIfDestroyed("SceneObject::SetActive");
  if (_activeSelf == active) return;
  _activeSelf = active;
  // Must come before `Sync`, which would otherwise read the activity cached before the change.
  // Under an inactive parent the subtree stays inactive, so switching this flag on wakes nothing
  // until the parent is activated and syncs it.
  SceneCore::ActivityChanged();
  SceneCore::Sync(*this);
}

void SceneObject::Attach(const Ref<Component>& component) {
  ThrowIfDestroyed("SceneObject::AddComponent");
  if (!component) throw ArgumentError("attaching an empty or destroyed component");
  if (!component->_owner.IsEmpty()) throw ArgumentError("the component already belongs to a scene object");
  component->_owner = Ref<SceneObject>(this);
  _components.push_back(component);
  // Bumped before the hooks run, so a list of scene content asked for inside Awake already
  // includes this component. On a live object, Awake and, if it is enabled, OnEnable run before
  // `Attach` returns.
  SceneCore::ShapeChanged();
  SceneCore::SyncComponent(*this, *component);
}

Ref<Component> SceneObject::AddComponent(const TypeInfo& type) {
  ThrowIfDestroyed("SceneObject::AddComponent");
  if (!type.create) return nullptr;
  Ref<Object> made(type.create());
  Ref<Component> component = RefCast<Component>(made);
  // Refuses a type that is not a component, and a Transform, since an object has exactly the one
  // it was constructed with.
  if (component.IsEmpty() || component.Is<Transform>()) return nullptr;
  Attach(component);
  return component;
}

Ref<Component> SceneObject::GetComponent(const TypeInfo& type) const {
  for (const auto& c : _components) {
    if (!c) continue;
    const Component& component = *c;
    // Looks up the component's actual class, so asking for a base type also finds derived ones. A
    // class without a type description is passed over; the first match in attach order wins.
    const TypeInfo* info = TypeInfo::Of(typeid(component));
    if (info && info->IsA(type)) return c;
  }
  return nullptr;
}

Ref<Component> SceneObject::AddComponentOfType(std::string_view typeName) {
  const TypeInfo* type = TypeInfo::Find(typeName);
  return type ? AddComponent(*type) : nullptr;
}

Ref<Component> SceneObject::GetComponentOfType(std::string_view typeName) const {
  const TypeInfo* type = TypeInfo::Find(typeName);
  return type ? GetComponent(*type) : nullptr;
}

Ref<Component> SceneObject::GetComponentInChildrenOfType(std::string_view typeName,
                                                         bool includeInactive) const {
  const TypeInfo* type = TypeInfo::Find(typeName);
  if (!type) return nullptr;
  Ref<Component> found;
  // `Walk` does not use its type argument; `Component` merely fills it. Returning false stops the
  // descent below that object, not the whole walk.
  Walk<Component>(*this, includeInactive, [&](const SceneObject& o) {
    if (!found) found = o.GetComponent(*type);  // later siblings are still visited: keep the first
    return !found;
  });
  return found;
}

void SceneObject::DestroyLater() { SceneCore::DestroyLater(*this); }

void SceneObject::DestroyNow() { SceneCore::DestroyTree(*this); }

void SceneObject::OnDestroy() {
  // Covers an object destroyed directly through `Destroy`: its subtree is still torn down. When
  // `DestroyTree` itself made the call, the flag is set and nothing runs twice.
  if (!_destroying) SceneCore::DestroyTree(*this);
}

// Kept objects live at the root of the kept scene; asking for a child keeps its whole tree.
void SceneObject::DontDestroyOnLoad() {
  ThrowIfDestroyed("SceneObject::DontDestroyOnLoad");
  Ref<SceneObject> root = _transform->Root()->GetSceneObject();
  Scene& kept = SceneManager::KeptScene();
  if (root->_scene == &kept) return;
  // The local `root` reference keeps the object alive between leaving one root list and entering
  // the other.
  if (root->_scene) SceneCore::RemoveRoot(*root->_scene, *root);
  SceneCore::AddRoot(kept, root);
  SceneCore::SetScene(*root, &kept);
  SceneCore::Sync(*root);  // a root built by a load whose hooks are held starts now
}

std::vector<Ref<SceneObject>> SceneObject::AllRoots() {
  std::vector<Ref<SceneObject>> out;
  for (Scene* scene : SceneManager::LoadedScenes())
    for (const auto& root : scene->Roots())
      if (root) out.push_back(root);
  return out;
}

namespace {
// Empty parts are dropped: "/A//B/" gives "A" and "B". The parts are views into `path`, so its
// text must outlive them.
std::vector<std::string_view> SplitPath(std::string_view path) {
  std::vector<std::string_view> parts;
  while (!path.empty()) {
    const auto slash = path.find('/');
    if (slash != 0) parts.push_back(path.substr(0, slash));
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return parts;
}

// True when `o` ends the path: its name is the last part, its parent's the one before,
// and, for a path that starts with '/', the first part names a root.
bool EndsPath(const SceneObject& o, const std::vector<std::string_view>& parts, bool fromRoot) {
  Ref<Transform> t = o.GetTransform();
  // Matches from the last part upwards: for "Panel/Button", "Button" is compared with the object
  // and "Panel" with its parent.
  for (std::size_t i = parts.size(); i-- > 0;) {
    if (!t) return false;
    auto owner = t->GetSceneObject();
    if (!owner || owner->Name() != parts[i]) return false;
    t = t->Parent();
  }
  // `t` is now the parent of whatever matched the first part. For "/Canvas/Button" it must be
  // empty, or Canvas is not a root.
  return !fromRoot || !t;
}

// Here true from `visit` ends the whole search, unlike in `SceneObject::Walk`. Testing
// `ActiveSelf` is enough because the walk starts at a root and never enters an inactive object.
template <class F>
bool WalkActive(const SceneObject& o, F&& visit) {
  if (!o.IsAlive() || !o.ActiveSelf()) return false;
  if (visit(o)) return true;
  for (const auto& child : o.GetTransform()->Children())
    if (auto c = child->GetSceneObject(); c && WalkActive(*c, visit)) return true;
  return false;
}

template <class F>
void WalkAllActive(F&& visit) {
  for (const auto& root : SceneObject::AllRoots())
    if (WalkActive(*root, visit)) return;
}
}  // namespace

// A name alone finds the first active object of that name anywhere; a path of names
// finds one whose parents match it; a leading '/' ties the path to a root.
Ref<SceneObject> SceneObject::Find(std::string_view path) {
  const bool fromRoot = path.starts_with('/');
  const auto parts = SplitPath(path);
  // An empty path, or one made only of slashes, finds nothing.
  if (parts.empty()) return nullptr;
  Ref<SceneObject> found;
  WalkAllActive([&](const SceneObject& o) {
    if (EndsPath(o, parts, fromRoot)) found = Ref<SceneObject>(const_cast<SceneObject*>(&o));
    return !found.IsEmpty();
  });
  return found;
}

Ref<SceneObject> SceneObject::FindWithTag(std::string_view tag) {
  Ref<SceneObject> found;
  WalkAllActive([&](const SceneObject& o) {
    if (o.CompareTag(tag)) found = Ref<SceneObject>(const_cast<SceneObject*>(&o));
    return !found.IsEmpty();
  });
  return found;
}

std::vector<Ref<SceneObject>> SceneObject::FindAllWithTag(std::string_view tag) {
  std::vector<Ref<SceneObject>> out;
  WalkAllActive([&](const SceneObject& o) {
    if (o.CompareTag(tag)) out.emplace_back(const_cast<SceneObject*>(&o));
    // Never stops early, so every active object is tested.
    return false;
  });
  return out;
}

namespace detail {
// Originals inside the template map to their copies; everything else to itself.
class TemplateRemap final : public Remap {
 public:
  Object* Map(Object* original) const override {
    auto it = _map.find(original);
    // A null pointer, or one to an object outside the template, comes back unchanged, so the copy
    // shares outside objects with the original.
    return it == _map.end() ? original : it->second;
  }
  void Add(Object* original, Object* copy) { _map.emplace(original, copy); }

 private:
  std::map<Object*, Object*> _map;
};
}  // namespace detail

namespace {
bool IsEngineBase(const TypeInfo& t) {
  return t.cppType &&
         (*t.cppType == typeid(Transform) || *t.cppType == typeid(Component) || *t.cppType == typeid(Object));
}

// The fields that the class and its game bases declare; the engine's own bookkeeping
// (owner, parent, children, hook state) is the scene's to set, never copied.
void CopyFields(const TypeInfo& info, Object& copy, Object& original, const Remap& remap) {
  for (const TypeInfo* t = &info; t && !IsEngineBase(*t); t = t->base) {
    // `fromObject` gives the address of the part of the object that `t` describes, which the field
    // copiers expect; without it the object's own address is used.
    void* dst = t->fromObject ? t->fromObject(&copy) : &copy;
    const void* src = t->fromObject ? t->fromObject(&original) : &original;
    for (const auto& field : t->fields)
      if (field.copy) field.copy(dst, src, remap);
  }
}

}  // namespace

// Copies in two passes. `CopyTree` makes every object and fills `map`; `CopyAllFields` runs
// afterwards, so a field on the root that refers to a grandchild's component finds a copy that did
// not exist when the root's was made.
struct detail::SceneCore::Copier {
  TemplateRemap map;
  std::vector<std::pair<Ref<Object>, Ref<Object>>> described;  // (copy, original) with fields to copy

  Ref<Object> Make(const Object& original) {
    const TypeInfo* info = TypeInfo::Of(typeid(original));
    if (!info || !info->create) return nullptr;
    Ref<Object> copy(info->create());
    described.emplace_back(copy, Ref<Object>(const_cast<Object*>(&original)));
    return copy;
  }

  Ref<Transform> MakeTransform(const Transform& original) {
    // A plain Transform needs no field pass: `CopyTree` sets its local position, rotation and
    // scale directly.
    if (typeid(original) == typeid(Transform)) return MakeRef<Transform>();
    if (auto copy = RefCast<Transform>(Make(original)); !copy.IsEmpty()) return copy;
    LogFormat(LogLevel::Error, "Instantiate: {} has no type description; copied as a plain Transform",
              SceneCore::TypeName(original));
    return MakeRef<Transform>();
  }

  Ref<SceneObject> CopyTree(const SceneObject& original, const Ref<Transform>& parent);

  void CopyAllFields() {
    for (auto& [copy, original] : described) {
      const Object& from = *original;
      CopyFields(*TypeInfo::Of(typeid(from)), *copy, *original, map);
    }
  }
};

Ref<SceneObject> SceneCore::Copier::CopyTree(const SceneObject& original, const Ref<Transform>& parent) {
  const Transform& from = *original.GetTransform();
  Ref<SceneObject> o(new SceneObject(original.Name(), MakeTransform(from)));
  map.Add(const_cast<SceneObject*>(&original), o.Get());
  map.Add(const_cast<Transform*>(&from), o->_transform.Get());
  o->_tag = original._tag;
  o->_layer = original._layer;
  // Set directly, without `SetActive`, so the version has to be bumped here by hand.
  o->_activeSelf = parent ? original._activeSelf : false;  // the copy's root wakes when it is complete
  SceneCore::ActivityChanged();
  Transform& to = *o->_transform;
  to._localPosition = from._localPosition;
  to._localRotation = from._localRotation;
  to._localScale = from._localScale;
  // Parented before any component is attached: under the inactive root the object is not live, so
  // `Attach` runs no Awake on components whose fields are still at their defaults.
  if (parent) to.SetParent(parent, false);

  for (const auto& c : original._components) {
    if (c.Get() == &from || !c) continue;
    auto copy = RefCast<Component>(Make(*c));
    if (copy.IsEmpty()) {
      LogFormat(LogLevel::Error, "Instantiate: {} on '{}' has no type description and is not copied",
                SceneCore::TypeName(*c), original.Name());
      continue;
    }
    map.Add(c.Get(), copy.Get());
    // Set before the copy is attached, so that a disabled original gets its Awake on activation
    // but no OnEnable.
    copy->_enabled = c->_enabled;
    o->Attach(copy);
  }
  for (const auto& child : from.Children())
    if (auto c = child->GetSceneObject()) CopyTree(*c, o->_transform);
  return o;
}

Ref<SceneObject> SceneObject::Instantiate(const Ref<SceneObject>& original, const Ref<Transform>& parent,
                                          bool worldPositionStays) {
  if (original.IsEmpty()) ThrowNullReference("the template of Instantiate");
  original->ThrowIfDestroyed("SceneObject::Instantiate");
  SceneCore::Copier copier;
  // The tree is copied without the target parent, so a parent that lies inside the template does
  // not get copied into itself.
  Ref<SceneObject> root = copier.CopyTree(*original, nullptr);
  copier.CopyAllFields();

  Transform& t = *root->_transform;
  if (parent) t.SetParent(parent, worldPositionStays);
  // With a parent and `worldPositionStays` false, the template's local values apply under the new
  // parent. Otherwise the copy takes the template's world placement: a template at local x 1 under
  // an unrotated, unscaled parent at x 10 gives a parentless copy at x 11.
  if (!parent || worldPositionStays) {
    const Transform& from = *original->_transform;
    t.SetPosition(from.Position());
    t.SetRotation(from.Rotation());
    auto newParent = t.Parent();
    // Local scale is world scale divided by the parent's: 2 under a parent of 4 becomes 0.5.
    t.SetLocalScale(newParent ? from.LossyScale() / newParent->LossyScale() : from.LossyScale());
  }
  // Fields and placement are complete, so hooks may run now. The copy of an inactive template is
  // already inactive, and the call returns without waking it.
  root->SetActive(original->_activeSelf);
  return root;
}

}  // namespace engine

/*
 * Calls component hooks, keeps a subtree's hook state matching its activity, and takes objects and
 * components apart. `Sync` walks parents before children and lets `SyncComponent` compare each
 * component's state flags with `Live`; `DestroyTree` works the other way, children first. Hooks
 * may change the tree while it is being walked, so the loops run over copied lists, and a state
 * flag is set before the hook it stands for.
 */
#include "engine/scene/scene_core.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/type_info.h"

namespace engine::detail {

namespace {
// The child list is read after `visit`, so children that a hook adds are visited too. `keep` holds
// the object in case a hook drops the last other reference to it.
template <class F>
void ForEachPreOrder(SceneObject& root, F&& visit) {
  Ref<SceneObject> keep(&root);
  visit(root);
  const auto children = root.GetTransform()->Children();  // hooks may re-parent meanwhile
  for (const auto& child : children)
    if (auto o = child->GetSceneObject(); o && o->IsAlive()) ForEachPreOrder(*o, visit);
}
}  // namespace

std::string SceneCore::TypeName(const Object& o) {
  if (const TypeInfo* info = TypeInfo::Of(typeid(o))) return std::string(info->name);
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(typeid(o).name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(typeid(o).name());
}

void SceneCore::Call(Component& c, const char* hookName, Hook hook) {
  Ref<Component> keep(&c);
  // `keep` is declared first and so released last: the component outlives the deferred scene work
  // that may run as `scope` ends. The scope also encloses the handlers, so a failure is logged
  // before that work starts.
  CallbackScope scope;
  try {
    (c.*hook)();
  } catch (const std::exception& e) {
    auto owner = c._owner;
    LogException(fmt::format("{}.{} on '{}'", TypeName(c), hookName, owner.IsEmpty() ? "" : owner->Name()),
                 e);
  } catch (...) {
    LogFormat(LogLevel::Error, "{}.{}: an exception that is not a std::exception", TypeName(c), hookName);
  }
}

bool SceneCore::Live(const SceneObject& o) {
  return o.IsAlive() && !o._destroying && o._scene && !o._scene->_holdHooks && o.ActiveInHierarchy();
}

void SceneCore::SyncComponent(SceneObject& o, Component& c) {
  // Each condition is tested again right before its hook: the previous hook may have changed it.
  if (c.IsDestroyed() || c._owner.Get() != &o) return;
  if (Live(o) && !c._state.awoken) {
    // The flag goes up first so that a nested sync from inside Awake does not call it again. If
    // Awake deactivates its own object, the test below finds it no longer live and OnEnable is
    // skipped.
    c._state.awoken = true;
    Call(c, "Awake", &Component::Awake);
  }
  if (c.IsDestroyed() || c._owner.Get() != &o) return;
  const bool shouldBeEnabled = Live(o) && c.IsEnabled();
  if (shouldBeEnabled && !c._state.enabledCalled) {
    c._state.enabledCalled = true;
    Call(c, "OnEnable", &Component::OnEnable);
  } else if (!shouldBeEnabled && c._state.enabledCalled) {
    c._state.enabledCalled = false;
    Call(c, "OnDisable", &Component::OnDisable);
  }
}

void SceneCore::Sync(SceneObject& root) {
  ForEachPreOrder(root, [](SceneObject& o) {
    const auto components = o._components;
    for (const auto& c : components) SyncComponent(o, *c);
    if (SceneObject::deactivatedHook && !(o.IsAlive() && o.ActiveInHierarchy()))
      SceneObject::deactivatedHook(o);
  });
}

void SceneCore::ParentChanged(SceneObject& root) {
  ForEachPreOrder(root, [](SceneObject& o) {
    const auto components = o._components;
    for (const auto& c : components)
      if (c->IsAlive() && c->_state.awoken && Live(o))
        Call(*c, "OnTransformParentChanged", &Component::OnTransformParentChanged);
  });
}

// Changes only the `_scene` pointers; moving the root between the scenes' root lists is left to
// the caller, as in `DontDestroyOnLoad`.
void SceneCore::SetScene(SceneObject& root, Scene* scene) {
  ForEachPreOrder(root, [scene](SceneObject& o) { o._scene = scene; });
  ShapeChanged();
}

void SceneCore::AddRoot(Scene& scene, const Ref<SceneObject>& o) {
  scene._roots.push_back(o);
  ActivityChanged();
}

void SceneCore::RemoveRoot(Scene& scene, const SceneObject& o) {
  std::erase_if(scene._roots, [&o](const Ref<SceneObject>& r) { return r.Get() == &o; });
  ActivityChanged();
}

namespace {
// OnDestroy only for a component that had its Awake; the script binding's hook runs for all.
void EndComponent(Component& c) {
  if (c.IsDestroyed()) return;
  if (!c.State().awoken) {
    c.DestroyQuietly();
    return;
  }
  CallbackScope scope;
  try {
    c.Destroy();
  } catch (const std::exception& e) {
    LogException(fmt::format("{}.OnDestroy", SceneCore::TypeName(c)), e);
    if (Object::destroyHook) Object::destroyHook(c);
  }
}

void DisableComponent(Component& c) {
  if (c.IsDestroyed() || !c.State().enabledCalled) return;
  c.State().enabledCalled = false;
  SceneCore::Call(c, "OnDisable", &Component::OnDisable);
}
}  // namespace

void SceneCore::DestroyTree(SceneObject& o) {
  if (o._destroying) return;
  // Set before any hook runs: a nested destruction of the same object returns at once, and `Live`
  // turns false, so a component added by a hook from here on does not wake.
  o._destroying = true;
  Ref<SceneObject> keep(&o);
  const auto children = o._transform->_children;
  for (const auto& child : children)
    if (auto c = child->GetSceneObject(); !c.IsEmpty()) DestroyTree(*c);

  // The Transform goes last, so the other components can still read where they were.
  const auto components = o._components;
  for (const auto& c : components) DisableComponent(*c);
  for (const auto& c : components)
    if (c != o._transform) EndComponent(*c);
  EndComponent(*o._transform);

  // Children that a hook added meanwhile go too; nothing may stay under a destroyed object.
  while (!o._transform->_children.empty()) {
    auto child = o._transform->_children.back()->GetSceneObject();
    // The link is cut on both sides before the recursion, so the loop still shrinks when the child
    // is already being destroyed and `DestroyTree` returns at once.
    o._transform->_children.pop_back();
    if (!child.IsEmpty()) {
      child->_transform->_parent.Reset();
      ActivityChanged();
      DestroyTree(*child);
    }
  }
  o._transform->DetachFromParent();
  o._scene = nullptr;
  // Owner and object let go of each other both ways, so a component that keeps a
  // reference to its own object forms no cycle.
  for (const auto& c : o._components) c->_owner.Reset();
  o._components.clear();
  // Bumped after the owners are reset, so the next `ActiveInHierarchy` finds no owner and gives
  // false.
  ActivityChanged();
  if (o.IsAlive()) o.Destroy();
}

void SceneCore::DestroyComponent(Component& c) {
  if (c.IsDestroyed()) return;
  if (auto owner = c._owner; !owner.IsEmpty()) {
    if (owner->_transform.Get() == &c)
      throw ArgumentError("a Transform is destroyed only with its scene object");
    Ref<Component> keep(&c);
    // OnDisable and OnDestroy run while the component is still attached, so both can reach its
    // owner; it leaves the list afterwards.
    DisableComponent(c);
    EndComponent(c);
    std::erase_if(owner->_components, [&c](const Ref<Component>& x) { return x.Get() == &c; });
    c._owner.Reset();
    // Losing a component changes no object's activity, so only the shape version moves and cached
    // activity stays valid.
    ShapeChanged();
  } else {
    EndComponent(c);
  }
}

}  // namespace engine::detail

// The scene's own machinery, shared by its classes and not for game code: calling
// hooks with their failures logged, keeping a subtree's hooks in step with its
// activity, tearing objects down, and the deferred work of a load requested from
// inside a callback.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace engine::detail {

struct SceneCore {
  using Hook = void (Component::*)();

  /// Bumped whenever an object's activity in the hierarchy may have changed: activation,
  /// parenting, creation and destruction. Objects cache `ActiveInHierarchy` on it.
  static inline std::uint64_t activityVersion = 1;
  /// Bumped whenever a walk of the scenes may meet other objects or components, or in
  /// another order: every activity change, and scenes, roots, sibling order and
  /// components coming or going. Per-step lists of the scenes' content cache on it.
  static inline std::uint64_t shapeVersion = 1;
  static void ActivityChanged() noexcept {
    ++activityVersion;
    ++shapeVersion;
  }
  static void ShapeChanged() noexcept { ++shapeVersion; }

  /// Calls one hook; what it throws is logged with the component, its object and the hook.
  static void Call(Component& c, const char* hookName, Hook hook);
  /// The readable name of an object's class, for logs.
  static std::string TypeName(const Object& o);

  /// Active in the hierarchy, in a scene whose hooks run.
  static bool Live(const SceneObject& o);
  /// Runs Awake, OnEnable and OnDisable over the subtree (parent first, components in
  /// order) until every component's state matches its object's activity.
  static void Sync(SceneObject& root);
  static void SyncComponent(SceneObject& o, Component& c);
  /// OnTransformParentChanged on the live components of the subtree.
  static void ParentChanged(SceneObject& root);
  /// Moves the subtree's objects to `scene` (a re-parent across scenes).
  static void SetScene(SceneObject& root, Scene* scene);

  static void AddRoot(Scene& scene, const Ref<SceneObject>& o);
  static void RemoveRoot(Scene& scene, const SceneObject& o);
  static std::vector<Ref<SceneObject>>& RootsOf(Scene& scene) { return scene._roots; }
  static bool& HoldsHooks(Scene& scene) { return scene._holdHooks; }
  static bool& IsLoaded(Scene& scene) { return scene._loaded; }
  static bool& DestroyPending(SceneObject& o) { return o._destroyPending; }
  static void Finish(SceneLoad& load, bool succeeded) {
    load._done = true;
    load._succeeded = succeeded;
  }

  /// The whole destruction of a scene object: children first; for each object OnDisable
  /// on its enabled components, then OnDestroy on those that had Awake; then it leaves
  /// its parent or scene, and it and its components let go of each other (its
  /// component list empties; its Transform stays readable).
  static void DestroyTree(SceneObject& o);
  static void DestroyComponent(Component& c);
  /// Queues a destruction for the end of the step.
  static void DestroyLater(Object& o);

  /// Callbacks that the frame loop runs nest here; a scene load asked for inside one
  /// finishes when the outermost returns.
  static int& Depth();
  static void FlushDeferred();

  /// Copies a template's tree for `SceneObject::Instantiate`.
  struct Copier;
};

/// Marks a callback of the frame loop; the deferred part of a scene load runs as the
/// outermost one ends.
class CallbackScope {
 public:
  CallbackScope() { ++SceneCore::Depth(); }
  ~CallbackScope() {
    if (--SceneCore::Depth() == 0) SceneCore::FlushDeferred();
  }
  CallbackScope(const CallbackScope&) = delete;
  CallbackScope& operator=(const CallbackScope&) = delete;
};

}  // namespace engine::detail

// Scenes: named sets of root objects. One scene is active at a time (new objects go
// there); others can be loaded beside it (additive), and kept objects survive a
// single load. A scene's content comes from its builder, registered by name: the
// client registers one that runs the scene's Lua file. The frame loop drives the
// hooks of every loaded scene's components through `SceneManager::Step`.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/script_marks.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace detail {
struct SceneCore;
}

class Scene {
 public:
  explicit Scene(std::string name) : _name(std::move(name)) {}
  const std::string& Name() const noexcept { return _name; }
  bool IsLoaded() const noexcept { return _loaded; }
  const std::vector<Ref<SceneObject>>& Roots() const noexcept { return _roots; }

 private:
  friend class SceneManager;
  friend class SceneObject;
  friend class Transform;
  friend struct detail::SceneCore;
  std::string _name;
  bool _loaded = false;
  // While a load builds the scene, its objects get no hooks: they start together
  // once the scenes it replaces are gone.
  bool _holdHooks = false;
  std::vector<Ref<SceneObject>> _roots;
};

enum class LoadSceneMode { Single, Additive };

/// Progress of an asynchronous scene load; completes on a later step, never inside the call.
class SceneLoad : public Object {
 public:
  bool IsDone() const noexcept { return _done; }
  float Progress() const noexcept { return _done ? 1.0f : 0.0f; }
  bool Succeeded() const noexcept { return _succeeded; }
  Event<void(Ref<SceneLoad>)> Completed;

 private:
  friend class SceneManager;
  friend struct detail::SceneCore;
  bool _done = false;
  bool _succeeded = false;
};

class SceneManager {
 public:
  /// Builds a scene's objects into the (already active) new scene; false on failure.
  using Builder = std::function<bool(Scene& scene)>;
  /// Finds the builder for a scene name; empty when there is no such scene.
  using BuilderLookup = std::function<Builder(std::string_view name)>;

  ZIN_HIDDEN static void SetBuilderLookup(BuilderLookup lookup);
  ZIN_HIDDEN static void RegisterScene(std::string name, Builder builder);

  /// Loads at once. Single mode destroys every object of the loaded scenes but the
  /// kept ones first. May be called by a component of the scene it replaces: that
  /// scene's objects are destroyed when the call returns to the frame loop.
  /// False (and the old scene stays) when there is no such scene or the builder fails.
  static bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  /// Loads on the next step and completes the returned handle then.
  static Ref<SceneLoad> LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  static bool UnloadScene(std::string_view name);

  static Scene& ActiveScene();
  static void SetActiveScene(Scene& scene);
  ZIN_HIDDEN static Scene* FindScene(std::string_view name);
  /// Loaded scenes, the active one included, in load order; the kept objects' scene first.
  ZIN_HIDDEN static std::vector<Scene*> LoadedScenes();
  /// The scene that holds objects kept across loads.
  static Scene& KeptScene();
  /// Changes whenever a walk of the loaded scenes could meet other objects or components,
  /// or meet them in another order: a list made by such a walk holds while it stays.
  ZIN_HIDDEN static std::uint64_t ShapeVersion() noexcept;
  /// `SceneObject::FindObjectsOfType<T>()` for what is asked for every picture: kept
  /// until the scenes change shape, and weak, so that it keeps nothing alive. Read it at
  /// once: a later call may walk again.
  template <class T>
  static const std::vector<Weak<T>>& ObjectsOfType();

  /// One step of every loaded scene: Start for new components, then FixedUpdate,
  /// Update, `between` (routines and tweens run there), LateUpdate, and finally the
  /// destructions requested during the step. Exceptions from a hook are logged with
  /// the component and the hook, and the step goes on.
  static void Step(const std::function<void()>& between = {});

  /// Destroys every object of every scene, kept ones included, running their hooks
  /// (a normal quit: kept components still write preferences in OnDestroy).
  static void Shutdown();

  /// Raised after a scene has loaded and its objects woke (name, mode); for a load asked
  /// for inside a callback, once that callback has returned.
  static inline Event<void(const std::string&, LoadSceneMode)> SceneLoaded;
};

template <class T>
const std::vector<Weak<T>>& SceneManager::ObjectsOfType() {
  static std::uint64_t version = 0;
  static std::vector<Weak<T>> walked;
  if (version != ShapeVersion()) {
    walked.clear();
    for (const auto& found : SceneObject::FindObjectsOfType<T>()) walked.emplace_back(found);
    version = ShapeVersion();
  }
  return walked;
}

}  // namespace engine

#include "engine/scene/scene.h"

#include <algorithm>
#include <deque>
#include <map>
#include <memory>

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/scene/scene_core.h"

namespace engine {

using detail::CallbackScope;
using detail::SceneCore;

namespace {

// A scene load asked for inside a callback finishes in two parts once the callback
// returns: first the replaced scenes go, then the new one's hooks start.
struct Deferred {
  enum Kind { Teardown, Activate } kind;
  Scene* scene;
  LoadSceneMode mode = LoadSceneMode::Single;
};

struct AsyncLoad {
  std::string name;
  LoadSceneMode mode;
  Ref<SceneLoad> handle;
};

struct State {
  std::vector<std::unique_ptr<Scene>> loaded;  // in load order
  std::unique_ptr<Scene> kept;
  Scene* active = nullptr;
  std::map<std::string, SceneManager::Builder, std::less<>> builders;
  SceneManager::BuilderLookup lookup;
  std::vector<Ref<Object>> pendingDestroy;
  std::deque<Deferred> deferred;
  std::vector<std::unique_ptr<Scene>> retired;  // unloaded, their objects not yet destroyed
  std::vector<AsyncLoad> asyncLoads;
  int depth = 0;
  bool flushing = false;
};

State& S() {
  static State state;
  return state;
}

void DestroyRoots(Scene& scene) {
  // Destroying a root takes it out of the list; hooks may add new roots meanwhile.
  while (!SceneCore::RootsOf(scene).empty()) {
    Ref<SceneObject> root = SceneCore::RootsOf(scene).front();
    SceneCore::DestroyTree(*root);
    SceneCore::RemoveRoot(scene, *root);
  }
}

void Teardown(Scene* scene) {
  DestroyRoots(*scene);
  std::erase_if(S().retired, [scene](const auto& s) { return s.get() == scene; });
}

void Activate(Scene* scene, LoadSceneMode mode) {
  if (!scene->IsLoaded()) return;  // replaced again before it started
  SceneCore::HoldsHooks(*scene) = false;
  SceneCore::ShapeChanged();
  const auto roots = scene->Roots();
  for (const auto& root : roots)
    if (root) SceneCore::Sync(*root);
  CallbackScope scope;
  try {
    SceneManager::SceneLoaded(scene->Name(), mode);
  } catch (const std::exception& e) {
    LogException("SceneManager::SceneLoaded", e);
  }
}

// Moves a scene out of the loaded list; its objects are destroyed by a later Teardown.
void Retire(Scene* scene) {
  auto& s = S();
  SceneCore::IsLoaded(*scene) = false;
  SceneCore::ShapeChanged();
  auto it =
      std::find_if(s.loaded.begin(), s.loaded.end(), [scene](const auto& p) { return p.get() == scene; });
  if (it == s.loaded.end()) return;
  s.retired.push_back(std::move(*it));
  s.loaded.erase(it);
  if (s.active == scene) s.active = s.loaded.empty() ? nullptr : s.loaded.back().get();
  s.deferred.push_back({Deferred::Teardown, scene});
}

SceneManager::Builder FindBuilder(std::string_view name) {
  auto& s = S();
  if (auto it = s.builders.find(name); it != s.builders.end()) return it->second;
  return s.lookup ? s.lookup(name) : SceneManager::Builder();
}

// Each destruction may ask for more; all of them run before the step ends.
void FlushDestroys() {
  auto& s = S();
  while (!s.pendingDestroy.empty()) {
    auto batch = std::move(s.pendingDestroy);
    s.pendingDestroy.clear();
    for (auto& o : batch) {
      if (auto* so = dynamic_cast<SceneObject*>(o.Get())) {
        SceneCore::DestroyPending(*so) = false;
        SceneCore::DestroyTree(*so);
      } else if (auto* c = dynamic_cast<Component*>(o.Get())) {
        SceneCore::DestroyComponent(*c);
      } else {
        o->Destroy();
      }
    }
  }
}

// The components of the active objects of every scene whose hooks run, in tree order,
// scene by scene. Walked again only once the scenes' shape has changed: most steps
// change nothing of it, and every phase asks. Weak: it keeps nothing alive.
const std::vector<Weak<Component>>& WalkedComponents() {
  static std::uint64_t version = 0;
  static std::vector<Weak<Component>> walked;
  if (version == SceneCore::shapeVersion) return walked;
  walked.clear();
  std::vector<const SceneObject*> stack;
  for (Scene* scene : SceneManager::LoadedScenes()) {
    if (SceneCore::HoldsHooks(*scene)) continue;
    for (auto it = scene->Roots().rbegin(); it != scene->Roots().rend(); ++it) stack.push_back(it->Get());
    while (!stack.empty()) {
      const SceneObject* o = stack.back();
      stack.pop_back();
      if (!o || !o->IsAlive() || !o->ActiveSelf()) continue;
      for (const auto& c : o->Components())
        if (c) walked.emplace_back(c);
      const auto& children = o->GetTransform()->Children();
      for (auto it = children.rbegin(); it != children.rend(); ++it)
        stack.push_back((*it)->GetSceneObject().Get());
    }
  }
  version = SceneCore::shapeVersion;
  return walked;
}

// The enabled components that take part in a phase, taken before it so that objects
// made during it wait for the next step. Those whose hook for the phase is known to
// be empty are left out: calling them would do nothing.
std::vector<Ref<Component>> Participants(Component::SceneState::Hook hook) {
  std::vector<Ref<Component>> out;
  for (const auto& walked : WalkedComponents())
    if (Component* c = walked.Raw(); c && c->IsEnabled() && !(c->State().emptyHooks & hook))
      out.emplace_back(c);
  return out;
}

bool Takes(const Component& c, bool needStarted) {
  if (!c.IsActiveAndEnabled()) return false;
  if (needStarted && !const_cast<Component&>(c).State().started) return false;
  return SceneCore::Live(*c.GetSceneObject());
}

void RunPhase(const char* name, Component::SceneState::Hook phase, SceneCore::Hook hook) {
  for (const auto& c : Participants(phase))
    if (Takes(*c, true)) SceneCore::Call(*c, name, hook);
}

// Every component is started, whether or not it has a Start of its own: the other
// phases wait for it.
void RunStarts() {
  std::vector<Ref<Component>> starting;
  for (const auto& walked : WalkedComponents())
    if (Component* c = walked.Raw(); c && !c->State().started && c->IsEnabled()) starting.emplace_back(c);
  for (const auto& c : starting) {
    if (c->State().started || !Takes(*c, false)) continue;
    c->State().started = true;
    if (!(c->State().emptyHooks & Component::SceneState::kStart))
      SceneCore::Call(*c, "Start", &Component::Start);
  }
}

void StartAsyncLoads() {
  auto loads = std::move(S().asyncLoads);
  S().asyncLoads.clear();
  for (auto& load : loads) {
    const bool ok = SceneManager::LoadScene(load.name, load.mode);
    SceneCore::Finish(*load.handle, ok);
    CallbackScope scope;
    try {
      load.handle->Completed(load.handle);
    } catch (const std::exception& e) {
      LogException(fmt::format("completion of the load of scene '{}'", load.name), e);
    }
  }
}

}  // namespace

namespace detail {

int& SceneCore::Depth() { return S().depth; }

void SceneCore::DestroyLater(Object& o) {
  if (o.IsDestroyed()) return;
  if (auto* so = dynamic_cast<SceneObject*>(&o)) {
    if (so->_destroyPending || so->_destroying) return;
    so->_destroyPending = true;
  } else if (auto* c = dynamic_cast<Component*>(&o);
             c && c->GetSceneObject().Get() && c->GetSceneObject()->GetTransform().Get() == c) {
    throw ArgumentError("a Transform is destroyed only with its scene object");
  }
  S().pendingDestroy.emplace_back(&o);
}

void SceneCore::FlushDeferred() {
  auto& s = S();
  if (s.flushing) return;
  s.flushing = true;
  while (!s.deferred.empty()) {
    const Deferred next = s.deferred.front();
    s.deferred.pop_front();
    try {
      if (next.kind == Deferred::Teardown)
        Teardown(next.scene);
      else
        Activate(next.scene, next.mode);
    } catch (const std::exception& e) {
      LogException(fmt::format("finishing the load of scene '{}'", next.scene->Name()), e);
    }
  }
  s.flushing = false;
}

}  // namespace detail

void SceneManager::SetBuilderLookup(BuilderLookup lookup) { S().lookup = std::move(lookup); }

void SceneManager::RegisterScene(std::string name, Builder builder) {
  S().builders[std::move(name)] = std::move(builder);
}

bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
  auto& s = S();
  Builder builder = FindBuilder(name);
  if (!builder) {
    LogFormat(LogLevel::Error, "no scene named '{}'", name);
    return false;
  }
  Scene* previous = s.active;
  s.loaded.push_back(std::make_unique<Scene>(std::string(name)));
  Scene* scene = s.loaded.back().get();
  scene->_loaded = true;
  scene->_holdHooks = true;
  SceneCore::ShapeChanged();
  s.active = scene;  // what the builder creates goes here

  bool built = false;
  try {
    CallbackScope scope;
    built = builder(*scene);
  } catch (const std::exception& e) {
    LogException(fmt::format("building scene '{}'", name), e);
  }
  if (!built) {
    LogFormat(LogLevel::Error, "scene '{}' failed to build; the open scenes stay", name);
    Retire(scene);
    s.active = previous && previous->IsLoaded() ? previous : s.active;
    if (s.depth == 0) SceneCore::FlushDeferred();
    return false;
  }

  if (mode == LoadSceneMode::Single) {
    std::vector<Scene*> replaced;
    for (const auto& other : s.loaded)
      if (other.get() != scene) replaced.push_back(other.get());
    for (Scene* other : replaced) Retire(other);
    s.active = scene;
  } else {
    s.active = previous && previous->IsLoaded() ? previous : scene;
  }
  s.deferred.push_back({Deferred::Activate, scene, mode});
  if (s.depth == 0) SceneCore::FlushDeferred();
  return true;
}

Ref<SceneLoad> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  auto handle = MakeRef<SceneLoad>();
  S().asyncLoads.push_back({std::string(name), mode, handle});
  return handle;
}

bool SceneManager::UnloadScene(std::string_view name) {
  auto& s = S();
  for (const auto& scene : s.loaded)
    if (scene->Name() == name) {
      Retire(scene.get());
      if (s.depth == 0) SceneCore::FlushDeferred();
      return true;
    }
  return false;
}

Scene& SceneManager::ActiveScene() {
  auto& s = S();
  if (!s.active) {
    if (s.loaded.empty()) {
      s.loaded.push_back(std::make_unique<Scene>("Untitled"));
      s.loaded.back()->_loaded = true;
      SceneCore::ShapeChanged();
    }
    s.active = s.loaded.back().get();
  }
  return *s.active;
}

void SceneManager::SetActiveScene(Scene& scene) {
  if (!scene.IsLoaded() || &scene == S().kept.get())
    throw ArgumentError(fmt::format("scene '{}' cannot be the active scene", scene.Name()));
  S().active = &scene;
}

Scene* SceneManager::FindScene(std::string_view name) {
  for (Scene* scene : LoadedScenes())
    if (scene->Name() == name) return scene;
  return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() {
  std::vector<Scene*> out{&KeptScene()};
  for (const auto& scene : S().loaded) out.push_back(scene.get());
  return out;
}

std::uint64_t SceneManager::ShapeVersion() noexcept { return SceneCore::shapeVersion; }

Scene& SceneManager::KeptScene() {
  auto& s = S();
  if (!s.kept) {
    s.kept = std::make_unique<Scene>("Kept");
    s.kept->_loaded = true;
    SceneCore::ShapeChanged();
  }
  return *s.kept;
}

void SceneManager::Step(const std::function<void()>& between) {
  StartAsyncLoads();
  RunStarts();
  RunPhase("FixedUpdate", Component::SceneState::kFixedUpdate, &Component::FixedUpdate);
  RunPhase("Update", Component::SceneState::kUpdate, &Component::Update);
  if (between) {
    CallbackScope scope;
    try {
      between();
    } catch (const std::exception& e) {
      LogException("between Update and LateUpdate", e);
    }
  }
  RunPhase("LateUpdate", Component::SceneState::kLateUpdate, &Component::LateUpdate);
  FlushDestroys();
  SceneCore::FlushDeferred();
}

void SceneManager::Shutdown() {
  auto& s = S();
  SceneCore::FlushDeferred();
  FlushDestroys();
  for (auto& load : s.asyncLoads) SceneCore::Finish(*load.handle, false);
  s.asyncLoads.clear();
  // The scenes go in load order, the kept objects last: they write what must survive.
  // An OnDestroy may create objects; a few rounds collect those, without looping on a
  // component that always makes another.
  for (int round = 0; round < 4; ++round) {
    while (!s.loaded.empty()) Retire(s.loaded.front().get());
    SceneCore::FlushDeferred();
    if (s.kept) DestroyRoots(*s.kept);
    FlushDestroys();
    s.active = nullptr;
    if (s.loaded.empty() && (!s.kept || s.kept->Roots().empty())) return;
  }
  LogFormat(LogLevel::Error, "scene shutdown: objects are still being created while everything is destroyed");
}

}  // namespace engine

// The three ways a service or controller has one instance. `Singleton` is a plain
// object made on first use and safe from any thread; `ComponentSingleton` is a
// component found in the loaded scenes or made on first use and kept across scene
// loads; `SceneSingleton` is a component that belongs to one scene and is recorded
// while it lives, never made on demand. Each concrete kind keeps its own record.
// The bases have no patch slots; their subclasses do.
#pragma once

#include <mutex>
#include <string>
#include <typeinfo>

#include "core/pl_debug.h"
#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace Pelorin::Tools {

/// "Pelorin.Match3.InputManager" for Pelorin::Match3::InputManager; the short name is the last part.
std::string FullTypeName(const std::type_info& type);
std::string ShortTypeName(const std::type_info& type);

template <class T>
class Singleton : public engine::Object {
 public:
  /// The one instance, made with T's parameterless constructor on the first call. A
  /// constructor that throws leaves the kind unset, and the next call tries again.
  static engine::Ref<T> Instance() {
    // Always under the lock: a reset on another thread may drop the instance that
    // an unlocked read had just seen.
    std::lock_guard lock(syslock);
    if (!_instance) _instance = engine::MakeRef<T>();
    return _instance;
  }

  /// Forgets the instance without telling it; the next `Instance` makes a new one.
  static void ResetSingleton() {
    std::lock_guard lock(syslock);
    _instance.Reset();
  }

 protected:
  Singleton() = default;

 private:
  static inline std::mutex syslock;
  static inline engine::Ref<T> _instance;
};

template <class T>
class ComponentSingleton : public engine::Component {
 public:
  /// The live component of the kind: the recorded one, else one found active in the
  /// loaded scenes, else a new one on a kept object named after the kind. None once
  /// the application is quitting.
  static engine::Ref<T> Instance() {
    if (_applicationIsQuitting) {
      _instance.Reset();
      return nullptr;
    }
    if (!_instance) _instance = engine::SceneObject::FindObjectOfType<T>();
    if (!_instance) {
      auto holder = engine::SceneObject::Create(ShortTypeName(typeid(T)));
      holder->DontDestroyOnLoad();
      _instance = holder->AddComponent<T>();
    }
    return _instance.Lock();
  }

  /// Forgets the instance and destroys its scene object.
  static void Destroy() {
    if (!_instance) return;
    auto old = _instance.Lock();
    _instance.Reset();
    if (auto holder = old->GetSceneObject()) holder->DestroyNow();
  }

  /// True after the application began to quit while an instance of the kind lived.
  static bool IsApplicationQuitting() noexcept { return _applicationIsQuitting; }

 protected:
  ComponentSingleton() { engine::Application::Quitting.Add(this, &ComponentSingleton::OnApplicationQuit); }
  ~ComponentSingleton() override {
    engine::Application::Quitting.Remove(this, &ComponentSingleton::OnApplicationQuit);
  }

  /// Records this component when no live one is recorded; false when another one is.
  bool RecordIfNone() {
    if (!_instance) _instance = static_cast<T*>(this);
    return _instance.Raw() == this;
  }
  /// Whether this component is the recorded one.
  bool IsRecorded() const noexcept { return _instance.Raw() == this; }

 private:
  void OnApplicationQuit() { _applicationIsQuitting = true; }

  // Weak: the scene owns the component; the record only finds it.
  static inline engine::Weak<T> _instance;
  static inline bool _applicationIsQuitting = false;
};

template <class T>
class SceneSingleton : public engine::Component {
 public:
  /// The recorded component, or none (before its scene is loaded, after it is
  /// destroyed, and once the application is quitting). Never searches or creates.
  static engine::Ref<T> Instance() {
    if (_applicationIsQuitting) _instance.Reset();
    return _instance.Lock();
  }

  /// The creation step: a subclass that overrides it calls this first. A later
  /// component of the kind replaces the record.
  void Awake() override {
    PLDebug::LogFormat("SceneSingleton Awake:{0}", {FullTypeName(typeid(T))});
    _instance = static_cast<T*>(this);
  }

  void OnDestroy() override { Destroy(); }

  /// Clears the record and destroys the recorded component's object, but only when
  /// this component is the recorded one: an older component of the kind that goes
  /// later must not take a newer one with it.
  void Destroy() {
    if (_instance.Raw() != this) return;
    _instance.Reset();
    PLDebug::LogFormat("SceneSingleton Destroy:{0}", {FullTypeName(typeid(T))});
    if (auto holder = GetSceneObject(); holder && holder->IsAlive()) holder->DestroyLater();
  }

 protected:
  SceneSingleton() { engine::Application::Quitting.Add(this, &SceneSingleton::OnApplicationQuit); }
  ~SceneSingleton() override {
    engine::Application::Quitting.Remove(this, &SceneSingleton::OnApplicationQuit);
  }

 private:
  void OnApplicationQuit() { _applicationIsQuitting = true; }

  static inline engine::Weak<T> _instance;
  static inline bool _applicationIsQuitting = false;
};

}  // namespace Pelorin::Tools

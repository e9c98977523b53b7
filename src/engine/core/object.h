// The one base of everything with identity (components, views, records, services)
// and the intrusive references that hold it. Nothing dangles: a `Ref` keeps its
// object alive, a `Weak` tests false once the object is gone, and a destroyed
// object tests false through every old `Ref` while its plain fields stay readable.
// References are main-thread only; workers hand plain data back to the main thread.
#pragma once

#include "engine/core/script_marks.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/core/errors.h"

namespace engine {

class Object;

namespace detail {
/// Shared by an object and its `Weak`s; outlives the object while a `Weak` holds it.
struct WeakBlock {
  Object* target;
  std::uint32_t weakCount;
};
}  // namespace detail

class Object {
 public:
  Object() noexcept;
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  void AddRef() const noexcept { ++_strong; }
  void Release() const noexcept {
    if (--_strong == 0) delete this;
  }
  std::uint32_t RefCount() const noexcept { return _strong; }

  /// False once `Destroy` has run. Plain objects are never destroyed.
  bool IsAlive() const noexcept { return !_destroyed; }
  bool IsDestroyed() const noexcept { return _destroyed; }

  /// Marks the object destroyed and runs `OnDestroy` once; a second call does nothing.
  /// Scene objects and components schedule this through the scene (end of frame or at once).
  void Destroy();
  /// Marks the object destroyed and runs `destroyHook`, but not `OnDestroy`: the scene
  /// uses it for a component whose object never became active (it had no Awake either).
  void DestroyQuietly();

  /// Throws `DestroyedObjectError` naming `call` when the object has been destroyed.
  void ThrowIfDestroyed(const char* call) const;

  /// Objects currently in memory; proves that battles leave nothing behind.
  static std::int64_t LiveCount() noexcept;

  /// Called for every object as it is destroyed, after `OnDestroy`: the script
  /// binding drops the object's script table and handlers here.
  ZIN_HIDDEN static inline void (*destroyHook)(Object&) = nullptr;

 protected:
  /// Drops handlers and references to other objects. Overrides call their base.
  virtual void OnDestroy() {}

 private:
  template <class T>
  friend class Weak;
  detail::WeakBlock* WeakBlockOf() const;

  mutable std::uint32_t _strong = 0;
  bool _destroyed = false;
  mutable detail::WeakBlock* _weak = nullptr;
};

/// An owning intrusive reference. Following an empty one throws.
template <class T>
class Ref {
 public:
  using element_type = T;

  Ref() noexcept = default;
  Ref(std::nullptr_t) noexcept {}
  Ref(T* p) noexcept : _p(p) { Retain(); }
  Ref(const Ref& o) noexcept : _p(o._p) { Retain(); }
  Ref(Ref&& o) noexcept : _p(std::exchange(o._p, nullptr)) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) noexcept : _p(o.Get()) {
    Retain();
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(Ref<U>&& o) noexcept : _p(o.Detach()) {}
  ~Ref() { Drop(); }

  Ref& operator=(Ref o) noexcept {
    std::swap(_p, o._p);
    return *this;
  }

  /// The pointer, even for a destroyed object (its plain fields stay readable).
  T* Get() const noexcept { return _p; }
  T* operator->() const {
    if (!_p) ThrowNullReference(typeid(T).name());
    return _p;
  }
  T& operator*() const { return *operator->(); }

  /// False when empty or when the object has been destroyed.
  /// Through the base: a class may have an `IsAlive` of its own (a view that covers the home page).
  explicit operator bool() const noexcept { return _p && static_cast<const Object*>(_p)->IsAlive(); }
  bool IsEmpty() const noexcept { return _p == nullptr; }

  void Reset() noexcept { Drop(); }
  T* Detach() noexcept { return std::exchange(_p, nullptr); }

  template <class U>
  bool Is() const noexcept {
    return dynamic_cast<U*>(_p) != nullptr;
  }

  friend bool operator==(const Ref& a, const Ref& b) noexcept { return a._p == b._p; }
  /// A destroyed object equals null, as it tests false.
  friend bool operator==(const Ref& a, std::nullptr_t) noexcept { return !a; }
  template <class U>
  friend bool operator==(const Ref& a, const U* b) noexcept {
    return a._p == b;
  }

 private:
  // Through the base: a class may well have a `Release` or `AddRef` of its own
  // (a loader that releases its handles), which would hide the count's.
  void Retain() const noexcept {
    if (_p) static_cast<const Object*>(_p)->AddRef();
  }
  void Drop() noexcept {
    if (auto* p = std::exchange(_p, nullptr)) static_cast<const Object*>(p)->Release();
  }
  T* _p = nullptr;
};

template <class T, class... A>
Ref<T> MakeRef(A&&... args) {
  return Ref<T>(new T(std::forward<A>(args)...));
}

/// Checked downcast: empty when the object is not a `T`.
template <class T, class U>
Ref<T> RefCast(const Ref<U>& r) noexcept {
  return Ref<T>(dynamic_cast<T*>(r.Get()));
}

/// A back-pointer: never keeps its object alive, tests false once it is gone or destroyed.
template <class T>
class Weak {
 public:
  Weak() noexcept = default;
  Weak(std::nullptr_t) noexcept {}
  Weak(const T* p) : _b(p ? p->WeakBlockOf() : nullptr) { Retain(); }
  Weak(const Ref<T>& r) : Weak(r.Get()) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Weak(const Ref<U>& r) : Weak(static_cast<T*>(r.Get())) {}
  Weak(const Weak& o) noexcept : _b(o._b) { Retain(); }
  Weak(Weak&& o) noexcept : _b(std::exchange(o._b, nullptr)) {}
  ~Weak() { Drop(); }
  Weak& operator=(Weak o) noexcept {
    std::swap(_b, o._b);
    return *this;
  }

  /// A strong reference, empty when the object is gone (a destroyed one still comes back).
  Ref<T> Lock() const noexcept { return Ref<T>(Raw()); }
  T* Raw() const noexcept { return _b ? static_cast<T*>(_b->target) : nullptr; }
  T* operator->() const {
    T* p = Raw();
    if (!p) ThrowNullReference(typeid(T).name());
    return p;
  }
  explicit operator bool() const noexcept {
    T* p = Raw();
    return p && static_cast<const Object*>(p)->IsAlive();
  }
  void Reset() noexcept { Drop(); }

  friend bool operator==(const Weak& a, const Weak& b) noexcept { return a.Raw() == b.Raw(); }

 private:
  void Retain() noexcept {
    if (_b) ++_b->weakCount;
  }
  void Drop() noexcept;
  detail::WeakBlock* _b = nullptr;
};

namespace detail {
void ReleaseWeakBlock(WeakBlock* b) noexcept;
}

template <class T>
void Weak<T>::Drop() noexcept {
  if (auto* b = std::exchange(_b, nullptr)) detail::ReleaseWeakBlock(b);
}

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
  std::size_t operator()(const engine::Ref<T>& r) const noexcept { return std::hash<T*>()(r.Get()); }
};

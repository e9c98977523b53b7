// Ties a routine or a tween to an object: it lives while the object is alive and,
// for scene objects and components, active in the hierarchy. Held weakly, so a
// link never keeps its object in memory.
#pragma once

#include "engine/core/object.h"
#include "engine/core/script_marks.h"

namespace engine {

class Component;
class SceneObject;

class ObjectLink {
 public:
  using ActiveQuery = bool (*)(const Object&);

  ObjectLink() = default;
  /// Alive while `object` is alive and, when given, `isActive(object)` holds.
  ZIN_HIDDEN ObjectLink(const Object& object, ActiveQuery isActive) : _object(&object), _isActive(isActive) {}

  /// Alive while the object is active in the hierarchy.
  static ObjectLink To(const SceneObject& object);
  /// Alive while the component's object is active in the hierarchy (its own enabled flag does not count).
  static ObjectLink To(const Component& component);
  /// Alive while the object has not been destroyed.
  static ObjectLink ToObject(const Object& object) { return ObjectLink(object, nullptr); }

  /// No object: always alive.
  bool IsEmpty() const noexcept { return !_linked; }
  bool IsAlive() const {
    if (!_linked) return true;
    const Object* p = _object.Raw();
    return p && p->IsAlive() && (!_isActive || _isActive(*p));
  }
  bool Refers(const Object& object) const noexcept { return _linked && _object.Raw() == &object; }

 private:
  Weak<Object> _object;
  ActiveQuery _isActive = nullptr;
  bool _linked = _object.Raw() != nullptr || _isActive != nullptr;
};

}  // namespace engine

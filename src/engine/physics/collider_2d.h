// Flat shapes on scene objects for touches and overlaps: a box or a circle in the
// object's local plane (z ignored), placed by its transform. Point queries find
// the colliders under a world point; triggers tell the components on both objects
// when two shapes begin and stop overlapping (checked once a step).
#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/component.h"

namespace engine {

class Collider2D;

/// Components that hear about trigger overlaps of colliders on their object.
struct ZIN_HIDDEN ITriggerHandler2D {
  virtual void OnTriggerEnter2D(Collider2D& other) {}
  virtual void OnTriggerExit2D(Collider2D& other) {}

 protected:
  ~ITriggerHandler2D() = default;
};

class Collider2D : public Component {
 public:
  glm::vec2 offset{0.0f};
  /// Overlaps with a trigger raise enter and exit on both sides.
  bool isTrigger = false;

  /// Whether the world point lies on the shape.
  bool OverlapPoint(glm::vec3 world) const;
  /// The shape's bounds in world space (x, y), for overlap tests.
  virtual void WorldBounds(glm::vec2& min, glm::vec2& max) const = 0;
  /// Centre and radius in world space when the shape is a circle.
  virtual bool IsCircle() const { return false; }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  virtual bool ContainsLocal(glm::vec2 local) const = 0;
};

class BoxCollider2D : public Collider2D {
 public:
  glm::vec2 size{1.0f};
  void WorldBounds(glm::vec2& min, glm::vec2& max) const override;

 protected:
  bool ContainsLocal(glm::vec2 local) const override;
};

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;
  void WorldBounds(glm::vec2& min, glm::vec2& max) const override;
  bool IsCircle() const override { return true; }
  glm::vec2 WorldCenter() const;
  float WorldRadius() const;

 protected:
  bool ContainsLocal(glm::vec2 local) const override;
};

class Physics2D {
 public:
  /// Every enabled collider on an active object under `world`, in the order they were enabled.
  static std::vector<Ref<Collider2D>> OverlapPointAll(glm::vec3 world, int layerMask = ~0);
  /// The first of those, or empty.
  static Ref<Collider2D> OverlapPoint(glm::vec3 world, int layerMask = ~0);
  /// Raises trigger enters and exits for this step; the frame loop calls it after the step.
  static void Step();
  static void Reset();
};

}  // namespace engine

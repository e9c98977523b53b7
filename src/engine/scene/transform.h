// Where a scene object is: local position, rotation and scale under its parent, its
// children in sibling order, and the world matrix they make. Every scene object has
// exactly one; UI objects have a RectTransform, which derives from it. Units are
// world units (100 px of sprite art each); the UI canvas maps one unit to one pixel.
#pragma once

#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/script_marks.h"
#include "engine/scene/component.h"

namespace engine {

namespace detail {
struct SceneCore;
}

class Transform : public Component {
 public:
  Transform();
  ~Transform() override;

  // Local values, relative to the parent.
  glm::vec3 LocalPosition() const noexcept { return _localPosition; }
  void SetLocalPosition(glm::vec3 p);
  glm::quat LocalRotation() const noexcept { return _localRotation; }
  void SetLocalRotation(glm::quat r);
  /// Euler angles in degrees (x, y, z), applied z, x, y as the usual convention.
  glm::vec3 LocalEulerAngles() const;
  void SetLocalEulerAngles(glm::vec3 degrees);
  glm::vec3 LocalScale() const noexcept { return _localScale; }
  void SetLocalScale(glm::vec3 s);

  // World values.
  glm::vec3 Position() const;
  void SetPosition(glm::vec3 world);
  glm::quat Rotation() const;
  void SetRotation(glm::quat world);
  glm::vec3 EulerAngles() const;
  void SetEulerAngles(glm::vec3 degrees);
  glm::vec3 LossyScale() const;
  ZIN_HIDDEN const glm::mat4& LocalToWorld() const;
  ZIN_HIDDEN glm::mat4 WorldToLocal() const;
  glm::vec3 TransformPoint(glm::vec3 local) const;
  glm::vec3 InverseTransformPoint(glm::vec3 world) const;

  // Hierarchy.
  Ref<Transform> Parent() const;
  /// Re-parents; keeps the world position, rotation and scale when `worldPositionStays`.
  /// Runs OnTransformParentChanged on the components of this subtree.
  void SetParent(const Ref<Transform>& parent, bool worldPositionStays = true);
  int ChildCount() const noexcept { return static_cast<int>(_children.size()); }
  /// Throws IndexOutOfRangeError outside 0..ChildCount()-1.
  Ref<Transform> GetChild(int index) const;
  const std::vector<Ref<Transform>>& Children() const noexcept { return _children; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling();
  void SetAsLastSibling();
  /// A descendant by a path of names separated by '/', inactive ones included; empty if none.
  Ref<Transform> Find(std::string_view path) const;
  bool IsChildOf(const Transform& ancestor) const;
  Ref<Transform> Root() const;

  /// Bumped whenever this transform or an ancestor moves; renderers cache on it.
  std::uint64_t WorldVersion() const;

 protected:
  /// For RectTransform: recompute the local position from anchors when the parent changes.
  virtual void OnParentRectChanged() {}

 private:
  friend struct detail::SceneCore;
  friend class SceneObject;
  void MarkDirty();
  void DetachFromParent();

  glm::vec3 _localPosition{0.0f};
  glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 _localScale{1.0f};
  Weak<Transform> _parent;
  std::vector<Ref<Transform>> _children;
  mutable glm::mat4 _world{1.0f};
  mutable bool _worldDirty = true;
  mutable std::uint64_t _worldVersion = 1;
};

}  // namespace engine

/*
 * Maintains a tree of transforms whose world matrices are computed on demand and cached. Local
 * setters store a value and mark the subtree dirty; LocalToWorld later climbs to the nearest clean
 * ancestor and rebuilds matrices on the way back down. World setters convert through the parent
 * and then reuse the local setters. A transform without a parent sits in its scene's root list
 * instead of a child vector, and SetParent moves it between the two, reporting each change to
 * SceneCore.
 */
#include "engine/scene/transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/errors.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_core.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {
using detail::SceneCore;

// Euler angles in degrees, applied z, then x, then y (q = y * x * z).
glm::quat FromEuler(glm::vec3 degrees) {
  const glm::vec3 r = glm::radians(degrees);
  return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
         glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

// fmod keeps the sign of its dividend, so -90 stays -90 and is lifted to 270, while 725 becomes 5.
float Wrap360(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d < 0) d += 360.0f;
  // Rounding noise just under a full turn reads as 0, as a designer would expect.
  return d > 359.9995f ? 0.0f : d;
}

// Inverts FromEuler through the matrix of y * x * z: row 1, column 2 holds -sin x, and the pairs
// given to atan2 share the factor cos x, which cancels. Since asin gives x only within a quarter
// turn, a different triple can come back for the same rotation: (120, 0, 0) returns as (60, 180,
// 180).
glm::vec3 ToEuler(glm::quat q) {
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  auto at = [&](int row, int col) { return m[col][row]; };  // glm is column-major
  // Rounding can carry the sine just past 1, where asin would give NaN.
  const float sx = std::clamp(-at(1, 2), -1.0f, 1.0f);
  float x = std::asin(sx), y, z;
  if (std::abs(sx) < 0.99999f) {
    y = std::atan2(at(0, 2), at(2, 2));
    z = std::atan2(at(1, 0), at(1, 1));
  } else {  // gimbal lock: put the whole turn on y
    y = std::atan2(-at(2, 0), at(0, 0));
    z = 0.0f;
  }
  const glm::vec3 d = glm::degrees(glm::vec3(x, y, z));
  return {Wrap360(d.x), Wrap360(d.y), Wrap360(d.z)};
}

// A zero divisor gives 0 instead of infinity, so a parent flattened on one axis still leaves its
// child a finite local scale.
glm::vec3 SafeDivide(glm::vec3 a, glm::vec3 b) {
  auto div = [](float x, float y) { return y == 0.0f ? 0.0f : x / y; };
  return {div(a.x, b.x), div(a.y, b.y), div(a.z, b.z)};
}
}  // namespace

Transform::Transform() = default;
Transform::~Transform() = default;

void Transform::SetLocalPosition(glm::vec3 p) {
  _localPosition = p;
  MarkDirty();
}

void Transform::SetLocalRotation(glm::quat r) {
  // Rotation and the matrix built from this value both expect a unit quaternion; another length
  // would show up as scaling.
  _localRotation = glm::normalize(r);
  MarkDirty();
}

glm::vec3 Transform::LocalEulerAngles() const { return ToEuler(_localRotation); }
void Transform::SetLocalEulerAngles(glm::vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }

void Transform::SetLocalScale(glm::vec3 s) {
  _localScale = s;
  MarkDirty();
}

glm::vec3 Transform::Position() const { return glm::vec3(LocalToWorld()[3]); }

void Transform::SetPosition(glm::vec3 world) {
  auto parent = Parent();
  SetLocalPosition(parent ? parent->InverseTransformPoint(world) : world);
}

glm::quat Transform::Rotation() const {
  auto parent = Parent();
  return parent ? parent->Rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(glm::quat world) {
  auto parent = Parent();
  // World rotation is parent * local, so the parent's inverse has to stand on the left; quaternion
  // products do not commute.
  SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * world : world);
}

glm::vec3 Transform::EulerAngles() const { return ToEuler(Rotation()); }
void Transform::SetEulerAngles(glm::vec3 degrees) { SetRotation(FromEuler(degrees)); }

// Ignores the skew that a rotated, unevenly scaled parent gives; exact otherwise.
glm::vec3 Transform::LossyScale() const {
  auto parent = Parent();
  return parent ? parent->LossyScale() * _localScale : _localScale;
}

// Cleans the parent before itself, which is the invariant MarkDirty's early stop depends on. The
// version rises once per rebuild, not once per setter: three setters followed by one read add 1.
const glm::mat4& Transform::LocalToWorld() const {
  if (_worldDirty) {
    glm::mat4 local = glm::translate(glm::mat4(1.0f), _localPosition) * glm::mat4_cast(_localRotation) *
                      glm::scale(glm::mat4(1.0f), _localScale);
    auto parent = Parent();
    _world = parent ? parent->LocalToWorld() * local : local;
    _worldDirty = false;
    ++_worldVersion;
  }
  return _world;
}

glm::mat4 Transform::WorldToLocal() const { return glm::inverse(LocalToWorld()); }

glm::vec3 Transform::TransformPoint(glm::vec3 local) const {
  return glm::vec3(LocalToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const {
  return glm::vec3(WorldToLocal() * glm::vec4(world, 1.0f));
}

std::uint64_t Transform::WorldVersion() const {
  // The counter moves in the rebuild, not in MarkDirty, so without this call a moved transform
  // would still report its old version.
  LocalToWorld();
  return _worldVersion;
}

// A dirty transform has only dirty descendants (computing a child computes its
// parent first), so marking can stop at one that is already dirty.
void Transform::MarkDirty() {
  if (_worldDirty) return;
  _worldDirty = true;
  for (const auto& child : _children) child->MarkDirty();
}

Ref<Transform> Transform::Parent() const { return _parent.Lock(); }

// Erasing the entry drops a reference to this transform, so the caller has to hold one of its own
// for as long as it goes on using it.
void Transform::DetachFromParent() {
  if (auto parent = _parent.Lock()) {
    std::erase_if(parent->_children, [this](const Ref<Transform>& c) { return c.Get() == this; });
    _parent.Reset();
    SceneCore::ActivityChanged();
  } else if (auto owner = GetSceneObject(); owner && owner->_scene) {
    SceneCore::RemoveRoot(*owner->_scene, *owner);
  }
}

void Transform::SetParent(const Ref<Transform>& parent, bool worldPositionStays) {
  ThrowIfDestroyed("Transform::SetParent");
  SceneObject& owner = Owner();
  // Between leaving the old list and joining the new one, these two references keep the object and
  // its transform alive.
  Ref<SceneObject> keep(&owner);
  Ref<Transform> self(this);
  if (parent) {
    // IsChildOf also answers true for the transform itself, so this one test refuses both
    // self-parenting and cycles, which would make the upward walks endless.
    if (parent->IsChildOf(*this))
      throw ArgumentError("a transform cannot be parented under itself or a child");
    if (parent.Get() == _parent.Raw()) return;
  } else if (!parent.IsEmpty()) {
    throw DestroyedObjectError("Transform::SetParent to a destroyed parent");
  } else if (_parent.Raw() == nullptr && owner._scene) {
    // Already a root of a scene, so nothing changes. An owner without a scene goes on and joins
    // the active scene's roots.
    return;
  }

  // World values must be read before detaching, while the old parent still contributes to them.
  const glm::vec3 worldPosition = Position();
  const glm::quat worldRotation = Rotation();
  const glm::vec3 worldScale = LossyScale();
  DetachFromParent();
  if (parent) {
    parent->_children.push_back(self);
    _parent = parent;
    SceneCore::ActivityChanged();
    SceneCore::SetScene(owner, parent->Owner()._scene);
  } else {
    Scene* scene = owner._scene ? owner._scene : &SceneManager::ActiveScene();
    SceneCore::AddRoot(*scene, keep);
    SceneCore::SetScene(owner, scene);
  }
  _worldDirty = false;  // force the walk below: the new parent may be dirty while this is clean
  MarkDirty();
  // The fields are written directly because the subtree is already marked dirty. World scale 2
  // under a new parent of scale 4 becomes local scale 0.5.
  if (worldPositionStays) {
    auto newParent = Parent();
    _localPosition = newParent ? newParent->InverseTransformPoint(worldPosition) : worldPosition;
    _localRotation =
        newParent ? glm::normalize(glm::inverse(newParent->Rotation()) * worldRotation) : worldRotation;
    _localScale = newParent ? SafeDivide(worldScale, newParent->LossyScale()) : worldScale;
  }
  OnParentRectChanged();
  SceneCore::Sync(owner);
  SceneCore::ParentChanged(owner);
}

Ref<Transform> Transform::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) ThrowIndexOutOfRange(index, ChildCount());
  return _children[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
  if (auto parent = Parent()) {
    const auto& list = parent->_children;
    for (std::size_t i = 0; i < list.size(); ++i)
      if (list[i].Get() == this) return static_cast<int>(i);
    return 0;
  }
  auto owner = GetSceneObject();
  if (!owner || !owner->_scene) return 0;
  const auto& roots = SceneCore::RootsOf(*owner->_scene);
  for (std::size_t i = 0; i < roots.size(); ++i)
    if (roots[i].Get() == owner.Get()) return static_cast<int>(i);
  return 0;
}

namespace {
// The target counts positions after the removal, so the item ends exactly there: moving index 0 to
// 2 in A B C D gives B C A D. The list must not be empty, or the clamp would have no valid range.
template <class T>
void MoveTo(std::vector<T>& list, std::size_t from, int index) {
  const int last = static_cast<int>(list.size()) - 1;
  const auto to = static_cast<std::size_t>(std::clamp(index, 0, last));
  T item = std::move(list[from]);
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(to), std::move(item));
}
}  // namespace

void Transform::SetSiblingIndex(int index) {
  ThrowIfDestroyed("Transform::SetSiblingIndex");
  const auto from = static_cast<std::size_t>(GetSiblingIndex());
  SceneCore::ShapeChanged();
  if (auto parent = Parent()) {
    MoveTo(parent->_children, from, index);
    // Sibling order is drawing order: renderers that cache on the version see it.
    parent->_worldDirty = false;
    // MarkDirty returns at once on a dirty transform, hence the flag is cleared just before to
    // make the walk reach the children.
    parent->MarkDirty();
  } else if (auto owner = GetSceneObject(); owner && owner->_scene) {
    MoveTo(SceneCore::RootsOf(*owner->_scene), from, index);
  }
}

void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

void Transform::SetAsLastSibling() {
  auto parent = Parent();
  auto owner = GetSceneObject();
  int count = parent ? parent->ChildCount()
                     : (owner && owner->_scene ? static_cast<int>(owner->_scene->Roots().size()) : 1);
  SetSiblingIndex(count - 1);
}

// Each step takes the first child in sibling order with that name and never backtracks to a later
// namesake. Empty parts are skipped, so "/a//b" finds the same as "a/b".
Ref<Transform> Transform::Find(std::string_view path) const {
  Ref<Transform> at(const_cast<Transform*>(this));
  while (!path.empty() && at) {
    const auto slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (name.empty()) continue;
    Ref<Transform> next;
    for (const auto& child : at->_children)
      if (auto o = child->GetSceneObject(); o && o->Name() == name) {
        next = child;
        break;
      }
    at = next;
  }
  // A path that is empty or made only of slashes never leaves the start, and that counts as
  // nothing found.
  if (at.Get() == this) return nullptr;
  return at;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->_parent.Raw())
    if (t == &ancestor) return true;
  return false;
}

Ref<Transform> Transform::Root() const {
  const Transform* t = this;
  while (auto* p = t->_parent.Raw()) t = p;
  return Ref<Transform>(const_cast<Transform*>(t));
}

}  // namespace engine

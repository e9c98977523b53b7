/*
 * Builds tweens over a transform's position, scale and rotation. Whole vectors and single axes go
 * through Property with a pair of member functions. Shakes and paths are built here instead: their
 * getters and setters hold the transform weakly, and Targeted then gives them their target and
 * adds them to the main engine. The public functions mostly just choose the space and the getter
 * and setter that belong together.
 */
#include "engine/tween/transform_tweens.h"

#include <cmath>
#include <numbers>

#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"

namespace engine::tweens {

namespace {
using Get = glm::vec3 (Transform::*)() const;
using Set = void (Transform::*)(glm::vec3);

// The transform's whole vector value through a member getter and setter.
Ref<ValueTween<glm::vec3>> Vector(const Ref<Transform>& t, Get get, Set set, glm::vec3 end, float duration) {
  return Property(t, get, set, end, duration);
}

// One component of it; the others are read again at each update, so other tweens may move them.
Ref<ValueTween<float>> Component(const Ref<Transform>& t, Get get, Set set, Axis axis, float end,
                                 float duration) {
  // The axis value is used directly as an index, so the enum must follow the order of the vector's
  // components. With index 1 and a value of 3, a position of (1, 2, 5) is written back as (1, 3,
  // 5).
  const auto i = static_cast<glm::length_t>(axis);
  return Property(
      t, [get, i](Transform& tr) { return (tr.*get)()[i]; },
      [get, set, i](Transform& tr, float v) {
        glm::vec3 value = (tr.*get)();
        value[i] = v;
        (tr.*set)(value);
      },
      end, duration);
}

// Shared last step for tweens built by hand. An empty handle leaves the tween without a target,
// but it is added all the same.
template <class T>
Ref<T> Targeted(Ref<T> tween, const Ref<Transform>& t) {
  // Must come before Add, since the tween's handle is moved away there.
  if (!t.IsEmpty()) tween->SetTarget(*t);
  return TweenEngine::Main().Add(std::move(tween));
}

Ref<ShakeTween> Shake(const Ref<Transform>& t, Get get, Set set, float duration, glm::vec3 strength,
                      int vibrato, bool fadeOut) {
  // The functions below outlive this call, so they hold a weak handle: a running shake does not
  // keep its transform alive. Once it is gone, reads give zero and writes do nothing.
  Weak<Transform> w(t);
  return Targeted(MakeRef<ShakeTween>([w, get] { return w ? (w.Raw()->*get)() : glm::vec3(0); },
                                      [w, set](glm::vec3 v) {
                                        if (w) (w.Raw()->*set)(v);
                                      },
                                      duration, strength, vibrato, fadeOut),
                  t);
}
}  // namespace

// Drives the world position, so `world` is not relative to the parent; LocalMove is the form for
// that.
Ref<ValueTween<glm::vec3>> Move(const Ref<Transform>& t, glm::vec3 world, float duration) {
  return Vector(t, &Transform::Position, &Transform::SetPosition, world, duration);
}
Ref<ValueTween<float>> Move(const Ref<Transform>& t, Axis axis, float world, float duration) {
  return Component(t, &Transform::Position, &Transform::SetPosition, axis, world, duration);
}
Ref<ValueTween<glm::vec3>> LocalMove(const Ref<Transform>& t, glm::vec3 local, float duration) {
  return Vector(t, &Transform::LocalPosition, &Transform::SetLocalPosition, local, duration);
}
Ref<ValueTween<float>> LocalMove(const Ref<Transform>& t, Axis axis, float local, float duration) {
  return Component(t, &Transform::LocalPosition, &Transform::SetLocalPosition, axis, local, duration);
}
// The scale overloads all drive the local scale; there is no world form.
Ref<ValueTween<glm::vec3>> Scale(const Ref<Transform>& t, glm::vec3 scale, float duration) {
  return Vector(t, &Transform::LocalScale, &Transform::SetLocalScale, scale, duration);
}
// One factor for all three axes: 2 gives an end value of (2, 2, 2).
Ref<ValueTween<glm::vec3>> Scale(const Ref<Transform>& t, float uniform, float duration) {
  return Scale(t, glm::vec3(uniform), duration);
}
Ref<ValueTween<float>> Scale(const Ref<Transform>& t, Axis axis, float scale, float duration) {
  return Component(t, &Transform::LocalScale, &Transform::SetLocalScale, axis, scale, duration);
}
// The three angles are passed on as a plain vector, just as Move passes a position.
Ref<ValueTween<glm::vec3>> Rotate(const Ref<Transform>& t, glm::vec3 degrees, float duration) {
  return Vector(t, &Transform::EulerAngles, &Transform::SetEulerAngles, degrees, duration);
}
Ref<ValueTween<glm::vec3>> LocalRotate(const Ref<Transform>& t, glm::vec3 degrees, float duration) {
  return Vector(t, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles, degrees, duration);
}

// The way-points are in the space that `local` picks. The path starts where the transform stands
// when the tween begins, not where it stood at this call.
Ref<PathTween> Path(const Ref<Transform>& t, std::vector<glm::vec3> waypoints, float duration, PathType type,
                    int resolution, bool local) {
  Weak<Transform> w(t);
  // Getter and setter must use the same space: reading one and writing the other would make a
  // parented target jump as the path begins.
  const Get get = local ? &Transform::LocalPosition : &Transform::Position;
  const Set set = local ? &Transform::SetLocalPosition : &Transform::SetPosition;
  return Targeted(MakeRef<PathTween>([w, get] { return w ? (w.Raw()->*get)() : glm::vec3(0); },
                                     [w, set](glm::vec3 v) {
                                       if (w) (w.Raw()->*set)(v);
                                     },
                                     std::move(waypoints), duration, type, resolution),
                  t);
}

// The result fits the `orient` argument of PathTween::SetLookAhead. It holds the transform weakly
// and does nothing once that is gone.
std::function<void(glm::vec3)> TurnRightAxisAlong(const Ref<Transform>& t) {
  Weak<Transform> w(t);
  return [w](glm::vec3 direction) {
    if (!w) return;
    // atan2 covers every quadrant and an x of 0: (0, 1) gives 90 degrees and (-1, 0) gives 180.
    // The direction's z plays no part.
    const float degrees = std::atan2(direction.y, direction.x) * 180.0f / std::numbers::pi_v<float>;
    glm::vec3 euler = w.Raw()->EulerAngles();
    // Only z is replaced, so the angles about x and y are written back as they were read.
    euler.z = degrees;
    w.Raw()->SetEulerAngles(euler);
  };
}

// Works on the local position, so the shake rides along with a moving parent. The origin is read
// once at the start, so another tween on the same local position would be overwritten while this
// runs.
Ref<ShakeTween> ShakePosition(const Ref<Transform>& t, float duration, glm::vec3 strength, int vibrato,
                              bool fadeOut) {
  return Shake(t, &Transform::LocalPosition, &Transform::SetLocalPosition, duration, strength, vibrato,
               fadeOut);
}
// The offsets are added to the scale, not multiplied: a strength of 0.1 on a scale of 1 stays
// between 0.9 and 1.1.
Ref<ShakeTween> ShakeScale(const Ref<Transform>& t, float duration, glm::vec3 strength, int vibrato,
                           bool fadeOut) {
  return Shake(t, &Transform::LocalScale, &Transform::SetLocalScale, duration, strength, vibrato, fadeOut);
}
// Here the strength is in degrees for each local angle: (0, 0, 5) rocks z by at most 5 either way
// and leaves x and y at their starting values.
Ref<ShakeTween> ShakeRotation(const Ref<Transform>& t, float duration, glm::vec3 degrees, int vibrato,
                              bool fadeOut) {
  return Shake(t, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles, duration, degrees, vibrato,
               fadeOut);
}

}  // namespace engine::tweens

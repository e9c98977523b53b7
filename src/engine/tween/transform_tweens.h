// Tweens of a transform: world and local moves (whole or one axis), scale, rotation
// in Euler degrees, paths and shakes. Each names the transform as its target and
// holds it weakly. Rect transforms' anchored moves and sizes, colours, alphas and
// material floats go through `tweens::Property` with their own getters and setters.
#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/tween/path_tween.h"
#include "engine/tween/shake_tween.h"
#include "engine/tween/value_tween.h"

namespace engine {
class Transform;
}

namespace engine::tweens {

enum class Axis { X, Y, Z };

Ref<ValueTween<glm::vec3>> Move(const Ref<Transform>& t, glm::vec3 world, float duration);
Ref<ValueTween<float>> Move(const Ref<Transform>& t, Axis axis, float world, float duration);
Ref<ValueTween<glm::vec3>> LocalMove(const Ref<Transform>& t, glm::vec3 local, float duration);
Ref<ValueTween<float>> LocalMove(const Ref<Transform>& t, Axis axis, float local, float duration);
Ref<ValueTween<glm::vec3>> Scale(const Ref<Transform>& t, glm::vec3 scale, float duration);
Ref<ValueTween<glm::vec3>> Scale(const Ref<Transform>& t, float uniform, float duration);
Ref<ValueTween<float>> Scale(const Ref<Transform>& t, Axis axis, float scale, float duration);
/// Euler degrees, world or local; the angles are tweened as given, so 0 to 360 turns once.
Ref<ValueTween<glm::vec3>> Rotate(const Ref<Transform>& t, glm::vec3 degrees, float duration);
Ref<ValueTween<glm::vec3>> LocalRotate(const Ref<Transform>& t, glm::vec3 degrees, float duration);

/// Along a path of world (or, with `local`, local) points.
Ref<PathTween> Path(const Ref<Transform>& t, std::vector<glm::vec3> waypoints, float duration,
                    PathType type = PathType::CatmullRom, int resolution = 10, bool local = false);
/// An orientation for `PathTween::SetLookAhead` that turns the transform about the view
/// axis so that its right axis points along the path.
std::function<void(glm::vec3)> TurnRightAxisAlong(const Ref<Transform>& t);

Ref<ShakeTween> ShakePosition(const Ref<Transform>& t, float duration, glm::vec3 strength, int vibrato = 10,
                              bool fadeOut = true);
Ref<ShakeTween> ShakeScale(const Ref<Transform>& t, float duration, glm::vec3 strength, int vibrato = 10,
                           bool fadeOut = true);
Ref<ShakeTween> ShakeRotation(const Ref<Transform>& t, float duration, glm::vec3 degrees, int vibrato = 10,
                              bool fadeOut = true);

}  // namespace engine::tweens

// The battle camera's shake description as a tuning asset: the battle driver hands it
// to the camera's shaker, and bombs and hero skills shake the camera with it.
#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/core/object.h"
#include "engine/core/script_marks.h"
#include "engine/render/camera_shake.h"

namespace Pelorin::Match3::Datas {

class CameraShakeData : public engine::Object {
 public:
  float Duration = 0.3f;                   // seconds
  glm::vec3 Strength{0.15f, 0.15f, 0.0f};  // world units on each axis
  std::int32_t Vibrato = 20;               // direction changes a second
  float Randomness = 90.0f;                // degrees
  bool FadeOut = true;

  /// The description in the form the camera's shake component takes.
  ZIN_HIDDEN engine::ShakeSettings Settings() const {
    return {Duration, Strength, Vibrato, Randomness, FadeOut};
  }
};

}  // namespace Pelorin::Match3::Datas

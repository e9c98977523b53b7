// Shakes a camera: its position jitters around where it would be, by up to
// `strength` units, changing direction `vibrato` times a second and calming
// down to rest when `fadeOut` is set. Shakes add up; each has a handle.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {

struct ShakeSettings {
  float duration = 0.3f;                   // seconds
  glm::vec3 strength{0.15f, 0.15f, 0.0f};  // world units on each axis
  int vibrato = 20;                        // direction changes a second
  float randomness = 90.0f;                // degrees a new direction may turn from the opposite of the last
  bool fadeOut = true;
};

/// A running shake; stopping it (or its end) leaves the camera at rest.
class ShakeHandle : public Object {
 public:
  bool IsPlaying() const noexcept { return _playing; }
  void Stop() { _playing = false; }
  /// Scales the swings from now on by `multiplier`: at once when `rate` is not positive,
  /// else moving towards it by `rate` a second.
  void SetMagnitude(float multiplier, float rate = -1.0f);
  /// The scale of the swings now (1 at the start).
  float Magnitude() const noexcept { return _magnitude; }

 private:
  friend class CameraShake;
  void StepMagnitude();

  ShakeSettings _settings;
  float _magnitude = 1.0f, _targetMagnitude = 1.0f, _magnitudeRate = -1.0f;
  std::int64_t _step = 0, _steps = 1;
  glm::vec3 _from{0.0f}, _to{0.0f};
  bool _playing = true;
};

class CameraShake : public Component {
 public:
  Ref<ShakeHandle> Shake(const ShakeSettings& settings);
  /// Shakes the main camera, giving it the component when it has none; empty when
  /// there is no camera.
  static Ref<ShakeHandle> ShakeMain(const ShakeSettings& settings);
  void StopAll();
  bool IsShaking() const noexcept { return !_shakes.empty(); }
  /// The offset applied now.
  glm::vec3 Offset() const noexcept { return _applied; }

  void LateUpdate() override;
  void OnDisable() override;

 private:
  glm::vec3 Advance(ShakeHandle& shake);
  glm::vec3 NextDirection(const ShakeHandle& shake);
  void Apply(glm::vec3 offset);

  std::vector<Ref<ShakeHandle>> _shakes;
  glm::vec3 _applied{0.0f};
  std::uint32_t _random = 0x2545f491u;
};

}  // namespace engine

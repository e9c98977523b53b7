/*
 * Adds up the offsets of the running shakes on each LateUpdate and moves the transform by the
 * result. Each handle counts its own steps and swings from one random target to the next, while
 * the random state and the applied offset belong to the component. Stop on a handle only marks it;
 * the next LateUpdate removes it and takes its offset away.
 */
#include "engine/render/camera_shake.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine {

void ShakeHandle::SetMagnitude(float multiplier, float rate) {
  _targetMagnitude = multiplier;
  _magnitudeRate = rate;
  if (rate <= 0.0f) _magnitude = multiplier;
}

void ShakeHandle::StepMagnitude() {
  if (_magnitude == _targetMagnitude || _magnitudeRate <= 0.0f) return;
  const float step = _magnitudeRate * Time::kStep;
  // Clamping lands exactly on the target, which lets the equality test above end the movement.
  _magnitude = _magnitude < _targetMagnitude ? std::min(_magnitude + step, _targetMagnitude)
                                             : std::max(_magnitude - step, _targetMagnitude);
}

Ref<ShakeHandle> CameraShake::Shake(const ShakeSettings& settings) {
  Ref<ShakeHandle> h = MakeRef<ShakeHandle>();
  h->_settings = settings;
  // At least one step, because Advance divides by this count when fading.
  h->_steps = std::max<std::int64_t>(1, Time::StepsFor(settings.duration));
  // _from stays zero, so the first swing sets out from rest.
  h->_to = NextDirection(*h);
  _shakes.push_back(h);
  return h;
}

Ref<ShakeHandle> CameraShake::ShakeMain(const ShakeSettings& settings) {
  Ref<Camera> camera = Camera::Main();
  if (!camera) return nullptr;
  Ref<CameraShake> shaker = camera->Owner().GetComponent<CameraShake>();
  if (!shaker) shaker = camera->Owner().AddComponent<CameraShake>();
  return shaker->Shake(settings);
}

void CameraShake::StopAll() {
  for (auto& s : _shakes) s->Stop();
  _shakes.clear();
  Apply(glm::vec3(0.0f));
}

glm::vec3 CameraShake::NextDirection(const ShakeHandle& shake) {
  // A xorshift generator: a zero state would stay zero for good, so the seed must not be 0. The
  // top 24 bits fit a float exactly and give r from -1 up to, but not including, 1.
  _random ^= _random << 13;
  _random ^= _random >> 17;
  _random ^= _random << 5;
  const float r = static_cast<float>(_random >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
  // Away from where the last swing went, turned by up to `randomness`.
  const float last = std::atan2(shake._to.y, shake._to.x);
  const float angle =
      last + std::numbers::pi_v<float> + r * shake._settings.randomness * std::numbers::pi_v<float> / 180.0f;
  const glm::vec3& s = shake._settings.strength;
  return {std::cos(angle) * s.x, std::sin(angle) * s.y, r * s.z};
}

glm::vec3 CameraShake::Advance(ShakeHandle& shake) {
  const std::int64_t perSwing =
      std::max<std::int64_t>(1, Time::kStepsPerSecond / std::max(1, shake._settings.vibrato));
  ++shake._step;
  const float t = static_cast<float>(shake._step % perSwing) / static_cast<float>(perSwing);
  // With perSwing 5, steps 1 to 4 give t 0.2 to 0.8; on step 5 t is 0 and the old target becomes
  // the start, so the swing lands exactly on it.
  if (shake._step % perSwing == 0) {
    shake._from = shake._to;
    shake._to = NextDirection(shake);
  }
  const float fade = shake._settings.fadeOut
                         ? 1.0f - static_cast<float>(shake._step) / static_cast<float>(shake._steps)
                         : 1.0f;
  if (shake._step >= shake._steps) shake._playing = false;
  shake.StepMagnitude();
  return (shake._from + (shake._to - shake._from) * t) * std::max(fade, 0.0f) * shake._magnitude;
}

void CameraShake::LateUpdate() {
  glm::vec3 total{0.0f};
  for (auto& s : _shakes)
    if (s->IsPlaying()) total += Advance(*s);
  std::erase_if(_shakes, [](const Ref<ShakeHandle>& s) { return !s->IsPlaying(); });
  // A shake that ends in this step still counts in total if others go on; when none is left, the
  // camera returns to rest at once.
  Apply(_shakes.empty() ? glm::vec3(0.0f) : total);
}

void CameraShake::OnDisable() { StopAll(); }

// Moves by the change of offset only, so whatever else moves the camera meanwhile still counts.
void CameraShake::Apply(glm::vec3 offset) {
  auto t = GetTransform();
  if (!t) return;
  // With 0.10 applied and a new offset of 0.03 the position moves by -0.07, which holds only while
  // _applied matches what was last added.
  t->SetLocalPosition(t->LocalPosition() - _applied + offset);
  _applied = offset;
}

}  // namespace engine

/*
 * Draws a list of random offsets when the shake begins, then glides from one to the next as
 * progress runs. An exact start or end sets the stored origin itself, so no rounding is left
 * behind.
 */
#include "engine/tween/shake_tween.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// A small generator of the engine's own; shakes only need to look random.
float NextUnit() {
  static std::uint32_t state = 0x9E3779B9u;
  // The state is shared by all shakes and must never be 0, because these shifts would keep it
  // there.
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  return static_cast<float>(state) / 4294967295.0f * 2.0f - 1.0f;  // -1..1
}
}  // namespace

ShakeTween::ShakeTween(Getter get, Setter set, float duration, glm::vec3 strength, int vibrato, bool fadeOut)
    : Tween(duration),
      _get(std::move(get)),
      _set(std::move(set)),
      _strength(strength),
      _vibrato(std::max(1, vibrato)),
      _fadeOut(fadeOut) {
  SetEase(Ease::Linear);
}

void ShakeTween::Begin() {
  _origin = _get ? _get() : glm::vec3(0);
  // At least two, so one offset lies between the zeros; vibrato 10 over 0.5 seconds gives 5 shakes
  // and 6 entries.
  const int shakes = std::max(2, static_cast<int>(std::lround(_vibrato * std::max(0.0f, Duration()))));
  _offsets.assign(1, glm::vec3(0));
  for (int i = 1; i < shakes; ++i) {
    const float fade = _fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(shakes) : 1.0f;
    _offsets.push_back(glm::vec3(NextUnit(), NextUnit(), NextUnit()) * _strength * fade);
  }
  _offsets.push_back(glm::vec3(0));
}

void ShakeTween::Apply(float t, std::int64_t, Exact exact) {
  if (exact != Exact::None || _offsets.size() < 2) return _set(_origin);
  const float at = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(_offsets.size() - 1);
  // The cap keeps `i + 1` inside the list at t = 1.
  const auto i = std::min(static_cast<std::size_t>(at), _offsets.size() - 2);
  const float within = at - static_cast<float>(i);
  _set(_origin + _offsets[i] + (_offsets[i + 1] - _offsets[i]) * within);
}

}  // namespace engine

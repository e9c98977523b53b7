/*
 * Emits, moves and draws particles. Each update first ages and moves the living ones, then emits
 * what falls due in the step, so new particles begin at age 0. Emission follows a cycle clock that
 * wraps when looping, with bursts fired at set times and a steady rate whose fractions carry over
 * between steps. Rendering gathers every particle into a single mesh.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/time.h"
#include "engine/render/draw_context.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {
constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;
}

float ParticleSystem::Random01() {
  // xorshift32: cheap, and the same sequence for the same seed.
  _random ^= _random << 13;
  // A state of 0 would stay 0 through all three shifts, so the seed must not be zero.
  _random ^= _random >> 17;
  _random ^= _random << 5;
  // The top 24 bits fit a float exactly, so the result reaches 0 but never 1.
  return static_cast<float>(_random >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::Start() {
  _started = true;
  // Skipped when a script has already called Play or Emit, so the opening burst does not fire
  // twice.
  if (_settings.playOnAwake && !_playing && _particles.empty()) Play();
}

void ParticleSystem::OnEnable() {
  if (!_started || !_settings.playOnAwake) return;  // the first enable waits for Start
  // Stopping comes first because Play does nothing while already playing.
  Stop(true);
  Play();
}

void ParticleSystem::Play() {
  if (_playing) return;
  _playing = true;
  _cycleTime = 0.0f;
  _rateCarry = 0.0f;
  // A negative start emits bursts only and leaves the rate alone.
  EmitFor(-1.0f, 0.0f);  // bursts at time 0 fire at once
}

void ParticleSystem::Stop(bool clear) {
  // Without `clear`, living particles remain and Simulate carries them to the end of their lives.
  _playing = false;
  if (clear) _particles.clear();
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::Spawn() {
  // A full system drops the particle before drawing random numbers, so the seed's sequence does
  // not advance.
  if (static_cast<int>(_particles.size()) >= _settings.maxParticles) return;
  const float cone = std::clamp(_settings.coneAngle, 0.0f, 180.0f) * kDegrees;
  // The cone angle is measured to either side of local +y: 30 spreads directions from -30 to 30
  // degrees.
  const float angle = (Random01() * 2.0f - 1.0f) * cone;
  const float around = Random01() * 2.0f * std::numbers::pi_v<float>;
  glm::vec3 direction{-std::sin(angle), std::cos(angle), 0.0f};
  glm::vec3 offset =
      glm::vec3(std::cos(around), std::sin(around), 0.0f) * (_settings.shapeRadius * Random01());
  Particle p{offset,
             direction * Pick(_settings.startSpeed),
             0.0f,
             std::max(Pick(_settings.startLifetime), 1e-3f),
             Pick(_settings.startSize),
             Pick(_settings.startRotation)};
  if (_settings.worldSpace) {
    const glm::mat4& world = GetTransform()->LocalToWorld();
    p.position = glm::vec3(world * glm::vec4(p.position, 1.0f));
    // w = 0 leaves out the translation, so the velocity is turned and scaled but not shifted.
    p.velocity = glm::vec3(world * glm::vec4(p.velocity, 0.0f));
  }
  _particles.push_back(p);
}

// Emits what falls due between two times of the cycle: the rate's share and the
// bursts whose time lies in (from, to].
void ParticleSystem::EmitFor(float from, float to) {
  for (const auto& b : _settings.bursts)
    if (b.time > from && b.time <= to) Emit(b.count);
  if (from < 0) return;
  // At 10 a second, a step of 0.25 s adds 2.5: two particles now and 0.5 carried, so the next such
  // step emits three.
  _rateCarry += static_cast<double>(_settings.rateOverTime) * (to - from);
  // A hair of slack, so 30 a second over 60 steps of 1/60 s makes 30, not 29.
  const int whole = static_cast<int>(_rateCarry + 1e-6);
  _rateCarry -= whole;
  Emit(whole);
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0) return;
  for (auto& p : _particles) {
    p.age += dt;
    p.velocity.y -= _settings.gravity * dt;
    p.position += p.velocity * dt;
  }
  // Removing those at the end of their life keeps age / lifetime below 1 in Render.
  std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!_playing) return;
  float from = _cycleTime, to = _cycleTime + dt;
  // Splits a step that crosses the end of the cycle. With duration 5, a step from 4.9 to 5.2 emits
  // for (4.9, 5], wraps, then emits for (0, 0.2]. A step longer than the cycle goes round several
  // times. A duration of 0 or less never wraps.
  while (to > _settings.duration && _settings.duration > 0) {
    EmitFor(from, _settings.duration);
    if (!_settings.looping) {
      _playing = false;
      return;
    }
    to -= _settings.duration;
    from = 0.0f;
    // Intervals leave out their start, so bursts at time 0 need this call of their own on every
    // new cycle.
    EmitFor(-1.0f, 0.0f);
  }
  EmitFor(from, to);
  _cycleTime = to;
}

void ParticleSystem::Update() { Simulate(engine::Time::DeltaTime()); }

void ParticleSystem::Render(DrawContext& context) {
  if (_particles.empty()) return;
  _mesh.Clear();
  const glm::mat4 toWorld = _settings.worldSpace ? glm::mat4(1.0f) : GetTransform()->LocalToWorld();
  const float spriteAspect = _sprite && _sprite->Size().y > 0 ? _sprite->Size().x / _sprite->Size().y : 1.0f;
  for (const auto& p : _particles) {
    const float t = p.age / p.lifetime;
    // Blends from full size to endSizeFactor: size 2 with factor 0.5 is 1.5 at half life.
    const float size = p.size * (1.0f + (_settings.endSizeFactor - 1.0f) * t);
    // BuildSpriteMesh appends to the shared mesh; this marks where the particle's own vertices
    // begin.
    const std::size_t first = _mesh.vertices.size();
    BuildSpriteMesh(_sprite.Get(),
                    {.rect = {-size * spriteAspect * 0.5f, -size * 0.5f, size * spriteAspect, size},
                     .color = Color::Lerp(_settings.startColor, _settings.endColor, t)},
                    _mesh);
    // The quad is centred on the origin, so it turns about its own middle before being moved to
    // the particle's position.
    const glm::mat4 place =
        glm::rotate(glm::translate(toWorld, p.position), p.rotation * kDegrees, {0, 0, 1});
    for (std::size_t i = first; i < _mesh.vertices.size(); ++i) {
      const glm::vec4 w = place * glm::vec4(_mesh.vertices[i].position, 0.0f, 1.0f);
      _mesh.vertices[i].position = {w.x, w.y};
    }
  }
  context.GetBatcher().DrawMesh(_mesh.vertices, _mesh.indices, _sprite ? _sprite->GetTexture() : nullptr,
                                SharedMaterial());
}

}  // namespace engine

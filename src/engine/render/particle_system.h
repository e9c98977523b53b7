// A small particle emitter: particles leave the object at a rate and in bursts,
// fly at a start speed within a cone, grow or shrink and change colour over their
// life, and fade. Visual only: it draws from its own random sequence, never the
// battle's, and counts time in steps. Sorting layer and order are the renderer's,
// settable while it plays.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_mesh.h"

namespace engine {

/// A value picked between two bounds for each particle (equal bounds: constant).
struct RandomRange {
  float min = 0.0f, max = 0.0f;
  RandomRange() = default;
  RandomRange(float v) : min(v), max(v) {}
  RandomRange(float lo, float hi) : min(lo), max(hi) {}
};

struct ParticleBurst {
  float time = 0.0f;  // seconds into each cycle
  int count = 10;
};

struct ParticleSettings {
  float duration = 1.0f;  // seconds of one cycle
  bool looping = true;
  bool playOnAwake = true;
  int maxParticles = 200;
  float rateOverTime = 10.0f;  // particles per second
  std::vector<ParticleBurst> bursts;
  RandomRange startLifetime{1.0f};
  RandomRange startSpeed{2.0f};     // units per second
  RandomRange startSize{0.3f};      // units
  RandomRange startRotation{0.0f};  // degrees
  Color startColor = Color::White();
  /// Size and colour at the end of life, as factors of the start (size) or as the colour.
  float endSizeFactor = 1.0f;
  Color endColor = Color::White().WithAlpha(0.0f);
  float gravity = 0.0f;  // units per second squared, downwards
  /// Half-angle of the cone particles leave in, degrees around the object's up (+y); 180 is all round.
  float coneAngle = 25.0f;
  /// Radius of the circle they are born on, units.
  float shapeRadius = 0.0f;
  /// World: particles stay where they were born when the object moves; local: they follow it.
  bool worldSpace = true;
};

class ParticleSystem : public Renderer {
 public:
  ParticleSettings& Settings() noexcept { return _settings; }
  const ParticleSettings& Settings() const noexcept { return _settings; }
  void SetSettings(ParticleSettings s) { _settings = std::move(s); }
  const Ref<Sprite>& GetSprite() const noexcept { return _sprite; }
  void SetSprite(Ref<Sprite> sprite) { _sprite = std::move(sprite); }

  void Play();
  /// Stops emitting; live particles finish their life unless `clear`.
  void Stop(bool clear = false);
  void Clear() { _particles.clear(); }
  /// Emits `count` particles at once.
  void Emit(int count);
  bool IsPlaying() const noexcept { return _playing; }
  /// Playing or still showing particles.
  bool IsAlive() const noexcept { return _playing || !_particles.empty(); }
  int ParticleCount() const noexcept { return static_cast<int>(_particles.size()); }
  /// Seeds its random sequence (tests and replays).
  void SetSeed(std::uint32_t seed) { _random = seed ? seed : 1; }

  /// Advances by `seconds` (the frame calls this each step with the step's time).
  void Simulate(float seconds);

  void Start() override;
  /// A pooled effect enabled again plays again from its start (when it plays on awake).
  void OnEnable() override;
  void Update() override;
  void Render(DrawContext& context) override;

 private:
  struct Particle {
    glm::vec3 position, velocity;
    float age, lifetime, size, rotation;
  };
  float Random01();
  float Pick(const RandomRange& r) { return r.min + (r.max - r.min) * Random01(); }
  void Spawn();
  void EmitFor(float from, float to);

  ParticleSettings _settings;
  Ref<Sprite> _sprite;
  std::vector<Particle> _particles;
  bool _playing = false;
  bool _started = false;
  float _cycleTime = 0.0f;
  double _rateCarry = 0.0;
  std::uint32_t _random = 0x9e3779b9u;
  SpriteMesh _mesh;
};

}  // namespace engine

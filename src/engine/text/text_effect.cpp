/*
 * Turns a resting text layout and an elapsed time into displaced, recoloured glyph quads. A
 * visible character's place in the order gives its progress, the progress gives a pose, and the
 * pose moves its four vertices and fades its alpha. The gradient tint is worked out separately and
 * mixed in before the fade. Nothing is remembered between calls, so movements do not pile up as
 * long as the resting layout is left unchanged.
 */
#include "engine/text/text_effect.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include <glm/geometric.hpp>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

// Rounds, then clamps, so an additive result of 300 becomes 255 instead of wrapping to 44.
std::uint8_t Channel(float v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0l, 255l)); }

Color32 Lerp(Color32 a, Color32 b, float t) {
  Color32 out;
  for (int c = 0; c < 4; ++c) out[c] = Channel(a[c] + (b[c] - a[c]) * t);
  return out;
}

// Replace multiplies both alphas, so a faded glyph stays faded; Add weights the tint by its alpha
// and keeps the glyph's own. Multiplying 200 by 128 gives 200 * 128 / 255, rounded to 100.
Color32 Mix(Color32 own, Color32 tint, TextEffectMix mix) {
  switch (mix) {
    case TextEffectMix::Replace: return {tint.r, tint.g, tint.b, Channel(own.a * tint.a / 255.f)};
    case TextEffectMix::Add:
      return {Channel(own.r + tint.r * tint.a / 255.f), Channel(own.g + tint.g * tint.a / 255.f),
              Channel(own.b + tint.b * tint.a / 255.f), own.a};
    default:
      return {Channel(own.r * tint.r / 255.f), Channel(own.g * tint.g / 255.f),
              Channel(own.b * tint.b / 255.f), Channel(own.a * tint.a / 255.f)};
  }
}

/// A repeatable jitter in -1..1 from a character and a tick, so shaking is the same on every run.
float Jitter(int character, int tick, int axis) {
  std::uint32_t h = static_cast<std::uint32_t>(character) * 0x9E3779B1u ^
                    static_cast<std::uint32_t>(tick) * 0x85EBCA77u ^
                    static_cast<std::uint32_t>(axis) * 0xC2B2AE3Du;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  return static_cast<float>(h & 0xFFFF) / 32767.5f - 1.f;
}

float Delay(const TextEffectSettings& e) {
  return e.charactersPerDuration > 0.f ? e.durationInSeconds / e.charactersPerDuration : 0.f;
}
// The floor keeps a zero duration from causing a division by zero in Progress.
float ActiveSeconds(const TextEffectSettings& e) {
  float ratio =
      e.characterDurationRatio > 0.f && e.characterDurationRatio < 1.f ? e.characterDurationRatio : 1.f;
  return std::max(1e-4f, e.durationInSeconds * ratio);
}

/// Where a character is in its movement: < 0 not started, 0..1 moving, 1 done.
float Progress(const TextEffectSettings& e, double seconds, int order) {
  double local = seconds - static_cast<double>(order) * Delay(e);
  if (local < 0) return -1.f;
  double active = ActiveSeconds(e);
  // A repeating character rests for what is left of its cycle. With duration 1 and ratio 0.5, a
  // local time of 1.2 wraps to 0.2 and gives 0.4, while 1.7 wraps to 0.7 and is capped at 1.
  if (e.repeat) local = std::fmod(local, std::max<double>(active, e.durationInSeconds));
  return static_cast<float>(std::min(1.0, local / active));
}

struct Pose {
  glm::vec2 offset{0.f};
  float scale = 1.f, degrees = 0.f, alpha = 1.f;
};

Pose PoseAt(const TextEffectSettings& e, float t, int character, double seconds, float fontSize) {
  Pose p;
  float unit = e.amplitude * 0.2f * fontSize;
  // Both ends are excluded, so a waiting (-1) or finished (1) character keeps the neutral pose.
  // FadeIn does not use this test: it clamps -1 to 0, which hides waiting characters.
  bool moving = t > 0.f && t < 1.f;
  switch (e.type) {
    case TextEffectKind::Wave:
      if (moving) p.offset.y = unit * std::sin(2 * kPi * t);
      break;
    case TextEffectKind::Bounce:
      if (moving) p.offset.y = unit * std::sin(kPi * t);
      break;
    case TextEffectKind::Shake:
      if (moving) {
        // The jitter changes 30 times a second whatever the frame rate: 0.11 s falls in tick 3.
        int tick = static_cast<int>(seconds * 30.0);
        float envelope = std::sin(kPi * t) * unit * 0.5f;
        p.offset = {Jitter(character, tick, 0) * envelope, Jitter(character, tick, 1) * envelope};
      }
      break;
    case TextEffectKind::Pulse:
      if (moving) p.scale = 1.f + 0.25f * e.amplitude * std::sin(kPi * t);
      break;
    case TextEffectKind::Swing:
      if (moving) p.degrees = 15.f * e.amplitude * std::sin(2 * kPi * t);
      break;
    case TextEffectKind::FadeIn: p.alpha = std::clamp(t, 0.f, 1.f); break;
    case TextEffectKind::Gradient: break;
  }
  return p;
}

void Place(const GlyphVertex* from, GlyphVertex* to, const Pose& pose) {
  // About the middle of the glyph's baseline edge (vertices 0 and 3), so scaling and rocking keep it seated.
  glm::vec3 pivot = (from[0].position + from[3].position) * 0.5f;
  // Scaling uses the middle of the glyph's height instead, so it grows evenly up and down.
  if (pose.scale != 1.f) pivot.y = (from[0].position.y + from[1].position.y) * 0.5f;
  float r = pose.degrees * kPi / 180.f, c = std::cos(r), s = std::sin(r);
  for (int k = 0; k < 4; ++k) {
    glm::vec3 d = (from[k].position - pivot) * pose.scale;
    to[k].position =
        pivot + glm::vec3(d.x * c - d.y * s, d.x * s + d.y * c, d.z) + glm::vec3(pose.offset, 0.f);
  }
}

}  // namespace

Color32 TextGradient::Evaluate(float t) const {
  if (keys.empty()) return {255, 255, 255, 255};
  if (t <= keys.front().time) return keys.front().color;
  // Keys must be in rising time order, as the first one at or past t ends the segment. With keys
  // at 0.2 and 0.6, t = 0.3 blends a quarter of the way.
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const auto &a = keys[i - 1], &b = keys[i];
    if (t <= b.time)
      return b.time > a.time ? Lerp(a.color, b.color, (t - a.time) / (b.time - a.time)) : b.color;
  }
  return keys.back().color;
}

double TextEffectLength(const TextEffectSettings& effect, int characterCount) {
  if (effect.repeat) return std::numeric_limits<double>::infinity();
  // Last start plus one movement: five characters 0.1 s apart, each moving for 0.5 s, take 4 * 0.1
  // + 0.5 = 0.9 s.
  return std::max(0, characterCount - 1) * static_cast<double>(Delay(effect)) + ActiveSeconds(effect);
}

void ApplyTextEffect(const TextEffectSettings& effect, double seconds, const TextLayout& base,
                     TextLayout& out) {
  int visibleCount = 0;
  for (const auto& c : base.characters) visibleCount += c.visible;
  int order = 0;
  for (std::size_t i = 0; i < base.characters.size(); ++i) {
    const CharacterInfo& c = base.characters[i];
    // Skipped before the order advances, so characters without a picture cause no pause in the
    // sequence.
    if (!c.visible) continue;
    float t = Progress(effect, seconds, order);
    Pose pose = PoseAt(effect, t, order, seconds, c.fontSize);
    const GlyphVertex* from = &base.meshes[c.mesh].vertices[c.firstVertex];
    GlyphVertex* to = &out.meshes[c.mesh].vertices[c.firstVertex];
    Place(from, to, pose);

    // The gradient runs with time for the gradient kind, else lies along the text as a tint.
    bool tinted =
        !effect.gradient.keys.empty() && (effect.type != TextEffectKind::Gradient || (t > 0.f && t < 1.f));
    // Five visible characters sample the gradient at 0, 0.25, 0.5, 0.75 and 1; a lone one takes 0,
    // which avoids dividing by zero.
    float along = effect.type == TextEffectKind::Gradient ? t
                  : visibleCount > 1                      ? static_cast<float>(order) / (visibleCount - 1)
                                                          : 0.f;
    Color32 tint = effect.gradient.Evaluate(along);
    for (int k = 0; k < 4; ++k) {
      Color32 color = tinted ? Mix(from[k].color, tint, effect.mix) : from[k].color;
      color.a = Channel(color.a * pose.alpha);
      to[k].color = color;
    }
    if (c.outlineMesh >= 0) {
      const GlyphVertex* ofrom = &base.outlineMeshes[c.outlineMesh].vertices[c.outlineFirstVertex];
      GlyphVertex* oto = &out.outlineMeshes[c.outlineMesh].vertices[c.outlineFirstVertex];
      // Alpha is read from the resting outline, so fades do not compound from frame to frame.
      for (int k = 0; k < 4; ++k) oto[k].color.a = Channel(ofrom[k].color.a * pose.alpha);
    }
    ++order;
  }
  out.RefreshOutline();
}

}  // namespace engine

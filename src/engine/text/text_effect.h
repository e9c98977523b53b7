// Animated per-glyph text effects: a kind of motion or colour change run over
// the characters of a laid-out text, each character starting a little after the
// one before it. `ApplyTextEffect` is a pure function of the unbent layout and
// the time since the effect began, so a label re-applies it every frame to the
// glyphs it laid out, and two runs at the same time give the same picture.
#pragma once

#include <vector>

#include "engine/core/script_marks.h"
#include "engine/text/text_mesh.h"

namespace engine {

enum class TextEffectKind {
  Wave,      // characters rise and fall on a sine
  Bounce,    // characters hop up and land
  Shake,     // characters jitter about their place
  Pulse,     // characters grow and shrink about their centre
  Swing,     // characters rock about their baseline centre
  FadeIn,    // characters appear, from transparent to their colour
  Gradient,  // the gradient sweeps through the characters' colour
};

/// How a gradient colour combines with a character's own colour.
enum class TextEffectMix { Multiply, Replace, Add };

struct GradientKey {
  float time = 0.f;  // 0..1
  ZIN_HIDDEN Color32 color{255, 255, 255, 255};
};

/// Colour keys over 0..1; an empty gradient is white, so it changes nothing when multiplied.
struct TextGradient {
  std::vector<GradientKey> keys;
  ZIN_HIDDEN Color32 Evaluate(float t) const;
};

struct TextEffectSettings {
  TextEffectKind type = TextEffectKind::Wave;
  float durationInSeconds = 0.5f;  // one cycle of one character
  float amplitude = 1.f;           // 1 is a movement of a fifth of the font size
  /// Part of the duration each character moves for (0 or 1: the whole duration).
  float characterDurationRatio = 0.f;
  /// Characters started per duration; 0 starts them all together.
  float charactersPerDuration = 0.f;
  TextGradient gradient;
  TextEffectMix mix = TextEffectMix::Multiply;
  bool autoPlay = true;  // the label starts the effect when it is enabled
  bool repeat = false;   // false: each character plays once and rests in place
};

/// Seconds until the last character finished; infinite with `repeat`.
double TextEffectLength(const TextEffectSettings& effect, int characterCount);

/// Writes into `out` the glyphs of `base` moved and coloured for `seconds` since
/// the effect began. `out` must be a copy of `base` (same meshes and characters);
/// outline quads follow their glyphs.
void ApplyTextEffect(const TextEffectSettings& effect, double seconds, const TextLayout& base,
                     TextLayout& out);

}  // namespace engine

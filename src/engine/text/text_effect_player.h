// Plays an animated text effect on the UI text of its object: it keeps the text's
// glyphs as laid out and, each step, writes them moved and coloured for the time
// since the effect began. A relayout of the text (new text, size or rectangle)
// becomes the new resting pose. Disabling it puts the glyphs back at rest.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/text/text_effect.h"

namespace engine {

class UiText;

class TextEffectPlayer : public Component {
 public:
  TextEffectSettings effect;

  /// Starts the effect from its beginning (again, when it was playing).
  void Play();
  /// Stops it and puts the glyphs back where the text laid them out.
  void Stop();
  bool IsPlaying() const noexcept { return _playing; }
  /// Seconds since `Play`, in steps of the fixed clock (the time scale does not slow text).
  double PlayedSeconds() const noexcept;

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  Ref<UiText> Text();
  /// True when the text's glyphs are still the ones this player last wrote.
  bool StillOurs(const TextLayout& live) const;
  void Write(TextLayout& live, double seconds);

  bool _playing = false;
  std::int64_t _steps = 0;
  bool _hasRest = false;
  TextLayout _rest;                   // the glyphs as laid out
  std::vector<TextMesh> _lastMeshes;  // what was last written, to notice a relayout
  std::vector<TextMesh> _lastOutline;
};

}  // namespace engine

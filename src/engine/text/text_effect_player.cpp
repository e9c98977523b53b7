/*
 * Drives an effect on a live text while keeping a copy of its glyphs at rest. Before a write, the
 * live glyphs are compared with those last written; if they differ, they become the new rest. The
 * effect is then computed from the rest into the live glyphs, and the result is kept for the next
 * comparison.
 */
#include "engine/text/text_effect_player.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/ui_text.h"

namespace engine {

namespace {

bool SameVertices(const std::vector<TextMesh>& a, const std::vector<TextMesh>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t m = 0; m < a.size(); ++m) {
    const auto &va = a[m].vertices, &vb = b[m].vertices;
    if (a[m].page != b[m].page || va.size() != vb.size()) return false;
    for (std::size_t i = 0; i < va.size(); ++i)
      if (va[i].position != vb[i].position || va[i].uv != vb[i].uv || va[i].color != vb[i].color)
        return false;
  }
  return true;
}

}  // namespace

Ref<UiText> TextEffectPlayer::Text() {
  auto object = GetSceneObject();
  return object ? object->GetComponent<UiText>() : nullptr;
}

double TextEffectPlayer::PlayedSeconds() const noexcept { return static_cast<double>(_steps) * Time::kStep; }

bool TextEffectPlayer::StillOurs(const TextLayout& live) const {
  return _hasRest && SameVertices(live.meshes, _lastMeshes) && SameVertices(live.outlineMeshes, _lastOutline);
}

void TextEffectPlayer::Write(TextLayout& live, double seconds) {
  // This check must come before the effect overwrites the live glyphs. Taking an already moved
  // pose as the rest would add one frame's movement to the next.
  if (!StillOurs(live)) {
    _rest = live;
    _hasRest = true;
  }
  ApplyTextEffect(effect, seconds, _rest, live);
  _lastMeshes = live.meshes;
  _lastOutline = live.outlineMeshes;
}

void TextEffectPlayer::Play() {
  _playing = true;
  _steps = 0;
  if (auto text = Text()) Write(text->Layout(), 0.0);
}

void TextEffectPlayer::Stop() {
  if (!_playing) return;
  _playing = false;
  auto text = Text();
  if (!text) return;
  TextLayout& live = text->Layout();
  // If the text was laid out again since the last write, the saved rest is outdated, and copying
  // it back would restore old glyphs.
  if (StillOurs(live)) {
    live.meshes = _rest.meshes;
    live.outlineMeshes = _rest.outlineMeshes;
  }
  _hasRest = false;
}

void TextEffectPlayer::OnEnable() {
  if (effect.autoPlay) Play();
}

void TextEffectPlayer::OnDisable() { Stop(); }

void TextEffectPlayer::LateUpdate() {
  if (!_playing) return;
  auto text = Text();
  if (!text) return;
  ++_steps;
  double seconds = PlayedSeconds();
  TextLayout& live = text->Layout();
  int count = 0;
  for (const auto& c : live.characters) count += c.visible;
  // Written before the end check, so the finishing pose reaches the text before playing stops.
  Write(live, seconds);
  // A one-shot effect rests in place once its last character finished.
  if (seconds >= TextEffectLength(effect, count)) {
    _playing = false;
    _hasRest = false;
  }
}

}  // namespace engine

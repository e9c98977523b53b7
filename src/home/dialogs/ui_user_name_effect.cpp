/*
 * Swaps a label between its own look and a VIP level's. `SetVIP(JCType)` is the path for every
 * change: it makes sure the own look is cached, switches the moving effect, then restores the
 * cached look or applies the level's. The other entries only choose the level they pass to it.
 */
#include "home/dialogs/ui_user_name_effect.h"

#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "engine/text/text_effect_player.h"
#include "engine/ui/graphics/ui_text.h"

namespace Pelorin::Match3::UI {

void UIUserNameEffect::Awake() { CacheTextPresets(false); }

void UIUserNameEffect::SetVIP(bool vip) {
  PATCHABLE(SetVIP, vip);
  // An `m_level` of 2 gives `GOLD`; 0 gives `NONE`, so even a VIP then gets the plain look.
  SetVIP(vip ? static_cast<JCType>(m_level) : JCType::NONE);
}

void UIUserNameEffect::SetVIP(JCType jcType) {
  PATCHABLE(SetVIP, jcType);
  // The own look has to be cached before anything below writes to the label, or a level's look
  // would be restored as the label's own.
  CacheTextPresets(false);
  auto label = Owner().GetComponent<engine::UiText>();
  if (!label) return;
  const bool level = jcType != JCType::NONE;
  PlayEffect(level);
  if (!level) {
    label->SetFont(_presetFontAsset);
    label->SetFontMaterial(_presetFontMaterial);
    label->SetTextColor(_presetColor);
    return;
  }
  if (_fontAsset) label->SetFont(_fontAsset);
  // With no level material set, the label keeps the material it has and the switch below sets the
  // colour, diamond included.
  if (_fontMaterial) {
    // The diamond name has a material of its own, and its colour goes with it.
    if (jcType == JCType::DIAMOND) {
      label->SetFontMaterial(_diamondFontMaterial);
      label->SetTextColor(_textDiamondColor);
      return;
    }
    label->SetFontMaterial(_fontMaterial);
  }
  switch (jcType) {
    case JCType::SLIVER: label->SetTextColor(_textSliverColor); break;
    case JCType::GOLD: label->SetTextColor(_textColor); break;
    case JCType::DIAMOND: label->SetTextColor(_textDiamondColor); break;
    default: break;  // a level past the known ones keeps the colour it has
  }
}

void UIUserNameEffect::PlayEffect(bool on) {
  auto player = Owner().GetComponent<engine::TextEffectPlayer>();
  if (!player) return;
  // The settings are copied at each switch-on, so edits to these fields take effect at the next
  // `SetVIP` with a level. They go in before the player is enabled; switching off leaves them in
  // place.
  if (on) {
    player->effect = engine::TextEffectSettings{.type = Type,
                                                .durationInSeconds = DurationInSeconds,
                                                .amplitude = Amplitude,
                                                .characterDurationRatio = CharacterDurationRatio,
                                                .charactersPerDuration = CharactersPerDuration,
                                                .gradient = Gradient,
                                                .mix = Mix,
                                                .autoPlay = AutoPlay,
                                                .repeat = Repeat};
  }
  player->SetEnabled(on);
}

void UIUserNameEffect::Apply() {
  PATCHABLE(Apply);
  SetVIP(m_vip);
}

// Shows the current level just as `Apply` does; presets already cached stay as they are.
void UIUserNameEffect::RecordCacheTextPresets() {
  PATCHABLE(RecordCacheTextPresets);
  SetVIP(m_vip);
}

void UIUserNameEffect::ResetUI() {
  PATCHABLE(ResetUI);
  SetVIP(JCType::NONE);
}

void UIUserNameEffect::CacheTextPresets(bool reset) {
  PATCHABLE(CacheTextPresets, reset);
  // With `reset`, whatever the label shows now becomes its own look, so the call belongs at a
  // moment when no level is applied.
  if (_presetsCached && !reset) return;
  auto label = Owner().GetComponent<engine::UiText>();
  // Leaving before the flag is set lets a later call try again once there is a label.
  if (!label) return;
  _presetFontAsset = label->Font();
  _presetFontMaterial = label->FontMaterial();
  _presetColor = label->TextColor();
  _presetsCached = true;
}

}  // namespace Pelorin::Match3::UI

// A player's name dressed by the player's VIP level: silver, gold and diamond names
// take their colour, the level font and its material, and a moving text effect; no
// level gives the label its own look back. The label's own look is taken once, when
// the component wakes, so that it can always be restored.
#pragma once

#include <cstdint>

#include <glm/vec4.hpp>

#include "engine/scene/component.h"
#include "engine/text/font_asset.h"
#include "engine/text/text_effect.h"

namespace Pelorin::Match3::UI {

/// The VIP level of a name.
enum class JCType : std::uint8_t { NONE = 0, SLIVER = 1, GOLD = 2, DIAMOND = 3 };

class UIUserNameEffect : public engine::Component {
 public:
  // The looks of the levels.
  glm::vec4 _textSliverColor{0.75f, 0.75f, 0.75f, 1.f};
  glm::vec4 _textColor{245.f / 255.f, 173.f / 255.f, 17.f / 255.f, 1.f};
  glm::vec4 _textDiamondColor{0.f, 0.f, 1.f, 1.f};
  engine::Ref<engine::FontAsset> _fontAsset;
  engine::Ref<engine::FontMaterial> _fontMaterial;
  engine::Ref<engine::FontMaterial> _diamondFontMaterial;

  // The text effect a level plays, copied into the label's effect player.
  engine::TextEffectKind Type = engine::TextEffectKind::Wave;
  float DurationInSeconds = 0.5f;
  float Amplitude = 1.f;
  float CharacterDurationRatio = 0.f;
  float CharactersPerDuration = 0.f;
  engine::TextGradient Gradient;
  engine::TextEffectMix Mix = engine::TextEffectMix::Multiply;
  bool AutoPlay = true;
  bool Repeat = false;

  /// What `Apply` shows: `m_level` (a `JCType`) when `m_vip`, else no level.
  bool m_vip = false;
  std::int32_t m_level = 1;
  /// Kept for layouts; nothing reads it.
  bool RecordTextPresets = false;

  /// Takes the label's own look.
  void Awake() override;

  /// `m_level` when `vip`, else no level.
  void SetVIP(bool vip);
  void SetVIP(JCType jcType);
  void Apply();
  void RecordCacheTextPresets();
  /// Back to the label's own look.
  void ResetUI();
  /// Takes the label's font, material and colour as its own look: once, or again when `reset`.
  void CacheTextPresets(bool reset);

 private:
  void PlayEffect(bool on);

  engine::Ref<engine::FontAsset> _presetFontAsset;
  engine::Ref<engine::FontMaterial> _presetFontMaterial;
  glm::vec4 _presetColor{1.f};
  bool _presetsCached = false;
};

}  // namespace Pelorin::Match3::UI

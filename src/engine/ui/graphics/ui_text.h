// A text in a UI rectangle: rich UTF-8 laid out by the text module (fallback to
// the CJK and emoji faces, wrapping, alignment, outline), drawn from the glyph
// atlas. The graphic's colour multiplies the colours of the markup. Its layout is
// kept until the text, a setting or the rectangle changes; callers may edit the
// glyph quads of `Layout()` after `Refresh()` (bent or animated text). A font asset
// and a font material, when set, draw it in their look over its own settings.
#pragma once

#include <string>

#include "engine/text/font_asset.h"
#include "engine/text/text_mesh.h"
#include "engine/text/text_settings.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout_element.h"

namespace engine {

class UiText : public Graphic, public ILayoutElement {
 public:
  const std::string& Text() const noexcept { return _text; }
  void SetText(std::string text);
  /// Font size, alignment, wrapping, overflow and outline; `rect` is ignored (the rectangle's own).
  const TextSettings& Settings() const noexcept { return _settings; }
  void SetSettings(const TextSettings& settings);
  /// The typeface over the settings' weight and spacing; none: the settings' own.
  const Ref<FontAsset>& Font() const noexcept { return _font; }
  void SetFont(Ref<FontAsset> font);
  /// The outline over the settings' own; none: the settings' own.
  const Ref<engine::FontMaterial>& FontMaterial() const noexcept { return _fontMaterial; }
  void SetFontMaterial(Ref<engine::FontMaterial> material);
  /// The base colour that markup starts from (the graphic's colour still multiplies it).
  glm::vec4 TextColor() const noexcept;
  void SetTextColor(glm::vec4 color);
  float FontSize() const noexcept { return _settings.fontSize; }
  void SetFontSize(float size);
  void SetAlignment(HorizontalAlign horizontal, VerticalAlign vertical);

  /// Lays the text out now if anything changed, and returns it.
  const TextLayout& Refresh() const;
  TextLayout& Layout();
  /// Index of the link under `world`, -1 when none.
  int LinkAt(glm::vec3 world) const;

  void BuildParts(std::vector<Part>& parts) const override;
  void PopulateMesh(UiMesh& mesh) const override;

  float MinSize(int axis) const override { return 0; }
  float PreferredSize(int axis) const override;
  float FlexibleSize(int axis) const override { return -1; }

 private:
  /// The settings with the font asset's and the material's looks over them.
  TextSettings Drawn() const;

  std::string _text;
  TextSettings _settings;
  Ref<FontAsset> _font;
  Ref<engine::FontMaterial> _fontMaterial;
  mutable TextLayout _layout;
  mutable TextRect _laidOutFor{{0, 0}, {-1, -1}};
  mutable bool _dirty = true;
};

}  // namespace engine

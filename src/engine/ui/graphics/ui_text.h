// A text in a UI rectangle: rich UTF-8 laid out by the text module (fallback to
// the CJK and emoji faces, wrapping, alignment, outline), drawn from the glyph
// atlas. The graphic's colour multiplies the colours of the markup. Its layout is
// kept until the text, a setting or the rectangle changes; callers may edit the
// glyph quads of `Layout()` after `Refresh()` (bent or animated text).
#pragma once

#include <string>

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
  std::string _text;
  TextSettings _settings;
  mutable TextLayout _layout;
  mutable TextRect _laidOutFor{{0, 0}, {-1, -1}};
  mutable bool _dirty = true;
};

}  // namespace engine

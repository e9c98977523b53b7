// Text in the world (score labels on cells and items): rich text laid out by the
// text module and drawn as glyph quads, 100 text pixels to a world unit, anchored
// on the object's position by its alignment.
#pragma once

#include <string>

#include "engine/render/renderer.h"
#include "engine/text/text_mesh.h"
#include "engine/text/text_settings.h"

namespace engine {

class WorldText : public Renderer {
 public:
  const std::string& Text() const noexcept { return _text; }
  void SetText(std::string text);
  /// Pixels; a world unit is 100 of them.
  float FontSize() const noexcept { return _settings.fontSize; }
  void SetFontSize(float px);
  Color GetColor() const noexcept { return _color; }
  void SetColor(Color c) { _color = c; }
  HorizontalAlign Alignment() const noexcept { return _settings.horizontal; }
  void SetAlignment(HorizontalAlign a);
  /// The full layout settings (wrapping width, outline, ...); the rectangle is set from
  /// the alignment so the text sits on the object's position.
  const TextSettings& Settings() const noexcept { return _settings; }
  void SetSettings(const TextSettings& s);

  /// The glyphs as last laid out (local pixels), for effects that bend them.
  const TextLayout& Layout();
  void Render(DrawContext& context) override;

 private:
  void Relayout();

  std::string _text;
  TextSettings _settings = DefaultSettings();
  Color _color = Color::White();
  TextLayout _layout;
  bool _dirty = true;
  static TextSettings DefaultSettings();
};

}  // namespace engine

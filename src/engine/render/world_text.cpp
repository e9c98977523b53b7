/*
 * Lays text out in pixels around the origin and turns the glyphs into world-space quads when
 * drawn. Setters that affect the layout only mark it dirty, and the next `Layout` call redoes it
 * once, however many of them ran. The colour and the object's transform are applied at draw time,
 * so changing them needs no new layout.
 */
#include "engine/render/world_text.h"

#include "engine/render/draw_context.h"
#include "engine/render/glyph_textures.h"
#include "engine/scene/transform.h"
#include "engine/text/text_layout.h"

namespace engine {
namespace {
constexpr float kUnitsPerPixel = 0.01f;
constexpr float kWideLine = 4000.0f;  // pixels: world labels do not wrap unless asked
}  // namespace

TextSettings WorldText::DefaultSettings() {
  TextSettings s;
  s.wrap = false;
  s.horizontal = HorizontalAlign::Center;
  s.vertical = VerticalAlign::Middle;
  return s;
}

void WorldText::SetText(std::string text) {
  // Setting the same text again, as a label updated every frame may do, costs no layout.
  if (text == _text) return;
  _text = std::move(text);
  _dirty = true;
}

void WorldText::SetFontSize(float px) {
  _settings.fontSize = px;
  _dirty = true;
}

void WorldText::SetAlignment(HorizontalAlign a) {
  _settings.horizontal = a;
  _dirty = true;
}

void WorldText::SetSettings(const TextSettings& s) {
  _settings = s;
  _dirty = true;
}

// Works on a copy, so `_settings` keeps the caller's rectangle. Only its width is used, and only
// when wrapping.
void WorldText::Relayout() {
  TextSettings s = _settings;
  // A rectangle around the origin, so the alignment anchors the text on the object.
  const float height = s.fontSize * 4.0f;
  const float width = s.wrap ? s.rect.Width() : kWideLine;
  const float left = s.horizontal == HorizontalAlign::Left    ? 0.0f
                     : s.horizontal == HorizontalAlign::Right ? -width
                                                              : -width * 0.5f;
  // The anchored edge lies on y = 0. At font size 20 the height is 80: Top puts the rectangle from
  // -80 to 0, Bottom from 0 to 80, Middle from -40 to 40.
  const float bottom = s.vertical == VerticalAlign::Top      ? -height
                       : s.vertical == VerticalAlign::Bottom ? 0.0f
                                                             : -height * 0.5f;
  s.rect = {{left, bottom}, {left + width, bottom + height}};
  _layout = LayoutText(_text, s);
  _dirty = false;
}

const TextLayout& WorldText::Layout() {
  if (_dirty) Relayout();
  return _layout;
}

void WorldText::Render(DrawContext& context) {
  if (_text.empty()) return;
  const TextLayout& layout = Layout();
  const glm::mat4 world = GetTransform()->LocalToWorld();
  const Color32 tint = _color.ToColor32();
  auto draw = [&](const std::vector<TextMesh>& meshes) {
    for (const auto& m : meshes) {
      Ref<Texture> page = GlyphPageTexture(FontLibrary::Shared()->Atlas(), m.page);
      if (!page) continue;
      std::vector<Vertex> vertices;
      std::vector<std::uint16_t> indices;
      for (std::size_t i = 0; i < m.vertices.size(); ++i) {
        const GlyphVertex& g = m.vertices[i];
        const glm::vec4 p = world * glm::vec4(glm::vec2(g.position) * kUnitsPerPixel, 0.0f, 1.0f);
        // Multiplies the colours channel by channel: a tint of 255 keeps the glyph's own value, 0
        // removes it.
        const Color32 c((g.color.r * tint.r) / 255, (g.color.g * tint.g) / 255, (g.color.b * tint.b) / 255,
                        (g.color.a * tint.a) / 255);
        // The last field keeps the position in unscaled layout pixels.
        vertices.push_back({{p.x, p.y}, g.uv, c, glm::vec2(g.position)});
      }
      // Four vertices make one glyph quad, and indices start at 0 for each mesh because each has
      // its own vertex list.
      for (std::size_t q = 0; q + 3 < vertices.size(); q += 4) {
        const auto a = static_cast<std::uint16_t>(q);
        indices.insert(indices.end(),
                       {a, static_cast<std::uint16_t>(a + 1), static_cast<std::uint16_t>(a + 2),
                        static_cast<std::uint16_t>(a + 2), static_cast<std::uint16_t>(a + 3), a});
      }
      context.GetBatcher().DrawMesh(vertices, indices, page, SharedMaterial());
    }
  };
  // Outlines are submitted first, so that the glyph faces go over them.
  draw(layout.outlineMeshes);
  draw(layout.meshes);
}

}  // namespace engine

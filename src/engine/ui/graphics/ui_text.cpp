/*
 * Keeps a lazily computed text layout and turns it into textured quads. Setters store a value and
 * raise the dirty flag; `Refresh` does the layout when the flag is up or the rectangle differs
 * from the one last used, and drawing, link lookup and `Layout` all go through it. `BuildParts`
 * then makes one part per glyph mesh, textured with its atlas page. `PreferredSize` stands apart:
 * it measures a throwaway layout and leaves the kept one alone.
 */
#include "engine/ui/graphics/ui_text.h"

#include <map>

#include <glm/common.hpp>

#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "engine/text/font_library.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

/// One texture per atlas page, re-sent when the page's pixels change.
Ref<Texture> PageTexture(int index) {
  struct Cached {
    Ref<Texture> texture;
    std::uint64_t version = 0;
  };
  static std::map<int, Cached> pages;
  const auto& all = FontLibrary::Shared()->Atlas().Pages();
  if (index < 0 || index >= static_cast<int>(all.size())) return nullptr;
  const AtlasPage& page = all[static_cast<std::size_t>(index)];
  Cached& c = pages[index];
  // A first request has no texture yet; later ones upload again only when the page's version has
  // moved on.
  if (!c.texture || c.version != page.version) {
    Image image(page.width, page.height);
    auto bytes = image.MutableBytes();
    // Copies as many bytes as the image holds, so the page must have at least that many.
    std::copy(page.pixels.begin(), page.pixels.begin() + static_cast<std::ptrdiff_t>(bytes.size()),
              bytes.begin());
    // An existing texture is refilled in place, so parts that already hold it see the new glyphs.
    if (c.texture)
      c.texture->SetImage(std::move(image));
    else
      c.texture = Texture::Create(std::move(image), "glyphs");
    c.version = page.version;
  }
  return c.texture;
}

TextRect ToTextRect(const Rect& r) { return {r.Min(), r.Max()}; }

}  // namespace

void UiText::SetText(std::string text) {
  if (text == _text) return;
  _text = std::move(text);
  _dirty = true;
}

void UiText::SetSettings(const TextSettings& settings) {
  _settings = settings;
  _dirty = true;
}

void UiText::SetFont(Ref<FontAsset> font) {
  if (font == _font) return;
  _font = std::move(font);
  _dirty = true;
}

void UiText::SetFontMaterial(Ref<engine::FontMaterial> material) {
  if (material == _fontMaterial) return;
  _fontMaterial = std::move(material);
  _dirty = true;
}

glm::vec4 UiText::TextColor() const noexcept {
  const Color32& c = _settings.color;
  return glm::vec4(c.r, c.g, c.b, c.a) / 255.0f;
}

void UiText::SetTextColor(glm::vec4 color) {
  // Adding 0.5 makes the truncating casts round: 0.5 gives 127.5, then 128. The clamp keeps the
  // top at 255.5, which still casts to 255.
  const glm::vec4 bytes = glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f;
  _settings.color = Color32(static_cast<std::uint8_t>(bytes.r), static_cast<std::uint8_t>(bytes.g),
                            static_cast<std::uint8_t>(bytes.b), static_cast<std::uint8_t>(bytes.a));
  _dirty = true;
}

TextSettings UiText::Drawn() const {
  TextSettings s = _settings;
  // Font assets and materials are shared: they are read at each layout, never copied in.
  if (_font) {
    s.bold = _font->bold;
    s.characterSpacing = _font->characterSpacing;
  }
  if (_fontMaterial) {
    s.outlineWidth = _fontMaterial->outlineWidth;
    const glm::vec4 c = glm::clamp(_fontMaterial->outlineColor, 0.0f, 1.0f) * 255.0f + 0.5f;
    s.outlineColor = Color32(static_cast<std::uint8_t>(c.r), static_cast<std::uint8_t>(c.g),
                             static_cast<std::uint8_t>(c.b), static_cast<std::uint8_t>(c.a));
  }
  return s;
}

void UiText::SetFontSize(float size) {
  _settings.fontSize = size;
  _dirty = true;
}

void UiText::SetAlignment(HorizontalAlign horizontal, VerticalAlign vertical) {
  _settings.horizontal = horizontal;
  _settings.vertical = vertical;
  _dirty = true;
}

const TextLayout& UiText::Refresh() const {
  auto rect = GetRectTransform();
  TextRect area = rect ? ToTextRect(rect->GetRect()) : _settings.rect;
  // The rectangle is compared as well because a resize does not pass through the setters.
  if (_dirty || !(area == _laidOutFor)) {
    TextSettings s = Drawn();
    s.rect = area;
    _layout = LayoutText(_text, s);
    _laidOutFor = area;
    _dirty = false;
  }
  return _layout;
}

// Refreshes first so that edits land on a current layout; they last until the next relayout
// replaces it.
TextLayout& UiText::Layout() {
  Refresh();
  return _layout;
}

int UiText::LinkAt(glm::vec3 world) const {
  auto rect = GetRectTransform();
  return rect ? Refresh().FindLink(rect->WorldToLocalPoint(world)) : -1;
}

void UiText::BuildParts(std::vector<Part>& parts) const {
  const TextLayout& layout = Refresh();
  glm::vec4 tint = DrawColor();
  auto add = [&](const TextMesh& m) {
    Part part;
    part.texture = PageTexture(m.page);
    // Vertices come in fours, one quad per glyph; an incomplete group at the end is skipped.
    for (std::size_t q = 0; q + 3 < m.vertices.size(); q += 4) {
      auto base = static_cast<std::uint16_t>(part.mesh.vertices.size());
      for (std::size_t k = 0; k < 4; ++k) {
        const GlyphVertex& g = m.vertices[q + k];
        glm::vec4 c = glm::vec4(g.color.r, g.color.g, g.color.b, g.color.a) / 255.0f * tint;
        part.mesh.vertices.push_back({glm::vec2(g.position), g.uv, c, glm::vec2(g.position)});
      }
      // Two triangles share corners 0 and 2. For the second quad base is 4, giving 4 5 6 and 6 7
      // 4.
      for (int i : {0, 1, 2, 2, 3, 0}) part.mesh.indices.push_back(static_cast<std::uint16_t>(base + i));
    }
    parts.push_back(std::move(part));
  };
  // Outlines go in first, so the glyph faces follow them in the part list.
  for (const auto& m : layout.outlineMeshes) add(m);
  for (const auto& m : layout.meshes) add(m);
}

void UiText::PopulateMesh(UiMesh& mesh) const {
  std::vector<Part> parts;
  BuildParts(parts);
  for (const auto& p : parts) {
    // Each part counts its indices from 0, so they are shifted past the vertices already in the
    // mesh. The parts' textures are not carried over.
    auto base = static_cast<std::uint16_t>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), p.mesh.vertices.begin(), p.mesh.vertices.end());
    for (auto i : p.mesh.indices) mesh.indices.push_back(static_cast<std::uint16_t>(base + i));
  }
}

// Width is measured with wrapping off in a very wide box. Height is measured at the rectangle's
// current width, so that width must be settled before axis 1 is asked for; with no rectangle, 400
// is assumed.
float UiText::PreferredSize(int axis) const {
  TextSettings s = _settings;
  auto rect = GetRectTransform();
  float width = rect ? rect->Size().x : 400.0f;
  if (axis == 0) {
    s.wrap = false;
    s.rect = {{0, -100000.0f}, {100000.0f, 0}};
  } else {
    s.rect = {{0, -100000.0f}, {width, 0}};
  }
  s.overflow = TextOverflow::Overflow;
  TextLayout l = LayoutText(_text, s);
  return axis == 0 ? l.bounds.Width() : l.bounds.Height();
}

}  // namespace engine

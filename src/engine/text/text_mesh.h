// What laying out a text produces: glyph quads grouped by atlas page, with the
// per-character, per-line and per-link facts that callers need to bend glyphs,
// animate them, underline links and hit-test taps. Everything here is plain data
// that callers may read, change and hand back to the renderer.
//
// Space: the label's local rectangle, x to the right, y up, in canvas pixels.
// A glyph quad's four vertices are, in order: bottom-left, top-left, top-right,
// bottom-right (so vertices 0 and 2 span its width); it is drawn as the two
// triangles (0, 1, 2) and (2, 3, 0).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/script_marks.h"

namespace engine {

/// 8-bit-per-channel colour, straight (not premultiplied) alpha.
using Color32 = glm::u8vec4;

struct GlyphVertex {
  glm::vec3 position{0.f};
  glm::vec2 uv{0.f};  // 0..1 across the atlas page, v = 0 at its top row
  ZIN_HIDDEN Color32 color{255, 255, 255, 255};
};

/// The quads drawn from one atlas page. `vertices` holds four per glyph.
struct TextMesh {
  int page = 0;  // index into `GlyphAtlas::Pages()`
  std::vector<GlyphVertex> vertices;
  int QuadCount() const noexcept { return static_cast<int>(vertices.size() / 4); }
};

/// One character of the laid-out text (markup removed), in text order.
struct CharacterInfo {
  ZIN_HIDDEN char32_t codepoint = 0;
  int sourceIndex = 0;   // byte offset in the source text
  bool visible = false;  // has a quad; spaces, line breaks and clipped glyphs do not
  int mesh = -1;         // index into `TextLayout::meshes`, -1 when not visible
  int firstVertex = -1;  // index of its first vertex in that mesh, -1 when not visible
  int outlineMesh = -1;  // the same for its outline quad in `TextLayout::outlineMeshes`
  int outlineFirstVertex = -1;
  int line = 0;
  int link = -1;                                 // index into `TextLayout::links`, -1 outside links
  int font = 0;                                  // which face served it (`FontLibrary` face index)
  float fontSize = 0.f;                          // pixels
  float baseline = 0.f;                          // y of its line's baseline
  float xAdvanceStart = 0.f, xAdvanceEnd = 0.f;  // pen x before and after it
  ZIN_HIDDEN Color32 color{255, 255, 255, 255};
};

struct LineInfo {
  int firstCharacter = 0, characterCount = 0;
  float baseline = 0.f;
  float ascender = 0.f, descender = 0.f;  // absolute y of the line's top and bottom
  float left = 0.f, right = 0.f;          // x extent of its glyphs after alignment
};

/// Axis-aligned rectangle: `min` is the bottom-left corner.
struct TextRect {
  glm::vec2 min{0.f}, max{0.f};
  float Width() const noexcept { return max.x - min.x; }
  float Height() const noexcept { return max.y - min.y; }
  friend bool operator==(const TextRect&, const TextRect&) = default;
  bool Contains(glm::vec2 p) const noexcept {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
};

struct LinkInfo {
  std::string id;  // the value of the link tag
  int firstCharacter = 0, characterCount = 0;
  std::vector<TextRect> boxes;  // one per line the link covers, in text order
};

struct TextLayout {
  std::vector<TextMesh> meshes;         // the glyphs, one mesh per atlas page used
  std::vector<TextMesh> outlineMeshes;  // drawn before `meshes`; empty without an outline
  std::vector<CharacterInfo> characters;
  std::vector<LineInfo> lines;
  std::vector<LinkInfo> links;
  TextRect bounds;          // the laid-out glyphs (ink and advances), in local space
  float fontSize = 0.f;     // the size used, after best fit
  bool overflowed = false;  // text was cut off (truncate) or runs past the rectangle (overflow)

  /// Index of the link whose box holds `point` (local space), the earliest in the
  /// text when boxes overlap; -1 when none does.
  int FindLink(glm::vec2 point) const;
  /// Moves every outline quad to follow its glyph quad after the glyph quads were
  /// edited (bent, scaled, turned); colours of the outline stay as they are.
  void RefreshOutline();
  float outlineWidth = 0.f;  // pixels the outline quads reach past the glyph quads
};

}  // namespace engine

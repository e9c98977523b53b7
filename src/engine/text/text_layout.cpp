#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <glm/common.hpp>

#include "engine/text/rich_text.h"

namespace engine {

namespace {

// ---- Character classes --------------------------------------------------------

bool InRange(char32_t c, char32_t lo, char32_t hi) { return c >= lo && c <= hi; }

/// Ideographs, kana, hangul, fullwidth forms and emoji: a line may break on either side.
bool BreaksAnywhere(char32_t c) {
  return InRange(c, 0x1100, 0x11FF) || InRange(c, 0x2E80, 0x9FFF) || InRange(c, 0xA960, 0xA97F) ||
         InRange(c, 0xAC00, 0xD7AF) || InRange(c, 0xF900, 0xFAFF) || InRange(c, 0xFE30, 0xFE4F) ||
         InRange(c, 0xFF00, 0xFFEF) || InRange(c, 0x20000, 0x3FFFF) || InRange(c, 0x1F000, 0x1FAFF) ||
         InRange(c, 0x2600, 0x27BF);
}

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000 || c == 0xA0; }
bool IsNoBreakSpace(char32_t c) { return c == 0xA0 || c == 0x202F; }

/// Closing punctuation and small kana never start a line; opening brackets never end one.
bool NeverStartsLine(char32_t c) {
  static constexpr std::u32string_view kSet =
      U"，。、！？；：）」』】》〉…—・ー々ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ,.!?;:)]}%’”〕";
  return kSet.find(c) != std::u32string_view::npos;
}
bool NeverEndsLine(char32_t c) {
  static constexpr std::u32string_view kSet = U"（「『【《〈〔([{“‘";
  return kSet.find(c) != std::u32string_view::npos;
}

/// Marks, selectors, joiners and skin tones belong to the character before them.
bool ContinuesCluster(char32_t c) {
  return InRange(c, 0x0300, 0x036F) || InRange(c, 0x1AB0, 0x1AFF) || InRange(c, 0x1DC0, 0x1DFF) ||
         InRange(c, 0x20D0, 0x20FF) || InRange(c, 0xFE00, 0xFE0F) || InRange(c, 0xFE20, 0xFE2F) ||
         c == 0x200D || InRange(c, 0x1F3FB, 0x1F3FF) || InRange(c, 0xE0020, 0xE007F) ||
         InRange(c, 0xE0100, 0xE01EF);
}
bool IsRegionalIndicator(char32_t c) { return InRange(c, 0x1F1E6, 0x1F1FF); }

// ---- Working data -------------------------------------------------------------

struct Glyph {
  std::uint32_t index = 0;
  float advance = 0.f, xOffset = 0.f, yOffset = 0.f;  // at the character's size before fitting
};

struct Char {
  char32_t cp = 0;
  int source = 0;
  TextStyle style;
  int face = 0;
  bool continuation = false;  // part of the cluster of the character before it
  std::vector<Glyph> glyphs;  // empty for line breaks and cluster continuations
  float advance = 0.f;        // before fitting, spacing included
};

struct Line {
  int first = 0, end = 0;  // characters [first, end)
  int visibleEnd = 0;      // end without trailing spaces and the line break
  bool endsParagraph = true;
  float width = 0.f, ascender = 0.f, descender = 0.f, height = 0.f, baseline = 0.f;
};

/// The characters of the parsed text, each given the face that serves it.
std::vector<Char> Characters(const FontLibrary& fonts, const RichText& rich) {
  std::vector<Char> chars;
  for (const auto& run : rich.runs)
    for (std::size_t i = 0; i < run.text.size(); ++i) {
      Char c;
      c.cp = run.text[i];
      c.source = run.sourceIndex[i];
      c.style = run.style;
      chars.push_back(std::move(c));
    }
  if (fonts.FaceCount() == 0) return chars;
  int emoji = -1;
  for (int f = 0; f < fonts.FaceCount(); ++f)
    if (fonts.IsColorFace(f)) emoji = f;
  bool pairOpen = false;  // regional indicators pair up into flags
  for (std::size_t i = 0; i < chars.size(); ++i) {
    Char& c = chars[i];
    bool afterJoiner = i > 0 && chars[i - 1].cp == 0x200D;
    bool secondOfFlag = IsRegionalIndicator(c.cp) && pairOpen;
    pairOpen = IsRegionalIndicator(c.cp) && !secondOfFlag;
    if (i > 0 && chars[i - 1].cp != U'\n' && (ContinuesCluster(c.cp) || afterJoiner || secondOfFlag)) {
      c.continuation = true;
      c.face = chars[i - 1].face;
      continue;
    }
    bool wantsEmoji = i + 1 < chars.size() && chars[i + 1].cp == 0xFE0F;
    if (wantsEmoji && emoji >= 0 && fonts.HasGlyph(emoji, c.cp))
      c.face = emoji;
    else if (c.cp == U'\n' || c.cp == U'\t')
      c.face = i > 0 ? chars[i - 1].face : 0;
    else
      c.face = fonts.FaceFor(c.cp);
  }
  return chars;
}

bool SameShapingRun(const Char& a, const Char& b) {
  return a.face == b.face && a.style.size == b.style.size && a.style.bold == b.style.bold && b.cp != U'\n';
}

/// Shapes each run of one face, size and weight, and gives every character its glyphs and advance.
void ShapeRuns(const FontLibrary& fonts, std::vector<Char>& chars, float spacing) {
  for (std::size_t start = 0; start < chars.size();) {
    if (chars[start].cp == U'\n' || fonts.FaceCount() == 0) {
      ++start;
      continue;
    }
    std::size_t end = start + 1;
    while (end < chars.size() && SameShapingRun(chars[start], chars[end])) ++end;
    std::u32string text;
    for (std::size_t i = start; i < end; ++i) text.push_back(chars[i].cp == U'\t' ? U' ' : chars[i].cp);
    const Char& first = chars[start];
    for (const auto& g : fonts.Shape(first.face, first.style.bold, text, first.style.size)) {
      // A glyph belongs to the first character of its cluster that is not a continuation.
      std::size_t owner = start + static_cast<std::size_t>(g.cluster);
      while (owner > start && chars[owner].continuation) --owner;
      chars[owner].glyphs.push_back(Glyph{g.glyph, g.xAdvance, g.xOffset, g.yOffset});
      chars[owner].advance += g.xAdvance;
    }
    for (std::size_t i = start; i < end; ++i)
      if (!chars[i].continuation) chars[i].advance += spacing;
    start = end;
  }
}

/// May a line break fall between characters i - 1 and i?
bool CanBreakBefore(const std::vector<Char>& chars, std::size_t i) {
  if (i == 0 || i >= chars.size()) return false;
  const Char &a = chars[i - 1], &b = chars[i];
  if (b.continuation || IsSpace(b.cp) || IsNoBreakSpace(a.cp)) return false;
  if (IsSpace(a.cp)) return true;
  if (NeverStartsLine(b.cp) || NeverEndsLine(a.cp)) return false;
  return BreaksAnywhere(a.cp) || BreaksAnywhere(b.cp);
}

/// Splits the characters into lines no wider than `maxWidth` (none when not wrapping).
std::vector<Line> BreakLines(const std::vector<Char>& chars, float scale, float maxWidth, bool wrap) {
  std::vector<Line> lines;
  auto close = [&](std::size_t first, std::size_t end, bool paragraph) {
    Line line;
    line.first = static_cast<int>(first);
    line.end = static_cast<int>(end);
    std::size_t visible = end;
    while (visible > first && (chars[visible - 1].cp == U'\n' || IsSpace(chars[visible - 1].cp))) --visible;
    line.visibleEnd = static_cast<int>(visible);
    line.endsParagraph = paragraph;
    for (std::size_t i = first; i < visible; ++i) line.width += chars[i].advance * scale;
    lines.push_back(line);
  };
  std::size_t start = 0;
  float x = 0.f;
  std::size_t lastBreak = 0;
  for (std::size_t i = 0; i < chars.size(); ++i) {
    const Char& c = chars[i];
    if (c.cp == U'\n') {
      close(start, i + 1, true);
      start = i + 1;
      x = 0.f;
      lastBreak = start;
      continue;
    }
    float advance = c.advance * scale;
    if (i > start && CanBreakBefore(chars, i)) lastBreak = i;
    if (wrap && i > start && !IsSpace(c.cp) && !c.continuation && x + advance > maxWidth + 0.001f) {
      // Back to the last break opportunity; a word wider than the line breaks where it overflows.
      std::size_t at = lastBreak > start ? lastBreak : i;
      close(start, at, false);
      start = at;
      i = at - 1;
      x = 0.f;
      lastBreak = start;
      continue;
    }
    x += advance;
  }
  if (start < chars.size() || lines.empty() || chars.back().cp == U'\n') close(start, chars.size(), true);
  return lines;
}

/// Line heights from the first face's metrics at the largest size on each line.
void MeasureLines(const FontLibrary& fonts, const std::vector<Char>& chars, std::vector<Line>& lines,
                  float scale, float baseSize, float lineSpacing) {
  for (auto& line : lines) {
    // The line break and trailing spaces may carry the size of text that follows them.
    float size = 0.f;
    for (int i = line.first; i < line.visibleEnd; ++i) size = std::max(size, chars[i].style.size);
    if (size <= 0.f && line.first < line.end) size = chars[line.first].style.size;
    if (size <= 0.f) size = line.first > 0 ? chars[line.first - 1].style.size : baseSize;
    FontMetrics m = fonts.FaceCount()
                        ? fonts.Metrics(0, size * scale)
                        : FontMetrics{size * scale * 0.8f, -size * scale * 0.2f, size * scale * 1.2f};
    line.ascender = m.ascender;
    line.descender = m.descender;
    // The Latin face sets lines tight; CJK glyphs need the room of a quarter em.
    line.height = std::max(m.lineHeight, 1.25f * size * scale) * lineSpacing;
  }
}

/// Total height from the first line's top to the last line's bottom, with baselines set from y = 0.
float PlaceBaselines(std::vector<Line>& lines) {
  float y = 0.f;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    y -= k == 0 ? lines[0].ascender : std::max(lines[k - 1].height, lines[k].height);
    lines[k].baseline = y;
  }
  return lines.empty() ? 0.f : -(lines.back().baseline + lines.back().descender);
}

struct Arrangement {
  std::vector<Line> lines;
  float height = 0.f, widest = 0.f;
};

Arrangement Arrange(const FontLibrary& fonts, const std::vector<Char>& chars, const TextSettings& s,
                    float scale) {
  Arrangement a;
  a.lines = BreakLines(chars, scale, s.rect.Width(), s.wrap);
  MeasureLines(fonts, chars, a.lines, scale, s.fontSize, s.lineSpacing);
  a.height = PlaceBaselines(a.lines);
  for (const auto& l : a.lines) a.widest = std::max(a.widest, l.width);
  return a;
}

bool Fits(const Arrangement& a, const TextSettings& s) {
  return a.height <= s.rect.Height() + 0.5f && a.widest <= s.rect.Width() + 0.5f;
}

/// The scale that best fit picks: the largest that fits, searched between the smallest and 1.
float BestFitScale(const FontLibrary& fonts, const std::vector<Char>& chars, const TextSettings& s) {
  if (Fits(Arrange(fonts, chars, s, 1.f), s)) return 1.f;
  float lo = std::min(1.f, s.minFontSize / std::max(1.f, s.fontSize)), hi = 1.f;
  if (!Fits(Arrange(fonts, chars, s, lo), s)) return lo;
  for (int step = 0; step < 10; ++step) {
    float mid = (lo + hi) / 2;
    (Fits(Arrange(fonts, chars, s, mid), s) ? lo : hi) = mid;
  }
  return lo;
}

// ---- Output -------------------------------------------------------------------

class MeshWriter {
 public:
  explicit MeshWriter(std::vector<TextMesh>& meshes) : _meshes(meshes) {}

  /// Appends a quad on `page`; returns (mesh index, first vertex).
  std::pair<int, int> Quad(int page, const TextRect& r, const AtlasSlot& slot, Color32 color) {
    auto [it, added] = _byPage.try_emplace(page, static_cast<int>(_meshes.size()));
    if (added) _meshes.push_back(TextMesh{page, {}});
    auto& v = _meshes[it->second].vertices;
    int first = static_cast<int>(v.size());
    v.push_back({{r.min.x, r.min.y, 0.f}, {slot.uvMin.x, slot.uvMax.y}, color});
    v.push_back({{r.min.x, r.max.y, 0.f}, {slot.uvMin.x, slot.uvMin.y}, color});
    v.push_back({{r.max.x, r.max.y, 0.f}, {slot.uvMax.x, slot.uvMin.y}, color});
    v.push_back({{r.max.x, r.min.y, 0.f}, {slot.uvMax.x, slot.uvMax.y}, color});
    return {it->second, first};
  }

 private:
  std::vector<TextMesh>& _meshes;
  std::map<int, int> _byPage;
};

float LineStart(const Line& line, const TextSettings& s) {
  switch (s.horizontal) {
    case HorizontalAlign::Center: return s.rect.min.x + (s.rect.Width() - line.width) / 2;
    case HorizontalAlign::Right: return s.rect.max.x - line.width;
    default: return s.rect.min.x;
  }
}

/// Extra pixels after each space of a justified line (not its last line).
float JustifyGap(const Line& line, const std::vector<Char>& chars, const TextSettings& s) {
  if (s.horizontal != HorizontalAlign::Justified || line.endsParagraph) return 0.f;
  int spaces = 0;
  for (int i = line.first; i < line.visibleEnd; ++i) spaces += IsSpace(chars[i].cp);
  return spaces ? std::max(0.f, s.rect.Width() - line.width) / spaces : 0.f;
}

float VerticalShift(float height, const TextSettings& s) {
  switch (s.vertical) {
    case VerticalAlign::Middle: return s.rect.max.y - (s.rect.Height() - height) / 2;
    case VerticalAlign::Bottom: return s.rect.min.y + height;
    default: return s.rect.max.y;
  }
}

void Grow(TextRect& r, bool& empty, glm::vec2 p) {
  if (empty) {
    r.min = r.max = p;
    empty = false;
  } else {
    r.min = glm::min(r.min, p);
    r.max = glm::max(r.max, p);
  }
}

/// The boxes of each link, one per line it covers: from its first to its last character's advance.
void LinkBoxes(TextLayout& out) {
  for (auto& link : out.links) {
    link.boxes.clear();
    int lastLine = -1;
    for (int i = link.firstCharacter; i < link.firstCharacter + link.characterCount; ++i) {
      const auto& c = out.characters[i];
      if (c.codepoint == U'\n' || c.line >= static_cast<int>(out.lines.size())) continue;
      const auto& line = out.lines[c.line];
      if (i >= line.firstCharacter + line.characterCount || !line.characterCount) continue;
      if (c.line != lastLine) {
        link.boxes.push_back(TextRect{{c.xAdvanceStart, line.descender}, {c.xAdvanceStart, line.ascender}});
        lastLine = c.line;
      }
      if (!IsSpace(c.codepoint)) link.boxes.back().max.x = std::max(link.boxes.back().max.x, c.xAdvanceEnd);
    }
  }
}

/// The quads of one character's glyphs from `pen` on its baseline, and of their outline;
/// the character is visible once its first glyph has a picture.
void EmitGlyphs(FontLibrary& fonts, const Char& c, CharacterInfo& ci, float pen, float scale,
                const TextSettings& s, MeshWriter& fill, MeshWriter& outline, TextRect& bounds, bool& empty) {
  for (std::size_t g = 0; g < c.glyphs.size() && fonts.FaceCount(); ++g) {
    const Glyph& glyph = c.glyphs[g];
    bool colorFace = fonts.IsColorFace(c.face);
    GlyphBitmap bm = fonts.Glyph(c.face, glyph.index, ci.fontSize, c.style.bold);
    if (bm.slot.page < 0) {
      pen += glyph.advance * scale;
      continue;
    }
    float left = pen + glyph.xOffset * scale + bm.left, top0 = ci.baseline + glyph.yOffset * scale + bm.top;
    TextRect r{{left, top0 - bm.height}, {left + bm.width, top0}};
    Color32 color = colorFace ? Color32{255, 255, 255, c.style.color.a} : c.style.color;
    auto [mesh, vertex] = fill.Quad(bm.slot.page, r, bm.slot, color);
    if (g == 0) {
      ci.visible = true;
      ci.mesh = mesh;
      ci.firstVertex = vertex;
    }
    Grow(bounds, empty, r.min);
    Grow(bounds, empty, r.max);
    if (s.outlineWidth > 0.f && !colorFace) {
      GlyphBitmap ob = fonts.Glyph(c.face, glyph.index, ci.fontSize, c.style.bold, s.outlineWidth);
      if (ob.slot.page >= 0) {
        Color32 oc = s.outlineColor;
        oc.a = static_cast<std::uint8_t>(oc.a * c.style.color.a / 255);
        auto [om, ov] = outline.Quad(ob.slot.page, r, ob.slot, oc);
        if (g == 0) {
          ci.outlineMesh = om;
          ci.outlineFirstVertex = ov;
        }
      }
    }
    pen += glyph.advance * scale;
  }
}

/// Each link of the markup with its run of characters and its boxes; a box none of
/// whose characters was drawn (all cut off) is dropped, since it cannot be tapped.
void AddLinks(TextLayout& out, const std::vector<Char>& chars, const RichText& rich) {
  for (std::size_t l = 0; l < rich.links.size(); ++l) {
    LinkInfo link;
    link.id = rich.links[l];
    int first = -1, last = -1;
    for (std::size_t i = 0; i < chars.size(); ++i)
      if (chars[i].style.link == static_cast<int>(l)) {
        if (first < 0) first = static_cast<int>(i);
        last = static_cast<int>(i);
      }
    link.firstCharacter = std::max(first, 0);
    link.characterCount = first < 0 ? 0 : last - first + 1;
    out.links.push_back(std::move(link));
  }
  LinkBoxes(out);
  for (auto& link : out.links)
    std::erase_if(link.boxes, [&](const TextRect& box) {
      for (int i = link.firstCharacter; i < link.firstCharacter + link.characterCount; ++i) {
        const auto& c = out.characters[i];
        if (c.visible && c.baseline <= box.max.y && c.baseline >= box.min.y) return false;
      }
      return true;
    });
}

TextLayout Emit(FontLibrary& fonts, const std::vector<Char>& chars, const RichText& rich,
                const Arrangement& a, float scale, const TextSettings& s) {
  TextLayout out;
  out.fontSize = s.fontSize * scale;
  out.outlineWidth = s.outlineWidth;
  out.characters.resize(chars.size());
  MeshWriter fill(out.meshes), outline(out.outlineMeshes);
  // Cut text keeps the lines that fit whole below the top, and aligns just those.
  std::size_t kept = a.lines.size();
  if (s.overflow != TextOverflow::Overflow) {
    kept = 0;
    while (kept < a.lines.size() &&
           -(a.lines[kept].baseline + a.lines[kept].descender) <= s.rect.Height() + 0.5f)
      ++kept;
  }
  float keptHeight = kept ? -(a.lines[kept - 1].baseline + a.lines[kept - 1].descender) : 0.f;
  float top = VerticalShift(kept == a.lines.size() ? a.height : keptHeight, s);
  bool empty = true;
  for (std::size_t k = 0; k < a.lines.size(); ++k) {
    const Line& line = a.lines[k];
    float baseline = top + line.baseline;
    bool clipped = k >= kept;
    out.overflowed |=
        clipped || baseline + line.descender < s.rect.min.y - 0.5f || line.width > s.rect.Width() + 0.5f;
    float x = LineStart(line, s), gap = JustifyGap(line, chars, s);
    LineInfo info{
        line.first, line.end - line.first, baseline, baseline + line.ascender, baseline + line.descender, x,
        x};
    for (int i = line.first; i < line.end; ++i) {
      const Char& c = chars[i];
      CharacterInfo& ci = out.characters[i];
      ci.codepoint = c.cp;
      ci.sourceIndex = c.source;
      ci.line = static_cast<int>(k);
      ci.link = c.style.link;
      ci.font = c.face;
      ci.fontSize = c.style.size * scale;
      ci.baseline = baseline;
      ci.color = c.style.color;
      ci.xAdvanceStart = x;
      if (!clipped) EmitGlyphs(fonts, c, ci, x, scale, s, fill, outline, out.bounds, empty);
      float advance = c.advance * scale + (IsSpace(c.cp) && i < line.visibleEnd ? gap : 0.f);
      x += advance;
      ci.xAdvanceEnd = x;
      if (i < line.visibleEnd) info.right = x;
    }
    if (!clipped && (line.first < line.visibleEnd || k == 0)) {
      Grow(out.bounds, empty, {info.left, info.descender});
      Grow(out.bounds, empty, {info.right, info.ascender});
    }
    out.lines.push_back(info);
  }
  AddLinks(out, chars, rich);
  out.RefreshOutline();
  return out;
}

}  // namespace

TextLayout LayoutText(FontLibrary& fonts, std::string_view text, const TextSettings& settings) {
  TextStyle base{settings.color, settings.fontSize, settings.bold, -1};
  RichText rich = ParseRichText(text, base, settings.richText);
  std::vector<Char> chars = Characters(fonts, rich);
  ShapeRuns(fonts, chars, settings.characterSpacing);
  float scale = settings.overflow == TextOverflow::BestFit ? BestFitScale(fonts, chars, settings) : 1.f;
  return Emit(fonts, chars, rich, Arrange(fonts, chars, settings, scale), scale, settings);
}

TextLayout LayoutText(std::string_view text, const TextSettings& settings) {
  return LayoutText(*FontLibrary::Shared(), text, settings);
}

}  // namespace engine

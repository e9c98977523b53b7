#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

class TextLayoutTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    fonts = MakeRef<FontLibrary>();
    ASSERT_TRUE(fonts->Open(FontLibrary::InstalledFaces()));
    ASSERT_EQ(fonts->FaceCount(), 3) << "the Latin, CJK and emoji fonts must be installed";
  }
  static void TearDownTestSuite() { fonts.Reset(); }

  static TextSettings Box(float width, float height = 1000.f) {
    TextSettings s;
    s.rect = TextRect{{0.f, -height}, {width, 0.f}};
    s.fontSize = 40.f;
    return s;
  }
  static TextLayout Lay(std::string_view text, const TextSettings& s) { return LayoutText(*fonts, text, s); }

  /// The text of each line, without trailing spaces and line breaks.
  static std::vector<std::u32string> Lines(const TextLayout& t) {
    std::vector<std::u32string> out;
    for (const auto& line : t.lines) {
      std::u32string s;
      for (int i = line.firstCharacter; i < line.firstCharacter + line.characterCount; ++i)
        s.push_back(t.characters[i].codepoint);
      while (!s.empty() && (s.back() == U' ' || s.back() == U'\n')) s.pop_back();
      out.push_back(s);
    }
    return out;
  }
  static const GlyphVertex& Vertex(const TextLayout& t, int character, int k) {
    const auto& c = t.characters[character];
    return t.meshes[c.mesh].vertices[c.firstVertex + k];
  }

  static inline Ref<FontLibrary> fonts;
};

TEST_F(TextLayoutTest, EachCharacterIsServedByTheFirstFaceThatHasIt) {
  auto t = Lay("Ab 你好 😀!", Box(2000));
  const char* expected[] = {"latin", "latin", "latin", "cjk", "cjk", "latin", "emoji", "latin"};
  ASSERT_EQ(t.characters.size(), std::size(expected));
  for (std::size_t i = 0; i < t.characters.size(); ++i) {
    EXPECT_EQ(fonts->FaceName(t.characters[i].font), expected[i]) << i;
    EXPECT_EQ(t.characters[i].visible, t.characters[i].codepoint != U' ') << i;
  }
  // The emoji keeps its own colours; coverage glyphs carry the text colour.
  EXPECT_EQ(Vertex(t, 6, 0).color, (Color32{255, 255, 255, 255}));
  EXPECT_TRUE(fonts->IsColorFace(t.characters[6].font));
  // Glyphs advance left to right on one baseline, each quad in reading order.
  for (std::size_t i = 1; i < t.characters.size(); ++i)
    EXPECT_GE(t.characters[i].xAdvanceStart, t.characters[i - 1].xAdvanceStart);
  const auto& a = Vertex(t, 0, 0);
  EXPECT_LT(a.position.x, Vertex(t, 0, 2).position.x);  // vertices 0 and 2 span the width
  EXPECT_LT(a.position.y, Vertex(t, 0, 1).position.y);  // vertex 1 is above vertex 0
}

TEST_F(TextLayoutTest, EmojiSequencesDrawAsOneGlyph) {
  // A family joined by ZWJ and a heart with its emoji selector: one quad each, the rest inside the cluster.
  auto t =
      Lay("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7 \xE2\x9D\xA4\xEF\xB8\x8F",
          Box(2000));
  int visible = 0;
  for (const auto& c : t.characters) {
    visible += c.visible;
    if (c.codepoint != U' ') EXPECT_EQ(fonts->FaceName(c.font), "emoji");
  }
  EXPECT_EQ(visible, 2);
}

TEST_F(TextLayoutTest, LatinWrapsAtSpacesAndCjkAnywhere) {
  auto one = Lay("hello", Box(2000));
  float word = one.lines[0].right - one.lines[0].left;
  auto latin = Lay("hello hello hello", Box(word * 2.5f));
  EXPECT_EQ(Lines(latin), (std::vector<std::u32string>{U"hello hello", U"hello"}));
  // A word wider than the line breaks where it overflows rather than running past it.
  auto longWord = Lay("abcdefghijklmnopqrstuvwxyz", Box(word));
  EXPECT_GT(longWord.lines.size(), 2u);
  for (const auto& line : longWord.lines) EXPECT_LE(line.right - line.left, word + 0.01f);

  auto han = Lay("你", Box(2000));
  float glyph = han.characters[0].xAdvanceEnd - han.characters[0].xAdvanceStart;
  auto cjk = Lay("你好世界你好世界", Box(glyph * 3.5f));
  EXPECT_EQ(Lines(cjk), (std::vector<std::u32string>{U"你好世", U"界你好", U"世界"}));
  // Closing punctuation never starts a line: it takes the character before it along.
  auto punct = Lay("你好世，界", Box(glyph * 3.5f));
  EXPECT_EQ(Lines(punct), (std::vector<std::u32string>{U"你好", U"世，界"}));
  // A no-break space holds its words together.
  EXPECT_EQ(Lines(Lay("hello hello\u00A0hello", Box(word * 2.5f))),
            (std::vector<std::u32string>{U"hello", U"hello\u00A0hello"}));
  // Explicit line breaks always break, also without wrapping.
  auto s = Box(10);
  s.wrap = false;
  EXPECT_EQ(Lines(Lay("ab cd\nef", s)), (std::vector<std::u32string>{U"ab cd", U"ef"}));
}

TEST_F(TextLayoutTest, AlignsLinesInTheRectangle) {
  struct Case {
    HorizontalAlign h;
    VerticalAlign v;
  };
  for (auto [h, v] :
       {Case{HorizontalAlign::Left, VerticalAlign::Top}, Case{HorizontalAlign::Center, VerticalAlign::Middle},
        Case{HorizontalAlign::Right, VerticalAlign::Bottom}}) {
    auto s = Box(600, 400);
    s.horizontal = h;
    s.vertical = v;
    auto t = Lay("Hi there", s);
    ASSERT_EQ(t.lines.size(), 1u);
    const auto& line = t.lines[0];
    float width = line.right - line.left, height = line.ascender - line.descender;
    float left = h == HorizontalAlign::Left     ? 0.f
                 : h == HorizontalAlign::Center ? (600 - width) / 2
                                                : 600 - width;
    float top = v == VerticalAlign::Top      ? 0.f
                : v == VerticalAlign::Middle ? -(400 - height) / 2
                                             : -400 + height;
    EXPECT_NEAR(line.left, left, 0.01f) << static_cast<int>(h);
    EXPECT_NEAR(line.ascender, top, 0.01f) << static_cast<int>(v);
  }
  // Justified lines reach both edges, except the last line of a paragraph.
  auto s = Box(500);
  s.horizontal = HorizontalAlign::Justified;
  auto t = Lay("one two three four five six seven", s);
  ASSERT_GE(t.lines.size(), 2u);
  EXPECT_NEAR(t.lines[0].right, 500.f, 0.01f);
  EXPECT_LT(t.lines.back().right, 499.f);
}

TEST_F(TextLayoutTest, LineSpacingAndSizesMoveBaselines) {
  auto s = Box(2000);
  auto single = Lay("a\nb", s);
  s.lineSpacing = 2.f;
  auto spaced = Lay("a\nb", s);
  float step1 = single.lines[0].baseline - single.lines[1].baseline;
  float step2 = spaced.lines[0].baseline - spaced.lines[1].baseline;
  EXPECT_NEAR(step2, 2 * step1, 0.01f);
  auto sized = Lay("a<size=80>b</size>", Box(2000));
  EXPECT_EQ(sized.characters[1].fontSize, 80.f);
  EXPECT_EQ(sized.characters[0].fontSize, 40.f);
}

TEST_F(TextLayoutTest, OverflowTruncateAndBestFit) {
  const char* text = "one two three four five six seven eight nine ten";
  auto s = Box(300, 100);
  auto over = Lay(text, s);
  EXPECT_TRUE(over.overflowed);
  EXPECT_GT(over.lines.size(), 2u);
  EXPECT_LT(over.bounds.min.y, -100.f);

  s.overflow = TextOverflow::Truncate;
  auto cut = Lay(text, s);
  EXPECT_GE(cut.bounds.min.y, -100.5f);
  EXPECT_FALSE(cut.characters.back().visible);
  EXPECT_TRUE(cut.characters.front().visible);

  // Centred cut text centres the lines it keeps, none above the top.
  s.vertical = VerticalAlign::Middle;
  auto centred = Lay(text, s);
  EXPECT_LE(centred.bounds.max.y, 0.5f);
  EXPECT_GE(centred.bounds.min.y, -100.5f);
  EXPECT_TRUE(centred.characters.front().visible);
  EXPECT_NEAR(centred.bounds.max.y + centred.bounds.min.y, -100.f, 12.f);
  s.vertical = VerticalAlign::Top;

  s.overflow = TextOverflow::BestFit;
  s.minFontSize = 8.f;
  auto fit = Lay(text, s);
  EXPECT_LT(fit.fontSize, 40.f);
  EXPECT_GE(fit.fontSize, 8.f);
  EXPECT_FALSE(fit.overflowed);
  for (const auto& c : fit.characters) EXPECT_EQ(c.visible, c.codepoint != U' ');
  // Text that already fits keeps its size.
  EXPECT_EQ(Lay("one", s).fontSize, 40.f);
}

TEST_F(TextLayoutTest, LinkUnderAPoint) {
  auto t = Lay("Go <link=shop>to shop</link> now", Box(2000));
  ASSERT_EQ(t.links.size(), 1u);
  EXPECT_EQ(t.links[0].id, "shop");
  EXPECT_EQ(t.links[0].firstCharacter, 3);
  EXPECT_EQ(t.links[0].characterCount, 7);
  auto centre = [&](int i) {
    const auto& c = t.characters[i];
    return glm::vec2((c.xAdvanceStart + c.xAdvanceEnd) / 2, c.baseline + 5.f);
  };
  EXPECT_EQ(t.FindLink(centre(4)), 0);    // "o" of "to"
  EXPECT_EQ(t.FindLink(centre(5)), 0);    // the space inside the link
  EXPECT_EQ(t.FindLink(centre(0)), -1);   // "G"
  EXPECT_EQ(t.FindLink(centre(12)), -1);  // "o" of "now"
  EXPECT_EQ(t.FindLink({centre(4).x, 500.f}), -1);

  // A link that wraps has a box on each line, and either one finds it.
  auto narrow = Lay("Tap <link=a>the shop sign</link>", Box(200));
  ASSERT_GE(narrow.lines.size(), 2u);
  ASSERT_EQ(narrow.links[0].boxes.size(), narrow.lines.size() - (narrow.lines[0].characterCount > 4 ? 0 : 1));
  for (const auto& box : narrow.links[0].boxes) EXPECT_EQ(narrow.FindLink((box.min + box.max) / 2.f), 0);
  // Overlapping links: the earlier one wins.
  auto twice = Lay("<link=x>ab</link><link=y>cd</link>", Box(2000));
  twice.links[1].boxes.push_back(twice.links[0].boxes[0]);
  EXPECT_EQ(twice.FindLink((twice.links[0].boxes[0].min + twice.links[0].boxes[0].max) / 2.f), 0);
}

TEST_F(TextLayoutTest, OutlineQuadsSurroundGlyphsAndFollowEdits) {
  auto s = Box(2000);
  s.outlineWidth = 3.f;
  s.outlineColor = {10, 20, 30, 255};
  auto t = Lay("Hi 你😀", s);
  int outlined = 0;
  for (std::size_t i = 0; i < t.characters.size(); ++i) {
    const auto& c = t.characters[i];
    if (c.outlineMesh < 0) continue;
    ++outlined;
    const auto& o = t.outlineMeshes[c.outlineMesh].vertices;
    EXPECT_EQ(o[c.outlineFirstVertex].color, s.outlineColor);
    EXPECT_NEAR(o[c.outlineFirstVertex].position.x, Vertex(t, static_cast<int>(i), 0).position.x - 3.f,
                0.01f);
    EXPECT_NEAR(o[c.outlineFirstVertex + 2].position.y, Vertex(t, static_cast<int>(i), 2).position.y + 3.f,
                0.01f);
  }
  EXPECT_EQ(outlined, 3);  // H, i and the Han character; the emoji has none

  // Moving a glyph quad and refreshing takes its outline along.
  auto& v = t.meshes[t.characters[0].mesh].vertices;
  for (int k = 0; k < 4; ++k) v[t.characters[0].firstVertex + k].position += glm::vec3(100.f, 50.f, 0.f);
  t.RefreshOutline();
  const auto& o = t.outlineMeshes[t.characters[0].outlineMesh].vertices[t.characters[0].outlineFirstVertex];
  EXPECT_NEAR(o.position.x, v[t.characters[0].firstVertex].position.x - 3.f, 0.01f);
}

TEST_F(TextLayoutTest, QuadsSampleTheirGlyphFromTheAtlas) {
  auto t = Lay("W", Box(2000));
  ASSERT_TRUE(t.characters[0].visible);
  const auto& page = fonts->Atlas().Pages()[t.meshes[0].page];
  // The centre of the W's slot is covered ink: white with some alpha.
  glm::vec2 uv = (Vertex(t, 0, 1).uv + Vertex(t, 0, 3).uv) / 2.f;
  int x = static_cast<int>(uv.x * page.width), y = static_cast<int>(uv.y * page.height);
  int alpha = 0;
  for (int dy = -3; dy <= 3; ++dy)
    for (int dx = -3; dx <= 3; ++dx)
      alpha = std::max<int>(alpha, page.pixels[((y + dy) * page.width + x + dx) * 4 + 3]);
  EXPECT_GT(alpha, 128);
  // The same glyph again reuses the atlas slot.
  auto again = Lay("W", Box(2000));
  EXPECT_EQ(Vertex(again, 0, 0).uv, Vertex(t, 0, 0).uv);
}

TEST_F(TextLayoutTest, EmptyTextAndMissingFaces) {
  auto empty = Lay("", Box(100));
  EXPECT_TRUE(empty.characters.empty());
  EXPECT_EQ(empty.lines.size(), 1u);
  EXPECT_TRUE(empty.meshes.empty());

  // The installed faces are among the device's font files.
  auto installed = FontLibrary::SystemFontPaths();
  EXPECT_NE(std::find(installed.begin(), installed.end(), FontLibrary::InstalledFaces()[1].paths[0]),
            installed.end());

  // A library whose files are missing warns and lays out nothing visible, without failing.
  auto none = MakeRef<FontLibrary>();
  EXPECT_FALSE(none->Open({FontFile{"latin", {"/nonexistent/font.ttf"}, {}, ""}}));
  auto t = LayoutText(*none, "abc", Box(100));
  EXPECT_EQ(t.characters.size(), 3u);
  EXPECT_TRUE(t.meshes.empty());
}

}  // namespace
}  // namespace engine

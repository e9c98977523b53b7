/*
 * Checks the parser that cuts marked-up text into runs of one style and collects link ids,
 * together with the colour and UTF-8 helpers.
 */
#include "engine/text/rich_text.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Joins the text of all runs without their styles. Recognised tags vanish from the result and
// rejected ones remain, so comparing it with the input shows which tags were taken.
std::string Plain(const RichText& rich) {
  std::u32string all;
  for (const auto& run : rich.runs) all += run.text;
  return EncodeUtf8(all);
}

TEST(RichText, TagsThatAreNotOursStayText) {
  const TextStyle base;
  for (const char* text : {"<foo>a</foo>", "<color=#zzz>x</color>", "a < b > c", "</b>x", "<size=abc>y",
                           "<link=>z</link>", "<color=#ff0\n>w", "<b"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(Plain(ParseRichText(text, base)), text);
  }
}

TEST(RichText, StylesNestAndRestore) {
  // White, size 30, not bold; the link index -1 means no link.
  const TextStyle base{{255, 255, 255, 255}, 30.f, false, -1};
  // "d" shows that closing bold leaves the size and colour alone, and "e" that everything returns
  // to the base.
  auto rich = ParseRichText("a<color=#ff0000>b<size=50><b>c</b>d</size></color>e", base);
  ASSERT_EQ(Plain(rich), "abcde");
  struct Expect {
    char32_t c;
    Color32 color;
    float size;
    bool bold;
  };
  const Expect expected[] = {{U'a', {255, 255, 255, 255}, 30, false},
                             {U'b', {255, 0, 0, 255}, 30, false},
                             {U'c', {255, 0, 0, 255}, 50, true},
                             {U'd', {255, 0, 0, 255}, 50, false},
                             {U'e', {255, 255, 255, 255}, 30, false}};
  // Counts characters across runs, so the test does not depend on how the parser divides them.
  std::size_t k = 0;
  for (const auto& run : rich.runs)
    for (char32_t c : run.text) {
      ASSERT_LT(k, std::size(expected));
      EXPECT_EQ(c, expected[k].c);
      EXPECT_EQ(run.style.color, expected[k].color) << k;
      EXPECT_EQ(run.style.size, expected[k].size) << k;
      EXPECT_EQ(run.style.bold, expected[k].bold) << k;
      ++k;
    }
}

TEST(RichText, LinksInEverySpelling) {
  auto rich = ParseRichText("x<link=\"shop\">S</link><a href=mail>M</a><link=news>N</link>y", TextStyle{});
  ASSERT_EQ(rich.links, (std::vector<std::string>{"shop", "mail", "news"}));
  std::vector<int> links;
  // One entry for each character: style.link is an index into rich.links, so "M" gives 1, for
  // "mail".
  for (const auto& run : rich.runs)
    for (std::size_t i = 0; i < run.text.size(); ++i) links.push_back(run.style.link);
  EXPECT_EQ(links, (std::vector<int>{-1, 0, 1, 2, -1}));
}

TEST(RichText, WithoutMarkupTagsAreText) {
  EXPECT_EQ(Plain(ParseRichText("<b>x</b>", TextStyle{}, false)), "<b>x</b>");
}

TEST(RichText, ColorsAndUtf8) {
  // Short colours double each digit: f80 becomes ff 88 00, which is 255, 136, 0, with full alpha.
  EXPECT_EQ(ParseColor("#f80"), (Color32{255, 136, 0, 255}));
  EXPECT_EQ(ParseColor("#11223344"), (Color32{0x11, 0x22, 0x33, 0x44}));
  EXPECT_EQ(ParseColor("red"), (Color32{255, 0, 0, 255}));
  EXPECT_FALSE(ParseColor("#12345"));
  EXPECT_FALSE(ParseColor("ff0000"));

  std::vector<int> offsets;
  EXPECT_EQ(DecodeUtf8("a\xE4\xBD\xA0\xF0\x9F\x98\x80", &offsets), U"a你😀");
  // Each offset is the byte where a character starts: "a" takes one byte and the Han character
  // three, so the emoji starts at 4.
  EXPECT_EQ(offsets, (std::vector<int>{0, 1, 4}));
  // A cut-off sequence, a stray continuation byte and an overlong form each give one replacement.
  EXPECT_EQ(DecodeUtf8("\xE4\xBD"), U"\uFFFD\uFFFD");
  EXPECT_EQ(DecodeUtf8("\x80z"), U"\uFFFDz");
  // 0xC0 never starts a valid sequence, so it and the byte after it are replaced one by one.
  EXPECT_EQ(DecodeUtf8("\xC0\xAF"), U"\uFFFD\uFFFD");
  EXPECT_EQ(EncodeUtf8(U"a你😀"), "a\xE4\xBD\xA0\xF0\x9F\x98\x80");
}

}  // namespace
}  // namespace engine

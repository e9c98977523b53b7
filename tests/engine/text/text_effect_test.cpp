#include "engine/text/text_effect.h"

#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>

namespace engine {
namespace {

/// Three glyphs of size 20 in a row, each a 10 x 20 quad on the baseline y = 0, with an outline.
TextLayout Row() {
  TextLayout t;
  t.meshes.push_back(TextMesh{0, {}});
  t.outlineMeshes.push_back(TextMesh{0, {}});
  t.outlineWidth = 2.f;
  for (int i = 0; i < 3; ++i) {
    float x = i * 12.f;
    for (auto* mesh : {&t.meshes[0], &t.outlineMeshes[0]})
      for (glm::vec2 p : {glm::vec2(x, 0), glm::vec2(x, 20), glm::vec2(x + 10, 20), glm::vec2(x + 10, 0)})
        mesh->vertices.push_back(GlyphVertex{{p, 0.f}, {0, 0}, {200, 100, 50, 255}});
    CharacterInfo c;
    c.visible = true;
    c.mesh = c.outlineMesh = 0;
    c.firstVertex = c.outlineFirstVertex = i * 4;
    c.fontSize = 20.f;
    t.characters.push_back(c);
  }
  CharacterInfo space;  // invisible characters take no part
  t.characters.insert(t.characters.begin() + 1, space);
  return t;
}

float Y(const TextLayout& t, int character) {
  const auto& c = t.characters[character];
  return t.meshes[c.mesh].vertices[c.firstVertex].position.y;
}

TEST(TextEffect, CharactersStartInTurnAndRestWhenDone) {
  TextEffectSettings wave;
  wave.type = TextEffectKind::Wave;
  wave.durationInSeconds = 1.f;
  wave.amplitude = 1.f;
  wave.charactersPerDuration = 4.f;  // one character starts every quarter second
  const TextLayout base = Row();
  TextLayout out = base;
  ApplyTextEffect(wave, 0.25, base, out);
  EXPECT_NEAR(Y(out, 0), 4.f, 1e-4f);  // a quarter into its wave: the crest, a fifth of the font size
  EXPECT_NEAR(Y(out, 2), 0.f, 1e-4f);  // just starting
  EXPECT_NEAR(Y(out, 3), 0.f, 1e-4f);  // not started
  EXPECT_EQ(TextEffectLength(wave, 3), 1.5);
  ApplyTextEffect(wave, 1.5, base, out);
  for (int i : {0, 2, 3}) EXPECT_NEAR(Y(out, i), 0.f, 1e-4f);
  // With repeat the first character is on its crest again one duration later.
  wave.repeat = true;
  ApplyTextEffect(wave, 1.25, base, out);
  EXPECT_NEAR(Y(out, 0), 4.f, 1e-3f);
  EXPECT_TRUE(std::isinf(TextEffectLength(wave, 3)));
  // The outline quad follows its glyph.
  EXPECT_NEAR(out.outlineMeshes[0].vertices[0].position.y, Y(out, 0) - 2.f, 1e-3f);
}

TEST(TextEffect, KindsMoveAndColourAsNamed) {
  const TextLayout base = Row();
  struct Case {
    TextEffectKind kind;
    double seconds;
    float dy0;     // bottom-left y of the first glyph
    float width0;  // its bottom edge length
    std::uint8_t alpha0;
  };
  const Case cases[] = {
      {TextEffectKind::Bounce, 0.25, 4.f, 10.f, 255},  // the top of its hop
      {TextEffectKind::Pulse, 0.25, -2.5f, 12.5f, 255},
      {TextEffectKind::FadeIn, 0.25, 0.f, 10.f, 128},
      {TextEffectKind::Swing, 0.0, 0.f, 10.f, 255},
  };
  for (const auto& c : cases) {
    TextEffectSettings e;
    e.type = c.kind;
    e.durationInSeconds = 0.5f;
    TextLayout out = base;
    ApplyTextEffect(e, c.seconds, base, out);
    const auto& v = out.meshes[0].vertices;
    SCOPED_TRACE(static_cast<int>(c.kind));
    EXPECT_NEAR(v[0].position.y, c.dy0, 1e-3f);
    EXPECT_NEAR(glm::length(v[3].position - v[0].position), c.width0, 1e-3f);
    EXPECT_EQ(v[0].color.a, c.alpha0);
  }
  // Swing turns the glyph about its baseline: the top edge is no longer level.
  TextEffectSettings swing;
  swing.type = TextEffectKind::Swing;
  swing.durationInSeconds = 1.f;
  TextLayout out = base;
  ApplyTextEffect(swing, 0.25, base, out);
  EXPECT_GT(out.meshes[0].vertices[2].position.y - out.meshes[0].vertices[1].position.y, 1.f);
  // Shake is the same picture for the same time.
  TextEffectSettings shake;
  shake.type = TextEffectKind::Shake;
  TextLayout a = base, b = base;
  ApplyTextEffect(shake, 0.1, base, a);
  ApplyTextEffect(shake, 0.1, base, b);
  EXPECT_EQ(a.meshes[0].vertices[0].position, b.meshes[0].vertices[0].position);
  EXPECT_NE(a.meshes[0].vertices[0].position, base.meshes[0].vertices[0].position);
}

TEST(TextEffect, GradientMixes) {
  const TextLayout base = Row();
  TextEffectSettings e;
  e.type = TextEffectKind::Wave;
  e.gradient.keys = {{0.f, {255, 0, 0, 255}}, {1.f, {0, 0, 255, 255}}};
  struct Case {
    TextEffectMix mix;
    Color32 first, last;
  };
  const Case cases[] = {
      {TextEffectMix::Multiply, {200, 0, 0, 255}, {0, 0, 50, 255}},
      {TextEffectMix::Replace, {255, 0, 0, 255}, {0, 0, 255, 255}},
      {TextEffectMix::Add, {255, 100, 50, 255}, {200, 100, 255, 255}},
  };
  for (const auto& c : cases) {
    e.mix = c.mix;
    TextLayout out = base;
    ApplyTextEffect(e, 0.0, base, out);
    EXPECT_EQ(out.meshes[0].vertices[0].color, c.first) << static_cast<int>(c.mix);
    EXPECT_EQ(out.meshes[0].vertices[8].color, c.last) << static_cast<int>(c.mix);
  }
  // An empty gradient leaves colours alone whatever the mix.
  e.gradient.keys.clear();
  e.mix = TextEffectMix::Replace;
  TextLayout out = base;
  ApplyTextEffect(e, 0.0, base, out);
  EXPECT_EQ(out.meshes[0].vertices[0].color, base.meshes[0].vertices[0].color);
  const TextGradient grey{{{0.f, {0, 0, 0, 255}}, {1.f, {255, 255, 255, 255}}}};
  EXPECT_EQ(grey.Evaluate(0.5f), (Color32{128, 128, 128, 255}));
}

}  // namespace
}  // namespace engine

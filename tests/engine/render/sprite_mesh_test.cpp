/*
 * Sprite meshes are built for each draw mode and fill, then checked by vertex count, by chosen
 * vertices and above all by total area. The area shows gaps and overlaps without fixing how a
 * shape is cut into triangles. The last test checks how the canvas is scaled and centred in a
 * window, and the mapping between the two in both directions.
 */
#include "engine/render/sprite_mesh.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/canvas_fit.h"

namespace engine {
namespace {

// Adds up half the cross product of each triangle's edges. The absolute value makes the winding
// irrelevant, and triangles that overlap count twice, so doubled geometry raises the sum. Writing
// the bound as i + 2 avoids an unsigned wrap on an empty mesh.
float Area(const SpriteMesh& m) {
  float area = 0;
  for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    const glm::vec2 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
                    c = m.vertices[m.indices[i + 2]].position;
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
  }
  return area;
}

// A 100 x 100 texture whose sprite has 20 px borders all round.
Ref<Sprite> Framed() {
  // The empty rectangle takes the whole texture. At 100 px a unit each border is 0.2 units wide.
  return Sprite::Create(Texture::Create(Image(100, 100)), {}, {0.5f, 0.5f}, {20, 20, 20, 20});
}

TEST(SpriteMesh, SlicedKeepsBordersAtPixelSizeAndStretchesTheMiddle) {
  SpriteMesh mesh;
  BuildSpriteMesh(Framed().Get(), {.mode = SpriteDrawMode::Sliced, .rect = {0, 0, 4, 2}}, mesh);
  ASSERT_EQ(mesh.vertices.size(), 36u);  // nine quads
  // The first quad is the lower left corner: 20 px = 0.2 units, uv 0..0.2 across.
  EXPECT_FLOAT_EQ(mesh.vertices[2].position.x, 0.2f);
  EXPECT_FLOAT_EQ(mesh.vertices[2].position.y, 0.2f);
  EXPECT_FLOAT_EQ(mesh.vertices[2].uv.x, 0.2f);
  EXPECT_FLOAT_EQ(mesh.vertices[0].uv.y, 1.0f);  // v grows downwards: the bottom row is v = 1
  // Vertex 2 is the corner opposite vertex 0, one border up from the bottom: 1 - 0.2 = 0.8.
  EXPECT_FLOAT_EQ(mesh.vertices[2].uv.y, 0.8f);
  EXPECT_FLOAT_EQ(Area(mesh), 8.0f);
}

TEST(SpriteMesh, BordersWiderThanTheRectangleShrinkTogether) {
  SpriteMesh mesh;
  BuildSpriteMesh(Framed().Get(), {.mode = SpriteDrawMode::Sliced, .rect = {0, 0, 0.2f, 1}}, mesh);
  // 0.4 units of border in 0.2: each border gets 0.1, the middle column vanishes.
  for (const auto& v : mesh.vertices) EXPECT_LE(v.position.x, 0.2f + 1e-6f);
  // The full 0.2 x 1 must still be covered, with no border folding over another.
  EXPECT_NEAR(Area(mesh), 0.2f, 1e-5f);
}

TEST(SpriteMesh, TiledRepeatsTheSpriteAndCropsTheLastTile) {
  auto plain = Sprite::Create(Texture::Create(Image(100, 100)));
  SpriteMesh mesh;
  BuildSpriteMesh(plain.Get(), {.mode = SpriteDrawMode::Tiled, .rect = {0, 0, 2.5f, 1}}, mesh);
  EXPECT_EQ(mesh.vertices.size(), 12u);  // 1 + 1 + a half
  // Four vertices a tile make 10 the far corner of the third tile. Only half of that tile fits, so
  // its u stops at 0.5 and the picture is cropped, not squeezed.
  EXPECT_FLOAT_EQ(mesh.vertices[10].uv.x, 0.5f);
  EXPECT_NEAR(Area(mesh), 2.5f, 1e-5f);
}

// Radial fills sweep by angle, so on a square their area matches the amount at
// every eighth of a turn (the corners and edge midpoints).
TEST(SpriteMesh, FillsCoverTheirShareOfTheRectangle) {
  // One fill setting; the expected area follows from the amount alone, whatever the origin or
  // direction.
  struct Case {
    FillMethod method;
    int origin;
    bool clockwise;
    float amount;
  };
  const Case cases[] = {
      {FillMethod::Horizontal, 0, true, 0.3f}, {FillMethod::Horizontal, 1, true, 0.3f},
      {FillMethod::Vertical, 0, true, 0.75f},  {FillMethod::Radial360, 2, true, 0.125f},
      {FillMethod::Radial360, 2, true, 0.25f}, {FillMethod::Radial360, 0, false, 0.625f},
      {FillMethod::Radial360, 3, true, 1.0f},  {FillMethod::Radial360, 1, true, 0.0f},
  };
  for (const auto& c : cases) {
    SpriteMesh mesh;
    BuildSpriteMesh(nullptr,
                    {.rect = {0, 0, 2, 2},
                     .fill = c.method,
                     .fillAmount = c.amount,
                     .fillOrigin = c.origin,
                     .fillClockwise = c.clockwise},
                    mesh);
    // The rectangle is 2 x 2, so an amount of 0.3 must cover 1.2 and 0.125 must cover 0.5. The
    // amount 0 must leave no area.
    EXPECT_NEAR(Area(mesh), 4.0f * c.amount, 1e-4f) << int(c.method) << " " << c.origin << " " << c.amount;
  }
}

TEST(SpriteMesh, HorizontalFillFromTheRightKeepsTheRightPart) {
  SpriteMesh mesh;
  BuildSpriteMesh(
      nullptr, {.rect = {0, 0, 10, 1}, .fill = FillMethod::Horizontal, .fillAmount = 0.3f, .fillOrigin = 1},
      mesh);
  // Three tenths of 10 units, kept at the right end, begin at 10 - 3 = 7. The u starts at 0.7 to
  // match, so the visible part does not shift.
  EXPECT_FLOAT_EQ(mesh.vertices[0].position.x, 7.0f);
  EXPECT_NEAR(mesh.vertices[0].uv.x, 0.7f, 1e-6f);
}

TEST(SpriteMesh, RadialFillFromTheTopClockwiseStartsOnTheRight) {
  SpriteMesh mesh;
  BuildSpriteMesh(
      nullptr, {.rect = {-1, -1, 2, 2}, .fill = FillMethod::Radial360, .fillAmount = 0.25f, .fillOrigin = 2},
      mesh);
  // The rectangle is centred on the origin, so a quarter turn clockwise from the top fills the
  // upper right quadrant, and no vertex may have a negative coordinate.
  for (const auto& v : mesh.vertices) {
    EXPECT_GE(v.position.x, -1e-5f);
    EXPECT_GE(v.position.y, -1e-5f);
  }
}

TEST(CanvasFit, LetterboxesTheCanvasIntoAnyWindow) {
  struct Case {
    glm::ivec2 window;
    float scale;
    glm::vec2 offset;
  };
  // The scale is the smaller of the two ratios. For 1000 x 960 it is 0.5, the canvas is 540 wide
  // and (1000 - 540) / 2 = 230. For 540 x 1200 the bars are (1200 - 960) / 2 = 120.
  const Case cases[] = {
      {{540, 960}, 0.5f, {0, 0}},
      {{1000, 960}, 0.5f, {230, 0}},  // wide: bars left and right
      {{540, 1200}, 0.5f, {0, 120}},  // tall: bars above and below
      {{1080, 1920}, 1.0f, {0, 0}},
  };
  for (const auto& c : cases) {
    const CanvasFit fit = CanvasFit::For(c.window);
    EXPECT_FLOAT_EQ(fit.scale, c.scale);
    EXPECT_EQ(fit.offset, c.offset);
    EXPECT_EQ(fit.ToCanvas(c.offset), glm::vec2(0));
    EXPECT_EQ(fit.ToCanvas(fit.ToWindow({540, 960})), glm::vec2(540, 960));
  }
  // The bar comes off before scaling: (500 - 230) / 0.5 = 540 and 480 / 0.5 = 960, so the window's
  // centre is the canvas's centre.
  EXPECT_EQ(CanvasFit::For({1000, 960}).ToCanvas({500, 480}), glm::vec2(540, 960));
}

}  // namespace
}  // namespace engine

/*
 * Feeds quads and meshes to a Batcher and reads back the draw calls that a NullDevice records.
 * Neighbouring quads share a call while texture, material, stencil and view stay the same, and any
 * change among these starts a new one. Calls are complete only after Flush, so each test flushes
 * before it looks at the device.
 */
#include "engine/render/batcher.h"

#include <gtest/gtest.h>

#include "engine/render/sprite_mesh.h"

namespace engine {
namespace {

std::array<Vertex, 4> Square(float x) {
  return {Vertex{{x, 0}}, Vertex{{x, 1}}, Vertex{{x + 1, 1}}, Vertex{{x + 1, 0}}};
}

// The batcher keeps using the device, so the device is declared first and destroyed last.
struct BatcherTest : ::testing::Test {
  NullDevice device;
  Batcher batcher{device};
  Ref<Texture> a = Texture::Create(Image(1, 1), "a");
  Ref<Texture> b = Texture::Create(Image(1, 1), "b");
};

TEST_F(BatcherTest, JoinsNeighboursAndKeepsTheOrderGiven) {
  // a a b a: the last quad must not join the first call, or it would draw under b.
  batcher.DrawQuad(Square(0), a);
  batcher.DrawQuad(Square(1), a);
  batcher.DrawQuad(Square(2), b);
  batcher.DrawQuad(Square(3), a);
  batcher.Flush();
  ASSERT_EQ(device.calls.size(), 3u);
  EXPECT_EQ(device.calls[0].textureName, "a");
  EXPECT_EQ(device.calls[0].vertexCount, 8);
  // Two quads of four vertices and two triangles each: 8 vertices, 12 indices.
  EXPECT_EQ(device.calls[0].indexCount, 12);
  EXPECT_EQ(device.calls[1].textureName, "b");
  EXPECT_EQ(device.calls[2].textureName, "a");
  EXPECT_EQ(device.calls[2].vertices[0].position.x, 3.0f);
  EXPECT_EQ(batcher.FrameStats().drawCalls, 3);
  EXPECT_EQ(batcher.FrameStats().quads, 4);
}

TEST_F(BatcherTest, MaterialStencilAndViewChangesStartNewCalls) {
  auto sat = Material::Create("Sprites/Saturation");
  batcher.DrawQuad(Square(0), a);
  batcher.DrawQuad(Square(1), a, sat);
  batcher.SetStencil(StencilState::Inside());
  batcher.DrawQuad(Square(2), a, sat);
  batcher.SetStencil(StencilState::Inside());  // unchanged: no new call
  batcher.DrawQuad(Square(3), a, sat);
  batcher.SetCanvasView();
  batcher.DrawQuad(Square(4), a, sat);
  batcher.Flush();
  // Quad 0, quad 1 with the other material, quads 2 and 3 together under the stencil, and quad 4
  // after the view change.
  ASSERT_EQ(device.calls.size(), 4u);
  EXPECT_EQ(device.calls[0].shader, "Sprites/Default");
  EXPECT_EQ(device.calls[1].shader, "Sprites/Saturation");
  EXPECT_TRUE(device.calls[1].stencil.IsOff());
  EXPECT_EQ(device.calls[2].stencil, StencilState::Inside());
  EXPECT_EQ(device.calls[2].vertexCount, 8);
}

TEST_F(BatcherTest, NullTextureAndMaterialDrawWhiteWithTheDefault) {
  batcher.DrawQuad(Square(0), nullptr);
  batcher.Flush();
  ASSERT_EQ(device.calls.size(), 1u);
  EXPECT_EQ(device.calls[0].textureId, Texture::White()->Id());
  EXPECT_EQ(device.calls[0].materialId, Material::Default()->Id());
}

TEST_F(BatcherTest, IndicesStayWithinEachCallWhenAMeshOverflowsIt) {
  // The mesh grows by four vertices per quad. Its first 6000 indices cover vertices 0 to 3999, so
  // they fit each slice of 4000 counted from the slice's own start.
  SpriteMesh mesh;
  for (int i = 0; i < 20000; ++i) BuildSpriteMesh(nullptr, {.rect = {float(i), 0, 1, 1}}, mesh);
  // 80,000 vertices cannot share 16-bit indices: the batcher must split.
  for (int i = 0; i < 20000; i += 1000)
    batcher.DrawMesh(std::span(mesh.vertices).subspan(i * 4, 4000), std::span(mesh.indices).first(6000), a);
  batcher.Flush();
  // Sixteen slices make 64,000 vertices and a seventeenth would make 68,000, past the 16-bit
  // limit, so one call cannot be enough.
  ASSERT_GE(device.calls.size(), 2u);
  for (const auto& c : device.calls) EXPECT_LE(c.vertexCount, 65535);
  EXPECT_EQ(batcher.FrameStats().vertices, 80000);
}

}  // namespace
}  // namespace engine

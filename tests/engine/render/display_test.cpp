#include "engine/render/display.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/device_info.h"
#include "engine/render/material.h"
#include "engine/render/sprite_mesh.h"

namespace engine {
namespace {

// Opens the offscreen display for a test and closes it after; skips when the
// machine has no GL at all (the null back end is tested on its own).
class OffscreenDisplay : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    if (!Display::Open({.mode = DisplayMode::Offscreen}, &why)) GTEST_SKIP() << why;
  }
  void TearDown() override { Display::Close(); }

  static void DrawRect(Batcher& b, Rect r, Color c, const Ref<Material>& m = nullptr) {
    SpriteMesh mesh;
    BuildSpriteMesh(nullptr, {.rect = r, .color = c}, mesh);
    b.DrawMesh(mesh.vertices, mesh.indices, nullptr, m);
  }
};

TEST_F(OffscreenDisplay, ReportsTheDriverAndTheScreenToTheDeviceFacts) {
  EXPECT_FALSE(DeviceInfo::Graphics().renderer.empty());
  EXPECT_EQ(DeviceInfo::ScreenWidth(), 540);
  EXPECT_EQ(DeviceInfo::ScreenHeight(), 960);
  EXPECT_EQ(DeviceInfo::RenderWidth(), 540);
}

TEST_F(OffscreenDisplay, DrawsIntoTheCanvasAndCapturesIt) {
  Batcher& b = Display::GetBatcher();
  b.SetCanvasView();
  b.Clear(Color::Rgba8(0, 0, 255));
  DrawRect(b, {100, 200, 300, 400}, Color::Rgba8(255, 0, 0));
  auto image = Display::Capture();
  ASSERT_TRUE(image);
  EXPECT_EQ(image->Size(), glm::ivec2(1080, 1920));
  EXPECT_EQ(image->Pixel(250, 400), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(image->Pixel(50, 50), (Color32{0, 0, 255, 255}));
  EXPECT_EQ(image->Pixel(99, 400), (Color32{0, 0, 255, 255}));
  EXPECT_EQ(image->Pixel(250, 601), (Color32{0, 0, 255, 255}));
}

}  // namespace
}  // namespace engine

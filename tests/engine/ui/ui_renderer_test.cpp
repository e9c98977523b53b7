#include "engine/ui/ui_renderer.h"

#include <gtest/gtest.h>

#include "engine/render/batcher.h"
#include "engine/render/render_device.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_sheet.h"
#include "engine/ui/graphics/ui_image.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

class UiRendererTest : public UiTest {
 protected:
  /// An image of `sprite`'s picture, 100 pixels square, at (x, y) of the canvas.
  void Image(const std::string& name, const Ref<Sprite>& sprite, float x, float y) {
    auto rect = Make(name, {.position = {x, y}, .size = {100, 100}});
    rect->Owner().AddComponent<UiImage>()->sprite = sprite;
  }
  /// The texture names of the draw calls of one UI picture.
  std::vector<std::string> Draw() {
    NullDevice device;
    Batcher batcher(device);
    UiRenderer::Draw(batcher);
    batcher.Flush();
    std::vector<std::string> drawn;
    for (const auto& call : device.calls) drawn.push_back(call.textureName);
    return drawn;
  }
  Ref<Sprite> red = Sprite::Create(Texture::Create(engine::Image(4, 4), "red"));
  Ref<Sprite> blue = Sprite::Create(Texture::Create(engine::Image(4, 4), "blue"));
};

// Pictures side by side, of two textures in turn, draw as one call a texture; where
// they overlap, what lies above stays above, so the calls keep that order.
TEST_F(UiRendererTest, SideBySidePicturesJoinAndOverlappingOnesKeepTheirOrder) {
  Image("a", red, -300, 0);
  Image("b", blue, -150, 0);
  Image("c", red, 0, 0);
  Image("d", blue, 150, 0);
  EXPECT_EQ(Draw(), (std::vector<std::string>{"red", "blue"}));

  Image("over d", red, 170, 10);    // lies over d: after it
  Image("over it", blue, 190, 20);  // over that one again
  EXPECT_EQ(Draw(), (std::vector<std::string>{"red", "blue", "red", "blue"}));
}

// A plain-coloured rectangle draws from the white block of the interface's sheet, in
// the colour asked for: beside the sheet's pictures it takes no call of its own.
TEST_F(UiRendererTest, PlainRectanglesJoinTheSheetsPictures) {
  auto onSheet = SpriteSheet::Named(UiRenderer::kSheet).Add("panel", engine::Image(4, 4));
  Image("panel", onSheet, -150, 0);
  auto plain = Make("plain", {.position = {0, 0}, .size = {100, 100}});
  plain->Owner().AddComponent<UiImage>()->color = {1, 0, 0, 1};
  Image("another panel", onSheet, 150, 0);
  NullDevice device;
  Batcher batcher(device);
  UiRenderer::Draw(batcher);
  batcher.Flush();
  ASSERT_EQ(device.calls.size(), 1u);
  EXPECT_EQ(device.calls[0].vertexCount, 12);
  const auto& sheet = onSheet->GetTexture()->GetImage();
  const glm::vec2 uv = device.calls[0].vertices[4].uv;  // the plain rectangle's first corner
  EXPECT_EQ(sheet.Pixel(int(uv.x * sheet.Width()), int(uv.y * sheet.Height())), Color32(255, 255, 255, 255));
  EXPECT_EQ(device.calls[0].vertices[4].color, Color32(255, 0, 0, 255));
  SpriteSheet::ClearAll();
}

}  // namespace
}  // namespace engine::testing

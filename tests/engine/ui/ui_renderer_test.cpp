#include "engine/ui/ui_renderer.h"

#include <gtest/gtest.h>

#include "engine/render/batcher.h"
#include "engine/render/render_device.h"
#include "engine/render/sprite.h"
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

}  // namespace
}  // namespace engine::testing

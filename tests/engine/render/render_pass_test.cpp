/*
 * Scenes of plain coloured sprites go through the render pass, and the result is checked in two
 * ways. With a null device, the recorded draw calls show order, culling and stencil states by
 * texture name; with an offscreen display, the captured picture is checked pixel by pixel. The
 * fixture rebuilds the scene, the sorting layers and one camera before each test. Overlays live
 * outside the scene, so tests that add one also remove it.
 */
#include "engine/render/render_pass.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// A plain sprite of `px` x `px` pixels of one colour, named for the null device's record.
Ref<Sprite> Square(const std::string& name, int px, Color32 colour) {
  return Sprite::Create(Texture::Create(Image(px, px, colour), name));
}

// Sets up a fresh scene with one camera, and offers helpers that build named sprites and masks and
// read back what was drawn.
class RenderPassTest : public ::testing::Test {
 protected:
  // Scenes, time and sorting layers are global, so they are reset before anything is created. The
  // camera stands 10 units in front of the plane z = 0, where the sprites lie.
  void SetUp() override {
    SceneManager::Shutdown();
    Time::Reset();
    SortingLayer::Define({"Back", "Default", "Front"});
    camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->GetTransform()->SetPosition({0, 0, -10});
  }
  void TearDown() override { SceneManager::Shutdown(); }

  // The name goes to both the object and its texture, which is how a recorded draw call can be
  // traced back to the object. At the default 100 px a sprite is one unit wide.
  Ref<SpriteRenderer> Add(const std::string& name, glm::vec3 at, int order,
                          Color32 colour = {255, 255, 255, 255}, int px = 100) {
    auto o = SceneObject::Create(name);
    o->GetTransform()->SetPosition(at);
    auto r = o->AddComponent<SpriteRenderer>();
    r->SetSprite(Square(name, px, colour));
    r->SetSortingOrder(order);
    return r;
  }
  // The custom range limits the mask to orders above back and up to front. Its picture is opaque
  // white, so the whole square masks.
  Ref<SpriteMask> AddMask(const std::string& name, glm::vec3 at, int back, int front, int px = 100) {
    auto o = SceneObject::Create(name);
    o->GetTransform()->SetPosition(at);
    auto m = o->AddComponent<SpriteMask>();
    m->SetSprite(Square(name, px, {255, 255, 255, 255}));
    m->SetCustomRangeActive(true);
    m->SetBackSortingOrder(back);
    m->SetFrontSortingOrder(front);
    return m;
  }
  // Gives one name for each recorded call, in drawing order. A mask shows up twice, once when it
  // is set and once when it is taken back.
  static std::vector<std::string> Drawn(const NullDevice& d) {
    std::vector<std::string> names;
    for (const auto& c : d.calls) names.push_back(c.textureName);
    return names;
  }

  Ref<Camera> camera;
};

TEST_F(RenderPassTest, SortsByLayerThenOrderThenSceneOrderAndCullsByCameraMask) {
  Add("c", {}, 5);
  Add("a", {}, -3);
  auto front = Add("front", {}, -100);
  front->SetSortingLayerName("Front");
  auto back = Add("back", {}, 100);
  // The layer outranks the order: this one is drawn first in spite of its order 100, and front is
  // drawn last in spite of -100.
  back->SetSortingLayerName("Back");
  Add("b1", {}, 0);
  Add("b2", {}, 0);
  Add("hidden", {}, 1)->Owner().SetLayer(5);
  // Clears only the bit of object layer 5, so the sprite on it is culled while the others stay.
  camera->SetCullingMask(Camera::kEverything & ~(1u << 5));
  NullDevice device;
  Batcher batcher(device);
  RenderPass::Render(batcher);
  EXPECT_EQ(Drawn(device), (std::vector<std::string>{"back", "a", "b1", "b2", "c", "front"}));
}

TEST_F(RenderPassTest, SkipsInactiveDisabledAndInvisibleRenderers) {
  Add("shown", {}, 0);
  Add("off", {}, 0)->Owner().SetActive(false);
  Add("disabled", {}, 0)->SetEnabled(false);
  Add("invisible", {}, 0)->SetVisible(false);
  NullDevice device;
  Batcher batcher(device);
  RenderPass::Render(batcher);
  EXPECT_EQ(Drawn(device), (std::vector<std::string>{"shown"}));
}

TEST_F(RenderPassTest, EachPictureFollowsRenderersAddedHiddenAndReorderedSinceTheLast) {
  NullDevice device;
  Batcher batcher(device);
  // Reuses one device and batcher for all pictures, so the old calls must be cleared or they would
  // be counted again.
  auto picture = [&] {
    device.calls.clear();
    RenderPass::Render(batcher);
    return Drawn(device);
  };
  auto a = Add("a", {}, 0);
  EXPECT_EQ(picture(), (std::vector<std::string>{"a"}));
  auto b = Add("b", {}, 0);
  EXPECT_EQ(picture(), (std::vector<std::string>{"a", "b"}));
  // Both sprites have the same layer and order, so only their place in the scene decides, and
  // moving b to the front swaps them.
  b->Owner().GetTransform()->SetAsFirstSibling();
  EXPECT_EQ(picture(), (std::vector<std::string>{"b", "a"}));
  a->Owner().SetActive(false);
  EXPECT_EQ(picture(), (std::vector<std::string>{"b"}));
  a->Owner().SetActive(true);
  b->SetEnabled(false);
  EXPECT_EQ(picture(), (std::vector<std::string>{"a"}));
  // Destroyed at once and not at the end of a frame, so the next picture must already do without
  // it.
  a->Owner().DestroyNow();
  b->SetEnabled(true);
  EXPECT_EQ(picture(), (std::vector<std::string>{"b"}));
}

TEST_F(RenderPassTest, AMaskActsAboveItsBackOrderUpToItsFrontOrder) {
  // These orders sit on and just beyond both ends of the mask's range of 0 to 5: 1 and 5 are in
  // it, 0 and 6 are not.
  for (int order : {0, 1, 5, 6}) {
    auto r = Add("s" + std::to_string(order), {}, order);
    r->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
  }
  AddMask("mask", {}, 0, 5);
  NullDevice device;
  Batcher batcher(device);
  RenderPass::Render(batcher);
  // s0 sits at the back order itself and s6 past the front: neither sees the mask.
  EXPECT_EQ(Drawn(device), (std::vector<std::string>{"s0", "mask", "s1", "s5", "mask", "s6"}));
  // Setting the mask only raises the stencil count where its picture lies. With colour writes off,
  // the mask itself stays unseen.
  EXPECT_EQ(device.calls[1].stencil.pass, StencilOp::Increment);
  EXPECT_FALSE(device.calls[1].stencil.colorWrite);
  EXPECT_EQ(device.calls[2].stencil, StencilState::Inside());
  // The same shape lowers the count again, so sprites after the range find the stencil as it was
  // before the mask.
  EXPECT_EQ(device.calls[4].stencil.pass, StencilOp::Decrement);
}

TEST_F(RenderPassTest, AnEmptyMaskRangeMasksNothingAndDrawsNoStencil) {
  // The range is above 4 and up to 4, which holds no order, so neither the set nor the undo call
  // is made. The sprite is still submitted.
  AddMask("mask", {}, 4, 4);
  Add("s", {}, 4)->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
  NullDevice device;
  Batcher batcher(device);
  RenderPass::Render(batcher);
  EXPECT_EQ(Drawn(device), (std::vector<std::string>{"s"}));
}

TEST_F(RenderPassTest, OverlaysDrawAfterTheCamerasInTheirOrder) {
  std::vector<std::string> seen;
  const int late = RenderPass::AddOverlay(10, "late", [&](Batcher&) { seen.push_back("late"); });
  const int early = RenderPass::AddOverlay(-1, "early", [&](Batcher&) { seen.push_back("early"); });
  // Its order 0 puts it between the other two. The exception must neither leave Render nor keep
  // the later overlay from running.
  const int failing =
      RenderPass::AddOverlay(0, "failing", [](Batcher&) { throw std::runtime_error("boom"); });
  NullDevice device;
  Batcher batcher(device);
  RenderPass::Render(batcher);
  EXPECT_EQ(seen, (std::vector<std::string>{"early", "late"}));
  // The callbacks hold a reference to the local list and stay registered beyond the scene, so they
  // must go before this test ends.
  RenderPass::RemoveOverlay(late);
  RenderPass::RemoveOverlay(early);
  RenderPass::RemoveOverlay(failing);
  seen.clear();
  RenderPass::Render(batcher);
  EXPECT_TRUE(seen.empty());
}

TEST_F(RenderPassTest, ACameraAmongTheCanvasesDrawsWhereTheUiReachesItsOrderOnceAndOnlyWhenItSeesSomething) {
  Add("world", {}, 0);
  auto show = Add("show", {}, 0);
  show->Owner().SetLayer(6);
  // The two cameras share out the layers: this one leaves out layer 6 and the second sees nothing
  // else, so no sprite is drawn twice.
  camera->SetCullingMask(Camera::kEverything & ~(1u << 6));
  auto among = SceneObject::Create("ShowCamera")->AddComponent<Camera>();
  among->GetTransform()->SetPosition({0, 0, -10});
  among->SetCullingMask(1u << 6);
  // Takes this camera out of the ordinary camera pass. It waits until the UI announces a canvas
  // with an order above 50.
  among->DrawAmongCanvases(50);
  NullDevice device;
  Batcher batcher(device);
  // The UI's part: a canvas at 0, then one at 100.
  std::vector<std::string> seen;
  // Stands in for the UI, which asks before each canvas whether a waiting camera belongs under it.
  // Order 0 is too low for 50, 100 lets it draw, and at 200 it has already drawn in this picture.
  auto canvases = [&](Batcher& b) {
    seen.push_back(RenderPass::DrawCamerasAmongCanvases(b, 0) ? "drew under 0" : "none under 0");
    seen.push_back(RenderPass::DrawCamerasAmongCanvases(b, 100) ? "drew under 100" : "none under 100");
    seen.push_back(RenderPass::DrawCamerasAmongCanvases(b, 200) ? "drew under 200" : "none under 200");
  };
  const int ui = RenderPass::AddOverlay(100, "ui", canvases);
  RenderPass::Render(batcher);
  EXPECT_EQ(seen, (std::vector<std::string>{"none under 0", "drew under 100", "none under 200"}));
  EXPECT_EQ(Drawn(device), (std::vector<std::string>{"world", "show"}));

  // With its only sprite inactive the camera sees nothing, so it is not reported as drawn under
  // any canvas.
  show->Owner().SetActive(false);
  seen.clear();
  device.calls.clear();
  RenderPass::Render(batcher);
  EXPECT_EQ(seen, (std::vector<std::string>{"none under 0", "none under 100", "none under 200"}));
  EXPECT_EQ(Drawn(device), (std::vector<std::string>{"world"}));

  // With no canvas above it, it draws after the overlays.
  RenderPass::RemoveOverlay(ui);
  show->Owner().SetActive(true);
  device.calls.clear();
  RenderPass::Render(batcher);
  EXPECT_EQ(Drawn(device), (std::vector<std::string>{"world", "show"}));
  EXPECT_FALSE(RenderPass::DrawCamerasAmongCanvases(batcher, 100)) << "outside a picture";
}

TEST_F(RenderPassTest, CameraMapsWorldUnitsToCanvasPixels) {
  // Half height 9.6 on a 1920 px canvas: 100 px a unit, the camera at the centre.
  // The camera stands at z = -10 looking along +z: the sprites' plane is 10 ahead.
  EXPECT_EQ(camera->WorldToScreenPoint({0, 0, 0}), glm::vec3(540, 960, 10));
  // One unit right gives 540 + 100 = 640. Two units up gives 960 - 200 = 760, because screen y
  // grows downwards.
  const glm::vec3 screen = camera->WorldToScreenPoint({1, 2, 0});
  EXPECT_NEAR(screen.x, 640, 1e-3);
  EXPECT_NEAR(screen.y, 760, 1e-3);
  // The z given here is the distance ahead of the camera: 10 from z = -10 leads back to the plane
  // z = 0.
  const glm::vec3 world = camera->ScreenToWorldPoint({640, 760, 10});
  EXPECT_NEAR(world.x, 1, 1e-5);
  EXPECT_NEAR(world.y, 2, 1e-5);
  EXPECT_NEAR(world.z, 0, 1e-5);
  EXPECT_EQ(Camera::Main(), camera);
}

// The same scenes drawn for real, offscreen, and read back pixel by pixel.
class OffscreenRenderTest : public RenderPassTest {
 protected:
  // The display must be open before the scene is built. Where none can be opened the test is
  // skipped with the reason, and TearDown still runs, so closing must cope with a display that did
  // not open.
  void SetUp() override {
    std::string why;
    if (!Display::Open({.mode = DisplayMode::Offscreen}, &why)) GTEST_SKIP() << why;
    RenderPassTest::SetUp();
    camera->SetBackgroundColor(Color::Black());
  }
  // Undoes SetUp in reverse: the scene goes first, while the display is still open.
  void TearDown() override {
    RenderPassTest::TearDown();
    Display::Close();
  }
  // Draws the scene and reads it back. A fatal assertion cannot be used in a function that returns
  // a value, so a failed capture gives an empty image, which callers can test for.
  Image Picture() {
    RenderPass::Render(Display::GetBatcher());
    auto image = Display::Capture();
    EXPECT_TRUE(image);
    return image ? *image : Image();
  }
};

TEST_F(OffscreenRenderTest, SpritesLandWhereTheCameraSeesThemInOrder) {
  Add("red", {0, 0, 0}, 0, {255, 0, 0, 255});
  Add("blue", {0.5f, 0, 0}, 1, {0, 0, 255, 255});     // over the right half of red
  Add("green", {-3, 2, 0}, 0, {0, 255, 0, 255}, 50);  // half a unit wide
  Add("culled", {3, 3, 0}, 0, {255, 255, 0, 255})->Owner().SetLayer(3);
  camera->SetCullingMask(~(1u << 3));
  const Image img = Picture();
  ASSERT_FALSE(img.IsEmpty());
  EXPECT_EQ(img.Pixel(500, 960), (Color32{255, 0, 0, 255}));
  // Red covers x from 490 to 590 and blue from 540 to 640. Column 580 lies in both, and blue wins
  // by its higher order.
  EXPECT_EQ(img.Pixel(580, 960), (Color32{0, 0, 255, 255}));
  EXPECT_EQ(img.Pixel(630, 960), (Color32{0, 0, 255, 255}));
  EXPECT_EQ(img.Pixel(650, 960), (Color32{0, 0, 0, 255}));
  EXPECT_EQ(img.Pixel(240, 760), (Color32{0, 255, 0, 255}));  // world (-3, 2)
  EXPECT_EQ(img.Pixel(240, 730), (Color32{0, 0, 0, 255}));    // 30 px above: past its 25
  EXPECT_EQ(img.Pixel(840, 660), (Color32{0, 0, 0, 255}));    // where the culled one would be
}

TEST_F(OffscreenRenderTest, MasksShowInsideAndHideOutside) {
  // The 300 px sprite covers x from 190 to 490, while its 100 px mask covers only 290 to 390. That
  // leaves column 240 on the sprite but outside the mask.
  auto inside = Add("inside", {-2, 0, 0}, 1, {0, 255, 0, 255}, 300);
  inside->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
  auto outside = Add("outside", {2, 0, 0}, 1, {255, 0, 255, 255}, 300);
  outside->SetMaskInteraction(SpriteMaskInteraction::VisibleOutsideMask);
  // The range from 0 to 1 takes in the sprites' order 1.
  AddMask("m1", {-2, 0, 0}, 0, 1);
  AddMask("m2", {2, 0, 0}, 0, 1);
  const Image img = Picture();
  ASSERT_FALSE(img.IsEmpty());
  EXPECT_EQ(img.Pixel(340, 960), (Color32{0, 255, 0, 255}));  // inside the left mask
  EXPECT_EQ(img.Pixel(240, 960), (Color32{0, 0, 0, 255}));    // the green sprite, outside its mask
  EXPECT_EQ(img.Pixel(740, 960), (Color32{0, 0, 0, 255}));    // the magenta sprite, under its mask
  // The right sprite reaches from 590 to 890 and its mask from 690 to 790, so 860 is on the sprite
  // and clear of the mask.
  EXPECT_EQ(img.Pixel(860, 960), (Color32{255, 0, 255, 255}));
}

TEST_F(OffscreenRenderTest, SaturationPropertyGreysTheSharedMaterial) {
  auto shared = Material::Create("Sprites/Saturation");
  // Both sprites hold the same material object, so setting one property must change the two of
  // them.
  for (float x : {-1.0f, 1.0f}) Add("item", {x, 0, 0}, 0, {255, 0, 0, 255})->SetSharedMaterial(shared);
  shared->SetFloat("_Sat", 0.0f);
  Image img = Picture();
  ASSERT_FALSE(img.IsEmpty());
  for (int x : {440, 640}) {
    const Color32 p = img.Pixel(x, 960);
    EXPECT_NEAR(p.r, 61, 2) << "the red's grey (76), darkened";
    EXPECT_EQ(p.r, p.g);
    EXPECT_EQ(p.g, p.b);
  }
  // One half is the neutral value: the colour must come out exactly as given, not merely close to
  // it.
  shared->SetFloat("_Sat", 0.5f);
  img = Picture();
  EXPECT_EQ(img.Pixel(440, 960), (Color32{255, 0, 0, 255})) << "half: as drawn";
  // Above half a colour grows more vivid and brighter: a darker, duller red.
  Add("dull", {0, 3, 0}, 0, {128, 64, 64, 255})->SetSharedMaterial(shared);
  const Color32 drawn = Picture().Pixel(540, 660);
  EXPECT_EQ(drawn, (Color32{128, 64, 64, 255}));
  shared->SetFloat("_Sat", 1.0f);
  const Color32 vivid = Picture().Pixel(540, 660);
  EXPECT_GT(vivid.r, drawn.r);
  EXPECT_LT(vivid.g, drawn.g);
}

TEST_F(OffscreenRenderTest, HoleMaterialsCutTheirShapeOutOfTheLayer) {
  // A dim layer over white, in pixels from the lower left; local units are pixels.
  camera->SetBackgroundColor(Color::White());
  auto hole = Material::Create("UI/HoleCircle");
  hole->SetVector("_Center", {540, 960, 0, 0});
  hole->SetFloat("_Slider", 100);
  // The callback refers to the variable hole and not to the material it held at first, so
  // assigning another material later changes what this overlay draws.
  const int id = RenderPass::AddOverlay(0, "dim", [&](Batcher& b) {
    b.SetView(glm::ortho(0.0f, 1080.0f, 0.0f, 1920.0f));  // y up, as the UI's rectangles
    SpriteMesh mesh;
    // Without a sprite the mesh is a plain rectangle. It covers the whole canvas, in the pixel
    // units the view above sets up.
    BuildSpriteMesh(nullptr, {.rect = {0, 0, 1080, 1920}, .color = Color::Black()}, mesh);
    b.DrawMesh(mesh.vertices, mesh.indices, nullptr, hole);
  });
  Image img = Picture();
  EXPECT_EQ(img.Pixel(540, 960), (Color32{255, 255, 255, 255}));
  // The radius is 100 pixels: 95 from the centre is still in the hole, while 110 is in the dim
  // layer.
  EXPECT_EQ(img.Pixel(540 + 95, 960).r, 255);
  EXPECT_EQ(img.Pixel(540 + 110, 960), (Color32{0, 0, 0, 255}));

  // The rounded rectangle: centre a quarter up from the bottom, 210 x 105 pixels.
  auto rect = Material::Create("UI/HoleRect");
  // This centre is a fraction of the canvas: 0.25 of 1920 is 480 pixels from the bottom, which is
  // image row 1920 - 480 = 1440.
  rect->SetVector("_Center", {0.5f, 0.25f, 0, 0});
  rect->SetFloat("_Width", 210.0f / 1080);
  // The height is a fraction of the canvas width too, like the width and the radius; the aspect
  // ratio relates the two axes.
  rect->SetFloat("_Height", 105.0f / 1080);
  rect->SetFloat("_RoundRadius", 10.0f / 1080);
  rect->SetFloat("_AspectRatio", 1080.0f / 1920);
  hole = rect;
  img = Picture();
  EXPECT_EQ(img.Pixel(540, 1440), (Color32{255, 255, 255, 255}));
  // The hole reaches 105 pixels sideways and 52.5 up and down. The point at 95, 45 is near a
  // corner but still within its rounding of 10.
  EXPECT_EQ(img.Pixel(540 + 95, 1440 + 45), (Color32{255, 255, 255, 255}));
  EXPECT_EQ(img.Pixel(540, 1440 + 60), (Color32{0, 0, 0, 255}));
  EXPECT_EQ(img.Pixel(540 + 110, 1440), (Color32{0, 0, 0, 255}));
  // Row 480 is where the hole would be if its centre were measured from the top.
  EXPECT_EQ(img.Pixel(540, 480), (Color32{0, 0, 0, 255}));
  // No hole at all when the sizes are 0 (the hole closed).
  rect->SetFloat("_Width", 0);
  rect->SetFloat("_Height", 0);
  img = Picture();
  EXPECT_EQ(img.Pixel(540, 1440), (Color32{0, 0, 0, 255}));
  // The callback refers to locals of this test, so it must not stay registered after they are
  // gone.
  RenderPass::RemoveOverlay(id);
}

}  // namespace
}  // namespace engine

/*
 * Checks the component that scrolls an image's texture by moving a material offset each frame. It
 * must work on a copy of the material, make the texture repeat, and stay idle on an object without
 * an image.
 */
#include <gtest/gtest.h>

#include "board_view/drop/tile_movement.h"
#include "core/frame_fixture.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/ui_image.h"

namespace Pelorin::Match3::Managers {
namespace {

using TileMovementTest = Pelorin::Tools::testing::FrameTest;

TEST_F(TileMovementTest, ScrollsItsOwnCopyOfTheImagesMaterialByAStepAFrame) {
  auto shared = engine::Material::Create("Sprites/Default");
  // Starting just below 1 lets the first step pass the limit, to 1.005, and the second step show
  // the wrap.
  shared->SetVector("_MainTex_Offset", {0.995f, 0.5f, 0.0f, 0.0f});
  auto object = engine::SceneObject::Create("Floor");
  auto image = object->AddComponent<engine::UiImage>();
  image->sprite = engine::Sprite::Create(engine::Texture::Create(engine::Image(8, 8)));
  image->material = shared;
  auto scroll = object->AddComponent<TileMovement>();
  scroll->xSpeed = 1;
  scroll->ySpeed = -2;
  Steps(1);  // starts, then the first step
  ASSERT_TRUE(scroll->_mat);
  EXPECT_NE(image->material, shared) << "images sharing the material stay still";
  EXPECT_EQ(image->material, scroll->_mat);
  EXPECT_EQ(image->sprite->GetTexture()->Wrap(), engine::TextureWrap::Repeat);
  const auto offset = [&] { return scroll->_mat->GetVector("_MainTex_Offset"); };
  EXPECT_NEAR(offset().x, 1.005f, 1e-5) << "from the material's own offset, a hundredth a frame";
  // The speed of -2 moves y by -0.02 a frame: 0.5, 0.48, 0.46.
  EXPECT_NEAR(offset().y, 0.48f, 1e-5);
  Steps(1);
  EXPECT_NEAR(offset().x, 0.015f, 1e-5) << "past 1 it wraps before the step";
  EXPECT_NEAR(offset().y, 0.46f, 1e-5);
  // The shared material keeps its first offset after two steps, which proves that the copy alone
  // was written.
  EXPECT_NEAR(shared->GetVector("_MainTex_Offset").x, 0.995f, 1e-6);
  object->DestroyNow();
}

TEST_F(TileMovementTest, WithoutAnImageItDoesNothing) {
  auto object = engine::SceneObject::Create("Bare");
  auto scroll = object->AddComponent<TileMovement>();
  Steps(2);
  EXPECT_FALSE(scroll->_mat);
  object->DestroyNow();
}

}  // namespace
}  // namespace Pelorin::Match3::Managers

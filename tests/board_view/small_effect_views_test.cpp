/*
 * Checks three small effect components: a texture offset that scrolls, a view that recolours and
 * stretches its renderers, and one that sets sorting orders. The tests fill the component lists by
 * hand and read the results straight from the renderers.
 */
#include <gtest/gtest.h>

#include "board_view/effects/small_effect_views.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"

namespace Pelorin::Match3::Views {
namespace {

TEST(SmallEffectViews, TextureScrollWrapsIntoRange) {
  // The offset 1.005 first wraps to 0.005, then gains a hundredth of the speed: 0.005 + 0.01 =
  // 0.015.
  EXPECT_NEAR(CubeParticleMovement::Step({1.005f, 0.0f}, 1, 1).x, 0.015f, 1e-5) << "wrapped, then stepped";
  // Wrapping keeps the sign, so -1.5 becomes -0.5 and not 0.5; speed 0 adds nothing.
  EXPECT_NEAR(CubeParticleMovement::Step({-1.5f, 0.2f}, 0, 2).x, -0.5f, 1e-5);
  EXPECT_NEAR(CubeParticleMovement::Step({-1.5f, 0.2f}, 0, 2).y, 0.22f, 1e-5);
}

TEST(SmallEffectViews, ColourViewsRecolourWhatTheyHave) {
  auto fx = engine::SceneObject::Create("FX");
  auto view = fx->AddComponent<FXColorView>();
  auto sprite =
      engine::SceneObject::Create("Line", fx->GetTransform())->AddComponent<engine::SpriteRenderer>();
  auto particles =
      engine::SceneObject::Create("Sparks", fx->GetTransform())->AddComponent<engine::ParticleSystem>();
  view->_sprites = engine::List<engine::Ref<engine::SpriteRenderer>>({sprite});
  view->_particles = engine::List<engine::Ref<engine::ParticleSystem>>({particles});
  const auto red = engine::Color::Rgba8(255, 0, 0);
  view->ChangeColor(red);  // no trails: nothing else to touch
  EXPECT_EQ(sprite->GetColor().g, 0.0f);
  EXPECT_EQ(particles->Settings().startColor.g, 0.0f);

  // A simple sprite drawn at 2 units from a 100 pixel picture stretches twice as far.
  sprite->SetSprite(engine::Sprite::Create(engine::Texture::Create(engine::Image(100, 10))));
  sprite->SetSize({2.0f, 0.1f});
  // The sprite is 1 unit wide by nature and drawn at 2, so it scales by 2 * 1.5 = 3, while the
  // particles take the 1.5 as it is.
  view->ChangeScaleX(1.5f);
  EXPECT_FLOAT_EQ(sprite->GetTransform()->LocalScale().x, 3.0f);
  EXPECT_FLOAT_EQ(particles->GetTransform()->LocalScale().x, 1.5f);
  fx->DestroyNow();
}

TEST(SmallEffectViews, RendererOrdersFollowTheirOffsets) {
  auto fx = engine::SceneObject::Create("FX");
  auto order = fx->AddComponent<RendererOrder>();
  auto a = engine::SceneObject::Create("A", fx->GetTransform())->AddComponent<engine::SpriteRenderer>();
  auto b = engine::SceneObject::Create("B", fx->GetTransform())->AddComponent<engine::SpriteRenderer>();
  order->_renderers = engine::List<engine::Ref<engine::Renderer>>({a, b});
  // Offsets pair with renderers by index: 150 + 0 for the first and 150 - 2 for the second.
  order->_orders = engine::List<std::int32_t>({0, -2});
  order->SetOrder(150);
  EXPECT_EQ(a->SortingOrder(), 150);
  EXPECT_EQ(b->SortingOrder(), 148);
  fx->DestroyNow();
}

}  // namespace
}  // namespace Pelorin::Match3::Views

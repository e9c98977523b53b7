/*
 * Drives a TextEffectPlayer on a UiText by stepping the scene and watches the height of the first
 * glyph move and return to rest.
 */
#include "engine/text/text_effect_player.h"

#include "../ui/ui_fixture.h"
#include "engine/ui/graphics/ui_text.h"

namespace engine {
namespace {

class TextEffectPlayerTest : public testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    auto rect = Make("Name", {.size = {600.f, 100.f}});
    text = rect->Owner().AddComponent<UiText>();
    text->SetText("Hero");
  }
  // Reads the first vertex of the first mesh, so the text must have a visible glyph.
  float FirstY() { return text->Layout().meshes[0].vertices[0].position.y; }

  Ref<UiText> text;
};

TEST_F(TextEffectPlayerTest, PlaysOnEnableAndRestsWhenStopped) {
  // Measured before the player exists, because it starts playing once added.
  const float rest = FirstY();
  auto player = text->Owner().AddComponent<TextEffectPlayer>();  // auto-plays as it is enabled
  player->effect.durationInSeconds = 1.f;
  player->effect.repeat = true;
  ASSERT_TRUE(player->IsPlaying());
  // 15 steps are a quarter of the one-second wave, so a step is 1/60 s.
  for (int i = 0; i < 15; ++i) SceneManager::Step();  // a quarter of a wave: the crest
  EXPECT_NEAR(FirstY() - rest, 0.2f * text->Layout().fontSize, 0.05f);

  // New text is the new resting pose: the effect goes on from it.
  text->SetText("Heroes");
  SceneManager::Step();
  EXPECT_NE(FirstY(), rest);
  EXPECT_EQ(text->Layout().characters.size(), 6u);

  player->SetEnabled(false);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_FLOAT_EQ(FirstY(), rest);
}

TEST_F(TextEffectPlayerTest, OneShotEffectsEndAtRest) {
  auto player = text->Owner().AddComponent<TextEffectPlayer>();
  player->effect.type = TextEffectKind::Bounce;
  player->effect.durationInSeconds = 0.5f;
  const float rest = FirstY();
  player->Play();
  // 0.25 s is half of the duration, the top of the hop.
  for (int i = 0; i < 15; ++i) SceneManager::Step();
  EXPECT_GT(FirstY(), rest);
  // After 45 steps, 0.75 s in all, the effect must have ended by itself, as repeat was not set.
  for (int i = 0; i < 30; ++i) SceneManager::Step();
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_FLOAT_EQ(FirstY(), rest);
}

}  // namespace
}  // namespace engine

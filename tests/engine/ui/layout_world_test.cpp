/*
 * Checks the layout sections that give a node sprites, particles, trails, lines, clips, an
 * animator or a collider. A test builds a node from Lua text, looks up the component that the
 * section should have made and compares its settings. Clips and animators are also run by calling
 * Advance by hand, so the test chooses how much time passes. The last test feeds faulty sections
 * and matches the LayoutError text.
 */
#include <gtest/gtest.h>
#include "build_paths.h"

#include <filesystem>

#include "engine/anim/animator.h"
#include "engine/anim/clip_player.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/ui/layout_file/layout_loader.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

class LayoutWorldTest : public UiTest {
 protected:
  Ref<SceneObject> Build(std::string_view code) {
    return LayoutLoader::BuildSource(code, "test", zintaro::testing::ContentDir(), rootRect);
  }
};

TEST_F(LayoutWorldTest, BuildsWorldRenderersWithTheirSettings) {
  auto fx = Build(R"(return {
    name = "FX",
    sprite = { color = "#ff8000", order = 7, additive = true },
    particles = { loop = false, rate = 0, bursts = { {0, 24}, {0.1, 6} }, lifetime = {0.4, 0.8},
                  speed = 5, cone = 180, gravity = 3, color = "#ffee88", endSize = 0.2, order = 9 },
    children = {
      { name = "Trail", trail = { time = 0.3, startWidth = 0.35, endWidth = 0.05, color = "#44aaff" } },
      { name = "Bolt", euler = {0, 0, -90}, position = {0.5, -1, 0}, line = { points = { {0, 0, 0}, {1, 2, 0} }, startWidth = 0.2 } },
    },
  })");
  auto sprite = fx->GetComponent<SpriteRenderer>();
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->SortingOrder(), 7);
  // The middle pair of #ff8000 is 80 in hex, which is 128 of 255.
  EXPECT_FLOAT_EQ(sprite->GetColor().g, 128.0f / 255.0f);
  EXPECT_EQ(sprite->SharedMaterial()->Blend(), BlendMode::Additive);

  auto particles = fx->GetComponent<ParticleSystem>();
  ASSERT_TRUE(particles);
  const auto& s = particles->Settings();
  EXPECT_FALSE(s.looping);
  ASSERT_EQ(s.bursts.size(), 2u);
  // A burst is a pair of time and count: {0, 24} gives 24 particles at 0 s and {0.1, 6} gives 6
  // more at 0.1 s.
  EXPECT_EQ(s.bursts[0].count, 24);
  EXPECT_FLOAT_EQ(s.bursts[1].time, 0.1f);
  // A pair such as {0.4, 0.8} sets both ends of a range, while the single speed of 5 must reach
  // min as well.
  EXPECT_FLOAT_EQ(s.startLifetime.max, 0.8f);
  EXPECT_FLOAT_EQ(s.startSpeed.min, 5.0f);
  EXPECT_FLOAT_EQ(s.coneAngle, 180.0f);
  EXPECT_EQ(particles->SortingOrder(), 9);
  EXPECT_EQ(particles->SharedMaterial()->Blend(), BlendMode::Alpha) << "additive only where asked";

  auto trail = fx->GetTransform()->Find("Trail")->Owner().GetComponent<TrailRenderer>();
  ASSERT_TRUE(trail);
  // Compared with a tolerance because 0.35 has no exact binary form. The positions below use
  // values such as 0.5 and 2 that do, so plain equality works there.
  EXPECT_FLOAT_EQ(trail->StartWidth(), 0.35f);
  auto bolt = fx->GetTransform()->Find("Bolt");
  auto line = bolt->Owner().GetComponent<LineRenderer>();
  ASSERT_TRUE(line);
  ASSERT_EQ(line->PositionCount(), 2);
  EXPECT_EQ(line->GetPosition(1), glm::vec3(1, 2, 0));
  // The angle comes back as a positive turn: -90 + 360 = 270.
  EXPECT_NEAR(bolt->LocalEulerAngles().z, 270.0f, 1e-3) << "-90 about the view axis";
  EXPECT_EQ(bolt->LocalPosition(), glm::vec3(0.5f, -1.0f, 0.0f));
}

TEST_F(LayoutWorldTest, ClipsAnimateChildrenAndFadeSprites) {
  auto fx = Build(R"(return {
    name = "FX",
    clips = { default = "Default",
      { name = "Default", length = 0.5, curves = {
          { path = "Glow", property = "scale.x", keys = { {0, 0.5}, {0.5, 1.5} } },
          { path = "Glow", property = "alpha", keys = { {0, 1}, {0.5, 0} } } } },
      { name = "Idle", length = 1, wrap = "loop" } },
    children = { { name = "Glow", sprite = {} } },
  })");
  auto player = fx->GetComponent<ClipPlayer>();
  ASSERT_TRUE(player);
  // The table mixes the key default with the list of clips; just the two listed entries count as
  // clips.
  ASSERT_EQ(player->Clips().size(), 2u);
  EXPECT_TRUE(player->GetClip("Idle")->IsLooping());
  ASSERT_TRUE(player->Play("Default"));
  // A quarter second is halfway through the 0.5 s clip: scale.x runs from 0.5 to 1.5 and is at
  // 1.0, alpha runs from 1 to 0 and is at 0.5. A transform has no alpha, so that curve must land
  // in the colour of the sprite on Glow.
  player->Advance(0.25f);
  auto glow = fx->GetTransform()->Find("Glow");
  EXPECT_NEAR(glow->LocalScale().x, 1.0f, 1e-4);
  EXPECT_NEAR(glow->Owner().GetComponent<SpriteRenderer>()->GetColor().a, 0.5f, 1e-4);
}

TEST_F(LayoutWorldTest, AnimatorsFollowTheirTriggersAndCollidersTakeTheirSize) {
  auto item = Build(R"(return {
    name = "Item", collider = { size = {1.5, 1.5} },
    animator = { default = "Default", triggers = { "Fall" },
      clips = { { name = "Default", length = 1, wrap = "loop" },
                { name = "Fall", length = 0.2, curves = { { path = "Body", property = "scale.y",
                                                            keys = { {0, 1}, {0.1, 0.8}, {0.2, 1} } } } } },
      transitions = { { from = "*", to = "Fall", trigger = "Fall" }, { from = "Fall", to = "Default", exitTime = 1 } } },
    children = { { name = "Body" } },
  })");
  EXPECT_EQ(item->GetComponent<BoxCollider2D>()->size, glm::vec2(1.5f));
  EXPECT_EQ(item->Layer(), 0);
  // This builds a second tree beside Item, under the same root. Item names no layer and so got 0
  // above.
  EXPECT_EQ(Build(R"(return { name = "Tip", layer = "UI" })")->Layer(), 5) << "a layer by its name";
  auto animator = item->GetComponent<Animator>();
  ASSERT_TRUE(animator);
  EXPECT_EQ(animator->CurrentState(), "Default");
  // The transition from * applies in whatever state is current. One Advance of 0.1 s must both
  // take it and move the new clip on by 0.1 s, since the body is expected at the 0.8 key and not
  // at the 1 it starts from.
  animator->SetTrigger("Fall");
  animator->Advance(0.1f);
  EXPECT_EQ(animator->CurrentState(), "Fall");
  EXPECT_NEAR(item->GetTransform()->Find("Body")->LocalScale().y, 0.8f, 1e-4);
  // Fall has 0.1 s left of its 0.2 s, and exitTime = 1 lets it leave at the end of the clip. Three
  // steps give 0.3 s, well past that point, so rounding in the sum cannot hold the state back.
  for (int i = 0; i < 3; ++i) animator->Advance(0.1f);
  EXPECT_EQ(animator->CurrentState(), "Default") << "back once the clip has played";
}

TEST_F(LayoutWorldTest, BadWorldSectionsNameTheirNode) {
  // Pairs of layout code and the part of the message it must cause. A fault inside a clip names
  // the node and then the clip, as in "FX: clip A:", while the shorter entries leave the prefix
  // unchecked.
  const std::pair<const char*, const char*> cases[] = {
      {R"(return { name = "FX", clips = { { name = "A", curves = { { property = "wobble" } } } } })",
       "FX: clip A: unknown property \"wobble\""},
      {R"(return { name = "FX", particles = { bursts = { {1} } } })", "a burst needs 2 numbers"},
      {R"(return { name = "FX", clips = { { length = 1 } } })", "a clip needs a name"},
      {R"(return { name = "FX", clips = { { name = "A", wrap = "bounce" } } })", "unknown value \"bounce\""},
      {R"(return { name = "FX", animator = { transitions = { { to = "Gone" } } } })",
       "a transition to an unknown state \"Gone\""},
      {R"(return { name = "FX", layer = "Nowhere" })", "FX: unknown layer \"Nowhere\""},
  };
  for (const auto& [code, message] : cases) {
    SCOPED_TRACE(code);
    // Just LayoutError is caught; an exception of another type ends the loop and fails the test.
    try {
      Build(code);
      ADD_FAILURE() << "built";
    } catch (const LayoutError& e) {
      EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace engine::testing

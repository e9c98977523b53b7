/*
 * Runs particles, trails, lines, camera shakes and world text in fixed steps and checks their
 * state or the geometry they draw. Step advances the clock and then the scene, so components
 * update as they would in a running game, while Simulate moves a particle system alone. DrawOnce
 * renders one component through a fresh batcher and device. Scenes and time are global, so the
 * fixture clears them before each test. Sixty steps make one second, which the expected counts
 * rest on.
 */
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/camera_shake.h"
#include "engine/render/draw_context.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "engine/render/world_text.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

class EffectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneManager::Shutdown();
    Time::Reset();
  }
  void TearDown() override { SceneManager::Shutdown(); }
  static void Step() {
    Time::BeginStep();
    SceneManager::Step();
  }
  // Gives the first draw call only, or an empty Call when nothing was drawn, so a vertex count of
  // 0 means no output.
  template <class R>
  NullDevice::Call DrawOnce(R& renderer) {
    NullDevice device;
    Batcher batcher(device);
    DrawContext context(batcher, nullptr);
    renderer.Render(context);
    batcher.Flush();
    return device.calls.empty() ? NullDevice::Call{} : device.calls.front();
  }
};

TEST_F(EffectsTest, ParticlesFollowRateBurstsAndLifetime) {
  auto ps = SceneObject::Create("fx")->AddComponent<ParticleSystem>();
  ParticleSettings s;
  s.playOnAwake = false;
  s.duration = 1.0f;
  s.looping = false;
  s.rateOverTime = 30.0f;
  s.bursts = {{0.0f, 5}, {0.5f, 7}};
  s.startLifetime = 10.0f;
  ps->SetSettings(s);
  ps->Play();
  EXPECT_EQ(ps->ParticleCount(), 5);  // the burst at 0 comes with Play
  for (int i = 0; i < 30; ++i) ps->Simulate(Time::kStep);
  // 30 steps are half a second: 15 particles from the rate of 30 a second, plus both bursts, the
  // second of which falls due just then.
  EXPECT_EQ(ps->ParticleCount(), 5 + 7 + 15);
  for (int i = 0; i < 40; ++i) ps->Simulate(Time::kStep);
  EXPECT_FALSE(ps->IsPlaying());  // one cycle, not looping
  // 70 steps have gone by, but emission stops at the duration of 1 s, so the rate adds 30 in all.
  EXPECT_EQ(ps->ParticleCount(), 5 + 7 + 30);
  // Lifetime: each particle goes once it is 10 s old.
  ps->Simulate(9.5f);
  // The clock is now near 1.17 + 9.5 = 10.67 s, so particles born before about 0.67 s are gone:
  // both bursts and 20 of the 30 from the rate.
  EXPECT_EQ(ps->ParticleCount(), 30 - 20);  // those born in the last 2/3 s of the cycle remain
  ps->Simulate(1.0f);
  EXPECT_EQ(ps->ParticleCount(), 0);
  EXPECT_FALSE(ps->IsAlive());
}

TEST_F(EffectsTest, ParticlesRespectTheirCapAndDrawAQuadEach) {
  auto ps = SceneObject::Create("fx")->AddComponent<ParticleSystem>();
  ps->Settings().playOnAwake = false;
  ps->Settings().maxParticles = 8;
  ps->Emit(20);
  // Emit drops what goes over the cap: 8 of 20 stay, and at four vertices each they draw 32.
  EXPECT_EQ(ps->ParticleCount(), 8);
  EXPECT_EQ(DrawOnce(*ps).vertexCount, 32);
  ps->SetSortingOrder(300);  // run-time change, read at the next draw
  EXPECT_EQ(ps->SortingOrder(), 300);
  ps->Stop(true);
  EXPECT_EQ(ps->ParticleCount(), 0);
}

TEST_F(EffectsTest, APooledBurstPlaysAgainEachTimeItIsEnabled) {
  auto go = SceneObject::Create("fx");
  auto ps = go->AddComponent<ParticleSystem>();
  ps->Settings().looping = false;
  ps->Settings().rateOverTime = 0;
  ps->Settings().bursts = {{0.0f, 6}};
  ps->Settings().startLifetime = 0.2f;
  // Play is never called here: the system starts by itself in its first step.
  Step();
  EXPECT_EQ(ps->ParticleCount(), 6);
  for (int i = 0; i < 90; ++i) ps->Simulate(Time::kStep);
  EXPECT_FALSE(ps->IsAlive());
  // Switching the object off and on is how a pool reuses it. The restart must happen within
  // SetActive, as no step runs before the checks.
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_TRUE(ps->IsPlaying());
  EXPECT_EQ(ps->ParticleCount(), 6) << "the burst at 0 fires again";
}

TEST_F(EffectsTest, TrailLeavesPointsAsItMovesAndForgetsOldOnes) {
  auto o = SceneObject::Create("flyer");
  auto trail = o->AddComponent<TrailRenderer>();
  trail->SetTime(0.5f);  // 30 steps
  trail->SetMinVertexDistance(0.1f);
  // The moves of 0.2 are over the minimum distance of 0.1, so every step leaves a point, the last
  // at x = 1.8.
  for (int i = 0; i < 10; ++i) {
    o->GetTransform()->SetPosition({i * 0.2f, 0, 0});
    Step();
  }
  EXPECT_EQ(trail->PointCount(), 10);
  // Only 0.05 from the point at 1.8, so no new point is left.
  o->GetTransform()->SetPosition({1.85f, 0, 0});  // less than the minimum distance from the last
  Step();
  EXPECT_EQ(trail->PointCount(), 10);
  EXPECT_GT(DrawOnce(*trail).vertexCount, 0);
  // 30 steps use up the trail time of 0.5 s, so all the points left on the way expire.
  for (int i = 0; i < 30; ++i) Step();
  EXPECT_EQ(trail->PointCount(), 1);  // only the point left where it stands
  trail->Clear();
  EXPECT_EQ(trail->PointCount(), 0);
}

TEST_F(EffectsTest, LineDrawsTwoVerticesAPointAndChecksIndexes) {
  auto line = SceneObject::Create("laser")->AddComponent<LineRenderer>();
  line->SetPositions({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
  line->SetStartWidth(0.2f);
  line->SetEndWidth(0.2f);
  const auto call = DrawOnce(*line);
  ASSERT_EQ(call.vertexCount, 6);
  // The line sets off along x, so its width spreads along y: 0.2 / 2 = 0.1 to each side.
  EXPECT_NEAR(call.vertices[0].position.y, -0.1f, 1e-5f);  // half the width either side
  EXPECT_NEAR(call.vertices[1].position.y, 0.1f, 1e-5f);
  // Three points allow the indexes 0 to 2; index 3 throws and does not grow the line.
  EXPECT_THROW(line->SetPosition(3, {}), std::out_of_range);
  line->SetPositionCount(5);
  // Points added by a larger count repeat the last one.
  EXPECT_EQ(line->GetPosition(4), glm::vec3(1, 1, 0));
}

TEST_F(EffectsTest, CameraShakeMovesTheCameraAndReturnsItToRest) {
  auto cam = SceneObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->AddComponent<Camera>();
  cam->GetTransform()->SetPosition({0, 0, -10});
  auto shake = CameraShake::ShakeMain({.duration = 0.25f, .strength = {0.5f, 0.5f, 0}});
  ASSERT_TRUE(shake);
  float furthest = 0;
  // 15 steps are the whole 0.25 s, so the shake has ended when the loop does.
  for (int i = 0; i < 15; ++i) {
    Step();
    const glm::vec3 p = cam->GetTransform()->Position();
    furthest = std::max(furthest, std::abs(p.x) + std::abs(p.y));
    // The strength limits the swing on each axis; with 0 for z the camera must keep its depth.
    EXPECT_LE(std::abs(p.x), 0.5f + 1e-5f);
    EXPECT_FLOAT_EQ(p.z, -10.0f);
  }
  EXPECT_GT(furthest, 0.1f);
  EXPECT_FALSE(shake->IsPlaying());
  EXPECT_EQ(cam->GetTransform()->Position(), glm::vec3(0, 0, -10));
}

TEST_F(EffectsTest, ShakeKeepsMovesMadeMeanwhileAndStopsOnRequest) {
  auto cam = SceneObject::Create("cam");
  auto shaker = cam->AddComponent<CameraShake>();
  auto h = shaker->Shake({.duration = 5.0f});
  Step();
  // Moves the camera from its shaken position, as game code would. The shake may later take back
  // only its own offset; restoring a saved start position would lose these 3 units.
  cam->GetTransform()->SetPosition(cam->GetTransform()->Position() + glm::vec3(3, 0, 0));
  Step();
  h->Stop();
  Step();
  EXPECT_EQ(cam->GetTransform()->Position(), glm::vec3(3, 0, 0));
  EXPECT_FALSE(shaker->IsShaking());
}

TEST_F(EffectsTest, ShakeMagnitudeScalesTheSwingsAtOnceOrAtARate) {
  // Two cameras with the same shake: one scaled to half at once, one easing to zero.
  auto furthest = [](float multiplier, float rate) {
    auto cam = SceneObject::Create("cam");
    auto h =
        cam->AddComponent<CameraShake>()->Shake({.duration = 1.0f, .strength = {1, 1, 0}, .fadeOut = false});
    // A negative rate sets the multiplier at once; a positive one moves it by that much per
    // second, so from 1 to 0 at rate 2 takes 0.5 s, or 30 steps.
    h->SetMagnitude(multiplier, rate);
    float most = 0, late = 0;
    for (int i = 0; i < 45; ++i) {
      Step();
      const float off = glm::length(glm::vec2(cam->GetTransform()->Position()));
      most = std::max(most, off);
      // From here the easing is over, yet the 45 steps stay within the shake's 1 s. Stillness
      // therefore comes from the multiplier and not from the end of the shake.
      if (i >= 35) late = std::max(late, off);
    }
    cam->Destroy();
    return std::pair{most, late};
  };
  const auto [halfMost, halfLate] = furthest(0.5f, -1.0f);
  EXPECT_LE(halfMost, 0.5f + 1e-4f);
  EXPECT_GT(halfLate, 0.05f);
  const auto [easedMost, easedLate] = furthest(0.0f, 2.0f);  // zero after half a second
  EXPECT_GT(easedMost, 0.05f);
  EXPECT_EQ(easedLate, 0.0f);
}

TEST_F(EffectsTest, WorldTextDrawsGlyphsCentredOnItsObject) {
  auto text = SceneObject::Create("score")->AddComponent<WorldText>();
  text->SetText("+20");
  text->SetFontSize(50);
  const auto call = DrawOnce(*text);
  ASSERT_EQ(call.vertexCount, 12);  // three glyphs
  EXPECT_EQ(call.textureName, "glyphs");
  float lo = 1e9f, hi = -1e9f;
  for (const auto& v : call.vertices) lo = std::min(lo, v.position.x), hi = std::max(hi, v.position.x);
  // The left and right edges cancel out when the text is centred on x = 0.
  EXPECT_NEAR(lo + hi, 0.0f, 0.05f);  // centred in world units
  EXPECT_LT(hi - lo, 1.5f);           // 50 px glyphs: well under a unit and a half for three
}

}  // namespace
}  // namespace engine

/*
 * Tests two separate parts. Pointer events are fed to TouchInput, and its Step turns them into
 * touch phases that can be read until the next step. Colliders are checked with point queries,
 * which answer at once, and with trigger messages, which come from Physics2D::Step. Both parts
 * keep static state, so the fixtures reset it before and after a test.
 */
#include <gtest/gtest.h>

#include "engine/input/touch_input.h"
#include "engine/physics/collider_2d.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace engine::testing {
namespace {

// The position has y counting down from the top, while the touches read back have y counting up.
// The default id serves for one finger; a second finger needs another id.
InputEvent Pointer(InputEventKind kind, glm::vec2 canvas, int id = 1) {
  InputEvent e;
  e.kind = kind;
  e.pointerId = id;
  e.position = canvas;
  return e;
}

class TouchInputTest : public ::testing::Test {
 protected:
  void SetUp() override { TouchInput::Reset(); }
  void TearDown() override { TouchInput::Reset(); }
  // Moves on by one step at a call, so two calls in a row see two different steps. A touch must
  // still be listed after the step, or GetTouch throws.
  static TouchPhase PhaseAfterStep() {
    TouchInput::Step();
    return TouchInput::GetTouch(0).phase;
  }
};

TEST_F(TouchInputTest, PhasesFollowTheFingerStepByStepWithYUp) {
  TouchInput::Feed(Pointer(InputEventKind::PointerDown, {100, 1800}));
  EXPECT_EQ(PhaseAfterStep(), TouchPhase::Began);
  // y is turned over against a height of 1920: 1920 - 1800 = 120.
  EXPECT_EQ(TouchInput::GetTouch(0).position, glm::vec2(100, 120));
  // Nothing was fed since the last step, so the finger rests.
  EXPECT_EQ(PhaseAfterStep(), TouchPhase::Stationary);
  TouchInput::Feed(Pointer(InputEventKind::PointerMove, {130, 1700}));
  EXPECT_EQ(PhaseAfterStep(), TouchPhase::Moved);
  EXPECT_EQ(TouchInput::GetTouch(0).deltaPosition, glm::vec2(30, 100));  // up the screen is +y
  TouchInput::Feed(Pointer(InputEventKind::PointerUp, {130, 1700}));
  EXPECT_EQ(PhaseAfterStep(), TouchPhase::Ended);
  // An ended touch stays listed for the step that reports it; the next one drops it.
  TouchInput::Step();
  EXPECT_EQ(TouchInput::TouchCount(), 0);
  EXPECT_THROW(TouchInput::GetTouch(0), IndexOutOfRangeError);
}

TEST_F(TouchInputTest, ATapBetweenTwoStepsStillBeginsThenEnds) {
  TouchInput::Feed(Pointer(InputEventKind::PointerDown, {10, 10}));
  TouchInput::Feed(Pointer(InputEventKind::PointerUp, {10, 10}));
  TouchInput::Feed(Pointer(InputEventKind::PointerDown, {10, 10}, 2));
  // Finger 1 goes down and up before this step. The step reports Began and holds the release back
  // for the next, so code that looks once a step misses neither.
  TouchInput::Step();
  ASSERT_EQ(TouchInput::TouchCount(), 2);
  EXPECT_EQ(TouchInput::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(PhaseAfterStep(), TouchPhase::Ended);
  TouchInput::CancelAll();
  // Cancelling shows at once, without a step. Finger 2 is still at index 1 because finger 1 keeps
  // its place during the step in which it ended.
  EXPECT_EQ(TouchInput::GetTouch(1).phase, TouchPhase::Canceled);
}

class Physics2DTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Objects left in the scene by another test could turn up in the point queries, so the scene
    // is emptied as well as the physics state.
    SceneManager::Shutdown();
    Physics2D::Reset();
  }
  void TearDown() override {
    SceneManager::Shutdown();
    Physics2D::Reset();
  }
};

/// Counts trigger enters and exits.
struct Sensor : Component, ITriggerHandler2D {
  int enters = 0, exits = 0;
  void OnTriggerEnter2D(Collider2D&) override { ++enters; }
  void OnTriggerExit2D(Collider2D&) override { ++exits; }
};

TEST_F(Physics2DTest, PointQueriesFollowTransformsLayersAndOrder) {
  auto cell = SceneObject::Create("Cell");
  cell->GetTransform()->SetPosition({2, 1, 0});
  cell->GetTransform()->SetLocalScale({2, 2, 1});
  cell->AddComponent<BoxCollider2D>()->size = {1, 1};
  auto gem = SceneObject::Create("Gem");
  gem->GetTransform()->SetPosition({2, 1, 0});
  gem->AddComponent<CircleCollider2D>()->radius = 0.5f;
  gem->SetLayer(3);

  // The scaled box covers x 1..3 and y 0..2. The point lies outside the gem's radius of 0.5, so
  // the answer does not depend on which collider comes first.
  EXPECT_EQ(Physics2D::OverlapPoint({2.9f, 1.9f, 0})->GetSceneObject(), cell);  // the box is 2 x 2 now
  EXPECT_FALSE(Physics2D::OverlapPoint({3.1f, 1, 0}));
  EXPECT_EQ(Physics2D::OverlapPointAll({2, 1, 5}).size(), 2u);  // z does not matter
  // The second argument is a bit mask of layers: 1 << 3 lets layer 3 through, so the cell, which
  // was not moved to that layer, is skipped.
  EXPECT_EQ(Physics2D::OverlapPoint({2, 1, 0}, 1 << 3)->GetSceneObject(), gem);
  gem->SetActive(false);
  EXPECT_EQ(Physics2D::OverlapPointAll({2, 1, 0}).size(), 1u);
}

TEST_F(Physics2DTest, TriggersEnterOnceAndExitWhenApartOrGone) {
  auto a = SceneObject::Create("A");
  auto trigger = a->AddComponent<CircleCollider2D>();
  // One trigger in the pair is enough: B's box is not made one, yet both sensors must be told.
  trigger->isTrigger = true;
  auto sa = a->AddComponent<Sensor>();
  auto b = SceneObject::Create("B");
  b->GetTransform()->SetPosition({5, 0, 0});
  b->AddComponent<BoxCollider2D>();
  auto sb = b->AddComponent<Sensor>();

  Physics2D::Step();
  EXPECT_EQ(sa->enters, 0);
  // Collider sizes are left at their defaults, which must overlap at a distance of 0.9 and be
  // apart at 5.
  b->GetTransform()->SetPosition({0.9f, 0, 0});
  Physics2D::Step();
  // A second step with the same overlap must add no further enter.
  Physics2D::Step();
  EXPECT_EQ(sa->enters, 1);
  EXPECT_EQ(sb->enters, 1);
  b->GetTransform()->SetPosition({5, 0, 0});
  Physics2D::Step();
  EXPECT_EQ(sa->exits, 1);
  EXPECT_EQ(sb->exits, 1);

  b->GetTransform()->SetPosition({0, 0, 0});
  Physics2D::Step();
  // B goes while it still overlaps A, so A's exit must come from B's absence and not from a
  // movement. The sensor sb belongs to B and is not read after this.
  b->DestroyNow();
  Physics2D::Step();
  EXPECT_EQ(sa->enters, 2);
  EXPECT_EQ(sa->exits, 2);
}

}  // namespace
}  // namespace engine::testing

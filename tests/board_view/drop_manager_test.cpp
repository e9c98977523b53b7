/*
 * Drops one item along paths with a DropManager and checks how it speeds up, lands, turns and is
 * replaced or removed. The fixture fixes start speed and gravity, and time advances through
 * Steps(), so positions and landing times can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "board_view/drop/drop_manager.h"
#include "core/frame_fixture.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace Pelorin::Match3::Managers {
namespace {

class DropManagerTest : public Pelorin::Tools::testing::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    manager = engine::SceneObject::Create("DropManager")->AddComponent<DropManager>();
    manager->_startSpeed = 0;
    manager->_gravityG = 70;
    item = engine::SceneObject::Create("Item")->GetTransform();
  }
  void TearDown() override {
    manager->GetSceneObject()->DestroyNow();
    item->GetSceneObject()->DestroyNow();
    FrameTest::TearDown();
  }
  engine::Ref<DropManager> manager;
  engine::Ref<engine::Transform> item;
};

TEST_F(DropManagerTest, AFallSpeedsUpAndLandsExactlyOnItsPointOnce) {
  int landed = 0;
  manager->Add2DropMovers(item, [&landed] { ++landed; }, {glm::vec3(0, -3, 0)});
  const auto mover = manager->DropMovers[0];
  int steps = 0;
  float previousStep = 0;
  float previousY = 0;
  // 600 steps are ten seconds, so a fall that never lands fails the test rather than hanging it.
  while (landed == 0 && steps < 600) {
    Steps(1);
    ++steps;
    const float y = item->Position().y;
    // The landing step is left out: it is cut short at the end point, so it may be smaller than
    // the one before.
    if (landed == 0) {
      EXPECT_GE(previousY - y, previousStep - 1e-5f) << "the fall never slows down";
      previousStep = previousY - y;
      previousY = y;
    }
  }
  EXPECT_EQ(landed, 1);
  EXPECT_EQ(item->Position(), glm::vec3(0, -3, 0));
  // d = a t^2 / 2 with t counted in whole steps: about 0.29 s for 3 units at 70.
  EXPECT_NEAR(steps, 18, 2);
  EXPECT_EQ(manager->DropMovers.Count(), 0);
  Steps(3);
  EXPECT_EQ(landed, 1);
}

TEST_F(DropManagerTest, APathOfLengthZeroCompletesInItsFirstStep) {
  int landed = 0;
  item->SetPosition(glm::vec3(1, 1, 0));
  manager->Add2DropMovers(item, [&landed] { ++landed; }, {glm::vec3(1, 1, 0)});
  Steps(1);
  EXPECT_EQ(landed, 1);
}

TEST_F(DropManagerTest, ATurnAtAMiddlePointKeepsTheSpeed) {
  manager->_startSpeed = 6;
  manager->_gravityG = 0;
  manager->Add2DropMovers(item, nullptr, {glm::vec3(0, -0.15f, 0), glm::vec3(1, -0.15f, 0)});
  // The corner falls in the middle of the second step, whose remaining 0.05 units have to go into
  // the next leg.
  Steps(3);  // 3 x 0.1 units: past the corner by 0.15
  EXPECT_NEAR(item->Position().x, 0.15f, 1e-4f);
  EXPECT_NEAR(item->Position().y, -0.15f, 1e-4f);
}

TEST_F(DropManagerTest, ChangingAFallKeepsItsSpeedAndStartsWhereItIs) {
  manager->Add2DropMovers(item, nullptr, {glm::vec3(0, -100, 0)});
  // Half a second at 70 gives about 35 units a second and some 9 units fallen, so the item is
  // still far from -100 and its next step covers about 0.58 units.
  Steps(30);
  const auto mover = manager->DropMovers[0];
  const float speed = mover->CurSpeed;
  const glm::vec3 at = item->Position();
  int landed = 0;
  manager->ChangeDropMovers(item, [&landed] { ++landed; }, {at + glm::vec3(0.5f, 0, 0)});
  EXPECT_EQ(manager->DropMovers.Count(), 1);
  EXPECT_EQ(mover->StartPos, at);
  EXPECT_FLOAT_EQ(mover->StartSpeed, speed);
  Steps(1);
  EXPECT_EQ(landed, 1) << "at " << speed << " units a second half a unit takes one step";
}

TEST_F(DropManagerTest, RemovingAFallStopsItWithoutItsCompletion) {
  int landed = 0;
  manager->RemoveFromDropMovers(item);  // no mover: nothing happens
  manager->Add2DropMovers(item, [&landed] { ++landed; }, {glm::vec3(0, -5, 0)});
  Steps(5);
  const glm::vec3 at = item->Position();
  manager->RemoveFromDropMovers(item);
  // Five units would take about 0.38 s, so one second is long enough for a mover left behind to
  // land.
  Steps(60);
  EXPECT_EQ(landed, 0);
  EXPECT_EQ(item->Position(), at);
}

TEST_F(DropManagerTest, ACompletionMayStartTheNextFallInTheSamePass) {
  int second = 0;
  // 1000 units a second is over 16 a step, so the first fall ends at once; the second leads to
  // where the item already is and has length zero.
  manager->_startSpeed = 1000;
  manager->Add2DropMovers(
      item, [this, &second] { manager->Add2DropMovers(item, [&second] { ++second; }, {item->Position()}); },
      {glm::vec3(0, -1, 0)});
  Steps(1);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(manager->DropMovers.Count(), 0);
}

}  // namespace
}  // namespace Pelorin::Match3::Managers

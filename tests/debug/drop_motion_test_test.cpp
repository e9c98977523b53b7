// The drop-motion test scene: the capped, growing speed, a path used up in one frame,
// a redirect that keeps the speed, and completions that run before their movers leave.
#include "debug/tests/drop_motion_test.h"

#include <gtest/gtest.h>

#include "core/frame_fixture.h"
#include "engine/scene/scene_object.h"

namespace {

class DropMotionTest : public Pelorin::Tools::testing::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    root = engine::SceneObject::Create("Scene");
    ball = engine::SceneObject::Create("Ball")->GetTransform();
    ball->SetParent(root->GetTransform());
    speed = root->AddComponent<TestSpeed>();
    speed->_ball0 = ball;
    Steps(1);  // the scene starts: the ball goes to its place and the movers' routine runs
  }
  void TearDown() override {
    root->DestroyNow();
    FrameTest::TearDown();
  }
  engine::Ref<engine::SceneObject> root;
  engine::Ref<engine::Transform> ball;
  engine::Ref<TestSpeed> speed;
};

TEST_F(DropMotionTest, SpeedGrowsWithTimeUpToTheCap) {
  EXPECT_EQ(ball->Position(), glm::vec3(-3, 0, 0));
  speed->Add2DropMovers(ball, nullptr, {{10000, 0, 0}});
  const auto mover = speed->DropMovers[0];
  Seconds(1);
  EXPECT_NEAR(mover->CurSpeed, 30, 1) << "30 units a second squared from rest";
  Seconds(3);
  EXPECT_FLOAT_EQ(mover->CurSpeed, 100) << "capped after 3.33 s";
  EXPECT_NEAR(ball->Position().x, -3 + mover->PathMoving, 1e-3) << "the ball is where its distance puts it";
}

TEST_F(DropMotionTest, AShortPathEndsAtItsLastPointAndCompletesBeforeTheMoverLeaves) {
  speed->_startSpeed = speed->_maxSpeed = 10000;  // the whole path in one frame
  int completions = 0;
  std::size_t moversAtCompletion = 0;
  speed->Add2DropMovers(ball,
                        [&] {
                          ++completions;
                          moversAtCompletion = static_cast<std::size_t>(speed->DropMovers.Count());
                        },
                        {{-2, 0, 0}, {-2, 1, 0}});
  Steps(1);
  EXPECT_EQ(ball->Position(), glm::vec3(-2, 1, 0));
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(moversAtCompletion, 1u) << "the mover is still listed while it calls back";
  EXPECT_EQ(speed->DropMovers.Count(), 0);
  Steps(3);
  EXPECT_EQ(completions, 1);
}

TEST_F(DropMotionTest, ARedirectGoesOnFromWhereTheBallIsAtItsSpeed) {
  speed->StartMoving();
  Seconds(0.5);  // 3.75 of its 11 units
  const auto mover = speed->DropMovers[0];
  const float before = mover->CurSpeed;
  const glm::vec3 at = ball->Position();
  speed->ChangeMoving();
  EXPECT_EQ(speed->DropMovers.Count(), 1) << "the ball keeps its one mover";
  EXPECT_FLOAT_EQ(mover->StartSpeed, before);
  EXPECT_EQ(mover->StartPos, at);
  speed->StopMoving();
  const glm::vec3 stopped = ball->Position();
  Seconds(0.5);
  EXPECT_EQ(ball->Position(), stopped) << "a stopped ball stays";
}

}  // namespace

/*
 * Drives the tween and animation helpers through simulated frames of a sixtieth of a second and
 * checks positions, counters and clip events after a chosen number of steps. The mover keeps one
 * record per transform, which holds the current speed; the tests follow that record from start
 * through a second start to its removal. The animation test shares one clip between two builders.
 */
#include "core/motion_helpers.h"

#include <gtest/gtest.h>

#include "engine/anim/animation_library.h"
#include "engine/anim/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "frame_fixture.h"

namespace Pelorin::Tools {
namespace {

class PLTweenTest : public testing::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    PLTween::Init();
    box = engine::SceneObject::Create("Box")->GetTransform();
  }
  engine::Ref<engine::Transform> box;
};

TEST_F(PLTweenTest, FallsUntilTheDistanceIsCoveredAndEndsPastIt) {
  int completes = 0, updates = 0;
  // From rest at acceleration 20 the height is 10 t^2, so after one second it is about to reach
  // 10; the next steps pass it and the end point stays past the target.
  PLTween::StartAMoving(box, {0, 10, 0}, 20, [&] { ++updates; }, [&] { ++completes; });
  // 10 t^2 > 10 first at t = 61 steps.
  Steps(60);
  EXPECT_EQ(completes, 0);
  EXPECT_LT(box->Position().y, 10.f);
  Steps(2);
  EXPECT_EQ(completes, 1);
  EXPECT_GT(box->Position().y, 10.f) << "the point reached, not clamped";
  EXPECT_LT(box->Position().y, 10.5f);
  EXPECT_FALSE(PLTween::Find(box)) << "the record is gone";
  Steps(5);
  EXPECT_EQ(completes, 1);
  EXPECT_GT(updates, 50);
}

TEST_F(PLTweenTest, ARetargetKeepsTheSpeedAndStartsFromTheCurrentHeight) {
  PLTween::StartAMoving(box, {0, 100, 0}, 60);
  Steps(30);  // half a second: speed 30
  const auto record = PLTween::Find(box);
  ASSERT_TRUE(record);
  EXPECT_NEAR(record->CurSpeed, 30.f, 0.01f);
  const float height = box->Position().y;
  // The second call changes target and acceleration but not the speed: 60 * 0.5 gave 30 units a
  // second, so one second more adds 30.
  PLTween::StartAMoving(box, {0, 1000, 0}, 0);  // no acceleration: it coasts
  EXPECT_EQ(PLTween::Find(box), record) << "the record is kept";
  Steps(60);
  EXPECT_NEAR(box->Position().y - height, 30.f, 0.01f) << "one second at the kept speed";
}

TEST_F(PLTweenTest, FromRestWithoutAccelerationItNeverEnds) {
  int updates = 0, completes = 0;
  // Speed and acceleration are both 0, so no distance is ever covered and the record stays with
  // its updates running.
  PLTween::StartAMoving(box, {0, 1, 0}, 0, [&] { ++updates; }, [&] { ++completes; });
  Steps(120);
  EXPECT_EQ(completes, 0);
  EXPECT_GE(updates, 118);
  EXPECT_TRUE(PLTween::Find(box));
}

TEST_F(PLTweenTest, AMoveAwayFromTheTargetEndsOnTheFarSide) {
  int completes = 0;
  // The end test compares distance covered, not arrival: 20 t^2 reaches 5 after half a second,
  // about 30 steps, at a height near -5.
  PLTween::StartAMoving(box, {0, 5, 0}, -40, nullptr, [&] { ++completes; });
  Steps(40);
  EXPECT_EQ(completes, 1);
  EXPECT_LT(box->Position().y, -5.f);
}

using TweenUtilTest = testing::FrameTest;

TEST_F(TweenUtilTest, ReplacesTheCompletionOfATween) {
  int first = 0, second = 0;
  float v = 0;
  auto tween = engine::tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.f, 0.5f);
  tween->OnComplete([&] { ++first; });
  TweenUtil::Instance()->AddOnComplete(tween, [&] { ++second; });
  // A null tween is ignored; the handler given with it does not run, so second stays at 1.
  TweenUtil::Instance()->AddOnComplete(nullptr, [&] { ++second; });
  Seconds(1);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

constexpr const char* kClips = R"({
  "clips": [ { "name": "Wave", "length": 0.5, "curves": [] } ],
  "states": [ { "name": "Wave", "clip": "Wave" } ],
  "defaultState": "Wave"
})";

using AnimationEventBuilderTest = testing::FrameTest;

TEST_F(AnimationEventBuilderTest, ClipsGetTheirEventsOnceAndLaterBuildersStillHearTheEnd) {
  std::string error;
  auto library = engine::AnimationLibrary::FromJson(kClips, error);
  ASSERT_TRUE(library) << error;
  auto clip = library->Clips().front();

  auto MakeBuilder = [&](const char* name, std::vector<std::string>& ends) {
    auto o = engine::SceneObject::Create(name);
    o->AddComponent<engine::Animator>()->SetController(library);
    auto builder = o->AddComponent<AnimationEventBuilder>();
    // The handler holds the caller's list by reference, so the list has to outlive the builder's
    // object.
    builder->OnEnd = [&ends](const std::string& clipName) { ends.push_back(clipName); };
    return o;
  };
  std::vector<std::string> firstEnds, secondEnds;
  auto first = MakeBuilder("First", firstEnds);
  Steps(1);
  ASSERT_EQ(clip->Events().size(), 3u);
  EXPECT_EQ(clip->Events().back().function, "EndEvent");
  // The middle event lies at half the clip's length of 0.5.
  EXPECT_FLOAT_EQ(clip->Events()[1].time, 0.25f);

  auto second = MakeBuilder("Second", secondEnds);
  Steps(1);
  EXPECT_EQ(clip->Events().size(), 3u) << "no second set of events";
  first->DestroyNow();
  second->GetComponent<engine::Animator>()->Play("Wave");
  Seconds(1);
  EXPECT_FALSE(secondEnds.empty()) << "the first builder going keeps the shared events";
  EXPECT_EQ(secondEnds.front(), "Wave");
}

}  // namespace
}  // namespace Pelorin::Tools

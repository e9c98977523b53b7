/*
 * Checks a task that joins several routines: each added step raises a count, each finished step
 * lowers it, and the callback runs once when it reaches zero. Steps here simply wait some frames
 * and then report back under the task's id.
 */
#include "core/coroutine_helper.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "frame_fixture.h"

namespace Pelorin::Tools {
namespace {

class CoroutineHelperTest : public testing::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    helper = engine::SceneObject::Create("CoroutineHelper")->AddComponent<CoroutineHelper>();
  }
  /// A step that finishes its task after `frames` frames.
  std::function<engine::Routine(int)> StepAfter(int frames) {
    // Held weakly, so a step still waiting does not keep the helper alive.
    engine::Weak<CoroutineHelper> weak = helper;
    return [weak, frames](int taskId) -> engine::Routine {
      // The values go in as parameters because a coroutine keeps copies of those in its frame,
      // whereas captures would die with this temporary lambda.
      return [](engine::Weak<CoroutineHelper> h, int id, int n) -> engine::Routine {
        co_await engine::WaitFrames(n);
        if (auto helper = h.Lock()) helper->FinishTaskStep(id);
      }(weak, taskId, frames);
    };
  }
  engine::Ref<CoroutineHelper> helper;
};

TEST_F(CoroutineHelperTest, AJoinTaskCompletesAfterItsLastStep) {
  EXPECT_EQ(CoroutineHelper::GetInstance(), helper);
  int done = 0;
  const int task = helper->CreateCoroutineTask([&] { ++done; });
  EXPECT_EQ(helper->CreateCoroutineTask(nullptr), task + 1);
  helper->AddTaskStep(task, StepAfter(2));
  helper->AddTaskStep(task, StepAfter(5));
  // After three frames the two-frame step is done and the five-frame one is not; three more finish
  // both.
  Steps(3);
  EXPECT_EQ(done, 0);
  Steps(3);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(helper->HasTask(task));
  helper->FinishTaskStep(task);  // unknown now: ignored
  EXPECT_EQ(done, 1);
}

TEST_F(CoroutineHelperTest, AStepThatFinishesBeforeTheNextIsAddedCompletesTheTask) {
  int done = 0;
  const int task = helper->CreateCoroutineTask([&] { ++done; });
  helper->AddTaskStep(task, StepAfter(1));
  Steps(2);
  EXPECT_EQ(done, 1) << "the count reached zero";
  helper->AddTaskStep(task, StepAfter(1));  // the task is gone: ignored
  Steps(2);
  EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace Pelorin::Tools

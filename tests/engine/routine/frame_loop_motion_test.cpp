// Routines and tweens in the real frame loop, owned by and linked to scene objects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/core/time.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/motion_systems.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"

namespace engine {
namespace {

// The application, scenes, clock, scheduler and tween engine are shared by the whole process, so
// each test resets them before it starts and clears them again when it ends.
class FrameLoopMotion : public ::testing::Test {
 protected:
  void SetUp() override {
    Application::Reset();
    SceneManager::Shutdown();
    Time::Reset();
    Application::SetHeadless(true);
    InstallMotionSystems();
  }
  void TearDown() override {
    RoutineScheduler::Main().StopAll();
    TweenEngine::Main().KillAll();
    Application::Reset();
    SceneManager::Shutdown();
  }
  static void Steps(int n) {
    for (int i = 0; i < n; ++i) Application::RunStep();
  }
};

struct Blinker : Component {
  std::vector<std::string> trace;
  RoutineHandle handle;
  bool startInUpdate = false;
  void Update() override {
    // The flag works once: Update clears it before starting the routine, so later steps do not
    // start a second one. Starting from Update puts the first trace line in frame 1.
    if (!startInUpdate) return;
    startInUpdate = false;
    handle = StartRoutine(*this, IEBlink());
  }
  Routine IEBlink() {
    trace.push_back("begin@" + std::to_string(Time::FrameCount()));
    for (;;) {
      co_await WaitSeconds(1);
      trace.push_back("blink@" + std::to_string(Time::FrameCount()));
    }
  }
};

TEST_F(FrameLoopMotion, ComponentRoutinesEndWhenTheirObjectIsDeactivatedOrDestroyed) {
  auto o = SceneObject::Create("Lamp");
  auto b = o->AddComponent<Blinker>();
  b->startInUpdate = true;
  // A step is 1/60 second. The routine begins in frame 1, so its one-second waits run out in
  // frames 61 and 121, the last of these steps.
  Steps(121);
  EXPECT_EQ(b->trace, (std::vector<std::string>{"begin@1", "blink@61", "blink@121"}));

  o->SetActive(false);
  o->SetActive(true);  // back on within the step: the routine stays ended
  Steps(61);
  EXPECT_TRUE(b->handle->HasEnded());
  EXPECT_EQ(b->trace.size(), 3u);

  // The routine runs to its first wait inside StartRoutine, which adds the fourth trace line. The
  // object goes before that second is over, so 61 more steps add no fifth.
  b->handle = StartRoutine(*b, b->IEBlink());
  o->DestroyNow();
  Steps(61);
  EXPECT_TRUE(b->handle->HasEnded());
  EXPECT_EQ(b->trace.size(), 4u);
}

TEST_F(FrameLoopMotion, LinkedTweensDieOnDisableAndUnlinkedOnesHaveNoOwner) {
  auto o = SceneObject::Create("Card");
  auto t = o->GetTransform();
  auto linked = tweens::LocalMove(t, glm::vec3(10, 0, 0), 1.0f);
  linked->SetLink(*o);
  auto free = tweens::Scale(t, 2.0f, 0.5f);
  // Ten steps and the forty below make 50/60 second: enough for the 0.5 second scale to finish,
  // too few for the one-second move.
  Steps(10);
  o->SetActive(false);
  o->SetActive(true);  // off and on within one step still ends it
  Steps(40);
  EXPECT_FALSE(linked->IsActive());
  EXPECT_LT(t->LocalPosition().x, 10.0f);
  EXPECT_EQ(t->LocalScale(), glm::vec3(2.0f)) << "an unlinked tween has no owner";
}

TEST_F(FrameLoopMotion, TransformTweensEndExactlyAndADestroyedTransformIsHarmless) {
  auto o = SceneObject::Create("Gem");
  auto t = o->GetTransform();
  t->SetPosition(glm::vec3(1, 2, 0));
  auto move = tweens::Move(t, tweens::Axis::Y, 7.5f, 0.25f);
  move->SetEase(Ease::OutBack);
  // Fifteen steps are exactly 0.25 second. OutBack passes its target on the way, so the exact
  // comparison shows that the last step sets the end value itself.
  Steps(15);
  EXPECT_EQ(t->Position(), glm::vec3(1, 7.5f, 0));

  auto path = tweens::Path(t, {{3, 3, 0}, {5, 7.5f, 0}}, 0.5f);
  path->SetLookAhead(0.01f, tweens::TurnRightAxisAlong(t));
  Steps(30);
  EXPECT_EQ(t->Position(), glm::vec3(5, 7.5f, 0));

  // The object is destroyed while the shake is still under way. The engine must then drop the
  // tween, and the count of zero covers the finished move and path as well.
  auto shake = tweens::ShakePosition(t, 1.0f, glm::vec3(0.2f));
  Steps(5);
  o->DestroyNow();
  Steps(5);
  EXPECT_FALSE(shake->IsActive());
  EXPECT_EQ(TweenEngine::Main().Count(), 0u);
}

}  // namespace
}  // namespace engine

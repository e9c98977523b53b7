/*
 * Checks the waiting routine of the preload controller and the release of named assets held by the
 * config loader. The tests advance the scene and the routine scheduler together, one step at a
 * time, and count steps instead of measuring real time.
 */
#include "script_host/preload_main_page_controller.h"

#include <gtest/gtest.h>

#include "config/config_resource_loader.h"
#include "config/res_handle.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/scene/scene_fixture.h"
#include "engine/scene/scene_object.h"

namespace Pelorin::Match3::Controllers {
namespace {

class Preloading : public engine::testing::SceneTest {
 protected:
  /// Steps until `handle` ends; the steps it took.
  static int StepsUntilDone(const engine::RoutineHandle& handle, int limit = 2000) {
    // The step limit ends the loop if a routine never finishes; an empty handle gives 0 steps.
    int steps = 0;
    while (handle && !handle->HasEnded() && steps < limit) {
      Step();
      engine::RoutineScheduler::Main().Tick();
      ++steps;
    }
    return steps;
  }
  engine::Ref<PreloadMainPageController> controller =
      engine::SceneObject::Create("Preload")->AddComponent<PreloadMainPageController>();
};

TEST_F(Preloading, WaitsWhileTheCheckHoldsAndStopsAtItsLimit) {
  int calls = 0;
  auto never = engine::RoutineScheduler::Main().Start(controller->IECheckState(0.5f, [&] {
    ++calls;
    return true;
  }));
  // The check never passes, so only the time limit can end this wait.
  EXPECT_NEAR(StepsUntilDone(never), 30, 1) << "half a second of steps, then it goes on";
  EXPECT_NEAR(calls, 30, 1);

  auto done = engine::RoutineScheduler::Main().Start(controller->IECheckState(-1, [] { return false; }));
  EXPECT_TRUE(done->HasEnded()) << "a check that already passed ends the wait at once";

  int left = 100;
  auto unlimited =
      engine::RoutineScheduler::Main().Start(controller->IECheckState(-1, [&] { return --left > 0; }));
  // Start already runs the check once and brings left to 99; each step takes one more, so it
  // reaches 0 on step 99.
  EXPECT_EQ(StepsUntilDone(unlimited), 99) << "no limit: it waits as long as the check holds";
}

TEST_F(Preloading, TheHomePagesNamedAssetsGoWithTheBattle) {
  auto loader = Services::ConfigResourceLoader::Instance();
  auto record = engine::MakeRef<Services::ResHandle>();
  record->ResName = "Kept";
  record->Res = engine::MakeRef<engine::Object>();
  loader->ResHandles.Add(record);
  // Nothing is called on the component: stepping the scene is enough to make it release the
  // assets.
  engine::SceneObject::Create("Transition")->AddComponent<PreloadMainPageController>();
  for (int i = 0; i < 3; ++i) {
    Step();
    engine::RoutineScheduler::Main().Tick();
  }
  // The loader is shared, so the list has to end up empty; the test's own reference keeps the
  // record readable afterwards.
  EXPECT_EQ(loader->ResHandles.Count(), 0);
  EXPECT_FALSE(record->Res) << "the record is emptied, so a later load fetches it again";
}

}  // namespace
}  // namespace Pelorin::Match3::Controllers

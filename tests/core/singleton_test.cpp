/*
 * Exercises three kinds of single instance: a plain object made on first use, a component that is
 * found or made on demand, and a component that is recorded while it lives but is not created by
 * asking for it. It also covers keeping an object across a scene load and passing pause and focus
 * reports to the signal hub. The instances are held per type and outlast a single call, so the
 * tests declare small types of their own. Scene tests step frames by hand to let a load take
 * effect.
 */
#include "core/singleton.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "core/application_behaviour.h"
#include "core/dont_destroy.h"
#include "core/signal_bus.h"
#include "engine/core/log.h"
#include "engine/platform/app_lifecycle.h"
#include "frame_fixture.h"

namespace Pelorin::Tools {
namespace {

using testing::FrameTest;

struct Counted : Singleton<Counted> {
  static inline std::atomic<int> made{0};
  Counted() {
    ++made;
    // The first thread stays inside the constructor for 5 ms, so the other threads ask while the
    // instance is still being made. Without a lock they would construct their own and raise the
    // count.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));  // widen the race
  }
};

struct Fragile : Singleton<Fragile> {
  // Static, so the test can flip it while no instance exists.
  static inline bool fail = true;
  Fragile() {
    if (fail) throw std::runtime_error("not yet");
  }
};

TEST(Singleton, ThreadsShareOneInstanceAndResetMakesANewOne) {
  std::vector<engine::Ref<Counted>> seen(4);
  std::vector<std::thread> threads;
  // Each thread writes to its own element, and the vector is sized beforehand, so the references
  // stay valid and need no lock. The results are read after the joins.
  for (auto& slot : seen) threads.emplace_back([&slot] { slot = Counted::Instance(); });
  for (auto& t : threads) t.join();
  EXPECT_EQ(Counted::made.load(), 1);
  for (auto& r : seen) EXPECT_EQ(r, seen[0]);

  auto old = Counted::Instance();
  // Reset only lets go of the stored reference; "old" keeps its object alive, so the comparison
  // with the new one is between two live objects.
  Counted::ResetSingleton();
  auto fresh = Counted::Instance();
  EXPECT_NE(fresh, old);
  EXPECT_TRUE(old) << "a kept reference still reaches the old instance";
  EXPECT_EQ(Counted::made.load(), 2);
}

TEST(Singleton, AFailedConstructorLeavesTheKindUnset) {
  EXPECT_THROW(Fragile::Instance(), std::runtime_error);
  Fragile::fail = false;
  EXPECT_TRUE(Fragile::Instance()) << "the lock was released and the next call tries again";
}

// Separate types keep the instance that one test leaves behind from answering in another.
struct Placed : ComponentSingleton<Placed> {};
struct Made : ComponentSingleton<Made> {};
struct Quitter : ComponentSingleton<Quitter> {};

using ComponentSingletonTest = FrameTest;

TEST_F(ComponentSingletonTest, FindsAPlacedComponentOrMakesOneThatOutlivesTheScene) {
  auto placed = engine::SceneObject::Create("Holder")->AddComponent<Placed>();
  EXPECT_EQ(Placed::Instance(), placed);

  auto made = Made::Instance();
  ASSERT_TRUE(made);
  // An object made on demand is named after its type.
  EXPECT_EQ(made->Owner().Name(), "Made");
  EXPECT_EQ(Made::Instance(), made) << "no second object";
  engine::SceneManager::RegisterScene("Next", [](engine::Scene&) { return true; });
  engine::SceneManager::LoadScene("Next");
  // The load is not complete when LoadScene returns; the frames stepped here carry it out.
  Steps(2);
  EXPECT_TRUE(made) << "kept across the scene load";
  EXPECT_FALSE(placed) << "the placed one went with its scene";

  Made::Destroy();
  EXPECT_FALSE(made);
  auto again = Made::Instance();
  EXPECT_TRUE(again);
  EXPECT_NE(again, made);
}

TEST_F(ComponentSingletonTest, ReturnsNoneOnceTheApplicationQuits) {
  // Fetched before the quit, so the empty answer below comes from the quit notice and not from a
  // missing component.
  auto live = Quitter::Instance();
  engine::Application::Quitting();  // the quit notice, with the scene still standing
  EXPECT_FALSE(Quitter::Instance());
  EXPECT_TRUE(live) << "the component itself is still there";
}

struct Stage : SceneSingleton<Stage> {};

using SceneSingletonTest = FrameTest;

TEST_F(SceneSingletonTest, RecordedWhileItLivesAndNeverMadeOnDemand) {
  EXPECT_FALSE(Stage::Instance());
  EXPECT_TRUE(engine::SceneObject::AllRoots().empty()) << "nothing created";

  std::vector<std::string> lines;
  // The sink writes into a local vector and must be removed before the test returns.
  const int sink =
      engine::AddLogSink([&](engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
  auto first = engine::SceneObject::Create("First")->AddComponent<Stage>();
  EXPECT_EQ(Stage::Instance(), first);
  auto second = engine::SceneObject::Create("Second")->AddComponent<Stage>();
  EXPECT_EQ(Stage::Instance(), second) << "a later component replaces the record";

  // The older one going must not clear the record nor take the newer one with it.
  first->GetSceneObject()->DestroyNow();
  EXPECT_EQ(Stage::Instance(), second);
  EXPECT_TRUE(second);

  second->GetSceneObject()->DestroyNow();
  EXPECT_FALSE(Stage::Instance());
  engine::RemoveLogSink(sink);
  // The game's logger writes them, behind its frame prefix.
  const auto logged = [&](const std::string& text) {
    // The prefix varies with the frame, so just its brackets and the text after them are compared.
    return std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
      return line.starts_with("[") && line.ends_with("]" + text);
    });
  };
  // Two components wake and two are destroyed, yet one Destroy line is expected, in step with the
  // record being cleared once.
  EXPECT_EQ(logged("SceneSingleton Destroy:Pelorin.Tools.(anonymous namespace).Stage"), 1);
  EXPECT_EQ(logged("SceneSingleton Awake:Pelorin.Tools.(anonymous namespace).Stage"), 2);
}

TEST_F(ComponentSingletonTest, DontDestroyKeepsItsObjectAcrossASceneLoad) {
  auto kept = engine::SceneObject::Create("Kept");
  kept->AddComponent<DontDestroy>();
  // The control: the same load must destroy an object without the component, or the survival of
  // the other would prove nothing.
  auto left = engine::SceneObject::Create("Left");
  engine::SceneManager::RegisterScene("Other", [](engine::Scene&) { return true; });
  engine::SceneManager::LoadScene("Other");
  Steps(2);
  EXPECT_TRUE(kept);
  EXPECT_FALSE(left);
}

TEST_F(ComponentSingletonTest, ApplicationBehaviourPassesPauseAndFocusToTheHub) {
  using Pelorin::Match3::Tools::SignalBus;
  std::vector<std::string> heard;
  SignalBus::OnApplicationPause.Add([&](bool paused) { heard.push_back(paused ? "paused" : "resumed"); });
  SignalBus::OnApplicationFocus.Add([&](bool focus) { heard.push_back(focus ? "focus" : "blur"); });
  auto holder = engine::SceneObject::Create("App");
  holder->AddComponent<ApplicationBehaviour>();
  engine::AppLifecycle::ReportPause(true);
  engine::AppLifecycle::ReportFocus(false);
  holder->DestroyNow();
  // Both handlers are still in their slots here, so silence shows that the destroyed component no
  // longer forwards reports.
  engine::AppLifecycle::ReportPause(false);  // heard by nobody now
  engine::AppLifecycle::ReportFocus(true);
  // The handlers capture "heard" by reference and have to go before it does.
  SignalBus::OnApplicationPause.Clear();
  SignalBus::OnApplicationFocus.Clear();
  EXPECT_EQ(heard, (std::vector<std::string>{"paused", "blur"}));
}

}  // namespace
}  // namespace Pelorin::Tools

/*
 * Checks how scenes replace, join and leave one another, what a failed or asynchronous load leaves
 * in place, and what DontDestroyOnLoad preserves. SetUp registers builders by name, and loading a
 * name runs its builder, whose recorder then writes lines labelled with the scene's name. The
 * expected journals therefore spell out the order in which the old scene is torn down and the new
 * one wakes.
 */
#include <gtest/gtest.h>

#include "engine/scene/transform.h"
#include "scene_fixture.h"

namespace engine::testing {
namespace {

using Lines = std::vector<std::string>;

// Each scene holds one recorder named after it.
bool BuildRecorderScene(Scene& scene) {
  // For "Home" this makes an object "HomeRoot" whose lines start with "Home.", so tests can look
  // up the object and read its hooks separately.
  AddRecorder(SceneObject::Create(scene.Name() + "Root"), scene.Name());
  return true;
}

class Loading : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    for (const char* name : {"Home", "Battle", "Overlay"})
      SceneManager::RegisterScene(name, BuildRecorderScene);
    // Makes an object before failing, so a failed load has something to clean up.
    SceneManager::RegisterScene("Broken", [](Scene&) {
      SceneObject::Create("half-built");
      return false;
    });
  }
};

// Loads "Battle" from its own Update, then keeps using itself: its object goes only
// when the hook returns, and before the new scene's objects wake.
struct Leaver : Recorder {
  bool loaded = false;
  int updates = 0;
  void Update() override {
    Write("Update");
    // The first update only writes its line. The load happens in the second step, after the test
    // has emptied the journal.
    if (++updates < 2) return;
    loaded = SceneManager::LoadScene("Battle");
    GetTransform()->SetLocalPosition({1, 2, 3});  // still alive here
    Write(GetSceneObject() ? "alive" : "gone");
  }
};

TEST_F(Loading, AComponentLoadsTheSceneThatReplacesItsOwn) {
  ASSERT_TRUE(SceneManager::LoadScene("Home"));
  auto leaverObject = SceneObject::Create("Leaver");
  Recorder::nextLabel = "leaver";
  auto leaver = leaverObject->AddComponent<Leaver>();
  auto kept = SceneObject::Create("Kept");
  AddRecorder(kept, "kept");
  kept->DontDestroyOnLoad();
  Step();
  TakeJournal();
  SceneManager::SceneLoaded.Add(
      [](const std::string& name, LoadSceneMode) { Journal().push_back("loaded " + name); });

  Step();
  // The event is static, so a handler left on it would also run for loads in later tests.
  SceneManager::SceneLoaded.Clear();
  // Kept objects run first although "Kept" was created last. Home is torn down straight after the
  // update hook returns, Battle wakes, and only then is SceneLoaded raised. The new scene joins
  // too late for this step's LateUpdate, which reaches only the kept recorder.
  const Lines expected{"kept.FixedUpdate", "Home.FixedUpdate", "leaver.FixedUpdate", "kept.Update",
                       "Home.Update",      "leaver.Update",    "leaver.alive",       "Home.OnDisable",
                       "Home.OnDestroy",   "leaver.OnDisable", "leaver.OnDestroy",   "Battle.Awake",
                       "Battle.OnEnable",  "loaded Battle",    "kept.LateUpdate"};
  EXPECT_EQ(TakeJournal(), expected);
  // Set while the old scene was still alive, so true from LoadScene inside a step does not mean
  // that the swap has already happened.
  EXPECT_TRUE(leaver->loaded);
  EXPECT_FALSE(leaverObject);
  EXPECT_TRUE(kept);
  EXPECT_EQ(SceneManager::ActiveScene().Name(), "Battle");
  EXPECT_EQ(SceneManager::FindScene("Home"), nullptr);
  EXPECT_TRUE(SceneObject::Find("BattleRoot"));
  EXPECT_EQ(NewErrors(), 0);
}

TEST_F(Loading, LoadOutsideAStepReplacesAtOnceAndAdditiveKeepsTheOthers) {
  ASSERT_TRUE(SceneManager::LoadScene("Home"));
  ASSERT_TRUE(SceneManager::LoadScene("Overlay", LoadSceneMode::Additive));
  // An additive load does not change which scene is active.
  EXPECT_EQ(SceneManager::ActiveScene().Name(), "Home");
  EXPECT_EQ(TakeJournal(), (Lines{"Home.Awake", "Home.OnEnable", "Overlay.Awake", "Overlay.OnEnable"}));
  std::vector<std::string> names;
  for (Scene* s : SceneManager::LoadedScenes()) names.push_back(s->Name());
  // The scene for kept objects is listed first even when nothing has been moved into it.
  EXPECT_EQ(names, (std::vector<std::string>{"Kept", "Home", "Overlay"}));

  ASSERT_TRUE(SceneManager::UnloadScene("Overlay"));
  EXPECT_EQ(TakeJournal(), (Lines{"Overlay.OnDisable", "Overlay.OnDestroy"}));
  ASSERT_TRUE(SceneManager::LoadScene("Battle"));
  EXPECT_EQ(TakeJournal(), (Lines{"Home.OnDisable", "Home.OnDestroy", "Battle.Awake", "Battle.OnEnable"}));
  // Loading Battle already removed Home, so there is nothing to unload.
  EXPECT_FALSE(SceneManager::UnloadScene("Home"));
}

TEST_F(Loading, AFailedLoadLeavesTheOpenScenes) {
  ASSERT_TRUE(SceneManager::LoadScene("Home"));
  TakeJournal();
  const auto errors = NewErrors();
  EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
  EXPECT_FALSE(SceneManager::LoadScene("Broken"));
  // One error for the unregistered name and one for the builder that returned false.
  EXPECT_EQ(NewErrors() - errors, 2);
  EXPECT_EQ(SceneManager::ActiveScene().Name(), "Home");
  EXPECT_TRUE(SceneObject::Find("HomeRoot"));
  EXPECT_FALSE(SceneObject::Find("half-built"));
  // No line at all means Home was not even disabled: its teardown must not begin before the new
  // scene has been built.
  EXPECT_TRUE(TakeJournal().empty());
}

TEST_F(Loading, AsyncLoadCompletesOnTheNextStepNeverInsideTheCall) {
  ASSERT_TRUE(SceneManager::LoadScene("Home"));
  auto load = SceneManager::LoadSceneAsync("Battle");
  int completions = 0;
  // Success adds 1 and failure 100, so a total of 1 proves exactly one successful completion. The
  // handler is added after the call, which works because completion waits for the next step.
  load->Completed.Add([&](Ref<SceneLoad> l) { completions += l->Succeeded() ? 1 : 100; });
  EXPECT_FALSE(load->IsDone());
  EXPECT_EQ(SceneManager::ActiveScene().Name(), "Home");
  Step();
  EXPECT_TRUE(load->IsDone());
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(SceneManager::ActiveScene().Name(), "Battle");
}

TEST_F(Loading, ShutdownDestroysKeptObjectsLastWithTheirHooks) {
  ASSERT_TRUE(SceneManager::LoadScene("Home"));
  auto prefs = SceneObject::Create("Prefs");
  AddRecorder(prefs, "prefs");
  prefs->DontDestroyOnLoad();
  TakeJournal();
  SceneManager::Shutdown();
  // Ordinary scenes go first, so their OnDestroy hooks can still reach kept objects.
  EXPECT_EQ(TakeJournal(), (Lines{"Home.OnDisable", "Home.OnDestroy", "prefs.OnDisable", "prefs.OnDestroy"}));
  EXPECT_FALSE(prefs);
}

TEST_F(Loading, DontDestroyOnLoadOnAChildKeepsItsWholeTree) {
  ASSERT_TRUE(SceneManager::LoadScene("Home"));
  auto root = SceneObject::Create("Root");
  auto child = SceneObject::Create("Child", root->GetTransform());
  child->DontDestroyOnLoad();
  ASSERT_TRUE(SceneManager::LoadScene("Battle"));
  EXPECT_TRUE(child);
  EXPECT_TRUE(root);
  // Asked of the child, but the root moves as well, since a tree belongs to one scene.
  EXPECT_EQ(root->GetScene(), &SceneManager::KeptScene());
}

}  // namespace
}  // namespace engine::testing

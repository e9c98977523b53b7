/*
 * Checks which component hooks run, in what order and how often, as objects are created, switched,
 * moved and destroyed. Recorder components write each hook into a shared journal; TakeJournal
 * hands over the lines and empties it, so each comparison covers only what happened since the one
 * before. The later cases let hooks add components, throw, or switch off and destroy their own
 * object.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/scene/transform.h"
#include "scene_fixture.h"

namespace engine::testing {
namespace {

using Lines = std::vector<std::string>;

class Hooks : public SceneTest {};

TEST_F(Hooks, ActiveObjectWakesAtOnceAndStartsBeforeItsFirstStep) {
  auto o = SceneObject::Create("A");
  AddRecorder(o, "a");
  EXPECT_EQ(TakeJournal(), (Lines{"a.Awake", "a.OnEnable"}));
  Time::BeginStep();
  // The callback given to the scene step runs after the Update hooks and before LateUpdate, as the
  // place of "between" shows.
  SceneManager::Step([] { Journal().push_back("between"); });
  EXPECT_EQ(TakeJournal(), (Lines{"a.Start", "a.FixedUpdate", "a.Update", "between", "a.LateUpdate"}));
  Step();
  EXPECT_EQ(TakeJournal(), (Lines{"a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(Hooks, InactiveObjectWakesAtFirstActivationAndDisablesWithItsParent) {
  auto parent = SceneObject::Create("P");
  parent->SetActive(false);
  auto child = SceneObject::Create("C", parent->GetTransform());
  AddRecorder(child, "c");
  Step();
  EXPECT_TRUE(TakeJournal().empty());

  parent->SetActive(true);
  EXPECT_EQ(TakeJournal(), (Lines{"c.Awake", "c.OnEnable"}));
  parent->SetActive(false);
  EXPECT_EQ(TakeJournal(), (Lines{"c.OnDisable"}));
  EXPECT_TRUE(child->ActiveSelf());
  EXPECT_FALSE(child->ActiveInHierarchy());
  // Awake is not repeated on the second activation. Start is still due, because no step ran while
  // the object was active before.
  parent->SetActive(true);
  Step();
  EXPECT_EQ(TakeJournal(), (Lines{"c.OnEnable", "c.Start", "c.FixedUpdate", "c.Update", "c.LateUpdate"}));
}

TEST_F(Hooks, DisabledComponentWaitsForStartAndSkipsSteps) {
  auto o = SceneObject::Create("A");
  auto r = AddRecorder(o, "a");
  // Disabled before a step has run, the component keeps its Start for the first step after it is
  // enabled again.
  r->SetEnabled(false);
  Step();
  EXPECT_EQ(TakeJournal(), (Lines{"a.Awake", "a.OnEnable", "a.OnDisable"}));
  r->SetEnabled(true);
  Step();
  EXPECT_EQ(TakeJournal(), (Lines{"a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

struct Base : Recorder {
  void Update() override { Write("BaseUpdate"); }
};
struct Derived : Base {
  void Update() override { Write("DerivedUpdate"); }
};

TEST_F(Hooks, OnlyTheMostDerivedHookRuns) {
  auto o = SceneObject::Create("A");
  // The label has to be set before AddComponent, since Awake and OnEnable already run inside that
  // call on an active object.
  Recorder::nextLabel = "d";
  o->AddComponent<Derived>();
  TakeJournal();
  Step();
  EXPECT_EQ(TakeJournal(), (Lines{"d.Start", "d.FixedUpdate", "d.DerivedUpdate", "d.LateUpdate"}));
}

TEST_F(Hooks, ComponentAddedDuringUpdateStartsNextStep) {
  struct Spawner : Component {
    void Update() override {
      if (!spawned) AddRecorder(GetSceneObject(), "new");
      spawned = true;
    }
    bool spawned = false;
  };
  auto o = SceneObject::Create("A");
  o->AddComponent<Spawner>();
  Step();
  // Awake and OnEnable ran inside the spawner's Update, but the rest of that step passes the new
  // component by: neither Start nor LateUpdate is in the journal.
  EXPECT_EQ(TakeJournal(), (Lines{"new.Awake", "new.OnEnable"}));
  Step();
  EXPECT_EQ(TakeJournal(), (Lines{"new.Start", "new.FixedUpdate", "new.Update", "new.LateUpdate"}));
}

TEST_F(Hooks, ReparentRunsTheHookOnTheSubtreeAndActivityFollowsTheNewParent) {
  auto off = SceneObject::Create("Off");
  off->SetActive(false);
  auto a = SceneObject::Create("A");
  auto b = SceneObject::Create("B", a->GetTransform());
  AddRecorder(a, "a");
  AddRecorder(b, "b");
  TakeJournal();
  auto root = SceneObject::Create("Root");
  // Both the old and the new place are active, so the move causes no OnDisable or OnEnable.
  a->GetTransform()->SetParent(root->GetTransform());
  EXPECT_EQ(TakeJournal(), (Lines{"a.OnTransformParentChanged", "b.OnTransformParentChanged"}));
  a->GetTransform()->SetParent(off->GetTransform());
  EXPECT_EQ(TakeJournal(), (Lines{"a.OnDisable", "b.OnDisable"}));
}

TEST_F(Hooks, AThrowingHookIsLoggedWithItsPlaceAndTheStepGoesOn) {
  struct Thrower : Component {
    void Update() override { throw std::runtime_error("boom"); }
  };
  std::vector<std::string> logged;
  // The sink writes into a local vector by reference, so it must be removed before the test
  // returns.
  const int sink = AddLogSink([&](LogLevel level, std::string_view text) {
    if (level == LogLevel::Error) logged.emplace_back(text);
  });
  auto o = SceneObject::Create("Bad");
  o->AddComponent<Thrower>();
  // Made after the bad object, this one shows that the hooks behind the failing Update still run.
  AddRecorder(SceneObject::Create("Good"), "good");
  TakeJournal();
  Step();
  RemoveLogSink(sink);
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("Thrower.Update on 'Bad'"), std::string::npos) << logged[0];
  EXPECT_NE(logged[0].find("boom"), std::string::npos);
  EXPECT_EQ(TakeJournal(), (Lines{"good.Start", "good.FixedUpdate", "good.Update", "good.LateUpdate"}));
}

// Hooks that change what called them: the state must end consistent, each hook once.
TEST_F(Hooks, AHookMayDeactivateOrDestroyItsOwnObject) {
  struct OffInEnable : Recorder {
    void OnEnable() override {
      Write("OnEnable");
      // The object is switched off while it is still being enabled. OnDisable must follow exactly
      // once, so that the enable and disable hooks stay paired.
      GetSceneObject()->SetActive(false);
    }
  };
  struct GoneInAwake : Recorder {
    void Awake() override {
      Write("Awake");
      GetSceneObject()->DestroyNow();
    }
  };
  auto a = SceneObject::Create("A");
  Recorder::nextLabel = "a";
  a->AddComponent<OffInEnable>();
  EXPECT_EQ(TakeJournal(), (Lines{"a.Awake", "a.OnEnable", "a.OnDisable"}));
  EXPECT_FALSE(a->ActiveSelf());

  auto b = SceneObject::Create("B");
  Recorder::nextLabel = "b";
  // The object is destroyed before AddComponent returns: OnEnable is left out, OnDestroy runs, and
  // both the returned reference and the object's own test false.
  auto gone = b->AddComponent<GoneInAwake>();
  EXPECT_EQ(TakeJournal(), (Lines{"b.Awake", "b.OnDestroy"}));
  EXPECT_FALSE(gone);
  EXPECT_FALSE(b);
  Step();
  EXPECT_TRUE(TakeJournal().empty());
}

}  // namespace
}  // namespace engine::testing
